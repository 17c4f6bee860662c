// Attachment uploads, comments, work-order templates and e-mail settings of the site-audit repository.
#include "data/repositories/siteaudit/SiteAuditPendingOperation.h"
#include "data/repositories/siteaudit/SiteAuditRepositoryImpl.h"

// Until the operations below are built they fail at once; their parameters are unused.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace qorsdk {

Task<std::vector<Result<CommentAttachment>>> SiteAuditRepositoryImpl::uploadAttachmentsForComment(
    std::vector<AuditAttachment> attachments, std::int32_t chunkCapacity) {
    throw pendingOperation("uploadAttachmentsForComment");
}

Task<std::vector<WorkOrderAttachment>> SiteAuditRepositoryImpl::uploadAttachmentsForWorkOrderTemplate(
    std::vector<AuditAttachment> attachments, std::int32_t chunkCapacity) {
    throw pendingOperation("uploadAttachmentsForWorkOrderTemplate");
}

Task<UploadCommentInfo> SiteAuditRepositoryImpl::addComment(std::string checkItemId,
                                                            std::optional<std::string> commentText, bool isPersistent,
                                                            std::string currentDate, std::string userName,
                                                            std::vector<AuditAttachment> auditAttachments,
                                                            std::int32_t chunkCapacity) {
    throw pendingOperation("addComment");
}

Task<void> SiteAuditRepositoryImpl::addCommentWithUploadedAttachments(
    std::string checkItemId, std::optional<std::string> commentText, bool isPersistent, std::string currentDate,
    std::string userName, std::vector<CommentAttachment> uploadedAttachments) {
    throw pendingOperation("addCommentWithUploadedAttachments");
}

Task<UploadCommentInfo> SiteAuditRepositoryImpl::addCommentWithoutUploadedAttachments(
    std::string checkItemId, std::optional<std::string> commentText, bool isPersistent, std::string currentDate,
    std::string userName, std::vector<AuditAttachment> auditAttachments) {
    throw pendingOperation("addCommentWithoutUploadedAttachments");
}

Task<UploadCommentInfo> SiteAuditRepositoryImpl::updateComment(std::int32_t commentId,
                                                               std::optional<std::string> commentText,
                                                               bool isPersistent,
                                                               std::vector<AuditAttachment> auditAttachments,
                                                               std::int32_t chunkCapacity) {
    throw pendingOperation("updateComment");
}

Task<UploadCommentInfo> SiteAuditRepositoryImpl::updateCommentWithLocalAttachments(
    std::int32_t commentId, std::optional<std::string> commentText, bool isPersistent,
    std::vector<AuditAttachmentForUpdate> auditAttachments, std::int32_t chunkCapacity) {
    throw pendingOperation("updateCommentWithLocalAttachments");
}

Task<UploadCommentInfo> SiteAuditRepositoryImpl::updateCommentWithExceptions(
    std::int32_t commentId, std::optional<std::string> commentText, bool isPersistent,
    std::vector<UpdateAuditAttachment> auditAttachments, std::int32_t chunkCapacity) {
    throw pendingOperation("updateCommentWithExceptions");
}

Task<void> SiteAuditRepositoryImpl::updateLocalComment(std::int32_t commentId, std::optional<std::string> commentText,
                                                       bool isPersistent,
                                                       std::vector<UpdateAuditAttachment> auditAttachments) {
    throw pendingOperation("updateLocalComment");
}

Task<void> SiteAuditRepositoryImpl::updateLocalCommentAttachments(std::int32_t commentId,
                                                                  std::vector<CommentAttachment> uploadedAttachments,
                                                                  bool isReplaceAllAttachments, bool isPosted) {
    throw pendingOperation("updateLocalCommentAttachments");
}

Task<void> SiteAuditRepositoryImpl::updateCommentWithUploadedAttachments(
    std::int32_t commentId, std::optional<std::string> commentText, bool isPersistent, std::string currentDate,
    std::vector<CommentAttachment> uploadedAttachments, bool isReplaceAllAttachments) {
    throw pendingOperation("updateCommentWithUploadedAttachments");
}

Task<void> SiteAuditRepositoryImpl::deleteComment(std::int32_t commentId) { throw pendingOperation("deleteComment"); }

Task<void> SiteAuditRepositoryImpl::deleteAttachmentForCommentByFileName(std::string fileName) {
    throw pendingOperation("deleteAttachmentForCommentByFileName");
}

Task<void> SiteAuditRepositoryImpl::deleteAttachment(std::int32_t attachmentId) {
    throw pendingOperation("deleteAttachment");
}

Task<UploadWorkOrderTemplateInfo> SiteAuditRepositoryImpl::saveWorkOrderTemplate(std::string checkItemId,
                                                                                 WorkOrderTemplate params,
                                                                                 std::int32_t chunkCapacity) {
    throw pendingOperation("saveWorkOrderTemplate");
}

Task<void> SiteAuditRepositoryImpl::saveWorkOrderTemplateWithUploadedAttachments(
    std::string checkItemId, WorkOrderTemplate params, std::vector<WorkOrderAttachment> uploadedAttachments) {
    throw pendingOperation("saveWorkOrderTemplateWithUploadedAttachments");
}

Task<void> SiteAuditRepositoryImpl::deleteWorkOrderTemplate(std::string checkItemId, std::int32_t workOrderTemplateId) {
    throw pendingOperation("deleteWorkOrderTemplate");
}

Task<UploadWorkOrderTemplateInfo> SiteAuditRepositoryImpl::updateWorkOrderTemplate(std::int32_t workOrderTemplateId,
                                                                                   std::string checkItemId,
                                                                                   WorkOrderTemplate params,
                                                                                   std::int32_t chunkCapacity) {
    throw pendingOperation("updateWorkOrderTemplate");
}

Task<void> SiteAuditRepositoryImpl::updateWorkOrderTemplateWithUploadedAttachments(
    std::int32_t workOrderTemplateId, std::string checkItemId, WorkOrderTemplate params, std::string currentDate,
    std::vector<WorkOrderAttachment> uploadedAttachments, bool isReplaceAllAttachments) {
    throw pendingOperation("updateWorkOrderTemplateWithUploadedAttachments");
}

Task<void> SiteAuditRepositoryImpl::deleteAttachmentForWorkOrderTemplateByFileName(std::string fileName) {
    throw pendingOperation("deleteAttachmentForWorkOrderTemplateByFileName");
}

Task<void> SiteAuditRepositoryImpl::updateEmails(std::int64_t auditInfoId, std::string emails) {
    throw pendingOperation("updateEmails");
}

Task<void> SiteAuditRepositoryImpl::updateSendOnEmailFlag(std::int64_t auditInfoId, bool isSendEmail) {
    throw pendingOperation("updateSendOnEmailFlag");
}

}  // namespace qorsdk

#pragma GCC diagnostic pop
