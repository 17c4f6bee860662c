#pragma once
#include <cstdint>

#include "qorsdk/api/siteaudit/AuditAttachment.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// A file for the update of a stored comment, tied to an attachment the store already holds.
struct AuditAttachmentForUpdate {
    std::int32_t localId = 0;  // local id of that attachment
    AuditAttachment auditAttachment{};
    QORSDK_RECORD(AuditAttachmentForUpdate)
};

}  // namespace qorsdk
