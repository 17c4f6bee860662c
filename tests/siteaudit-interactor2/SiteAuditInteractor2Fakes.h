#pragma once
// Recording stand-ins for what the site-audit interactor calls: the three site-audit
// repositories and the user repository. Each repository operation notes "name(args)" in one
// shared log when it runs (streams: when they are asked for), then raises the failure the test
// set for that operation's name, or answers from the stand-in's fields. The site-audit stand-in
// keeps the stored audits with their change marks, so that removals and marks can be read back.
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "LoopHelpers.h"
#include "domain/interactor/SiteAuditInteractor.h"
#include "domain/repository/SiteAuditCompletedAuditsRepository.h"
#include "domain/repository/SiteAuditRepository.h"
#include "domain/repository/SiteAuditTemplatesRepository.h"
#include "domain/repository/UserRepository.h"
#include "domain/usecase/account/GetDefaultPermissionsUseCase.h"
#include "domain/usecase/account/GetDefaultUserFeaturesUseCase.h"
#include "domain/usecase/account/GetDefaultUserSettingsUseCase.h"
#include "domain/usecase/account/UserFeaturesUseCase.h"
#include "domain/usecase/account/UserRoleUseCase.h"
#include "exceptions/FailureMapperImpl.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"

namespace qorsdk::test::sa2 {

/// The calls of every stand-in, in order, and the failures to raise by operation name.
struct CallLog {
    std::vector<std::string> calls;
    // Keyed by the bare operation name, without arguments, so "addComment" fails whatever the
    // check item is. An entry stays in force until the test removes it, so repeated calls fail
    // again.
    std::map<std::string, std::exception_ptr> failures;

    /// The calls whose text begins with `name` followed by "(".
    std::vector<std::string> of(const std::string& name) const {
        // The added "(" makes the name match as a whole: asking for "addComment" finds
        // "addComment(ci, ...)" but not "addCommentWithUploadedAttachments(ci, ...)". The order of
        // the log is kept, and a name that was not called gives an empty list.
        std::vector<std::string> out;
        for (const std::string& call : calls)
            if (call.starts_with(name + "(")) out.push_back(call);
        return out;
    }
};

// The text of one argument in a noted call.
inline std::string text(std::int32_t v) { return std::to_string(v); }
// Needed beside the 32-bit overload: a 64-bit id converts equally well to a 32-bit number and to
// bool, so without this line the call would be ambiguous.
inline std::string text(std::int64_t v) { return std::to_string(v); }
// Flags are written as words, so a logged true cannot be confused with the number 1.
inline std::string text(bool v) { return v ? "true" : "false"; }
// Strings go in without quotes or escaping. An empty string therefore leaves a blank between two
// commas, and a string that contains ", " looks like two arguments.
inline std::string text(const std::string& v) { return v; }
// Without this overload a string literal would pick the bool one, because pointer to bool is a
// standard conversion and ranks above building a std::string, and the log would say "true".
inline std::string text(const char* v) { return v; }
inline std::string text(const AuditAttachment& v) { return v.fileName; }
inline std::string text(const CommentAttachment& v) { return v.fileName; }
inline std::string text(const WorkOrderAttachment& v) { return v.fileName; }
// A trailing "+" marks a file that still has to be uploaded: "a.jpg+" against "a.jpg" for one that
// does not.
inline std::string text(const UpdateAuditAttachment& v) {
    return v.auditAttachment.fileName + (v.isNeedToUpload ? "+" : "");
}
// Puts the local id in front of the file name, so id 3 with a.jpg reads "3:a.jpg".
inline std::string text(const AuditAttachmentForUpdate& v) {
    return std::to_string(v.localId) + ":" + v.auditAttachment.fileName;
}
// Only the description is written. The template's attachments and its other fields are not visible
// in the log, so two templates with the same description look alike.
inline std::string text(const WorkOrderTemplate& v) { return "template " + v.description; }
inline std::string text(const RatingValue& v) { return v.toString(); }
inline std::string text(const SearchHistoryItemParams& v) { return v.text; }
// The enum is logged as its underlying number, so reordering its values changes the expected
// strings in tests.
inline std::string text(AuditCheckItemRatingSystem v) { return std::to_string(static_cast<int>(v)); }
// The order of the pair, optional and vector templates matters. Each one finds only the overloads
// declared above it for library types, because lookup by argument type does not search this
// namespace for them. A vector of optionals works, but an optional of a vector would not compile
// here. Put an overload for a new element type above this line.
template <class A, class B>
std::string text(const std::pair<A, B>& v) {
    return text(v.first) + "/" + text(v.second);
}
// An absent value reads "null" and a present but empty string reads as a blank, so the two can be
// told apart in an expected call.
template <class T>
std::string text(const std::optional<T>& v) {
    return v ? text(*v) : "null";
}
// Elements are joined in order, so two files read "[a.jpg, b.jpg]" and an empty vector reads "[]".
// The separator goes in front of every element but the first.
template <class T>
std::string text(const std::vector<T>& v) {
    std::string out = "[";
    for (std::size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + text(v[i]);
    return out + "]";
}
// Builds the line that tests compare against. The fold over the comma operator handles arguments
// from left to right, and `first` suppresses the separator before the first one:
// `call("deleteComment", 7)` gives "deleteComment(7)". With no arguments the fold does nothing and
// the result is "name()".
template <class... A>
std::string call(const std::string& name, const A&... args) {
    std::string out = name + "(";
    bool first = true;
    ((out += (first ? "" : ", ") + text(args), first = false), ...);
    return out + ")";
}

/// The noting, failing and answering that every stand-in shares.
class Recorder {
public:
    explicit Recorder(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}

protected:
    /// Notes the call and raises the failure set for `name`, if any.
    void note(const std::string& name, std::string text) const {
        // The entry is made before the failure is raised, so a call that fails is still in the
        // log. Tests rely on this to see how far the interactor got.
        log_->calls.push_back(std::move(text));
        // An entry holding a null pointer counts as no failure. The check is required, since
        // rethrowing a null exception pointer is undefined.
        if (const auto it = log_->failures.find(name); it != log_->failures.end() && it->second)
            std::rethrow_exception(it->second);
    }
    // This is a coroutine, so the parameters are taken by value: they are moved into its frame and
    // remain valid after the caller's temporaries are gone. The value is fixed when the operation
    // is called, while the note and any failure come when the task runs. A field changed between
    // the two has no effect on the answer.
    template <class T>
    Task<T> answer(std::string name, std::string text, T value) const {
        note(name, std::move(text));
        co_return value;
    }
    // The counterpart of `answer` for operations without a result. The calling method has already
    // built the text from its arguments; only the noting and the failing wait for the task.
    Task<void> done(std::string name, std::string text) const {
        note(name, std::move(text));
        co_return;
    }
    /// A stream of `value`, or, when `collectFailure` is set, one that fails with it once
    /// collected.
    template <class T>
    Flow<T> stream(const std::string& name, std::string text, T value) const {
        // Not a coroutine, so this happens while the interactor asks for the stream. A failure set
        // by name is thrown right there, before a Flow exists, whereas `collectFailure` shows up
        // later, during collection. The two let a test cover both moments.
        note(name, std::move(text));
        if (collectFailure) {
            // The failure is copied into the closure, so resetting `collectFailure` afterwards
            // does not change a stream already handed out. The unreachable `co_return` makes the
            // lambda a coroutine; without it the exception would leave the call itself instead of
            // its task.
            return Flow<T>([failure = collectFailure](typename Flow<T>::Collector) -> Task<void> {
                std::rethrow_exception(failure);
                co_return;
            });
        }
        return Flow<T>::of({std::move(value)});
    }

public:
    /// Raised by every stream of the stand-in while it is collected, when set.
    std::exception_ptr collectFailure;

protected:
    // The pointer may be const while the log it points to is not, which is how the const `note`
    // can append to it.
    std::shared_ptr<CallLog> log_;
};

/// The offline store and uploads as the interactor sees them.
class FakeSiteAuditRepository final : public SiteAuditRepository, Recorder {
public:
    using Recorder::Recorder;
    using Recorder::collectFailure;

    /// Stored audits by local id, with their change marks.
    std::map<std::int64_t, bool> audits;
    // Shared by postAudit, completeOpenAudit, updateCompletedAudit and updateOpenAudit. It is read
    // after `whileSending` has run, so that callback can still change the answer.
    PostAuditInfo postAnswer{.isSaved = true, .message = "saved", .checkListsCount = 2};
    // Only createOpenAudit answers with this one, since it also has to return the new audit's id.
    PostCreatedAuditInfo createdAnswer{.isSaved = true, .message = "created", .auditId = 501};
    /// Comment files whose upload fails, with their failure.
    std::map<std::string, std::exception_ptr> failingCommentFiles;
    /// Work-order files that do not upload (left out of the answer).
    std::set<std::string> failingWorkOrderFiles;
    /// The answer of both downloads; a body of the given id and name when unset.
    std::optional<Result<AttachmentBody>> download;
    // Handed out for whatever check item and problem type is asked about; unset means that no such
    // template exists.
    std::optional<WorkOrderTemplate> templateByProblemType;
    /// What the area, check-item and comment streams deliver (one list each).
    std::vector<AuditArea> areas;
    // Keyed by check-list id. A list without an entry delivers an empty vector.
    std::map<std::string, std::vector<AuditCheckItem>> itemsByCheckList;
    // Holds the comments of all check items together. `subscribeOnCheckItemComments` filters them
    // by item, and `updateLocalCommentAttachments` writes remote names into them.
    std::vector<CheckItemComment> comments;
    /// Run by the five sending operations while the service has the audit.
    std::function<void()> whileSending;

    // A coroutine of its own instead of a call to `answer`, so its arguments are both logged and
    // returned when the task runs. It hands back the given attachments unchanged with the id 31,
    // so a test can recognise that id in later calls.
    Task<UploadCommentInfo> addComment(std::string checkItemId, std::optional<std::string> commentText,
                                       bool isPersistent, std::string currentDate, std::string userName,
                                       std::vector<AuditAttachment> auditAttachments,
                                       std::int32_t chunkCapacity) override {
        note("addComment", call("addComment", checkItemId, commentText, isPersistent, currentDate, userName,
                                auditAttachments, chunkCapacity));
        co_return UploadCommentInfo{31, auditAttachments};
    }
    Task<void> addCommentWithUploadedAttachments(std::string checkItemId, std::optional<std::string> commentText,
                                                 bool isPersistent, std::string currentDate, std::string userName,
                                                 std::vector<CommentAttachment> uploadedAttachments) override {
        return done("addCommentWithUploadedAttachments",
                    call("addCommentWithUploadedAttachments", checkItemId, commentText, isPersistent, currentDate,
                         userName, uploadedAttachments));
    }
    // Answers with id 32 where `addComment` answers 31, so the id that reaches later calls tells
    // which of the two paths the interactor took.
    Task<UploadCommentInfo> addCommentWithoutUploadedAttachments(
        std::string checkItemId, std::optional<std::string> commentText, bool isPersistent, std::string currentDate,
        std::string userName, std::vector<AuditAttachment> auditAttachments) override {
        note("addCommentWithoutUploadedAttachments",
             call("addCommentWithoutUploadedAttachments", checkItemId, commentText, isPersistent, currentDate, userName,
                  auditAttachments));
        co_return UploadCommentInfo{32, auditAttachments};
    }
    Task<void> addSearchHistoryItem(std::int64_t userId, SearchHistoryItemParams item) override {
        return done("addSearchHistoryItem", call("addSearchHistoryItem", userId, item));
    }
    Task<PostAuditInfo> completeOpenAudit(std::int64_t auditInfoId, std::string finishDate,
                                          std::string language) override {
        // The order holds for all the sending operations: the call is noted, a configured failure
        // ends it, and only then does `whileSending` run. With a failure set for this name the
        // callback is not reached.
        note("completeOpenAudit", call("completeOpenAudit", auditInfoId, finishDate, language));
        // Lets a test act in the middle of sending, for example mark the audit as changed before
        // the answer arrives. An empty std::function throws when called, hence the check.
        if (whileSending) whileSending();
        co_return postAnswer;
    }
    Task<void> createAuditCheckItem(std::string auditCheckListId, std::string auditCheckItemName,
                                    AuditCheckItemRatingSystem auditCheckItemRatingSystem, bool isSitePlanningV2,
                                    bool isSiteAuditStatus, std::string description, std::vector<std::int32_t> range,
                                    std::int32_t passThreshold, std::string checkItemCreatedDate) override {
        return done("createAuditCheckItem",
                    call("createAuditCheckItem", auditCheckListId, auditCheckItemName, auditCheckItemRatingSystem,
                         isSitePlanningV2, isSiteAuditStatus, description, range, passThreshold,
                         checkItemCreatedDate));
    }
    Task<std::string> createAuditCheckList(std::string auditAreaId, std::string auditCheckListName,
                                           std::int32_t sortOrder) override {
        // Answers "list" as the new check list's key, whatever the name and area. A test can look
        // for that key in the calls that follow.
        return answer("createAuditCheckList", call("createAuditCheckList", auditAreaId, auditCheckListName, sortOrder),
                      std::string("list"));
    }
    Task<void> createAuditInfo(bool isSitePlanningV2, std::int32_t locationId, std::string locationName,
                               std::string storeId, std::string city, std::string address, std::string state,
                               std::string zip, std::string country, std::int32_t templateId, std::string templateName,
                               std::int64_t currentTimeStamp, std::int32_t userId, std::string timeZone,
                               std::string checkItemCreatedDate) override {
        return done("createAuditInfo",
                    call("createAuditInfo", isSitePlanningV2, locationId, locationName, storeId, city, address, state,
                         zip, country, templateId, templateName, currentTimeStamp, userId, timeZone,
                         checkItemCreatedDate));
    }
    Task<PostCreatedAuditInfo> createOpenAudit(std::int64_t auditInfoId, std::string language) override {
        note("createOpenAudit", call("createOpenAudit", auditInfoId, language));
        // Runs before the new audit's id is returned, so whatever the callback does happens while
        // the caller does not know that id yet.
        if (whileSending) whileSending();
        co_return createdAnswer;
    }
    Task<void> deleteAttachment(std::int32_t attachmentId) override {
        return done("deleteAttachment", call("deleteAttachment", attachmentId));
    }
    Task<void> deleteAttachmentForCommentByFileName(std::string fileName) override {
        return done("deleteAttachmentForCommentByFileName", call("deleteAttachmentForCommentByFileName", fileName));
    }
    Task<void> deleteAttachmentForWorkOrderTemplateByFileName(std::string fileName) override {
        return done("deleteAttachmentForWorkOrderTemplateByFileName",
                    call("deleteAttachmentForWorkOrderTemplateByFileName", fileName));
    }
    Task<void> deleteComment(std::int32_t commentId) override {
        return done("deleteComment", call("deleteComment", commentId));
    }
    Task<void> deleteWorkOrderTemplate(std::string checkItemId, std::int32_t workOrderTemplateId,
                                       std::string currentDate) override {
        return done("deleteWorkOrderTemplate",
                    call("deleteWorkOrderTemplate", checkItemId, workOrderTemplateId, currentDate));
    }
    Task<AuditInfoExistence> getAuditInfoById(std::int64_t auditInfoId) override {
        // Answers NotExist for every id, including those held in `audits`. Tests that need a
        // stored audit to be found have to use the real repository.
        return answer("getAuditInfoById", call("getAuditInfoById", auditInfoId),
                      AuditInfoExistence(AuditInfoExistence::NotExist::shared()));
    }
    Task<std::vector<Audit>> getAuditsInfoByLocationAndTemplateId(std::int32_t locationId, std::int32_t templateId,
                                                                  bool isSearchCompletedAlso) override {
        return answer("getAuditsInfoByLocationAndTemplateId",
                      call("getAuditsInfoByLocationAndTemplateId", locationId, templateId, isSearchCompletedAlso),
                      std::vector<Audit>{});
    }
    Task<AuditCheckItem> getCheckItemById(std::string checkItemId) override {
        return answer("getCheckItemById", call("getCheckItemById", checkItemId), AuditCheckItem{});
    }
    Task<Result<AttachmentBody>> getCommentAttachmentFullSize(std::int32_t commentId, std::int32_t attachmentId,
                                                              std::string fileName) override {
        note("getCommentAttachmentFullSize", call("getCommentAttachmentFullSize", commentId, attachmentId, fileName));
        // A set `download` is returned as it is, including a failed Result, which reaches the
        // interactor as a value and not as an exception. To have the operation throw, set a
        // failure by name instead. The default body carries the requested id and name.
        co_return download ? *download
                           : Result<AttachmentBody>::success(AttachmentBody{attachmentId, fileName, {1, 2}});
    }
    Task<Result<AttachmentBody>> getCommentAttachmentThumbnail(std::int32_t commentId, std::int32_t attachmentId,
                                                               std::string fileName) override {
        note("getCommentAttachmentThumbnail", call("getCommentAttachmentThumbnail", commentId, attachmentId, fileName));
        // The single byte 3 differs from the two bytes of the full-size answer, so a test can tell
        // which download was made. A set `download` hides that difference, because both operations
        // return it.
        co_return download ? *download : Result<AttachmentBody>::success(AttachmentBody{attachmentId, fileName, {3}});
    }
    Task<std::vector<AttachmentUrl>> getCommentAttachments(std::int32_t commentId) override {
        return answer("getCommentAttachments", call("getCommentAttachments", commentId),
                      std::vector<AttachmentUrl>{AttachmentUrl{7, "u", "r"}});
    }
    Task<std::vector<Audit>> getCurrentAuditInfo(std::int32_t userId) override {
        return answer("getCurrentAuditInfo", call("getCurrentAuditInfo", userId), std::vector<Audit>{});
    }
    Task<ExistedWorkOrder> getExistedWorkOrder(std::string checkItemId, std::int32_t workOrderId) override {
        // No work order is ever found as uploaded here: the answer is the same for each check item
        // and work order id.
        return answer("getExistedWorkOrder", call("getExistedWorkOrder", checkItemId, workOrderId),
                      ExistedWorkOrder(ExistedWorkOrderNotUploaded{}));
    }
    Task<std::vector<ExistedWorkOrder>> getExistedWorkOrders(std::string checkItemId) override {
        return answer("getExistedWorkOrders", call("getExistedWorkOrders", checkItemId),
                      std::vector<ExistedWorkOrder>{});
    }
    Task<std::vector<SearchHistoryItem>> getOnSearchHistory(std::int64_t userId) override {
        return answer("getOnSearchHistory", call("getOnSearchHistory", userId), std::vector<SearchHistoryItem>{});
    }
    Task<servicerequestinfo::ServiceRequestInfo> getServiceRequestInfo(
        std::int32_t storeId, std::string areaName, std::string problemType, std::string assetType,
        std::string problemCode, std::string callDate, std::optional<std::int32_t> dashboardId) override {
        servicerequestinfo::ServiceRequestInfo info{};
        // The caller name is the only field filled in. "plain" here and "by trade" in the next
        // operation show which of the two requests the interactor chose.
        info.callerName = "plain";
        return answer("getServiceRequestInfo",
                      call("getServiceRequestInfo", storeId, areaName, problemType, assetType, problemCode, callDate,
                           dashboardId),
                      std::move(info));
    }
    Task<servicerequestinfo::ServiceRequestInfo> getServiceRequestInfoByTrade(
        std::string trade, std::optional<std::int32_t> assetId, std::int32_t storeId, std::string areaName,
        std::string problemType, std::string assetType, std::string problemCode, std::string callDate,
        std::optional<std::int32_t> dashboardId) override {
        servicerequestinfo::ServiceRequestInfo info{};
        info.callerName = "by trade";
        return answer("getServiceRequestInfoByTrade",
                      call("getServiceRequestInfoByTrade", trade, assetId, storeId, areaName, problemType, assetType,
                           problemCode, callDate, dashboardId),
                      std::move(info));
    }
    Task<StatisticItemComponents> getStatisticItemDataById(std::int32_t statisticItemId,
                                                           std::string checkItemId) override {
        return answer("getStatisticItemDataById", call("getStatisticItemDataById", statisticItemId, checkItemId),
                      StatisticItemComponents{});
    }
    Task<std::vector<WorkOrderAttachmentInfo>> getWorkOrderAttachmentsInfo(std::int32_t workOrderId) override {
        return answer("getWorkOrderAttachmentsInfo", call("getWorkOrderAttachmentsInfo", workOrderId),
                      std::vector<WorkOrderAttachmentInfo>{WorkOrderAttachmentInfo{.id = 4, .name = "wo.pdf"}});
    }
    Task<bool> isAllCheckItemsCompleted(std::int64_t auditInfoId) override {
        // Reports completion without looking at `itemsByCheckList`, so unfinished items placed
        // there do not hold an audit back.
        return answer("isAllCheckItemsCompleted", call("isAllCheckItemsCompleted", auditInfoId), true);
    }
    Task<CheckAuditInfo> isAuditCanBeCreated(std::int32_t locationId, std::int32_t templateTypeId) override {
        return answer("isAuditCanBeCreated", call("isAuditCanBeCreated", locationId, templateTypeId),
                      CheckAuditInfo{true, false, true});
    }
    Task<bool> isCustomAuditCheckList(std::string auditCheckListId) override {
        return answer("isCustomAuditCheckList", call("isCustomAuditCheckList", auditCheckListId), false);
    }
    Task<std::optional<WorkOrderTemplate>> isWorkOrderTemplateExistsByProblemType(std::string checkItemId,
                                                                                  std::string problemType) override {
        return answer("isWorkOrderTemplateExistsByProblemType",
                      call("isWorkOrderTemplateExistsByProblemType", checkItemId, problemType), templateByProblemType);
    }
    Task<bool> loadCompletedAuditById(bool isSitePlanningV2, std::int32_t locationId, std::string locationName,
                                      std::int32_t templateId, std::string templateName, std::int32_t auditId,
                                      std::int32_t userId, std::string timeZone, bool isSitePlanningStatus) override {
        return answer("loadCompletedAuditById",
                      call("loadCompletedAuditById", isSitePlanningV2, locationId, locationName, templateId,
                           templateName, auditId, userId, timeZone, isSitePlanningStatus),
                      true);
    }
    Task<bool> loadOpenAuditById(bool isSitePlanningV2, std::int32_t locationId, std::string locationName,
                                 std::int32_t templateId, std::string templateName, std::int32_t auditId,
                                 std::int32_t userId, std::string timeZone) override {
        return answer("loadOpenAuditById",
                      call("loadOpenAuditById", isSitePlanningV2, locationId, locationName, templateId, templateName,
                           auditId, userId, timeZone),
                      true);
    }
    Task<void> makeAuditAsChanged(std::int64_t auditId) override {
        note("makeAuditAsChanged", call("makeAuditAsChanged", auditId));
        // The mark is changed only for an audit that is stored. An unknown id is noted but gets no
        // entry, so the map does not grow through marking. A failure set for this name leaves the
        // mark as it was.
        if (const auto it = audits.find(auditId); it != audits.end()) it->second = true;
        co_return;
    }
    Task<void> makeAuditAsUnchanged(std::int64_t auditId) override {
        note("makeAuditAsUnchanged", call("makeAuditAsUnchanged", auditId));
        // Clears the mark under the same rules. A change made from `whileSending` followed by this
        // call would leave false in `audits`, so a test can detect that an edit made during
        // sending was lost.
        if (const auto it = audits.find(auditId); it != audits.end()) it->second = false;
        co_return;
    }
    Task<PostAuditInfo> postAudit(std::int64_t auditId, std::string finishDate, std::string language) override {
        note("postAudit", call("postAudit", auditId, finishDate, language));
        // Runs with the audit still in `audits`. Sending does not remove it from the map; that
        // takes a separate removeAuditInfo call.
        if (whileSending) whileSending();
        co_return postAnswer;
    }
    Task<void> removeAuditCheckItem(std::string auditCheckItemId) override {
        return done("removeAuditCheckItem", call("removeAuditCheckItem", auditCheckItemId));
    }
    Task<void> removeAuditCheckList(std::string auditCheckListId) override {
        return done("removeAuditCheckList", call("removeAuditCheckList", auditCheckListId));
    }
    Task<void> removeAuditCheckListItems(std::string auditCheckListId) override {
        return done("removeAuditCheckListItems", call("removeAuditCheckListItems", auditCheckListId));
    }
    Task<void> removeAuditInfo(std::int64_t auditId) override {
        note("removeAuditInfo", call("removeAuditInfo", auditId));
        // Reached only when no failure is set, so a failed removal leaves the audit in the map.
        // Erasing an id that is not stored does nothing.
        audits.erase(auditId);
        co_return;
    }
    Task<UploadWorkOrderTemplateInfo> saveWorkOrderTemplate(std::string checkItemId, WorkOrderTemplate params,
                                                            std::int32_t chunkCapacity) override {
        note("saveWorkOrderTemplate", call("saveWorkOrderTemplate", checkItemId, params, chunkCapacity));
        // Returns the template's own files for upload with the id 77. The log shows just the
        // description, so the files have to be checked through this answer or through the later
        // upload call.
        co_return UploadWorkOrderTemplateInfo{77, params.attachmentsForUpload};
    }
    Task<void> saveWorkOrderTemplateWithUploadedAttachments(
        std::string checkItemId, WorkOrderTemplate params,
        std::vector<WorkOrderAttachment> uploadedAttachments) override {
        return done("saveWorkOrderTemplateWithUploadedAttachments",
                    call("saveWorkOrderTemplateWithUploadedAttachments", checkItemId, params, uploadedAttachments));
    }
    Task<void> setQuantityValue(std::string checkItemId, std::pair<std::string, std::int32_t> quantity,
                                std::string currentDate) override {
        // The pair is written with a slash, so a quantity of ("pcs", 4) appears as "pcs/4".
        return done("setQuantityValue", call("setQuantityValue", checkItemId, quantity, currentDate));
    }
    Task<void> setRatingValue(std::string checkItemId, RatingValue value, std::string currentDate) override {
        return done("setRatingValue", call("setRatingValue", checkItemId, value, currentDate));
    }
    Flow<std::vector<CheckItemComment>> subscribeOnAllComments() override {
        return stream("subscribeOnAllComments", call("subscribeOnAllComments"), comments);
    }
    Flow<std::vector<AuditCheckItem>> subscribeOnAuditCheckItems(std::string checkListId) override {
        // The lookup with [] adds an empty list for an unknown id, so asking for a stream can add
        // an entry to the map. The list is copied into the stream.
        return stream("subscribeOnAuditCheckItems", call("subscribeOnAuditCheckItems", checkListId),
                      itemsByCheckList[checkListId]);
    }
    Flow<std::vector<CheckItemComment>> subscribeOnCheckItemComments(std::string checkItemId) override {
        // Copies the matching comments in their stored order; none matching gives an empty list
        // and not a failure. Since this is a copy, a remote name set later appears only in a
        // stream asked for afterwards.
        std::vector<CheckItemComment> ofItem;
        for (const CheckItemComment& c : comments)
            if (c.auditCheckItemId == checkItemId) ofItem.push_back(c);
        return stream("subscribeOnCheckItemComments", call("subscribeOnCheckItemComments", checkItemId), ofItem);
    }
    Flow<std::vector<CommentAttachment>> subscribeOnCommentAttachments() override {
        // Delivers one fixed file, independent of `comments`, so attachments placed in that field
        // do not show up here.
        return stream("subscribeOnCommentAttachments", call("subscribeOnCommentAttachments"),
                      std::vector<CommentAttachment>{CommentAttachment{.id = 1, .fileName = "all.jpg"}});
    }
    Flow<std::vector<CommentAttachment>> subscribeOnCommentAttachmentsByCommentId(std::int32_t commentId) override {
        // Echoes the requested id in `commentId` and uses id 2 where the stream of all attachments
        // uses 1, so the source of a delivered file can be recognised.
        return stream("subscribeOnCommentAttachmentsByCommentId",
                      call("subscribeOnCommentAttachmentsByCommentId", commentId),
                      std::vector<CommentAttachment>{CommentAttachment{.id = 2, .commentId = commentId}});
    }
    Flow<std::vector<AuditArea>> subscribeOnCurrentAuditArea(std::int64_t auditId) override {
        return stream("subscribeOnCurrentAuditArea", call("subscribeOnCurrentAuditArea", auditId), areas);
    }
    Flow<std::vector<Audit>> subscribeOnCurrentAuditInfo(std::int32_t userId) override {
        return stream("subscribeOnCurrentAuditInfo", call("subscribeOnCurrentAuditInfo", userId), std::vector<Audit>{});
    }
    Flow<bool> subscribeOnDateChangeFlag(std::int64_t auditId) override {
        // Delivers false whatever mark `audits` holds for this audit; tests read the marks from
        // the map directly.
        return stream("subscribeOnDateChangeFlag", call("subscribeOnDateChangeFlag", auditId), false);
    }
    Flow<std::vector<SearchHistoryItem>> subscribeOnSearchHistory(std::int64_t userId) override {
        return stream("subscribeOnSearchHistory", call("subscribeOnSearchHistory", userId),
                      std::vector<SearchHistoryItem>{});
    }
    Flow<std::vector<WorkOrderTemplate>> subscribeOnWorkOrderTemplates(std::string checkItemId) override {
        // The description carries the check item's key, so for "ci" the stream delivers one
        // template described as "of ci". That proves the key was passed on.
        WorkOrderTemplate one{};
        one.description = "of " + checkItemId;
        return stream("subscribeOnWorkOrderTemplates", call("subscribeOnWorkOrderTemplates", checkItemId),
                      std::vector<WorkOrderTemplate>{one});
    }
    Task<void> unlistAuditCheckListItems(std::string auditCheckListId, std::string currentDate) override {
        return done("unlistAuditCheckListItems", call("unlistAuditCheckListItems", auditCheckListId, currentDate));
    }
    Task<void> updateAuditCheckList(std::string auditCheckListId, std::string auditCheckListName) override {
        return done("updateAuditCheckList", call("updateAuditCheckList", auditCheckListId, auditCheckListName));
    }
    Task<void> updateCheckItemDate(std::string checkItemId, std::string currentDate) override {
        return done("updateCheckItemDate", call("updateCheckItemDate", checkItemId, currentDate));
    }
    Task<UploadCommentInfo> updateComment(std::int32_t commentId, std::optional<std::string> commentText,
                                          bool isPersistent, std::vector<AuditAttachment> auditAttachments,
                                          std::int32_t chunkCapacity) override {
        note("updateComment", call("updateComment", commentId, commentText, isPersistent, auditAttachments,
                                   chunkCapacity));
        // Returns the comment's own id, where the adding operations return fixed ones, and all the
        // given files, whether uploaded or not.
        co_return UploadCommentInfo{commentId, auditAttachments};
    }
    Task<UploadCommentInfo> updateCommentWithExceptions(std::int32_t commentId, std::optional<std::string> commentText,
                                                        bool isPersistent,
                                                        std::vector<UpdateAuditAttachment> auditAttachments,
                                                        std::int32_t chunkCapacity) override {
        return answer("updateCommentWithExceptions",
                      call("updateCommentWithExceptions", commentId, commentText, isPersistent, auditAttachments,
                           chunkCapacity),
                      UploadCommentInfo{commentId, {}});
    }
    Task<UploadCommentInfo> updateCommentWithLocalAttachments(std::int32_t commentId,
                                                              std::optional<std::string> commentText, bool isPersistent,
                                                              std::vector<AuditAttachmentForUpdate> auditAttachments,
                                                              std::int32_t chunkCapacity) override {
        return answer("updateCommentWithLocalAttachments",
                      call("updateCommentWithLocalAttachments", commentId, commentText, isPersistent, auditAttachments,
                           chunkCapacity),
                      UploadCommentInfo{commentId, {}});
    }
    Task<void> updateCommentWithUploadedAttachments(std::int32_t commentId, std::optional<std::string> commentText,
                                                    bool isPersistent, std::string currentDate,
                                                    std::vector<CommentAttachment> uploadedAttachments,
                                                    bool isReplaceAllAttachments) override {
        return done("updateCommentWithUploadedAttachments",
                    call("updateCommentWithUploadedAttachments", commentId, commentText, isPersistent, currentDate,
                         uploadedAttachments, isReplaceAllAttachments));
    }
    Task<PostAuditInfo> updateCompletedAudit(std::int64_t auditId, std::string finishDate, std::string language,
                                             bool isSitePlanningStatus) override {
        note("updateCompletedAudit", call("updateCompletedAudit", auditId, finishDate, language, isSitePlanningStatus));
        if (whileSending) whileSending();
        co_return postAnswer;
    }
    Task<void> updateEmails(std::int64_t auditInfoId, std::string emails) override {
        return done("updateEmails", call("updateEmails", auditInfoId, emails));
    }
    Task<void> updateLocalComment(std::int32_t commentId, std::optional<std::string> commentText, bool isPersistent,
                                  std::vector<UpdateAuditAttachment> auditAttachments) override {
        return done("updateLocalComment",
                    call("updateLocalComment", commentId, commentText, isPersistent, auditAttachments));
    }
    Task<void> updateLocalCommentAttachments(std::int32_t commentId, std::vector<CommentAttachment> uploadedAttachments,
                                             bool isReplaceAllAttachments, bool isPosted) override {
        // `isReplaceAllAttachments` and `isPosted` take effect in the log only. The loop below
        // neither removes nor adds files, whatever their values.
        note("updateLocalCommentAttachments", call("updateLocalCommentAttachments", commentId, uploadedAttachments,
                                                   isReplaceAllAttachments, isPosted));
        // Marks the stored files of those names as uploaded, as the store does.
        for (CheckItemComment& comment : comments) {
            // A comment may have no attachment list at all, so the optional is checked before it
            // is dereferenced below.
            if (comment.id != commentId || !comment.commentAttachments) continue;
            // Files are matched by name and changed in place. If the comment holds a.jpg and b.jpg
            // and only a.jpg is given with the remote name "r-a.jpg", then b.jpg keeps its old
            // one. A given name that is not stored is ignored, and two stored files with the same
            // name are both updated.
            for (CommentAttachment& stored : *comment.commentAttachments)
                for (const CommentAttachment& given : uploadedAttachments)
                    if (stored.fileName == given.fileName) stored.remoteName = given.remoteName;
        }
        co_return;
    }
    Task<PostAuditInfo> updateOpenAudit(std::int64_t auditInfoId, std::string language) override {
        note("updateOpenAudit", call("updateOpenAudit", auditInfoId, language));
        // An edit made here falls between the start of the update and its answer, as in the other
        // sending operations.
        if (whileSending) whileSending();
        co_return postAnswer;
    }
    Task<void> updateSendOnEmailFlag(std::int64_t auditInfoId, bool isSendEmail) override {
        return done("updateSendOnEmailFlag", call("updateSendOnEmailFlag", auditInfoId, isSendEmail));
    }
    Task<UploadWorkOrderTemplateInfo> updateWorkOrderTemplate(std::int32_t workOrderTemplateId, std::string checkItemId,
                                                              WorkOrderTemplate params,
                                                              std::int32_t chunkCapacity) override {
        note("updateWorkOrderTemplate",
             call("updateWorkOrderTemplate", workOrderTemplateId, checkItemId, params, chunkCapacity));
        // Keeps the id it was given and echoes the files for upload, where `saveWorkOrderTemplate`
        // answers 77, so creating and updating can be told apart.
        co_return UploadWorkOrderTemplateInfo{workOrderTemplateId, params.attachmentsForUpload};
    }
    Task<void> updateWorkOrderTemplateWithUploadedAttachments(std::int32_t workOrderTemplateId, std::string checkItemId,
                                                              WorkOrderTemplate params, std::string currentDate,
                                                              std::vector<WorkOrderAttachment> uploadedAttachments,
                                                              bool isReplaceAllAttachments) override {
        return done("updateWorkOrderTemplateWithUploadedAttachments",
                    call("updateWorkOrderTemplateWithUploadedAttachments", workOrderTemplateId, checkItemId, params,
                         currentDate, uploadedAttachments, isReplaceAllAttachments));
    }
    Task<std::vector<Result<CommentAttachment>>> uploadAttachmentsForComment(std::vector<AuditAttachment> attachments,
                                                                             std::int32_t chunkCapacity) override {
        note("uploadAttachmentsForComment", call("uploadAttachmentsForComment", attachments, chunkCapacity));
        // Holds one outcome per file, in the order given, so the caller can match them by
        // position. With a.jpg and b.jpg, and b.jpg listed in `failingCommentFiles`, it becomes a
        // success with the remote name "r-a.jpg" followed by a failure. The task itself still
        // completes; only a failure set for the operation's name makes it throw.
        std::vector<Result<CommentAttachment>> outcomes;
        for (const AuditAttachment& file : attachments) {
            if (const auto it = failingCommentFiles.find(file.fileName); it != failingCommentFiles.end())
                outcomes.push_back(Result<CommentAttachment>::failure(it->second));
            else
                outcomes.push_back(Result<CommentAttachment>::success(
                    CommentAttachment{.serverId = 0, .fileName = file.fileName, .remoteName = "r-" + file.fileName}));
        }
        co_return outcomes;
    }
    Task<std::vector<WorkOrderAttachment>> uploadAttachmentsForWorkOrderTemplate(
        std::vector<AuditAttachment> attachments, std::int32_t chunkCapacity) override {
        note("uploadAttachmentsForWorkOrderTemplate",
             call("uploadAttachmentsForWorkOrderTemplate", attachments, chunkCapacity));
        // A file that fails is left out, so the answer may be shorter than the request and
        // positions no longer match. With a.jpg and b.jpg, and a.jpg failing, the answer holds
        // b.jpg alone, as "r-b.jpg". The caller must match by file name to find what is missing.
        std::vector<WorkOrderAttachment> uploaded;
        for (const AuditAttachment& file : attachments)
            if (!failingWorkOrderFiles.contains(file.fileName))
                uploaded.push_back(WorkOrderAttachment{.serverId = 0, .fileName = file.fileName,
                                                       .remoteName = "r-" + file.fileName});
        co_return uploaded;
    }
};

/// The service's audit lists.
class FakeCompletedAuditsRepository final : public SiteAuditCompletedAuditsRepository, Recorder {
public:
    using Recorder::Recorder;

    // Returned by both listing operations. The days, search text, status and page are logged but
    // do not filter it, so every page holds the same audits.
    std::vector<CompletedSiteAudit> listed{CompletedSiteAudit{.id = 61}, CompletedSiteAudit{.id = 62}};

    Task<void> deleteOpenAudit(std::int32_t auditId) override {
        // Notes the deletion without touching `listed`, so a later listing still contains the
        // deleted audit.
        return done("deleteOpenAudit", call("deleteOpenAudit", auditId));
    }
    Task<std::vector<CompletedSiteAudit>> getCompletedAudits(std::int32_t days) override {
        return answer("getCompletedAudits", call("getCompletedAudits", days), listed);
    }
    Task<std::vector<CompletedSiteAudit>> getFilteredAudits(std::optional<std::string> searchValue,
                                                            std::int32_t status, std::int32_t pageIndex) override {
        // An absent search value appears as "null" in the log, which sets it apart from a search
        // for an empty string.
        return answer("getFilteredAudits", call("getFilteredAudits", searchValue, status, pageIndex), listed);
    }
};

/// Not called by the operations under test; every call is noted.
class FakeTemplatesRepository final : public SiteAuditTemplatesRepository, Recorder {
public:
    using Recorder::Recorder;

    // Answers an empty list like the other two operations here, so the log is the only way to see
    // that one of them was used.
    Task<std::vector<AuditInfoTemplate>> getAuditInfoTemplates(std::int32_t locationId) override {
        return answer("getAuditInfoTemplates", call("getAuditInfoTemplates", locationId),
                      std::vector<AuditInfoTemplate>{});
    }
    Task<std::vector<AuditCheckItemTemplate>> getCheckItemTemplates(
        std::int32_t templateId, std::optional<std::int32_t> checkListTemplateId) override {
        // The optional check-list template reads "null" when the request covers the whole
        // template.
        return answer("getCheckItemTemplates", call("getCheckItemTemplates", templateId, checkListTemplateId),
                      std::vector<AuditCheckItemTemplate>{});
    }
    Task<std::vector<AuditCheckListTemplate>> getCheckListTemplates(std::int32_t templateId) override {
        return answer("getCheckListTemplates", call("getCheckListTemplates", templateId),
                      std::vector<AuditCheckListTemplate>{});
    }
};

/// The signed-in flag, the stored profile (read once with `getUser`) and the stored feature
/// switches; the profile stream and every other operation raise std::logic_error.
class FakeUserRepository final : public UserRepository, Recorder {
public:
    using Recorder::Recorder;

    // Independent of `profile`: a test can be signed in without a stored profile, which is the
    // case where a comment has no author.
    bool signedIn = true;
    /// None: `getUser` fails at once as the real repository does without a stored profile.
    std::optional<User> profile = User{.id = 42, .fullName = "Ann Auditor"};
    // Copied each time `getFeatures` runs, so a test may change the switches between two calls.
    Features features{};

    // Answers directly and leaves no entry in the log, so a check of the signed-in flag does not
    // disturb expected call lists.
    bool isAuthorized() const override { return signedIn; }
    Task<User> getUser() override {
        // A failure set for "getUser" wins over a missing profile, because `note` raises it first.
        note("getUser", "getUser()");
        // Raised inside the coroutine, so it reaches the caller through the task, as a configured
        // failure would.
        if (!profile) std::rethrow_exception(UserFeatureException::AuthorizedUserOnlyException::shared());
        co_return *profile;
    }
    Task<std::optional<Features>> getFeatures() override {
        note("getFeatures", "getFeatures()");
        co_return features;
    }
    // Reports that no settings are stored, and is not noted, so it does not appear in expected
    // call lists.
    Task<std::optional<UserSettings>> getUserSettings() override { co_return std::nullopt; }
    Flow<User> subscribeUser() override {
        // Appends to the log directly instead of through `note`, so a failure set by name has no
        // effect here. The entry shows that the stream was asked for even if the caller swallows
        // the exception.
        log_->calls.push_back("subscribeUser()");
        // Makes a test fail visibly where the real stream would leave it hanging. The interactor
        // has to read the profile with `getUser`.
        throw std::logic_error("the profile stream waits while no profile is stored");
    }

    // The operations handed to `unused` fail when their task is run, not when they are called, and
    // leave no entry in the log. If the interactor starts to need one of them, give it a real
    // answer here.
    Task<void> addAppConfirmSettings(std::vector<std::int32_t>) override { return unused<void>(); }
    Task<void> addAppSettings(std::vector<std::int32_t>) override { return unused<void>(); }
    Task<void> addNoteSettings(std::vector<std::int32_t>) override { return unused<void>(); }
    Task<void> clearProfileData() override { return unused<void>(); }
    Task<void> clearAccountData() override { return unused<void>(); }
    Task<void> clearSubscriberData() override { return unused<void>(); }
    Task<void> deleteAllAppConfirmSettings() override { return unused<void>(); }
    Task<void> deleteAllAppSettings() override { return unused<void>(); }
    Task<void> deleteAllNoteSettings() override { return unused<void>(); }
    Task<std::optional<AppConfirmSettings>> getAppConfirmSettingsById(std::int32_t) override {
        return unused<std::optional<AppConfirmSettings>>();
    }
    Task<std::optional<AppSettings>> getAppSettingsById(std::int32_t) override {
        return unused<std::optional<AppSettings>>();
    }
    Task<std::int32_t> getDashboardId() override { return unused<std::int32_t>(); }
    Task<FeedbackDashboardSettings> getFeedbackDashboardSettings() override {
        return unused<FeedbackDashboardSettings>();
    }
    Task<std::optional<NoteSettings>> getNoteSettingsById(std::int32_t) override {
        return unused<std::optional<NoteSettings>>();
    }
    Task<std::optional<UserPermissions>> getPermissions() override { return unused<std::optional<UserPermissions>>(); }
    Task<std::int32_t> getSubscriberId() override { return unused<std::int32_t>(); }
    Task<std::string> getUrlForSamlLogout() override { return unused<std::string>(); }
    Task<std::int32_t> getUserId() override { return unused<std::int32_t>(); }
    Task<std::vector<std::int32_t>> getUserRoles() override { return unused<std::vector<std::int32_t>>(); }
    Task<bool> isExcludedFromFeedbackRating(std::string, std::string, std::string) override { return unused<bool>(); }
    Task<bool> isQuestionOptional() override { return unused<bool>(); }
    Task<void> loadFeatures() override { return unused<void>(); }
    Task<void> loadFeedbackDashboardSettings(std::int32_t) override { return unused<void>(); }
    Task<void> loadInvoicesSettings() override { return unused<void>(); }
    Task<void> loadPermissions() override { return unused<void>(); }
    Task<void> loadProfile() override { return unused<void>(); }
    Task<void> setCurrentSubscriber(std::int32_t) override { return unused<void>(); }
    // Thrown at the call itself, since a function returning a Flow is no coroutine here. The task
    // operations around it fail later, when they are run.
    Flow<Account> subscribeAccount() override { throw std::logic_error("not used by the site-audit interactor"); }
    Flow<std::vector<Subscriber>> subscribeSubsidiaries() override {
        throw std::logic_error("not used by the site-audit interactor");
    }
    Task<void> reloadDashboardSettings(std::vector<std::int32_t>) override { return unused<void>(); }

private:
    // Static, as it needs neither the log nor the stored fields. T is void or a type that can be
    // default-constructed, because the last branch has to compile even though it is not reached.
    template <class T>
    static Task<T> unused() {
        // Ends every path. The `co_return` statements after it are there because a body without
        // one would be a plain function, which would throw at the call and never build a Task.
        throw std::logic_error("not used by the site-audit interactor");
        // A value cannot be returned from a Task of void, nor can it be left out for other types,
        // so the matching form is chosen at compile time.
        if constexpr (std::is_void_v<T>)
            co_return;
        else
            co_return T{};
    }
};

/// The interactor over the stand-ins, the real failure mapper and the real feature check.
struct StandIns {
    // Comes first because the initializers below use it, and members are built in declaration
    // order. Sharing one log lets a test check that, say, a user lookup came before a repository
    // call.
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    std::shared_ptr<FakeSiteAuditRepository> siteAudit = std::make_shared<FakeSiteAuditRepository>(log);
    std::shared_ptr<FakeCompletedAuditsRepository> completed = std::make_shared<FakeCompletedAuditsRepository>(log);
    std::shared_ptr<FakeTemplatesRepository> templates = std::make_shared<FakeTemplatesRepository>(log);
    // The feature check, the role check and the interactor all get this one object, so changing
    // `signedIn`, `profile` or `features` affects all of them at once.
    std::shared_ptr<FakeUserRepository> user = std::make_shared<FakeUserRepository>(log);
    std::shared_ptr<UserFeaturesUseCase> features = std::make_shared<UserFeaturesUseCase>(
        user, std::make_shared<UserRoleUseCase>(user), std::make_shared<GetDefaultUserFeaturesUseCase>(),
        std::make_shared<GetDefaultUserSettingsUseCase>(), std::make_shared<GetDefaultPermissionsUseCase>());
    std::shared_ptr<SiteAuditInteractor> interactor = std::make_shared<SiteAuditInteractor>(
        siteAudit, completed, templates, features, user, std::make_shared<FailureMapperImpl>());
};

}  // namespace qorsdk::test::sa2
