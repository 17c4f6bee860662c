// The site-audit interactor: comments and attachments.
#include "data/repositories/siteaudit/SiteAuditPendingOperation.h"
#include "domain/interactor/SiteAuditInteractor.h"

// Until the operations below are built they fail at once; their parameters are unused.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace qorsdk {

Task<UploadCommentInfo> SiteAuditInteractor::addComment(std::string checkItemId, std::optional<std::string> commentText,
                                                        bool isPersistent, std::string currentDate,
                                                        std::vector<AuditAttachment> auditAttachments,
                                                        std::int32_t chunkCapacity) {
    throw pendingOperation("addComment");
}

Task<void> SiteAuditInteractor::addCommentWithUploadedAttachments(std::string checkItemId,
                                                                  std::optional<std::string> commentText,
                                                                  bool isPersistent, std::string currentDate,
                                                                  std::vector<CommentAttachment> uploadedAttachments) {
    throw pendingOperation("addCommentWithUploadedAttachments");
}

Task<UploadCommentInfo> SiteAuditInteractor::addCommentWithoutUploadedAttachments(
    std::string checkItemId, std::optional<std::string> commentText, bool isPersistent, std::string currentDate,
    std::vector<AuditAttachment> auditAttachments) {
    throw pendingOperation("addCommentWithoutUploadedAttachments");
}

Task<void> SiteAuditInteractor::deleteAttachment(std::int32_t attachmentId) {
    throw pendingOperation("deleteAttachment");
}

Task<void> SiteAuditInteractor::deleteAttachmentForCommentByFileName(std::string fileName) {
    throw pendingOperation("deleteAttachmentForCommentByFileName");
}

Task<void> SiteAuditInteractor::deleteAttachmentForWorkOrderTemplateByFileName(std::string fileName) {
    throw pendingOperation("deleteAttachmentForWorkOrderTemplateByFileName");
}

Task<void> SiteAuditInteractor::deleteComment(std::int32_t commentId) { throw pendingOperation("deleteComment"); }

Task<Result<AttachmentBody>> SiteAuditInteractor::getCommentAttachmentFullSize(std::int32_t commentId,
                                                                               std::int32_t attachmentId,
                                                                               std::string fileName) {
    throw pendingOperation("getCommentAttachmentFullSize");
}

Task<Result<AttachmentBody>> SiteAuditInteractor::getCommentAttachmentThumbnail(std::int32_t commentId,
                                                                                std::int32_t attachmentId,
                                                                                std::string fileName) {
    throw pendingOperation("getCommentAttachmentThumbnail");
}

Task<std::vector<AttachmentUrl>> SiteAuditInteractor::getCommentAttachments(std::int32_t commentId) {
    throw pendingOperation("getCommentAttachments");
}

Task<std::vector<WorkOrderAttachmentInfo>> SiteAuditInteractor::getWorkOrderAttachmentsInfo(std::int32_t workOrderId) {
    throw pendingOperation("getWorkOrderAttachmentsInfo");
}

Task<Flow<std::vector<CheckItemComment>>> SiteAuditInteractor::subscribeOnAllComments() {
    throw pendingOperation("subscribeOnAllComments");
}

Task<Flow<std::vector<CheckItemComment>>> SiteAuditInteractor::subscribeOnCheckItemComments(std::string checkItemId) {
    throw pendingOperation("subscribeOnCheckItemComments");
}

Task<Flow<std::vector<CommentAttachment>>> SiteAuditInteractor::subscribeOnCommentAttachments() {
    throw pendingOperation("subscribeOnCommentAttachments");
}

Task<Flow<std::vector<CommentAttachment>>> SiteAuditInteractor::subscribeOnCommentAttachmentsByCommentId(
    std::int32_t commentId) {
    throw pendingOperation("subscribeOnCommentAttachmentsByCommentId");
}

Task<UploadCommentInfo> SiteAuditInteractor::updateComment(std::int32_t commentId,
                                                           std::optional<std::string> commentText, bool isPersistent,
                                                           std::vector<AuditAttachment> auditAttachments,
                                                           std::int32_t chunkCapacity) {
    throw pendingOperation("updateComment");
}

Task<UploadCommentInfo> SiteAuditInteractor::updateCommentWithExceptions(
    std::int32_t commentId, std::optional<std::string> commentText, bool isPersistent,
    std::vector<UpdateAuditAttachment> auditAttachments, std::int32_t chunkCapacity) {
    throw pendingOperation("updateCommentWithExceptions");
}

Task<UploadCommentInfo> SiteAuditInteractor::updateCommentWithLocalAttachments(
    std::int32_t commentId, std::optional<std::string> commentText, bool isPersistent,
    std::vector<AuditAttachmentForUpdate> auditAttachments, std::int32_t chunkCapacity) {
    throw pendingOperation("updateCommentWithLocalAttachments");
}

Task<void> SiteAuditInteractor::updateCommentWithUploadedAttachments(std::int32_t commentId,
                                                                     std::optional<std::string> commentText,
                                                                     bool isPersistent, std::string currentDate,
                                                                     std::vector<CommentAttachment> uploadedAttachments,
                                                                     bool isReplaceAllAttachments) {
    throw pendingOperation("updateCommentWithUploadedAttachments");
}

Task<void> SiteAuditInteractor::updateLocalComment(std::int32_t commentId, std::optional<std::string> commentText,
                                                   bool isPersistent,
                                                   std::vector<UpdateAuditAttachment> auditAttachments) {
    throw pendingOperation("updateLocalComment");
}

Task<void> SiteAuditInteractor::updateLocalCommentAttachment(std::int32_t commentId,
                                                             CommentAttachment uploadedAttachment, bool isPosted) {
    throw pendingOperation("updateLocalCommentAttachment");
}

Task<void> SiteAuditInteractor::updateLocalCommentAttachments(std::int32_t commentId,
                                                              std::vector<CommentAttachment> uploadedAttachments,
                                                              bool isReplaceAllAttachments, bool isPosted) {
    throw pendingOperation("updateLocalCommentAttachments");
}

Task<Result<CommentAttachment>> SiteAuditInteractor::uploadAndUpdateAttachmentForComment(std::int32_t commentId,
                                                                                         AuditAttachment attachment) {
    throw pendingOperation("uploadAndUpdateAttachmentForComment");
}

Task<Result<CommentAttachment>> SiteAuditInteractor::uploadAttachmentForComment(AuditAttachment attachment) {
    throw pendingOperation("uploadAttachmentForComment");
}

Task<WorkOrderAttachment> SiteAuditInteractor::uploadAttachmentForWorkOrderTemplate(AuditAttachment attachment) {
    throw pendingOperation("uploadAttachmentForWorkOrderTemplate");
}

Task<std::vector<Result<CommentAttachment>>> SiteAuditInteractor::uploadAttachmentsForComment(
    std::vector<AuditAttachment> attachments, std::int32_t chunkCapacity) {
    throw pendingOperation("uploadAttachmentsForComment");
}

Task<std::vector<WorkOrderAttachment>> SiteAuditInteractor::uploadAttachmentsForWorkOrderTemplate(
    std::vector<AuditAttachment> attachments, std::int32_t chunkCapacity) {
    throw pendingOperation("uploadAttachmentsForWorkOrderTemplate");
}

}  // namespace qorsdk

#pragma GCC diagnostic pop
