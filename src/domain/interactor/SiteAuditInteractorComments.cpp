// The site-audit interactor: comments and attachments.
#include <utility>

#include "domain/interactor/DeferredCall.h"
#include "domain/interactor/SignedInCall.h"
#include "domain/interactor/SiteAuditInteractor.h"
#include "qorsdk/api/exceptions/SiteAuditException.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"

namespace qorsdk {

// Comments ---------------------------------------------------------------------------------

Task<Flow<std::vector<CheckItemComment>>> SiteAuditInteractor::subscribeOnCheckItemComments(std::string checkItemId) {
    // deferredStream is the counterpart of deferredCall for repository methods that answer a flow.
    // Subscribing is put off until the frame has checked the sign-in, so for a signed-out user the
    // repository is not asked.
    return signedInCall(deferredStream(siteAuditRepository_.get(), &SiteAuditRepository::subscribeOnCheckItemComments,
                                       std::move(checkItemId)),
                        userRepository_.get(), failureMapper_.get());
}

Task<Flow<std::vector<CheckItemComment>>> SiteAuditInteractor::subscribeOnAllComments() {
    return signedInCall(deferredStream(siteAuditRepository_.get(), &SiteAuditRepository::subscribeOnAllComments),
                        userRepository_.get(), failureMapper_.get());
}

// The three add variants await this before they write anything. Only a missing profile is turned
// into an empty text. Any other failure of getUser leaves this task and ends the add before the
// check item's date is touched.
Task<std::string> SiteAuditInteractor::commentAuthorName() {
    // The stored profile is read once: a stream of it would wait for ever while none is stored.
    try {
        const User user = co_await userRepository_->getUser();
        // The name is copied into the answer, because user is const and is destroyed when this
        // scope ends.
        co_return user.fullName;
    } catch (const UserFeatureException::AuthorizedUserOnlyException&) {
        // No profile is stored: the comment goes without an author's name.
    }
    // Reached only through the handler above. A caller cannot tell this answer from a stored
    // profile whose full name is empty, and the add steps treat both alike.
    co_return std::string();
}

// Three awaits run strictly one after another: the author's name, the date stamp, the comment. An
// exception in one skips the rest, so no comment is added here after a failed stamp. Failures are
// left to the frame that runs these steps.
Task<UploadCommentInfo> SiteAuditInteractor::addCommentSteps(std::string checkItemId,
                                                             std::optional<std::string> commentText, bool isPersistent,
                                                             std::string currentDate,
                                                             std::vector<AuditAttachment> auditAttachments,
                                                             std::int32_t chunkCapacity) {
    std::string userName = co_await commentAuthorName();
    // Both texts are passed without std::move because the next call needs them again. Moving them
    // here could hand addComment an emptied id and date.
    co_await siteAuditRepository_->updateCheckItemDate(checkItemId, currentDate);
    // This is the last use of the texts and of the attachment list, so they can be moved. The
    // author's name goes between the date and the attachments; as date and name are both plain
    // texts, swapping them would compile.
    co_return co_await siteAuditRepository_->addComment(std::move(checkItemId), std::move(commentText), isPersistent,
                                                        std::move(currentDate), std::move(userName),
                                                        std::move(auditAttachments), chunkCapacity);
}

Task<UploadCommentInfo> SiteAuditInteractor::addComment(std::string checkItemId, std::optional<std::string> commentText,
                                                        bool isPersistent, std::string currentDate,
                                                        std::vector<AuditAttachment> auditAttachments,
                                                        std::int32_t chunkCapacity) {
    // This function is no coroutine: it moves the arguments into the frame of the steps and
    // returns the guarded task. Nothing in that task refers to this function's own parameters, so
    // it can be started long after the return. Until the sign-in check has passed, neither the
    // profile is read nor the date stamped.
    return signedInCall(addCommentSteps(std::move(checkItemId), std::move(commentText), isPersistent,
                                        std::move(currentDate), std::move(auditAttachments), chunkCapacity),
                        userRepository_.get(), failureMapper_.get());
}

Task<void> SiteAuditInteractor::addCommentWithUploadedAttachmentsSteps(
    std::string checkItemId, std::optional<std::string> commentText, bool isPersistent, std::string currentDate,
    std::vector<CommentAttachment> uploadedAttachments) {
    std::string userName = co_await commentAuthorName();
    // The date is stamped before the comment is written, as in addCommentSteps, and the id and the
    // date are kept unmoved for the call that follows.
    co_await siteAuditRepository_->updateCheckItemDate(checkItemId, currentDate);
    co_await siteAuditRepository_->addCommentWithUploadedAttachments(std::move(checkItemId), std::move(commentText),
                                                                     isPersistent, std::move(currentDate),
                                                                     std::move(userName),
                                                                     std::move(uploadedAttachments));
}

Task<void> SiteAuditInteractor::addCommentWithUploadedAttachments(std::string checkItemId,
                                                                  std::optional<std::string> commentText,
                                                                  bool isPersistent, std::string currentDate,
                                                                  std::vector<CommentAttachment> uploadedAttachments) {
    // The task answers void, so a host learns that the comment was added only from an await that
    // does not throw.
    return signedInCall(addCommentWithUploadedAttachmentsSteps(std::move(checkItemId), std::move(commentText),
                                                               isPersistent, std::move(currentDate),
                                                               std::move(uploadedAttachments)),
                        userRepository_.get(), failureMapper_.get());
}

Task<UploadCommentInfo> SiteAuditInteractor::addCommentWithoutUploadedAttachmentsSteps(
    std::string checkItemId, std::optional<std::string> commentText, bool isPersistent, std::string currentDate,
    std::vector<AuditAttachment> auditAttachments) {
    // Read ahead of the stamp, so an unexpected failure of the profile read leaves the check item
    // unchanged.
    std::string userName = co_await commentAuthorName();
    co_await siteAuditRepository_->updateCheckItemDate(checkItemId, currentDate);
    // Answers what the repository reports. No chunk capacity is passed, which is the one argument
    // that addComment has and this variant lacks.
    co_return co_await siteAuditRepository_->addCommentWithoutUploadedAttachments(
        std::move(checkItemId), std::move(commentText), isPersistent, std::move(currentDate), std::move(userName),
        std::move(auditAttachments));
}

Task<UploadCommentInfo> SiteAuditInteractor::addCommentWithoutUploadedAttachments(
    std::string checkItemId, std::optional<std::string> commentText, bool isPersistent, std::string currentDate,
    std::vector<AuditAttachment> auditAttachments) {
    return signedInCall(addCommentWithoutUploadedAttachmentsSteps(std::move(checkItemId), std::move(commentText),
                                                                  isPersistent, std::move(currentDate),
                                                                  std::move(auditAttachments)),
                        userRepository_.get(), failureMapper_.get());
}

Task<UploadCommentInfo> SiteAuditInteractor::updateComment(std::int32_t commentId,
                                                           std::optional<std::string> commentText, bool isPersistent,
                                                           std::vector<AuditAttachment> auditAttachments,
                                                           std::int32_t chunkCapacity) {
    // deferredCall stores the repository pointer, the method and the arguments for a later start.
    // Calling the repository directly at this place would run it while the arguments of
    // signedInCall are still being evaluated, ahead of the sign-in check, and an exception thrown
    // right then would escape unmapped.
    return signedInCall(deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::updateComment, commentId,
                                     std::move(commentText), isPersistent, std::move(auditAttachments), chunkCapacity),
                        userRepository_.get(), failureMapper_.get());
}

Task<UploadCommentInfo> SiteAuditInteractor::updateCommentWithExceptions(
    std::int32_t commentId, std::optional<std::string> commentText, bool isPersistent,
    std::vector<UpdateAuditAttachment> auditAttachments, std::int32_t chunkCapacity) {
    // The method is passed by its address, from which the template deduces its type. A second
    // repository method of the same name would make that address ambiguous and would need a cast
    // here.
    return signedInCall(deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::updateCommentWithExceptions,
                                     commentId, std::move(commentText), isPersistent, std::move(auditAttachments),
                                     chunkCapacity),
                        userRepository_.get(), failureMapper_.get());
}

Task<UploadCommentInfo> SiteAuditInteractor::updateCommentWithLocalAttachments(
    std::int32_t commentId, std::optional<std::string> commentText, bool isPersistent,
    std::vector<AuditAttachmentForUpdate> auditAttachments, std::int32_t chunkCapacity) {
    return signedInCall(
        deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::updateCommentWithLocalAttachments, commentId,
                     std::move(commentText), isPersistent, std::move(auditAttachments), chunkCapacity),
        userRepository_.get(), failureMapper_.get());
}

Task<void> SiteAuditInteractor::updateCommentWithUploadedAttachments(std::int32_t commentId,
                                                                     std::optional<std::string> commentText,
                                                                     bool isPersistent, std::string currentDate,
                                                                     std::vector<CommentAttachment> uploadedAttachments,
                                                                     bool isReplaceAllAttachments) {
    // Takes a date but no check-item id, so it cannot stamp the check item as the add steps do.
    // The date goes to the repository along with the comment.
    return signedInCall(deferredCall(siteAuditRepository_.get(),
                                     &SiteAuditRepository::updateCommentWithUploadedAttachments, commentId,
                                     std::move(commentText), isPersistent, std::move(currentDate),
                                     std::move(uploadedAttachments), isReplaceAllAttachments),
                        userRepository_.get(), failureMapper_.get());
}

Task<void> SiteAuditInteractor::updateLocalComment(std::int32_t commentId, std::optional<std::string> commentText,
                                                   bool isPersistent,
                                                   std::vector<UpdateAuditAttachment> auditAttachments) {
    // Returns void and takes no chunk capacity, although its attachments have the same type as in
    // updateCommentWithExceptions.
    return signedInCall(deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::updateLocalComment, commentId,
                                     std::move(commentText), isPersistent, std::move(auditAttachments)),
                        userRepository_.get(), failureMapper_.get());
}

Task<void> SiteAuditInteractor::updateLocalCommentAttachments(std::int32_t commentId,
                                                              std::vector<CommentAttachment> uploadedAttachments,
                                                              bool isReplaceAllAttachments, bool isPosted) {
    // isReplaceAllAttachments and isPosted are neighbouring bools handed on in this order, so a
    // swap would compile and change both meanings at once.
    return signedInCall(deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::updateLocalCommentAttachments,
                                     commentId, std::move(uploadedAttachments), isReplaceAllAttachments, isPosted),
                        userRepository_.get(), failureMapper_.get());
}

Task<void> SiteAuditInteractor::updateLocalCommentAttachment(std::int32_t commentId,
                                                             CommentAttachment uploadedAttachment, bool isPosted) {
    // The list is filled with push_back because the elements of a braced initializer list are
    // const: writing the attachment into the braces would copy it even with std::move.
    std::vector<CommentAttachment> one;
    one.push_back(std::move(uploadedAttachment));
    // Goes through the many-file form, which brings the sign-in check and the failure mapping. A
    // signedInCall around this one would do both a second time.
    return updateLocalCommentAttachments(commentId, std::move(one), false, isPosted);
}

Task<void> SiteAuditInteractor::deleteComment(std::int32_t commentId) {
    return signedInCall(deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::deleteComment, commentId),
                        userRepository_.get(), failureMapper_.get());
}

// Attachments ------------------------------------------------------------------------------

Task<Flow<std::vector<CommentAttachment>>> SiteAuditInteractor::subscribeOnCommentAttachments() {
    return signedInCall(deferredStream(siteAuditRepository_.get(), &SiteAuditRepository::subscribeOnCommentAttachments),
                        userRepository_.get(), failureMapper_.get());
}

Task<Flow<std::vector<CommentAttachment>>> SiteAuditInteractor::subscribeOnCommentAttachmentsByCommentId(
    std::int32_t commentId) {
    return signedInCall(deferredStream(siteAuditRepository_.get(),
                                       &SiteAuditRepository::subscribeOnCommentAttachmentsByCommentId, commentId),
                        userRepository_.get(), failureMapper_.get());
}

// Covers the failures that are values. A failure of the whole upload is thrown by the await
// instead, skips the loop and is mapped by the frame.
Task<std::vector<Result<CommentAttachment>>> SiteAuditInteractor::uploadCommentFilesSteps(
    std::vector<AuditAttachment> attachments, std::int32_t chunkCapacity) {
    std::vector<Result<CommentAttachment>> outcomes =
        co_await siteAuditRepository_->uploadAttachmentsForComment(std::move(attachments), chunkCapacity);
    // Each file's failure reaches the host as a public error, like the call's own.
    for (Result<CommentAttachment>& outcome : outcomes) {
        // The loop variable is a reference, so the entry in the list itself is replaced; with a
        // copy the unmapped failure would stay. The new Result is complete before the assignment,
        // which makes it sound to read the old exception from the entry being overwritten.
        if (outcome.isFailure()) outcome = Result<CommentAttachment>::failure(failureMapper_->map(outcome.exception()));
    }
    // Count and order are as the repository gave them. Of three outcomes with the second failed,
    // three come back: the first and third untouched, the second with its mapped failure.
    co_return outcomes;
}

Task<std::vector<Result<CommentAttachment>>> SiteAuditInteractor::uploadAttachmentsForComment(
    std::vector<AuditAttachment> attachments, std::int32_t chunkCapacity) {
    return signedInCall(uploadCommentFilesSteps(std::move(attachments), chunkCapacity), userRepository_.get(),
                        failureMapper_.get());
}

// A coroutine without a frame of its own: it relies on uploadAttachmentsForComment for the check
// and the mapping. A failed sign-in is thrown from that await and passes through here unchanged.
Task<Result<CommentAttachment>> SiteAuditInteractor::uploadAttachmentForComment(AuditAttachment attachment) {
    std::vector<AuditAttachment> one;
    one.push_back(std::move(attachment));
    // The capacity of 1 matches the list of one file. The argument has no effect on the number of
    // outcomes expected, which is one.
    std::vector<Result<CommentAttachment>> outcomes = co_await uploadAttachmentsForComment(std::move(one), 1);
    // The repository answers one outcome per file; should it answer none, the file did not go.
    if (outcomes.empty())
        co_return Result<CommentAttachment>::failure(SiteAuditException::SiteAuditNotAllAttachmentsUploaded::shared());
    // front() on an empty vector is undefined, so this line depends on the test above. The moved
    // outcome may be a success or a failure that has already been mapped.
    co_return std::move(outcomes.front());
}

// Two guarded calls run in turn, so the sign-in is checked again before the local update. A user
// who signs out in between gets an exception, even though the upload has succeeded.
Task<Result<CommentAttachment>> SiteAuditInteractor::uploadAndUpdateAttachmentForComment(std::int32_t commentId,
                                                                                         AuditAttachment attachment) {
    Result<CommentAttachment> uploaded = co_await uploadAttachmentForComment(std::move(attachment));
    // getOrThrow cannot throw here because success has just been tested. The value is not moved
    // out, since uploaded is still to be answered to the host; true marks the attachment as
    // posted.
    if (uploaded.isSuccess()) co_await updateLocalCommentAttachment(commentId, uploaded.getOrThrow(), true);
    co_return uploaded;
}

Task<std::vector<WorkOrderAttachment>> SiteAuditInteractor::uploadAttachmentsForWorkOrderTemplate(
    std::vector<AuditAttachment> attachments, std::int32_t chunkCapacity) {
    // The repository answers attachments and not Results, so no outcome has to be mapped on the
    // way and the plain deferred call is enough.
    return signedInCall(deferredCall(siteAuditRepository_.get(),
                                     &SiteAuditRepository::uploadAttachmentsForWorkOrderTemplate,
                                     std::move(attachments), chunkCapacity),
                        userRepository_.get(), failureMapper_.get());
}

// Has no Result to put a failure in, so both a failed call and a missing file leave it as
// exceptions. The first is mapped by the inner call; the second is already one of the public
// exception types and needs no mapping.
Task<WorkOrderAttachment> SiteAuditInteractor::uploadAttachmentForWorkOrderTemplate(AuditAttachment attachment) {
    std::vector<AuditAttachment> one;
    one.push_back(std::move(attachment));
    std::vector<WorkOrderAttachment> uploaded = co_await uploadAttachmentsForWorkOrderTemplate(std::move(one), 1);
    // A file that did not upload is missing from the list: the host learns that it did not go.
    if (uploaded.empty()) std::rethrow_exception(SiteAuditException::SiteAuditNotAllAttachmentsUploaded::shared());
    // The list was checked for being empty just above, and with one file sent its first entry is
    // that file's attachment.
    co_return std::move(uploaded.front());
}

Task<void> SiteAuditInteractor::deleteAttachmentForCommentByFileName(std::string fileName) {
    return signedInCall(deferredCall(siteAuditRepository_.get(),
                                     &SiteAuditRepository::deleteAttachmentForCommentByFileName, std::move(fileName)),
                        userRepository_.get(), failureMapper_.get());
}

Task<void> SiteAuditInteractor::deleteAttachmentForWorkOrderTemplateByFileName(std::string fileName) {
    // Comment files and work-order files are removed through separate repository methods that take
    // the same single text, so picking the wrong one would compile.
    return signedInCall(deferredCall(siteAuditRepository_.get(),
                                     &SiteAuditRepository::deleteAttachmentForWorkOrderTemplateByFileName,
                                     std::move(fileName)),
                        userRepository_.get(), failureMapper_.get());
}

Task<void> SiteAuditInteractor::deleteAttachment(std::int32_t attachmentId) {
    return signedInCall(deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::deleteAttachment, attachmentId),
                        userRepository_.get(), failureMapper_.get());
}

// One set of steps serves the thumbnail and the full size, since both repository methods share a
// signature and differ only in which one is called. The method pointer must not be null; both
// callers pass the address of a fixed method.
Task<Result<AttachmentBody>> SiteAuditInteractor::attachmentDownloadSteps(AttachmentDownload download,
                                                                          std::int32_t commentId,
                                                                          std::int32_t attachmentId,
                                                                          std::string fileName) {
    // std::shared_ptr has no ->* operator, hence the get(). The inner parentheses are needed
    // because a function call binds more tightly than ->*; without them the compiler would try to
    // call download itself.
    Result<AttachmentBody> body =
        co_await (siteAuditRepository_.get()->*download)(commentId, attachmentId, std::move(fileName));
    // A failed download comes back inside the result: the host gets its public error there too.
    if (body.isFailure()) co_return Result<AttachmentBody>::failure(failureMapper_->map(body.exception()));
    co_return body;
}

Task<Result<AttachmentBody>> SiteAuditInteractor::getCommentAttachmentThumbnail(std::int32_t commentId,
                                                                                std::int32_t attachmentId,
                                                                                std::string fileName) {
    // The wanted method is fixed when the steps are made, but it is called only once the frame
    // lets them run. The parameter type of the steps would also select the right one if the
    // repository had overloads of that name.
    return signedInCall(attachmentDownloadSteps(&SiteAuditRepository::getCommentAttachmentThumbnail, commentId,
                                                attachmentId, std::move(fileName)),
                        userRepository_.get(), failureMapper_.get());
}

Task<Result<AttachmentBody>> SiteAuditInteractor::getCommentAttachmentFullSize(std::int32_t commentId,
                                                                               std::int32_t attachmentId,
                                                                               std::string fileName) {
    // Must differ from the thumbnail call in the method address alone; the comment id and the
    // attachment id are both 32-bit integers and have to keep this order.
    return signedInCall(attachmentDownloadSteps(&SiteAuditRepository::getCommentAttachmentFullSize, commentId,
                                                attachmentId, std::move(fileName)),
                        userRepository_.get(), failureMapper_.get());
}

Task<std::vector<AttachmentUrl>> SiteAuditInteractor::getCommentAttachments(std::int32_t commentId) {
    // Needs no steps of its own: the answer holds no Result, so a failure can only be thrown, and
    // the frame maps it.
    return signedInCall(deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::getCommentAttachments,
                                     commentId),
                        userRepository_.get(), failureMapper_.get());
}

Task<std::vector<WorkOrderAttachmentInfo>> SiteAuditInteractor::getWorkOrderAttachmentsInfo(std::int32_t workOrderId) {
    // Takes the id of a work order and not of a comment. Both are 32-bit integers, so the compiler
    // does not notice when one is given for the other.
    return signedInCall(deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::getWorkOrderAttachmentsInfo,
                                     workOrderId),
                        userRepository_.get(), failureMapper_.get());
}

}  // namespace qorsdk
