#pragma once
#include "qorsdk/api/siteaudit/AuditAttachment.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// A file for the update of a stored comment.
struct UpdateAuditAttachment {
    AuditAttachment auditAttachment{};
    bool isNeedToUpload = false;  // the file still has to be uploaded
    QORSDK_RECORD(UpdateAuditAttachment)
};

}  // namespace qorsdk
