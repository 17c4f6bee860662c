/*
 * Prepares site-audit files for the feature and its answers for the host. The three list
 * converters run each host record through a mapper and keep input order and length, so an empty
 * list gives an empty list. The converted files then either replace the upload list in a copied
 * work order or go to the coroutine, which awaits the feature and rebuilds each outcome as a host
 * result.
 */
#include "adapters/siteaudit/SiteAuditHostAttachments.h"

#include "qorsdk/api/exceptions/SdkException.h"

namespace qorsdk::site_audit_facade {

std::vector<AuditAttachment> hostAttachments(const AuditAttachmentNsDataMapper& mapper,
                                             const std::vector<AuditAttachmentNsData>& records) {
    std::vector<AuditAttachment> attachments;
    attachments.reserve(records.size());
    for (const auto& record : records) attachments.push_back(mapper.map(record));
    return attachments;
}

std::vector<AuditAttachmentForUpdate> hostAttachmentsForUpdate(
    const AuditAttachmentNsDataMapper& mapper, const std::vector<AuditAttachmentNsDataForUpdate>& records) {
    std::vector<AuditAttachmentForUpdate> attachments;
    attachments.reserve(records.size());
    // The local id is carried over unmapped beside its mapped file, so the pairing survives the
    // conversion.
    for (const auto& record : records)
        attachments.push_back(AuditAttachmentForUpdate{.localId = record.localId(),
                                                       .auditAttachment = mapper.map(record.auditAttachment())});
    return attachments;
}

std::vector<UpdateAuditAttachment> hostUpdateAttachments(const UpdateAuditAttachmentNsDataMapper& mapper,
                                                         const std::vector<UpdateAuditAttachmentNsData>& records) {
    std::vector<UpdateAuditAttachment> attachments;
    attachments.reserve(records.size());
    for (const auto& record : records) attachments.push_back(mapper.map(record));
    return attachments;
}

WorkOrderTemplate withAttachmentsForUpload(const WorkOrderTemplate& params,
                                           std::vector<AuditAttachment> attachmentsForUpload) {
    // The caller's template stays untouched; files already in its upload list are replaced in the
    // copy, not appended to.
    WorkOrderTemplate copy = params;
    copy.attachmentsForUpload = std::move(attachmentsForUpload);
    return copy;
}

// The feature pointer and the files are taken by value because the coroutine keeps its own
// parameters across the suspension; a reference could dangle by the time it resumes.
Task<std::vector<QoResult<CommentAttachment>>> uploadEachForComment(std::shared_ptr<QorSiteAudit> feature,
                                                                    std::vector<AuditAttachment> attachments,
                                                                    std::int32_t chunkCapacity) {
    std::vector<Result<CommentAttachment>> outcomes =
        co_await feature->uploadAttachmentsForComment(std::move(attachments), chunkCapacity);
    std::vector<QoResult<CommentAttachment>> results;
    results.reserve(outcomes.size());
    // A failed file doesn't end the loop: three outcomes with the second failed still give three
    // results, the failure in second place.
    for (const auto& outcome : outcomes) {
        if (outcome.isSuccess()) {
            results.push_back(QoResult<CommentAttachment>::success(outcome.getOrNull()));
        } else {
            std::exception_ptr failure = outcome.exceptionOrNull();
            // A null exception pointer must not reach the host as a failure, since rethrowing one
            // is undefined behaviour.
            if (!failure) failure = SdkException::UncheckableException::shared();
            results.push_back(QoResult<CommentAttachment>::failure(std::move(failure)));
        }
    }
    co_return results;
}

}  // namespace qorsdk::site_audit_facade
