// The site-audit interactor: work-order templates, lookups, posting and server-side audits.
#include <string>
#include <string_view>
#include <utility>

#include "domain/interactor/DeferredCall.h"
#include "domain/interactor/SignedInCall.h"
#include "domain/interactor/SiteAuditInteractor.h"
#include "qorsdk/api/exceptions/SiteAuditException.h"
#include "qorsdk/core/Logger.h"

namespace qorsdk {

namespace site_audit_posting {

// Turns the interactor's operations into tasks: a repository or feature call is wrapped by
// deferredCall, then handed to signedInCall or signedInResultCall together with the user
// repository and the failure mapper. Saving or updating a work-order template first goes through
// stampThenWrite, which dates the check item before the write. Sending a stored audit goes through
// sendStoredAudit, which looks for files not yet uploaded, awaits the send and lets
// settleSentAudit remove or unmark the audit. That order matters, because the check has to finish
// before the audit leaves and the clean-up depends on the service's answer.
constexpr std::string_view kLogTag = "SiteAuditInteractor";

/// A comment file that exists only on the device: the service gave it neither an id (a file
/// that came down with the audit) nor a remote name (a file uploaded from here).
bool isOnlyOnDevice(const CommentAttachment& attachment) {
    // Both marks must be missing. An attachment with server id 7 and an empty remote name is not
    // device-only, and neither is one without an id whose remote name is set.
    return !attachment.serverId.has_value() && attachment.remoteName.empty();
}

// Tells whether at least one attachment of the comment fails to exist beyond the device, stopping
// at the first such file. An absent attachment list and an empty one both give false, so a comment
// of plain text never blocks a send.
bool hasFileOnlyOnDevice(const CheckItemComment& comment) {
    if (!comment.commentAttachments) return false;
    for (const CommentAttachment& attachment : *comment.commentAttachments)
        if (isOnlyOnDevice(attachment)) return true;
    return false;
}

/// Whether a check item of this id belongs to the check list: the store keys every check item
/// "checkListId=" + the list's id + "_checkItemName=" + its name, a downloaded item whose name
/// an earlier item of its list has with a suffix after that.
bool isItemOfCheckList(const std::string& checkItemId, const std::string& checkListId) {
    // The text after the id is part of the prefix so that one id cannot match a longer one. With
    // list id "12" the prefix is "checkListId=12_checkItemName=", which
    // "checkListId=123_checkItemName=Door" does not start with. A suffix behind the item's name
    // does no harm, as only the beginning is compared. The prefix must change together with the
    // key format of the store.
    const std::string prefix = "checkListId=" + checkListId + "_checkItemName=";
    return checkItemId.starts_with(prefix);
}

}  // namespace site_audit_posting

// Work-order templates ---------------------------------------------------------------------

Task<Flow<std::vector<WorkOrderTemplate>>> SiteAuditInteractor::subscribeOnWorkOrderTemplates(std::string checkItemId) {
    // The result is a stream, not a single list, hence deferredStream in place of deferredCall.
    // Awaiting the task hands the caller the Flow, from which the templates are then read.
    return signedInCall(deferredStream(siteAuditRepository_.get(), &SiteAuditRepository::subscribeOnWorkOrderTemplates,
                                       std::move(checkItemId)),
                        userRepository_.get(), failureMapper_.get());
}

// Dates the check item, then runs the given write and passes its result on. Works for T = void as
// well, since co_return accepts a void co_await expression. The template is defined in this source
// file, so a use from another one would need the definition or an explicit instantiation. The
// strings are taken by value because the coroutine frame must own them: the calling methods return
// before the task has finished.
template <class T>
Task<T> SiteAuditInteractor::stampThenWrite(std::string checkItemId, std::string currentDate, Task<T> write) {
    // If stamping throws, the write below is never awaited. The order also relies on the caller
    // passing a task that has not been started yet.
    co_await siteAuditRepository_->updateCheckItemDate(std::move(checkItemId), std::move(currentDate));
    co_return co_await std::move(write);
}

Task<UploadWorkOrderTemplateInfo> SiteAuditInteractor::saveWorkOrderTemplate(std::string checkItemId,
                                                                             WorkOrderTemplate params,
                                                                             std::string currentDate,
                                                                             std::int32_t chunkCapacity) {
    // checkItemId is copied here because the stamp needs it too; it may be moved only in the
    // return statement, after this task has been built. Moving it here would leave stampThenWrite
    // with a moved-from id.
    Task<UploadWorkOrderTemplateInfo> write = deferredCall(
        siteAuditRepository_.get(), &SiteAuditRepository::saveWorkOrderTemplate, checkItemId, std::move(params),
        chunkCapacity);
    return signedInCall(stampThenWrite(std::move(checkItemId), std::move(currentDate), std::move(write)),
                        userRepository_.get(), failureMapper_.get());
}

Task<void> SiteAuditInteractor::saveWorkOrderTemplateWithUploadedAttachments(
    std::string checkItemId, WorkOrderTemplate params, std::string currentDate,
    std::vector<WorkOrderAttachment> uploadedAttachments) {
    // The attachments come from the caller already uploaded, so there is no chunk capacity to pass
    // and the task yields nothing. As in saveWorkOrderTemplate, the id is copied for the write and
    // moved for the stamp.
    Task<void> write = deferredCall(siteAuditRepository_.get(),
                                    &SiteAuditRepository::saveWorkOrderTemplateWithUploadedAttachments, checkItemId,
                                    std::move(params), std::move(uploadedAttachments));
    return signedInCall(stampThenWrite(std::move(checkItemId), std::move(currentDate), std::move(write)),
                        userRepository_.get(), failureMapper_.get());
}

Task<UploadWorkOrderTemplateInfo> SiteAuditInteractor::updateWorkOrderTemplate(std::int32_t workOrderTemplateId,
                                                                               std::string checkItemId,
                                                                               WorkOrderTemplate params,
                                                                               std::string currentDate,
                                                                               std::int32_t chunkCapacity) {
    // The template is addressed by its own id, while checkItemId serves both the write and the
    // stamp and is therefore copied first.
    Task<UploadWorkOrderTemplateInfo> write =
        deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::updateWorkOrderTemplate, workOrderTemplateId,
                     checkItemId, std::move(params), chunkCapacity);
    return signedInCall(stampThenWrite(std::move(checkItemId), std::move(currentDate), std::move(write)),
                        userRepository_.get(), failureMapper_.get());
}

Task<void> SiteAuditInteractor::updateWorkOrderTemplateWithUploadedAttachments(
    std::int32_t workOrderTemplateId, std::string checkItemId, WorkOrderTemplate params, std::string currentDate,
    std::vector<WorkOrderAttachment> uploadedAttachments, bool isReplaceAllAttachments) {
    // Here the repository call takes the date as well, so both checkItemId and currentDate are
    // copied into the write before the return statement moves them into the stamp. The flag
    // isReplaceAllAttachments is passed through without being interpreted here.
    Task<void> write = deferredCall(siteAuditRepository_.get(),
                                    &SiteAuditRepository::updateWorkOrderTemplateWithUploadedAttachments,
                                    workOrderTemplateId, checkItemId, std::move(params), currentDate,
                                    std::move(uploadedAttachments), isReplaceAllAttachments);
    return signedInCall(stampThenWrite(std::move(checkItemId), std::move(currentDate), std::move(write)),
                        userRepository_.get(), failureMapper_.get());
}

// Does not use stampThenWrite: the date goes into the repository call itself, and wrapping it
// would stamp the item a second time. With a single call using them, the strings can be moved
// straight in.
Task<void> SiteAuditInteractor::deleteWorkOrderTemplate(std::string checkItemId, std::int32_t workOrderTemplateId,
                                                        std::string currentDate) {
    // The deletion and the item's date stamp are stored together, the deletion first.
    return signedInCall(deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::deleteWorkOrderTemplate,
                                     std::move(checkItemId), workOrderTemplateId, std::move(currentDate)),
                        userRepository_.get(), failureMapper_.get());
}

// Translates the repository's optional template into the two-case WorkOrderTemplateExistence. It
// is a member coroutine that reads siteAuditRepository_ when it runs, so the interactor must
// outlive the task. No sign-in wrapping happens here; isWorkOrderTemplateExistsByProblemType adds
// it.
Task<WorkOrderTemplateExistence> SiteAuditInteractor::workOrderTemplateByProblemType(std::string checkItemId,
                                                                                     std::string problemType) {
    std::optional<WorkOrderTemplate> found = co_await siteAuditRepository_->isWorkOrderTemplateExistsByProblemType(
        std::move(checkItemId), std::move(problemType));
    // NotExist carries no data, so one shared instance serves as the answer. Past this line the
    // optional is known to hold a value, which makes the dereference below valid.
    if (!found) co_return WorkOrderTemplateExistence(WorkOrderTemplateExistence::NotExist::shared());
    co_return WorkOrderTemplateExistence(WorkOrderTemplateExistence::Exist{std::move(*found)});
}

Task<WorkOrderTemplateExistence> SiteAuditInteractor::isWorkOrderTemplateExistsByProblemType(std::string checkItemId,
                                                                                             std::string problemType) {
    return signedInCall(workOrderTemplateByProblemType(std::move(checkItemId), std::move(problemType)),
                        userRepository_.get(), failureMapper_.get());
}

// Service requests and statistic items ------------------------------------------------------

Task<servicerequestinfo::ServiceRequestInfo> SiteAuditInteractor::getServiceRequestInfo(
    std::int32_t storeId, std::string areaName, std::string problemType, std::string assetType, std::string problemCode,
    std::string callDate, std::optional<std::int32_t> dashboardId) {
    // An empty dashboardId is passed on as it is, without a default being put in its place. The
    // five strings differ only by position, so their order must match the repository's parameters;
    // the compiler would not notice a swap.
    return signedInCall(deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::getServiceRequestInfo, storeId,
                                     std::move(areaName), std::move(problemType), std::move(assetType),
                                     std::move(problemCode), std::move(callDate), dashboardId),
                        userRepository_.get(), failureMapper_.get());
}

Task<servicerequestinfo::ServiceRequestInfo> SiteAuditInteractor::getServiceRequestInfoByTrade(
    std::string trade, std::optional<std::int32_t> assetId, std::int32_t storeId, std::string areaName,
    std::string problemType, std::string assetType, std::string problemCode, std::string callDate,
    std::optional<std::int32_t> dashboardId) {
    // Same call shape as getServiceRequestInfo, with the trade and an optional asset id placed
    // before the store id. Both optional ids are forwarded unchanged when empty.
    return signedInCall(deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::getServiceRequestInfoByTrade,
                                     std::move(trade), assetId, storeId, std::move(areaName), std::move(problemType),
                                     std::move(assetType), std::move(problemCode), std::move(callDate), dashboardId),
                        userRepository_.get(), failureMapper_.get());
}

Task<StatisticItemComponents> SiteAuditInteractor::getStatisticItemDataById(std::int32_t statisticItemId,
                                                                            std::string checkItemId) {
    return signedInCall(deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::getStatisticItemDataById,
                                     statisticItemId, std::move(checkItemId)),
                        userRepository_.get(), failureMapper_.get());
}

// Sending a stored audit -------------------------------------------------------------------

Task<void> SiteAuditInteractor::requireUploadedCommentFiles(std::int64_t auditId) {
    // Throws SiteAuditNotAllAttachmentsUploaded as soon as one comment of the audit has a file
    // that exists only on the device, and returns normally otherwise. It reads one snapshot from
    // each stream with first(), so a comment added after its list was read is not seen by that
    // pass. Two passes are needed: one over the listed items, one over all stored comments.
    const Flow<std::vector<AuditArea>> areaStream = siteAuditRepository_->subscribeOnCurrentAuditArea(auditId);
    const std::vector<AuditArea> areas = co_await areaStream.first();
    // Collects the ids of all areas' check lists into one flat list, because both passes below
    // need them: the first to load items, the second to match comment keys.
    std::vector<std::string> checkListIds;
    for (const AuditArea& area : areas)
        for (const AuditCheckList& checkList : area.checkLists) checkListIds.push_back(checkList.checkListId);

    // The comments of the listed items come with them; those of items taken out of the audit
    // travel with it as well and are found among all stored comments by their item's key.
    for (const std::string& checkListId : checkListIds) {
        const Flow<std::vector<AuditCheckItem>> itemStream =
            siteAuditRepository_->subscribeOnAuditCheckItems(checkListId);
        const std::vector<AuditCheckItem> items = co_await itemStream.first();
        for (const AuditCheckItem& item : items)
            for (const CheckItemComment& comment : item.comments)
                if (site_audit_posting::hasFileOnlyOnDevice(comment))
                    std::rethrow_exception(SiteAuditException::SiteAuditNotAllAttachmentsUploaded::shared());
    }
    // Without check lists no comment key could match, so reading every stored comment would be
    // wasted work.
    if (checkListIds.empty()) co_return;
    const Flow<std::vector<CheckItemComment>> commentStream = siteAuditRepository_->subscribeOnAllComments();
    const std::vector<CheckItemComment> comments = co_await commentStream.first();
    for (const CheckItemComment& comment : comments) {
        // The stored comments are not limited to this audit, so a device-only file alone is no
        // reason to stop. The file test runs first and spares the key comparison for comments that
        // could not block the send. For example, a pending file under list "40" does not hold back
        // an audit whose lists are "12" and "13".
        if (!site_audit_posting::hasFileOnlyOnDevice(comment)) continue;
        for (const std::string& checkListId : checkListIds)
            if (site_audit_posting::isItemOfCheckList(comment.auditCheckItemId, checkListId))
                std::rethrow_exception(SiteAuditException::SiteAuditNotAllAttachmentsUploaded::shared());
    }
}

// Brings the device's copy in line with the service's answer. When the audit was not saved, remove
// is ignored and only the mark may be cleared, with failures reaching the caller. When it was
// saved, removal comes before unmarking, and an ordinary failure is logged instead of thrown so
// that the caller still gets the answer.
Task<void> SiteAuditInteractor::settleSentAudit(std::int64_t auditId, bool isSaved, bool remove, bool unmark) {
    if (!isSaved) {
        // The service did not take the audit: nothing goes, and the mark is cleared as the
        // operation of that name clears it, sign-in check included.
        if (!unmark) co_return;
        Task<void> clearMark = signedInCall(
            deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::makeAuditAsUnchanged, auditId),
            userRepository_.get(), failureMapper_.get());
        // Awaited outside the try block below, so a failure here leaves sendStoredAudit as an
        // exception and its answer is not returned.
        co_await std::move(clearMark);
        co_return;
    }
    // The service holds the audit now. A failing clean-up must not hide that from the host,
    // who would send the audit a second time.
    std::string step;
    // The exception is kept and handled after the try block. The variable step names the action
    // last begun, so the log message tells which one failed.
    std::exception_ptr failure;
    try {
        if (remove) {
            step = "removing it from the device";
            co_await siteAuditRepository_->removeAuditInfo(auditId);
        }
        // Shares the try block with the removal: if the removal throws, this step is skipped and
        // the message speaks of the removal only.
        if (unmark) {
            step = "clearing its change mark";
            co_await siteAuditRepository_->makeAuditAsUnchanged(auditId);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    // Cancellation is not a clean-up failure and must go on to whoever cancelled the task, so it
    // is rethrown before anything is logged.
    if (isCancellation(failure)) std::rethrow_exception(failure);
    Log::e(site_audit_posting::kLogTag, "The service saved the audit " + std::to_string(auditId) + ", but " + step +
                                            " failed: " + describeFailure(failure));
}

// Common path of the methods that send a stored audit. Answer must have a member isSaved, as
// PostAuditInfo and PostCreatedAuditInfo do. An answer with isSaved false is returned, not thrown,
// so callers have to look at it. With removeWhenSaved and unmark true but isSaved false, the audit
// stays on the device, its mark is cleared and the answer goes back.
template <class Answer>
Task<Answer> SiteAuditInteractor::sendStoredAudit(std::int64_t auditId, Task<Answer> send, bool removeWhenSaved,
                                                  bool unmark) {
    // An audit that leaves the device must not take the only copy of a file with it.
    if (removeWhenSaved) co_await requireUploadedCommentFiles(auditId);
    // Reached only when the file check has passed or was not needed. If the send itself throws,
    // settling is skipped, so this method neither removes the audit nor clears its mark.
    Answer answer = co_await std::move(send);
    co_await settleSentAudit(auditId, answer.isSaved, removeWhenSaved && answer.isSaved, unmark);
    co_return answer;
}

Task<PostAuditInfo> SiteAuditInteractor::postAudit(std::int64_t auditId, std::string finishDate, std::string language) {
    // The flags given to sendStoredAudit below are fixed: the audit is removed once the service
    // has saved it, which also turns on the check for files not yet uploaded, and no mark is
    // cleared.
    Task<PostAuditInfo> send = deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::postAudit, auditId,
                                            std::move(finishDate), std::move(language));
    return signedInCall(sendStoredAudit(auditId, std::move(send), true, false), userRepository_.get(),
                        failureMapper_.get());
}

Task<PostAuditInfo> SiteAuditInteractor::updateCompletedAudit(std::int64_t auditId, std::string finishDate,
                                                              std::string language, bool isNeedToDelete,
                                                              bool isUnmarkedAudit) {
    // The shorter overload stands for an audit without site-planning status; the sixth argument
    // selects the overload that does the work.
    return updateCompletedAudit(auditId, std::move(finishDate), std::move(language), isNeedToDelete, isUnmarkedAudit,
                                false);
}

Task<PostAuditInfo> SiteAuditInteractor::updateCompletedAudit(std::int64_t auditId, std::string finishDate,
                                                              std::string language, bool isNeedToDelete,
                                                              bool isUnmarkedAudit, bool isSitePlanningStatus) {
    // Removal and unmarking are the caller's choice. With isNeedToDelete false the file check is
    // skipped too, so an audit with pending comment files can still be sent, since its copy stays
    // on the device.
    Task<PostAuditInfo> send = deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::updateCompletedAudit,
                                            auditId, std::move(finishDate), std::move(language), isSitePlanningStatus);
    return signedInCall(sendStoredAudit(auditId, std::move(send), isNeedToDelete, isUnmarkedAudit),
                        userRepository_.get(), failureMapper_.get());
}

Task<PostCreatedAuditInfo> SiteAuditInteractor::createOpenAudit(std::int64_t auditInfoId, std::string language,
                                                                bool isUnmarkedAudit) {
    // Answers with PostCreatedAuditInfo, the second type sendStoredAudit is instantiated for. The
    // stored audit is removed on success in any case, while unmarking is left to the caller.
    Task<PostCreatedAuditInfo> send = deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::createOpenAudit,
                                                   auditInfoId, std::move(language));
    return signedInCall(sendStoredAudit(auditInfoId, std::move(send), true, isUnmarkedAudit), userRepository_.get(),
                        failureMapper_.get());
}

Task<PostAuditInfo> SiteAuditInteractor::updateOpenAudit(std::int64_t auditInfoId, std::string language,
                                                         bool isNeedToDelete, bool isUnmarkedAudit) {
    // Takes no finish date, unlike completeOpenAudit, and lets the caller decide whether the
    // stored audit is kept after a successful send.
    Task<PostAuditInfo> send = deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::updateOpenAudit,
                                            auditInfoId, std::move(language));
    return signedInCall(sendStoredAudit(auditInfoId, std::move(send), isNeedToDelete, isUnmarkedAudit),
                        userRepository_.get(), failureMapper_.get());
}

Task<PostAuditInfo> SiteAuditInteractor::completeOpenAudit(std::int64_t auditInfoId, std::string finishDate,
                                                           std::string language) {
    // Uses the same fixed flags as postAudit: file check first, removal once saved, no unmarking.
    Task<PostAuditInfo> send = deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::completeOpenAudit,
                                            auditInfoId, std::move(finishDate), std::move(language));
    return signedInCall(sendStoredAudit(auditInfoId, std::move(send), true, false), userRepository_.get(),
                        failureMapper_.get());
}

// Around sending, and the service's audits ------------------------------------------------

Task<void> SiteAuditInteractor::deleteOpenAudit(std::int32_t auditId) {
    // Goes to the completed-audits repository and not through sendStoredAudit, so there is no file
    // check and no settling of a stored audit. The id is 32 bits wide here, whereas the sending
    // methods take 64 bits, so passing one of theirs would narrow it.
    return signedInCall(deferredCall(completedAuditsRepository_.get(),
                                     &SiteAuditCompletedAuditsRepository::deleteOpenAudit, auditId),
                        userRepository_.get(), failureMapper_.get());
}

Task<CheckAuditInfo> SiteAuditInteractor::isAuditCanBeCreated(std::int32_t locationId, std::int32_t templateTypeId) {
    return signedInCall(deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::isAuditCanBeCreated, locationId,
                                     templateTypeId),
                        userRepository_.get(), failureMapper_.get());
}

Task<bool> SiteAuditInteractor::isAllCheckItemsCompleted(std::int64_t auditInfoId) {
    return signedInCall(deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::isAllCheckItemsCompleted,
                                     auditInfoId),
                        userRepository_.get(), failureMapper_.get());
}

Task<bool> SiteAuditInteractor::isNeedShowEmails() {
    // The answer comes from the user-features use case, asked about SEND_AUDIT, and not from the
    // audit repository; no audit id is involved, so it is the same question for whichever audit is
    // open.
    return signedInCall(
        deferredCall(userFeaturesUseCase_.get(), &UserFeaturesUseCase::invoke, FeatureParams::SEND_AUDIT),
        userRepository_.get(), failureMapper_.get());
}

Task<void> SiteAuditInteractor::updateEmails(std::int64_t auditInfoId, std::string emails) {
    // The addresses are forwarded as one string, neither split nor checked here. The send flag is
    // stored by a separate call, updateSendOnEmailFlag, and changing one does not change the other
    // in this class.
    return signedInCall(deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::updateEmails, auditInfoId,
                                     std::move(emails)),
                        userRepository_.get(), failureMapper_.get());
}

Task<void> SiteAuditInteractor::updateSendOnEmailFlag(std::int64_t auditInfoId, bool isSendEmail) {
    return signedInCall(deferredCall(siteAuditRepository_.get(), &SiteAuditRepository::updateSendOnEmailFlag,
                                     auditInfoId, isSendEmail),
                        userRepository_.get(), failureMapper_.get());
}

Task<Result<std::vector<CompletedSiteAudit>>> SiteAuditInteractor::getFilteredAudits(
    std::optional<std::string> searchValue, std::int32_t status, std::int32_t pageIndex) {
    // The task yields a Result instead of a plain value, which is why it goes through
    // signedInResultCall; getCompletedAudits does the same. An absent searchValue is passed on as
    // absent, and status and pageIndex are not range-checked here.
    return signedInResultCall(deferredCall(completedAuditsRepository_.get(),
                                           &SiteAuditCompletedAuditsRepository::getFilteredAudits,
                                           std::move(searchValue), status, pageIndex),
                              userRepository_.get(), failureMapper_.get());
}

Task<Result<std::vector<CompletedSiteAudit>>> SiteAuditInteractor::getCompletedAudits(std::int32_t days) {
    return signedInResultCall(deferredCall(completedAuditsRepository_.get(),
                                           &SiteAuditCompletedAuditsRepository::getCompletedAudits, days),
                              userRepository_.get(), failureMapper_.get());
}

}  // namespace qorsdk
