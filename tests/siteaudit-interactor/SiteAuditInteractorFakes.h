#pragma once
// Recording stand-ins for everything the site-audit interactor is built over: the three site-audit
// repositories and the user repository, one log shared by all. Each operation notes its call, with
// its arguments (texts quoted), in the log when it is called, then answers the canned value of its
// public `<operation>Answer` field, or raises the failure the test set for it. Streams are handed
// out as their field holds them; by default each emits one empty list (false for the change mark).
// The feature check is the real UserFeaturesUseCase over the recording user repository, so a check
// shows in the log as one "getFeatures()" call and answers from `user->features`.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "domain/interactor/SiteAuditInteractor.h"
#include "qorsdk/core/ValueTraits.h"

namespace qorsdk::test {

/// What the stand-ins share: the calls in the order they were made, and the failures to raise.
struct SiteAuditCallLog {
    /// A failure of one operation: raised by every call of it, or only by its `onCall`-th call
    /// (counted from 1) when that is not 0.
    struct Failure {
        std::exception_ptr error;
        // With `onCall` = 2 the first call answers as usual, the second raises `error` and the
        // third answers again. With 0 the number of the call plays no part.
        std::size_t onCall = 0;
    };

    // An entry is the operation's name, an opening bracket, the arguments and a closing bracket.
    // Some names begin with another whole name, as `updateCommentWithExceptions` does with
    // `updateComment`, so a test that compares the start of an entry has to include the bracket.
    std::vector<std::string> calls;
    /// Raised by every call of every operation of the three site-audit repositories when set.
    std::exception_ptr failure;
    /// Raised by the calls of one operation of any stand-in, by operation name; looked at before
    /// `failure`. The user repository's operations take theirs from here too.
    std::map<std::string, Failure> failures;
    /// When set, each suspending operation of the site-audit repositories waits this long on the
    /// main loop before it answers or fails (a stream is not delayed).
    std::optional<std::chrono::milliseconds> delay;

    /// How many calls of the operation `name` were noted.
    std::size_t count(std::string_view name) const;
    /// The noted calls of the operation `name`, in order.
    std::vector<std::string> callsOf(std::string_view name) const;
    /// The failure the call being noted now of `name` is to raise, or null.
    std::exception_ptr failureFor(const std::string& name, bool repositoryCall) const;
};

namespace detail {

/// An argument as the log shows it: texts quoted, absent values as null, the rest in their text form.
template <class T>
std::string siteAuditArgText(const T& value) {
    // The type is chosen at compile time and the branches not taken are discarded, which is what
    // lets `*value` or `value.first` stand in a template that is also used for plain numbers. The
    // quotes keep an empty text visible as "" and tell the text "null" from an absent value.
    // Quotes inside the text are not escaped.
    if constexpr (std::is_same_v<T, std::string>) {
        return "\"" + value + "\"";
    } else if constexpr (IsOptional<T>::value) {
        // The held value goes through this function again, so an optional text still gets its
        // quotes: a present a shows as "a", an absent one as null without quotes.
        return value ? siteAuditArgText(*value) : std::string("null");
    } else if constexpr (IsVector<T>::value) {
        // Elements are formatted by the same rules and joined with a comma and a space: the texts
        // a and b give ["a", "b"], and an empty vector gives []. The separator is put before an
        // element when its index is not 0, so there is none at the end.
        std::string out = "[";
        for (std::size_t i = 0; i < value.size(); ++i) out += (i ? ", " : "") + siteAuditArgText(value[i]);
        return out + "]";
    } else if constexpr (IsPair<T>::value) {
        // Round brackets set a pair apart from a two-element vector. The pair of the texts a and b
        // gives ("a", "b"), where a vector of them would give ["a", "b"].
        return "(" + siteAuditArgText(value.first) + ", " + siteAuditArgText(value.second) + ")";
    } else if constexpr (std::is_same_v<T, Result<CommentAttachment>>) {
        // The value is dereferenced after `isSuccess` has been checked, since a failed result has
        // none to show. The cause of a failure is left out, so two results that failed for
        // different reasons look the same in the log.
        return value.isSuccess() ? "success(" + textOf(*value.getOrNull()) + ")" : std::string("failure");
    } else {
        // Whatever is neither a text nor one of the wrappers above is left to `textOf`. For a
        // structure this means that the look of its inner fields, texts included, is decided there
        // and not by the quoting rule of this function.
        return textOf(value);
    }
}

}  // namespace detail

/// The noting and answering that the site-audit stand-ins share.
class SiteAuditRecorder {
public:
    explicit SiteAuditRecorder(std::shared_ptr<SiteAuditCallLog> log) : log_(std::move(log)) {}

protected:
    /// Notes "name(arg, ...)" in the log.
    template <class... A>
    void note(const char* name, const A&... args) {
        std::string text = std::string(name) + "(";
        // The fold below visits the arguments from left to right, and `first` holds back the
        // separator before the first one. For an operation x called with the texts a and b, the
        // text grows from x( to x("a" and then to x("a", "b". With no arguments the fold does
        // nothing and the entry becomes x().
        bool first = true;
        ((text += (first ? "" : ", ") + detail::siteAuditArgText(args), first = false), ...);
        // The entry is added in one piece once its text is complete. An operation has to note
        // itself before it asks for its reply, because the failure lookup is about the call being
        // noted now and `onCall` counts that call as well.
        log_->calls.push_back(text + ")");
    }

    // This is a plain function, not a coroutine, so the failure and the delay are read from the
    // log here, at the moment of the call. Changing `failure`, `failures` or `delay` later does
    // not affect a task that was already handed out.
    Task<void> reply(const char* name) { return answerLater(failureFor(name), log_->delay); }

    // The value is taken by copy or move, so changing the answer field after the call leaves a
    // pending task with the old answer. T is deduced from the argument unless it is named, so the
    // type of the field passed in decides the type of the task.
    template <class T>
    Task<T> reply(const char* name, T value) {
        return answerLater(failureFor(name), log_->delay, std::move(value));
    }

    /// The stream as it is, or the operation's failure raised at once.
    template <class T>
    Flow<T> streamReply(const char* name, Flow<T> stream) {
        // The exception leaves the subscribing call itself, before the caller has a stream, and
        // the log's delay is not used. To have an error arrive while a stream is being collected,
        // a test has to put a stream that fails by itself into the answer field.
        if (const std::exception_ptr failure = failureFor(name)) std::rethrow_exception(failure);
        return stream;
    }

    // The `true` marks the call as one of a site-audit repository, the group that the log's
    // general `failure` is meant for. Both `reply` functions and `streamReply` go through here and
    // so carry that mark as well.
    std::exception_ptr failureFor(const char* name) const { return log_->failureFor(name, true); }

    // Static, like the two `answerLater` functions, with the delay passed by value. A waiting task
    // therefore depends on its own copies and needs neither the recorder nor the log to be alive
    // when it resumes. Making them members that read `log_` would lose that.
    static Task<void> pause(std::optional<std::chrono::milliseconds> delay);
    static Task<void> answerLater(std::exception_ptr failure, std::optional<std::chrono::milliseconds> delay);

    template <class T>
    static Task<T> answerLater(std::exception_ptr failure, std::optional<std::chrono::milliseconds> delay, T value) {
        // The wait comes before the check for a failure, so a delayed failure takes as long to
        // arrive as a delayed answer. That lets a test look at the state in between in both cases.
        co_await pause(delay);
        // Raised inside the coroutine, after the wait, so it belongs to the task and does not come
        // out of the call that created it. `streamReply` differs in this: it throws straight from
        // the call.
        if (failure) std::rethrow_exception(failure);
        co_return value;
    }

    // Shared ownership keeps the log alive while a recorder still uses it, even if the test has
    // let go of its own pointer.
    std::shared_ptr<SiteAuditCallLog> log_;
};

class RecordingSiteAuditRepository final : public SiteAuditRepository, private SiteAuditRecorder {
public:
    using SiteAuditRecorder::SiteAuditRecorder;

    UploadCommentInfo addCommentAnswer{};
    UploadCommentInfo addCommentWithoutUploadedAttachmentsAnswer{};
    PostAuditInfo completeOpenAuditAnswer{};
    PostCreatedAuditInfo createOpenAuditAnswer{};
    // By default no audit is found, whatever id is asked for. A test of a path that needs an
    // existing audit has to replace this first.
    AuditInfoExistence getAuditInfoByIdAnswer = AuditInfoExistence(AuditInfoExistence::NotExist::shared());
    std::vector<Audit> getAuditsInfoByLocationAndTemplateIdAnswer{};
    AuditCheckItem getCheckItemByIdAnswer{};
    // A failed Result put here is still an ordinary answer: the task completes and the caller has
    // to inspect the value. A failure set in the log makes the task itself raise. The two reach
    // the interactor by different paths and need separate tests.
    Result<AttachmentBody> getCommentAttachmentFullSizeAnswer = Result<AttachmentBody>::success(AttachmentBody{});
    Result<AttachmentBody> getCommentAttachmentThumbnailAnswer = Result<AttachmentBody>::success(AttachmentBody{});
    std::vector<AttachmentUrl> getCommentAttachmentsAnswer{};
    std::vector<Audit> getCurrentAuditInfoAnswer{};
    ExistedWorkOrder getExistedWorkOrderAnswer = ExistedWorkOrder(ExistedWorkOrder::NotUploaded{});
    std::vector<ExistedWorkOrder> getExistedWorkOrdersAnswer{};
    std::vector<SearchHistoryItem> getOnSearchHistoryAnswer{};
    servicerequestinfo::ServiceRequestInfo getServiceRequestInfoAnswer{};
    servicerequestinfo::ServiceRequestInfo getServiceRequestInfoByTradeAnswer{};
    StatisticItemComponents getStatisticItemDataByIdAnswer{};
    std::vector<WorkOrderAttachmentInfo> getWorkOrderAttachmentsInfoAnswer{};
    bool isAllCheckItemsCompletedAnswer = true;
    CheckAuditInfo isAuditCanBeCreatedAnswer{};
    bool isCustomAuditCheckListAnswer = true;
    // Starts out absent, which answers that there is no such template for the check item and
    // problem type.
    std::optional<WorkOrderTemplate> isWorkOrderTemplateExistsByProblemTypeAnswer{};
    bool loadCompletedAuditByIdAnswer = true;
    bool loadOpenAuditByIdAnswer = true;
    PostAuditInfo postAuditAnswer{};
    UploadWorkOrderTemplateInfo saveWorkOrderTemplateAnswer{};
    // The outer braces list the values to emit and the inner vector is the one value in that list.
    // A collector therefore gets one emission holding no comments, which is not the same as a
    // stream that emits nothing. The list streams below are built the same way.
    Flow<std::vector<CheckItemComment>> subscribeOnAllCommentsAnswer =
        Flow<std::vector<CheckItemComment>>::of({std::vector<CheckItemComment>{}});
    Flow<std::vector<AuditCheckItem>> subscribeOnAuditCheckItemsAnswer =
        Flow<std::vector<AuditCheckItem>>::of({std::vector<AuditCheckItem>{}});
    Flow<std::vector<CheckItemComment>> subscribeOnCheckItemCommentsAnswer =
        Flow<std::vector<CheckItemComment>>::of({std::vector<CheckItemComment>{}});
    Flow<std::vector<CommentAttachment>> subscribeOnCommentAttachmentsAnswer =
        Flow<std::vector<CommentAttachment>>::of({std::vector<CommentAttachment>{}});
    Flow<std::vector<CommentAttachment>> subscribeOnCommentAttachmentsByCommentIdAnswer =
        Flow<std::vector<CommentAttachment>>::of({std::vector<CommentAttachment>{}});
    Flow<std::vector<AuditArea>> subscribeOnCurrentAuditAreaAnswer =
        Flow<std::vector<AuditArea>>::of({std::vector<AuditArea>{}});
    Flow<std::vector<Audit>> subscribeOnCurrentAuditInfoAnswer = Flow<std::vector<Audit>>::of({std::vector<Audit>{}});
    Flow<bool> subscribeOnDateChangeFlagAnswer = Flow<bool>::of({bool{}});
    Flow<std::vector<SearchHistoryItem>> subscribeOnSearchHistoryAnswer =
        Flow<std::vector<SearchHistoryItem>>::of({std::vector<SearchHistoryItem>{}});
    Flow<std::vector<WorkOrderTemplate>> subscribeOnWorkOrderTemplatesAnswer =
        Flow<std::vector<WorkOrderTemplate>>::of({std::vector<WorkOrderTemplate>{}});
    UploadCommentInfo updateCommentAnswer{};
    UploadCommentInfo updateCommentWithExceptionsAnswer{};
    UploadCommentInfo updateCommentWithLocalAttachmentsAnswer{};
    PostAuditInfo updateCompletedAuditAnswer{};
    PostAuditInfo updateOpenAuditAnswer{};
    UploadWorkOrderTemplateInfo updateWorkOrderTemplateAnswer{};
    // Holds one Result per upload, so successes and failures can be mixed in one answer. It starts
    // empty and its length is not tied to the number of attachments passed in; a test that pairs
    // them has to fill in as many entries as it sends.
    std::vector<Result<CommentAttachment>> uploadAttachmentsForCommentAnswer{};
    std::vector<WorkOrderAttachment> uploadAttachmentsForWorkOrderTemplateAnswer{};
    /// The ids `createAuditCheckList` gave so far. As the repository does, it makes the id of a
    /// list from the area id and the name ("areaId=<area>_checkListName=<name>") and refuses an id
    /// it already gave (or one put here by the test), storing nothing.
    std::set<std::string> storedCheckListIds;

    Task<UploadCommentInfo> addComment(std::string checkItemId, std::optional<std::string> commentText,
                                       bool isPersistent, std::string currentDate, std::string userName,
                                       std::vector<AuditAttachment> auditAttachments,
                                       std::int32_t chunkCapacity) override;
    // Operations that give back no value have no answer field. A test can steer them through the
    // failures and the delay, and checks them by their entry in the log.
    Task<void> addCommentWithUploadedAttachments(std::string checkItemId, std::optional<std::string> commentText,
                                                 bool isPersistent, std::string currentDate, std::string userName,
                                                 std::vector<CommentAttachment> uploadedAttachments) override;
    Task<UploadCommentInfo> addCommentWithoutUploadedAttachments(
        std::string checkItemId, std::optional<std::string> commentText, bool isPersistent, std::string currentDate,
        std::string userName, std::vector<AuditAttachment> auditAttachments) override;
    Task<void> addSearchHistoryItem(std::int64_t userId, SearchHistoryItemParams item) override;
    Task<PostAuditInfo> completeOpenAudit(std::int64_t auditInfoId, std::string finishDate,
                                          std::string language) override;
    Task<void> createAuditCheckItem(std::string auditCheckListId, std::string auditCheckItemName,
                                    AuditCheckItemRatingSystem auditCheckItemRatingSystem, bool isSitePlanningV2,
                                    bool isSiteAuditStatus, std::string description, std::vector<std::int32_t> range,
                                    std::int32_t passThreshold, std::string checkItemCreatedDate) override;
    // Has no answer field, since the id is worked out from the arguments: area A1 with the name
    // Safety gives areaId=A1_checkListName=Safety. The sort order is not part of the id, so asking
    // again for the same area and name with another order is refused too.
    Task<std::string> createAuditCheckList(std::string auditAreaId, std::string auditCheckListName,
                                           std::int32_t sortOrder) override;
    // The log shows arguments by position and without their names, and many of these are
    // neighbouring texts. Give them different values in a test, or two swapped ones, such as city
    // and address, will go unnoticed.
    Task<void> createAuditInfo(bool isSitePlanningV2, std::int32_t locationId, std::string locationName,
                               std::string storeId, std::string city, std::string address, std::string state,
                               std::string zip, std::string country, std::int32_t templateId, std::string templateName,
                               std::int64_t currentTimeStamp, std::int32_t userId, std::string timeZone,
                               std::string checkItemCreatedDate) override;
    Task<PostCreatedAuditInfo> createOpenAudit(std::int64_t auditInfoId, std::string language) override;
    Task<void> deleteAttachment(std::int32_t attachmentId) override;
    Task<void> deleteAttachmentForCommentByFileName(std::string fileName) override;
    Task<void> deleteAttachmentForWorkOrderTemplateByFileName(std::string fileName) override;
    Task<void> deleteComment(std::int32_t commentId) override;
    Task<void> deleteWorkOrderTemplate(std::string checkItemId, std::int32_t workOrderTemplateId,
                                       std::string currentDate) override;
    Task<AuditInfoExistence> getAuditInfoById(std::int64_t auditInfoId) override;
    Task<std::vector<Audit>> getAuditsInfoByLocationAndTemplateId(std::int32_t locationId, std::int32_t templateId,
                                                                  bool isSearchCompletedAlso) override;
    Task<AuditCheckItem> getCheckItemById(std::string checkItemId) override;
    Task<Result<AttachmentBody>> getCommentAttachmentFullSize(std::int32_t commentId, std::int32_t attachmentId,
                                                              std::string fileName) override;
    Task<Result<AttachmentBody>> getCommentAttachmentThumbnail(std::int32_t commentId, std::int32_t attachmentId,
                                                               std::string fileName) override;
    Task<std::vector<AttachmentUrl>> getCommentAttachments(std::int32_t commentId) override;
    Task<std::vector<Audit>> getCurrentAuditInfo(std::int32_t userId) override;
    Task<ExistedWorkOrder> getExistedWorkOrder(std::string checkItemId, std::int32_t workOrderId) override;
    Task<std::vector<ExistedWorkOrder>> getExistedWorkOrders(std::string checkItemId) override;
    Task<std::vector<SearchHistoryItem>> getOnSearchHistory(std::int64_t userId) override;
    Task<servicerequestinfo::ServiceRequestInfo> getServiceRequestInfo(
        std::int32_t storeId, std::string areaName, std::string problemType, std::string assetType,
        std::string problemCode, std::string callDate, std::optional<std::int32_t> dashboardId) override;
    // An absent `assetId` or `dashboardId` is logged as null and keeps its place, so the positions
    // of the other arguments do not shift. This operation has its own answer field, separate from
    // that of `getServiceRequestInfo`.
    Task<servicerequestinfo::ServiceRequestInfo> getServiceRequestInfoByTrade(
        std::string trade, std::optional<std::int32_t> assetId, std::int32_t storeId, std::string areaName,
        std::string problemType, std::string assetType, std::string problemCode, std::string callDate,
        std::optional<std::int32_t> dashboardId) override;
    Task<StatisticItemComponents> getStatisticItemDataById(std::int32_t statisticItemId,
                                                           std::string checkItemId) override;
    Task<std::vector<WorkOrderAttachmentInfo>> getWorkOrderAttachmentsInfo(std::int32_t workOrderId) override;
    Task<bool> isAllCheckItemsCompleted(std::int64_t auditInfoId) override;
    Task<CheckAuditInfo> isAuditCanBeCreated(std::int32_t locationId, std::int32_t templateTypeId) override;
    Task<bool> isCustomAuditCheckList(std::string auditCheckListId) override;
    Task<std::optional<WorkOrderTemplate>> isWorkOrderTemplateExistsByProblemType(std::string checkItemId,
                                                                                  std::string problemType) override;
    Task<bool> loadCompletedAuditById(bool isSitePlanningV2, std::int32_t locationId, std::string locationName,
                                      std::int32_t templateId, std::string templateName, std::int32_t auditId,
                                      std::int32_t userId, std::string timeZone, bool isSitePlanningStatus) override;
    Task<bool> loadOpenAuditById(bool isSitePlanningV2, std::int32_t locationId, std::string locationName,
                                 std::int32_t templateId, std::string templateName, std::int32_t auditId,
                                 std::int32_t userId, std::string timeZone) override;
    Task<void> makeAuditAsChanged(std::int64_t auditId) override;
    Task<void> makeAuditAsUnchanged(std::int64_t auditId) override;
    Task<PostAuditInfo> postAudit(std::int64_t auditId, std::string finishDate, std::string language) override;
    Task<void> removeAuditCheckItem(std::string auditCheckItemId) override;
    Task<void> removeAuditCheckList(std::string auditCheckListId) override;
    Task<void> removeAuditCheckListItems(std::string auditCheckListId) override;
    Task<void> removeAuditInfo(std::int64_t auditId) override;
    Task<UploadWorkOrderTemplateInfo> saveWorkOrderTemplate(std::string checkItemId, WorkOrderTemplate params,
                                                            std::int32_t chunkCapacity) override;
    Task<void> saveWorkOrderTemplateWithUploadedAttachments(
        std::string checkItemId, WorkOrderTemplate params,
        std::vector<WorkOrderAttachment> uploadedAttachments) override;
    Task<void> setQuantityValue(std::string checkItemId, std::pair<std::string, std::int32_t> quantity,
                                std::string currentDate) override;
    Task<void> setRatingValue(std::string checkItemId, RatingValue value, std::string currentDate) override;
    // The operations that return a Flow are not tasks: there is nothing to await before the stream
    // is in hand, and a failure set for them is thrown by the call.
    Flow<std::vector<CheckItemComment>> subscribeOnAllComments() override;
    Flow<std::vector<AuditCheckItem>> subscribeOnAuditCheckItems(std::string checkListId) override;
    Flow<std::vector<CheckItemComment>> subscribeOnCheckItemComments(std::string checkItemId) override;
    Flow<std::vector<CommentAttachment>> subscribeOnCommentAttachments() override;
    Flow<std::vector<CommentAttachment>> subscribeOnCommentAttachmentsByCommentId(std::int32_t commentId) override;
    Flow<std::vector<AuditArea>> subscribeOnCurrentAuditArea(std::int64_t auditId) override;
    Flow<std::vector<Audit>> subscribeOnCurrentAuditInfo(std::int32_t userId) override;
    Flow<bool> subscribeOnDateChangeFlag(std::int64_t auditId) override;
    Flow<std::vector<SearchHistoryItem>> subscribeOnSearchHistory(std::int64_t userId) override;
    Flow<std::vector<WorkOrderTemplate>> subscribeOnWorkOrderTemplates(std::string checkItemId) override;
    Task<void> unlistAuditCheckListItems(std::string auditCheckListId, std::string currentDate) override;
    Task<void> updateAuditCheckList(std::string auditCheckListId, std::string auditCheckListName) override;
    Task<void> updateCheckItemDate(std::string checkItemId, std::string currentDate) override;
    Task<UploadCommentInfo> updateComment(std::int32_t commentId, std::optional<std::string> commentText,
                                          bool isPersistent, std::vector<AuditAttachment> auditAttachments,
                                          std::int32_t chunkCapacity) override;
    // The three update operations that return an UploadCommentInfo differ in the type of their
    // attachments, and each has its own answer field. A test can thus tell from the result, as
    // well as from the logged name, which of them was used.
    Task<UploadCommentInfo> updateCommentWithExceptions(std::int32_t commentId, std::optional<std::string> commentText,
                                                        bool isPersistent,
                                                        std::vector<UpdateAuditAttachment> auditAttachments,
                                                        std::int32_t chunkCapacity) override;
    Task<UploadCommentInfo> updateCommentWithLocalAttachments(std::int32_t commentId,
                                                              std::optional<std::string> commentText, bool isPersistent,
                                                              std::vector<AuditAttachmentForUpdate> auditAttachments,
                                                              std::int32_t chunkCapacity) override;
    Task<void> updateCommentWithUploadedAttachments(std::int32_t commentId, std::optional<std::string> commentText,
                                                    bool isPersistent, std::string currentDate,
                                                    std::vector<CommentAttachment> uploadedAttachments,
                                                    bool isReplaceAllAttachments) override;
    Task<PostAuditInfo> updateCompletedAudit(std::int64_t auditId, std::string finishDate, std::string language,
                                             bool isSitePlanningStatus) override;
    Task<void> updateEmails(std::int64_t auditInfoId, std::string emails) override;
    Task<void> updateLocalComment(std::int32_t commentId, std::optional<std::string> commentText, bool isPersistent,
                                  std::vector<UpdateAuditAttachment> auditAttachments) override;
    Task<void> updateLocalCommentAttachments(std::int32_t commentId, std::vector<CommentAttachment> uploadedAttachments,
                                             bool isReplaceAllAttachments, bool isPosted) override;
    Task<PostAuditInfo> updateOpenAudit(std::int64_t auditInfoId, std::string language) override;
    Task<void> updateSendOnEmailFlag(std::int64_t auditInfoId, bool isSendEmail) override;
    Task<UploadWorkOrderTemplateInfo> updateWorkOrderTemplate(std::int32_t workOrderTemplateId, std::string checkItemId,
                                                              WorkOrderTemplate params,
                                                              std::int32_t chunkCapacity) override;
    Task<void> updateWorkOrderTemplateWithUploadedAttachments(std::int32_t workOrderTemplateId, std::string checkItemId,
                                                              WorkOrderTemplate params, std::string currentDate,
                                                              std::vector<WorkOrderAttachment> uploadedAttachments,
                                                              bool isReplaceAllAttachments) override;
    Task<std::vector<Result<CommentAttachment>>> uploadAttachmentsForComment(std::vector<AuditAttachment> attachments,
                                                                             std::int32_t chunkCapacity) override;
    Task<std::vector<WorkOrderAttachment>> uploadAttachmentsForWorkOrderTemplate(
        std::vector<AuditAttachment> attachments, std::int32_t chunkCapacity) override;
};

class RecordingSiteAuditTemplatesRepository final : public SiteAuditTemplatesRepository, private SiteAuditRecorder {
public:
    using SiteAuditRecorder::SiteAuditRecorder;

    std::vector<AuditInfoTemplate> getAuditInfoTemplatesAnswer{};
    std::vector<AuditCheckItemTemplate> getCheckItemTemplatesAnswer{};
    std::vector<AuditCheckListTemplate> getCheckListTemplatesAnswer{};
    /// Answers of `getCheckItemTemplates` by check-list template id; other ids, and an absent
    /// one, get `getCheckItemTemplatesAnswer`.
    std::map<std::int32_t, std::vector<AuditCheckItemTemplate>> checkItemTemplatesByCheckList;

    Task<std::vector<AuditInfoTemplate>> getAuditInfoTemplates(std::int32_t locationId) override;
    // With an entry for check list 4, a call with 4 gets that entry, while 5 or an absent id gets
    // `getCheckItemTemplatesAnswer`. The map is keyed by the check list alone, so `templateId`
    // does not influence which answer is chosen.
    Task<std::vector<AuditCheckItemTemplate>> getCheckItemTemplates(
        std::int32_t templateId, std::optional<std::int32_t> checkListTemplateId) override;
    Task<std::vector<AuditCheckListTemplate>> getCheckListTemplates(std::int32_t templateId) override;
};

class RecordingSiteAuditCompletedAuditsRepository final : public SiteAuditCompletedAuditsRepository,
                                                          private SiteAuditRecorder {
public:
    using SiteAuditRecorder::SiteAuditRecorder;

    std::vector<CompletedSiteAudit> getCompletedAuditsAnswer{};
    std::vector<CompletedSiteAudit> getFilteredAuditsAnswer{};
    Task<void> deleteOpenAudit(std::int32_t auditId) override;
    Task<std::vector<CompletedSiteAudit>> getCompletedAudits(std::int32_t days) override;
    // One field answers for every search text, status and page. A test of paging has to change
    // `getFilteredAuditsAnswer` between calls, or it will get the same list for the next page. In
    // the log an absent search text shows as null and an empty one as "".
    Task<std::vector<CompletedSiteAudit>> getFilteredAudits(std::optional<std::string> searchValue, std::int32_t status,
                                                            std::int32_t pageIndex) override;
};

/// The signed-in user's state as the site-audit interactor reads it. `isAuthorized`,
/// `getUserId`, `getFeatures`, `getUser` and `subscribeUser` are noted and answer the fields below
/// (or raise the failure set for their name in the log); the stored user settings are read,
/// unnoted, as none stored. Every other operation fails with std::logic_error.
class RecordingSiteAuditUserRepository final : public UserRepository, private SiteAuditRecorder {
public:
    using SiteAuditRecorder::SiteAuditRecorder;

    bool signedIn = true;
    std::int32_t userId = 7;
    // The field is not optional although `getFeatures` can answer with an absent value. A test can
    // choose the content of the features or a failure, but has no setting here for features that
    // are absent.
    Features features{};
    /// The values `subscribeUser` emits, after which its stream ends; `getUser` answers the first,
    /// or fails with AuthorizedUserOnlyException when there is none.
    std::vector<User> users{};

    // Answers directly, without a task, so the log's delay cannot apply. Being const, it cannot
    // call `note`, which is not; it can still add to the log, because the constness of the pointer
    // `log_` does not extend to the log it points to.
    bool isAuthorized() const override;
    Task<std::int32_t> getUserId() override;
    Task<std::optional<Features>> getFeatures() override;
    // Kept out of the log, so these reads do not appear when a test compares the complete list of
    // calls.
    Task<std::optional<UserSettings>> getUserSettings() override;
    // With users a and b the stream emits a, then b, and ends, while `getUser` answers a. The list
    // starts empty, in which case the stream ends without emitting.
    Flow<User> subscribeUser() override;
    Task<User> getUser() override;

    // From here on the operations are refused, and their parameters have no names because the
    // values do not matter. An unexpected use thus shows up as an error instead of passing on a
    // made-up default. If the tested code comes to need one of them, give it a field and a log
    // entry like those above.
    Task<void> addAppConfirmSettings(std::vector<std::int32_t>) override;
    Task<void> addAppSettings(std::vector<std::int32_t>) override;
    Task<void> addNoteSettings(std::vector<std::int32_t>) override;
    Task<void> clearProfileData() override;
    Task<void> clearAccountData() override;
    Task<void> clearSubscriberData() override;
    Task<void> deleteAllAppConfirmSettings() override;
    Task<void> deleteAllAppSettings() override;
    Task<void> deleteAllNoteSettings() override;
    Task<std::optional<AppConfirmSettings>> getAppConfirmSettingsById(std::int32_t) override;
    Task<std::optional<AppSettings>> getAppSettingsById(std::int32_t) override;
    Task<std::int32_t> getDashboardId() override;
    Task<FeedbackDashboardSettings> getFeedbackDashboardSettings() override;
    Task<std::optional<NoteSettings>> getNoteSettingsById(std::int32_t) override;
    Task<std::optional<UserPermissions>> getPermissions() override;
    Task<std::int32_t> getSubscriberId() override;
    Task<std::string> getUrlForSamlLogout() override;
    Task<std::vector<std::int32_t>> getUserRoles() override;
    Task<bool> isExcludedFromFeedbackRating(std::string, std::string, std::string) override;
    Task<bool> isQuestionOptional() override;
    Task<void> loadFeatures() override;
    Task<void> loadFeedbackDashboardSettings(std::int32_t) override;
    Task<void> loadInvoicesSettings() override;
    Task<void> loadPermissions() override;
    Task<void> loadProfile() override;
    Task<void> setCurrentSubscriber(std::int32_t) override;
    Flow<Account> subscribeAccount() override;
    Flow<std::vector<Subscriber>> subscribeSubsidiaries() override;
    Task<void> reloadDashboardSettings(std::vector<std::int32_t>) override;
};

/// The interactor over the stand-ins, with the real failure mapper and feature check.
struct SiteAuditStandIns {
    SiteAuditStandIns();

    std::shared_ptr<SiteAuditCallLog> log;
    std::shared_ptr<RecordingSiteAuditRepository> siteAudit;
    std::shared_ptr<RecordingSiteAuditCompletedAuditsRepository> completedAudits;
    std::shared_ptr<RecordingSiteAuditTemplatesRepository> templates;
    std::shared_ptr<RecordingSiteAuditUserRepository> user;
    std::shared_ptr<UserFeaturesUseCase> userFeatures;
    std::shared_ptr<FailureMapper> failureMapper;
    std::shared_ptr<SiteAuditInteractor> interactor;
};

/// The task with its value dropped.
template <class T>
Task<void> siteAuditAwaitOnly(Task<T> task) {
    // The task is taken by value so that it lives in this coroutine's own frame until it has
    // finished; a reference to a temporary could dangle once the caller moves on. The result is
    // discarded, but an exception from the task still passes through to whoever awaits this one.
    // Tasks of different result types can so be handled as one type.
    co_await std::move(task);
}

}  // namespace qorsdk::test
