#pragma once
#include <cstdint>
#include <vector>

#include "qorsdk/api/siteaudit/AuditAttachment.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The outcome of saving a prepared work order together with uploading its attachments.
struct UploadWorkOrderTemplateInfo {
    std::int32_t workOrderTemplateInfo = 0;  // local id of the saved work-order template
    /// The attachments whose upload succeeded, each with its server addresses.
    std::vector<AuditAttachment> uploadedAttachments{};
    QORSDK_RECORD(UploadWorkOrderTemplateInfo)
};

}  // namespace qorsdk
