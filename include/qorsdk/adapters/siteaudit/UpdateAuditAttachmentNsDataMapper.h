#pragma once
#include <memory>

#include "qorsdk/adapters/siteaudit/AuditAttachmentNsDataMapper.h"
#include "qorsdk/api/siteaudit/UpdateAuditAttachment.h"
#include "qorsdk/api/siteaudit/UpdateAuditAttachmentNsData.h"

namespace qorsdk {

/// Turns the host's update record into the library's, the file through the attachment mapper
/// it holds.
class UpdateAuditAttachmentNsDataMapper {
public:
    /// `auditAttachmentNsDataMapper` must be a mapper; none fails with IllegalArgumentException.
    explicit UpdateAuditAttachmentNsDataMapper(
        std::shared_ptr<const AuditAttachmentNsDataMapper> auditAttachmentNsDataMapper);

    const std::shared_ptr<const AuditAttachmentNsDataMapper>& auditAttachmentNsDataMapper() const noexcept {
        return auditAttachmentNsDataMapper_;
    }

    /// The file as the attachment mapper makes it, with the mark unchanged; fails as that
    /// mapper does.
    UpdateAuditAttachment map(const UpdateAuditAttachmentNsData& model) const;

private:
    std::shared_ptr<const AuditAttachmentNsDataMapper> auditAttachmentNsDataMapper_;
};

}  // namespace qorsdk
