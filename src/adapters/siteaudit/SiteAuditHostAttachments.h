#pragma once
// The conversions of the site-audit facade: the host's file records into the library's
// attachments, and the per-file outcomes of a comment upload into the host's results. They run
// inside an operation's task, right before the feature is called.
#include <cstdint>
#include <memory>
#include <vector>

#include "qorsdk/adapters/siteaudit/AuditAttachmentNsDataMapper.h"
#include "qorsdk/adapters/siteaudit/UpdateAuditAttachmentNsDataMapper.h"
#include "qorsdk/api/QorSiteAudit.h"
#include "qorsdk/api/siteaudit/AuditAttachmentNsDataForUpdate.h"
#include "qorsdk/core/QoResult.h"

namespace qorsdk::site_audit_facade {

/// Each record through `mapper`, in order.
std::vector<AuditAttachment> hostAttachments(const AuditAttachmentNsDataMapper& mapper,
                                             const std::vector<AuditAttachmentNsData>& records);
/// Each record's local id with its file through `mapper`, in order.
std::vector<AuditAttachmentForUpdate> hostAttachmentsForUpdate(
    const AuditAttachmentNsDataMapper& mapper, const std::vector<AuditAttachmentNsDataForUpdate>& records);
/// Each record through `mapper`, in order.
std::vector<UpdateAuditAttachment> hostUpdateAttachments(const UpdateAuditAttachmentNsDataMapper& mapper,
                                                         const std::vector<UpdateAuditAttachmentNsData>& records);
/// A copy of `params` whose files to upload are `attachmentsForUpload`.
WorkOrderTemplate withAttachmentsForUpload(const WorkOrderTemplate& params,
                                           std::vector<AuditAttachment> attachmentsForUpload);

/// The comment upload of `attachments`, each outcome turned into the host's result in the
/// feature's order; a failed outcome without a failure of its own becomes
/// SdkException::UncheckableException.
Task<std::vector<QoResult<CommentAttachment>>> uploadEachForComment(std::shared_ptr<QorSiteAudit> feature,
                                                                    std::vector<AuditAttachment> attachments,
                                                                    std::int32_t chunkCapacity);

}  // namespace qorsdk::site_audit_facade
