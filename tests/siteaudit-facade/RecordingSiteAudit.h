/*
 * Stands in for a real site-audit feature: it does no audit work and turns each call into a log
 * entry plus a ready-made reply. An override first stores any argument worth checking, then passes
 * its name to one of three private helpers chosen by return type: answer for plain values,
 * standard for values wrapped in Result, stream for flows. The helper logs the name, reads mode
 * and failure at that moment, and hands copies to a small static coroutine that raises or returns.
 * Tests therefore set mode, failure and uploadOutcomes before the call, and read the log and
 * stored arguments after it.
 */
#pragma once
// A site-audit feature that records each operation the facade calls (under the name of the
// overload it reached) with the arguments the tests look at, and answers as its mode says:
// a plain value, a raised failure, or (standard-result operations) a failed result.
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/api/QorSiteAudit.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"

namespace qorsdk::test {

// Operations do not influence each other: after createOpenAudit, getAuditInfoById still answers
// that nothing exists. Nothing is reset between calls either. The log keeps growing and a stored
// argument stays until another call overwrites it, so a test that wants a clean start needs a new
// instance or must clear the fields itself.
class RecordingSiteAudit final : public QorSiteAudit {
public:
    // What a mode does depends on the helper an operation goes through. Under FailResult,
    // getCompletedAudits uses standard, so its task completes normally and carries a failed
    // Result, while getCurrentAuditInfo uses answer, so its task raises.
    enum class Mode {
        // Success does not mean a positive answer: the empty value of bool is false, so
        // isNeedShowEmails and loadOpenAuditById both answer false here.
        Answer,      // every operation succeeds with an empty value; a stream emits one
        // The exception is raised in the body of the returned task's coroutine, after the call and
        // its arguments have been recorded.
        Raise,       // every operation raises `failure`
        // Streams and uploadAttachmentsForComment count among the others, although the latter
        // answers a list whose elements are Results.
        FailResult,  // standard-result operations return `failure` inside the result; others raise it
    };

    // Read once per call, so a test can switch it between calls to let the first succeed and the
    // second fail. A task that was already returned keeps the outcome chosen when it was created.
    Mode mode = Mode::Answer;
    // Serves both failing modes: Raise rethrows it, FailResult wraps it for standard-result
    // operations and rethrows it for the rest. It must not be null when a raise is expected,
    // because the reply coroutines take a null pointer to mean success and would answer normally.
    std::exception_ptr failure = UserFeatureException::AuthorizedUserOnlyException::shared();

    /// The operations reached, in the order they were called.
    std::vector<std::string> calls;
    /// What the last operation that takes such an argument received.
    std::vector<AuditAttachment> attachments;
    // Filled by updateCommentWithLocalAttachments, which leaves the plain attachments list as it
    // was.
    std::vector<AuditAttachmentForUpdate> attachmentsForUpdate;
    // Filled by updateLocalComment. The list given to updateCommentWithExceptions has the same
    // type but is not kept, so that call is visible only in the log.
    std::vector<UpdateAuditAttachment> updateAttachments;
    // Set by saveWorkOrderTemplate and updateWorkOrderTemplate. Their variants with uploaded
    // attachments also take a template but record only their name.
    std::optional<WorkOrderTemplate> params;
    // Set together with ratingValue by setRatingValue. Being optional, it tells a call that passed
    // an empty date from no call at all.
    std::optional<std::string> currentDate;
    std::optional<RatingValue> ratingValue;
    // Holds the first argument of getCheckListTemplates and of both getCheckItemTemplates
    // overloads. Empty means none of them has run, which keeps a passed id of 0 distinguishable.
    std::optional<std::int32_t> auditInfoId;
    /// The per-file outcomes uploadAttachmentsForComment answers with.
    std::vector<Result<CommentAttachment>> uploadOutcomes;

    // The attachments are stored before the reply is built, so a test can check what was passed on
    // even when the mode makes the operation fail. The unnamed parameters are dropped.
    Task<UploadCommentInfo> addComment(std::string, std::optional<std::string>, bool, std::string,
                                       std::vector<AuditAttachment> a, std::int32_t) override {
        attachments = std::move(a);
        return answer<UploadCommentInfo>("addComment");
    }
    // Already uploaded attachments are not recorded, and the attachments field keeps whatever an
    // earlier call left there.
    Task<void> addCommentWithUploadedAttachments(std::string, std::optional<std::string>, bool, std::string,
                                                 std::vector<CommentAttachment>) override {
        return answer<void>("addCommentWithUploadedAttachments");
    }
    Task<UploadCommentInfo> addCommentWithoutUploadedAttachments(std::string, std::optional<std::string>, bool,
                                                                 std::string, std::vector<AuditAttachment> a) override {
        attachments = std::move(a);
        return answer<UploadCommentInfo>("addCommentWithoutUploadedAttachments");
    }
    Task<void> addSearchHistoryItem(SearchHistoryItemParams) override { return answer<void>("addSearchHistoryItem"); }
    Task<PostAuditInfo> completeOpenAudit(std::int64_t, std::string, std::string) override {
        return answer<PostAuditInfo>("completeOpenAudit");
    }
    Task<void> createAuditCheckItem(std::string, std::string, AuditCheckItemRatingSystem, std::string,
                                    std::vector<std::int32_t>, std::int32_t) override {
        return answer<void>("createAuditCheckItem");
    }
    // Overloads share a C++ name, so the log tells them apart by a parameter in parentheses that
    // only one of them takes. A test expecting the shorter overload compares with the bare name
    // and fails if the facade picked this one.
    Task<void> createAuditCheckItem(std::string, std::string, AuditCheckItemRatingSystem, std::string,
                                    std::vector<std::int32_t>, std::int32_t, std::string) override {
        return answer<void>("createAuditCheckItem(checkItemCreatedDate)");
    }
    Task<std::string> createAuditCheckList(std::string, std::string) override {
        return answer<std::string>("createAuditCheckList");
    }
    Task<std::string> createAuditCheckList(std::string, std::string, std::int32_t) override {
        return answer<std::string>("createAuditCheckList(sortOrder)");
    }
    // Here the bare name belongs to the overload that takes only the list, and this one carries
    // the suffix.
    Task<void> createAuditCheckListWithCheckItems(std::int32_t, std::string,
                                                  std::vector<AuditCheckListTemplateWithSortOrderParams>) override {
        return answer<void>("createAuditCheckListWithCheckItems(auditInfoTemplateId)");
    }
    Task<void> createAuditCheckListWithCheckItems(std::vector<AuditCheckListTemplateParams>) override {
        return answer<void>("createAuditCheckListWithCheckItems");
    }
    Task<void> createNewAuditInfo(std::int64_t, std::int32_t, std::string, std::string, std::string, std::string,
                                  std::string, std::string, std::string, std::int32_t, std::string,
                                  std::string) override {
        return answer<void>("createNewAuditInfo");
    }
    // Differs from the overload above by one trailing string, which is easy to lose in a long
    // argument list; the suffix in the log shows which of the two was reached.
    Task<void> createNewAuditInfo(std::int64_t, std::int32_t, std::string, std::string, std::string, std::string,
                                  std::string, std::string, std::string, std::int32_t, std::string, std::string,
                                  std::string) override {
        return answer<void>("createNewAuditInfo(checkItemCreatedDate)");
    }
    Task<PostCreatedAuditInfo> createOpenAudit(std::int64_t, std::string, bool) override {
        return answer<PostCreatedAuditInfo>("createOpenAudit");
    }
    Task<void> deleteAttachment(std::int32_t) override { return answer<void>("deleteAttachment"); }
    Task<void> deleteAttachmentForCommentByFileName(std::string) override {
        return answer<void>("deleteAttachmentForCommentByFileName");
    }
    Task<void> deleteAttachmentForWorkOrderTemplateByFileName(std::string) override {
        return answer<void>("deleteAttachmentForWorkOrderTemplateByFileName");
    }
    Task<void> deleteComment(std::int32_t) override { return answer<void>("deleteComment"); }
    Task<void> deleteOpenAudit(std::int32_t) override { return answer<void>("deleteOpenAudit"); }
    Task<void> deleteWorkOrderTemplate(std::string, std::int32_t, std::string) override {
        return answer<void>("deleteWorkOrderTemplate");
    }
    // Answers the NotExist case in Answer mode, because emptyValue has a branch for this type.
    Task<AuditInfoExistence> getAuditInfoById(std::int64_t) override {
        return answer<AuditInfoExistence>("getAuditInfoById");
    }
    Task<std::vector<Audit>> getAuditInfoByLocationAndTemplateId(std::int32_t, std::int32_t, bool) override {
        return answer<std::vector<Audit>>("getAuditInfoByLocationAndTemplateId");
    }
    Task<Result<std::vector<AuditInfoTemplate>>> getAuditInfoTemplates(std::int32_t) override {
        return standard<std::vector<AuditInfoTemplate>>("getAuditInfoTemplates");
    }
    Task<AuditCheckItem> getCheckItemById(std::string, std::string) override {
        return answer<AuditCheckItem>("getCheckItemById");
    }
    // Stores the id in the same field as the overload below, so only the log entry shows which of
    // the two ran.
    Task<Result<std::vector<AuditCheckItemTemplate>>> getCheckItemTemplates(std::int32_t id) override {
        auditInfoId = id;
        return standard<std::vector<AuditCheckItemTemplate>>("getCheckItemTemplates");
    }
    // The optional second argument is not stored. The suffix is logged whether or not it holds a
    // value, since it names the overload and not the data.
    Task<Result<std::vector<AuditCheckItemTemplate>>> getCheckItemTemplates(std::int32_t id,
                                                                            std::optional<std::int32_t>) override {
        auditInfoId = id;
        return standard<std::vector<AuditCheckItemTemplate>>("getCheckItemTemplates(checkListTemplateId)");
    }
    Task<Result<std::vector<AuditCheckListTemplate>>> getCheckListTemplates(std::int32_t id) override {
        auditInfoId = id;
        return standard<std::vector<AuditCheckListTemplate>>("getCheckListTemplates");
    }
    Task<Result<AttachmentBody>> getCommentAttachmentFullSize(std::int32_t, std::int32_t, std::string) override {
        return standard<AttachmentBody>("getCommentAttachmentFullSize");
    }
    Task<Result<AttachmentBody>> getCommentAttachmentThumbnail(std::int32_t, std::int32_t, std::string) override {
        return standard<AttachmentBody>("getCommentAttachmentThumbnail");
    }
    Task<std::vector<AttachmentUrl>> getCommentAttachments(std::int32_t) override {
        return answer<std::vector<AttachmentUrl>>("getCommentAttachments");
    }
    Task<Result<std::vector<CompletedSiteAudit>>> getCompletedAudits(std::int32_t) override {
        return standard<std::vector<CompletedSiteAudit>>("getCompletedAudits");
    }
    Task<std::vector<Audit>> getCurrentAuditInfo(std::string) override {
        return answer<std::vector<Audit>>("getCurrentAuditInfo");
    }
    Task<Result<std::vector<CompletedSiteAudit>>> getFilteredAudits(std::optional<std::string>, std::int32_t,
                                                                    std::int32_t) override {
        return standard<std::vector<CompletedSiteAudit>>("getFilteredAudits");
    }
    Task<std::vector<SearchHistoryItem>> getSearchHistory(std::int32_t, std::string) override {
        return answer<std::vector<SearchHistoryItem>>("getSearchHistory");
    }
    Task<servicerequestinfo::ServiceRequestInfo> getServiceRequestInfo(std::int32_t, std::string, std::string,
                                                                       std::string, std::string, std::string,
                                                                       std::optional<std::int32_t>) override {
        return answer<servicerequestinfo::ServiceRequestInfo>("getServiceRequestInfo");
    }
    Task<servicerequestinfo::ServiceRequestInfo> getServiceRequestInfoByTrade(
        std::string, std::optional<std::int32_t>, std::int32_t, std::string, std::string, std::string, std::string,
        std::string, std::optional<std::int32_t>) override {
        return answer<servicerequestinfo::ServiceRequestInfo>("getServiceRequestInfoByTrade");
    }
    Task<StatisticItemComponents> getStatisticItemDataById(std::int32_t, std::string) override {
        return answer<StatisticItemComponents>("getStatisticItemDataById");
    }
    Task<std::vector<WorkOrderAttachmentInfo>> getWorkOrderAttachmentsInfo(std::int32_t) override {
        return answer<std::vector<WorkOrderAttachmentInfo>>("getWorkOrderAttachmentsInfo");
    }
    Task<bool> isAllCheckItemsCompleted(std::int64_t) override { return answer<bool>("isAllCheckItemsCompleted"); }
    Task<CheckAuditInfo> isAuditCanBeCreated(std::int32_t, std::int32_t) override {
        return answer<CheckAuditInfo>("isAuditCanBeCreated");
    }
    Task<bool> isNeedShowEmails() override { return answer<bool>("isNeedShowEmails"); }
    Task<WorkOrderTemplateExistence> isWorkOrderTemplateExistsByProblemType(std::string, std::string) override {
        return answer<WorkOrderTemplateExistence>("isWorkOrderTemplateExistsByProblemType");
    }
    Task<void> loadCheckItemsTemplatesForCheckListTemplates(std::int32_t, std::int32_t) override {
        return answer<void>("loadCheckItemsTemplatesForCheckListTemplates");
    }
    // Answers false in Answer mode, so a caller that branches on this result takes its false path
    // unless the operation raises.
    Task<bool> loadCompletedAuditById(std::int32_t, std::int32_t, std::string, std::int32_t, std::string,
                                      std::string) override {
        return answer<bool>("loadCompletedAuditById");
    }
    Task<bool> loadCompletedAuditById(std::int32_t, std::int32_t, std::string, std::int32_t, std::string, std::string,
                                      bool) override {
        return answer<bool>("loadCompletedAuditById(isSitePlanningStatus)");
    }
    Task<bool> loadOpenAuditById(std::int32_t, std::int32_t, std::string, std::int32_t, std::string,
                                 std::string) override {
        return answer<bool>("loadOpenAuditById");
    }
    Task<void> makeAuditAsChanged(std::int64_t) override { return answer<void>("makeAuditAsChanged"); }
    Task<void> makeAuditAsUnchanged(std::int64_t) override { return answer<void>("makeAuditAsUnchanged"); }
    Task<PostAuditInfo> postAudit(std::int64_t, std::string, std::string) override {
        return answer<PostAuditInfo>("postAudit");
    }
    Task<void> removeAuditCheckItem(std::string) override { return answer<void>("removeAuditCheckItem"); }
    Task<void> removeAuditCheckList(std::string, std::string) override { return answer<void>("removeAuditCheckList"); }
    Task<void> removeAuditInfo(std::int64_t) override { return answer<void>("removeAuditInfo"); }
    Task<void> removeQuantityValue(std::string, std::string) override { return answer<void>("removeQuantityValue"); }
    Task<UploadWorkOrderTemplateInfo> saveWorkOrderTemplate(std::string, WorkOrderTemplate p, std::string,
                                                            std::int32_t) override {
        params = std::move(p);
        return answer<UploadWorkOrderTemplateInfo>("saveWorkOrderTemplate");
    }
    Task<void> saveWorkOrderTemplateWithUploadedAttachments(std::string, WorkOrderTemplate, std::string,
                                                            std::vector<WorkOrderAttachment>) override {
        return answer<void>("saveWorkOrderTemplateWithUploadedAttachments");
    }
    Task<void> setQuantityValue(std::string, std::pair<std::string, std::int32_t>, std::string) override {
        return answer<void>("setQuantityValue");
    }
    // Both values are moved into the fields before answer runs, so they belong to the same call
    // and are available in the failing modes too.
    Task<void> setRatingValue(std::string, std::string date, RatingValue value) override {
        currentDate = std::move(date);
        ratingValue = std::move(value);
        return answer<void>("setRatingValue");
    }
    Task<Flow<std::vector<CheckItemComment>>> subscribeOnAllComments() override {
        return stream<std::vector<CheckItemComment>>("subscribeOnAllComments");
    }
    Task<Flow<std::vector<AuditArea>>> subscribeOnAuditAreas(std::int64_t) override {
        return stream<std::vector<AuditArea>>("subscribeOnAuditAreas");
    }
    Task<Flow<std::vector<AuditCheckItem>>> subscribeOnAuditCheckItems(std::string) override {
        return stream<std::vector<AuditCheckItem>>("subscribeOnAuditCheckItems");
    }
    Task<Flow<std::vector<CheckItemComment>>> subscribeOnCheckItemComments(std::string) override {
        return stream<std::vector<CheckItemComment>>("subscribeOnCheckItemComments");
    }
    Task<Flow<std::vector<CommentAttachment>>> subscribeOnCommentAttachments() override {
        return stream<std::vector<CommentAttachment>>("subscribeOnCommentAttachments");
    }
    Task<Flow<std::vector<CommentAttachment>>> subscribeOnCommentAttachmentsByCommentId(std::int32_t) override {
        return stream<std::vector<CommentAttachment>>("subscribeOnCommentAttachmentsByCommentId");
    }
    // The naming is the other way round from the other overload pairs: the version without
    // arguments gets the suffix, an empty pair of parentheses, and the one taking a string logs
    // the bare name.
    Task<Flow<std::vector<Audit>>> subscribeOnCurrentAuditInfo() override {
        return stream<std::vector<Audit>>("subscribeOnCurrentAuditInfo()");
    }
    Task<Flow<std::vector<Audit>>> subscribeOnCurrentAuditInfo(std::string) override {
        return stream<std::vector<Audit>>("subscribeOnCurrentAuditInfo");
    }
    Task<Flow<bool>> subscribeOnDateChangeFlag(std::int64_t) override {
        return stream<bool>("subscribeOnDateChangeFlag");
    }
    Task<Flow<std::vector<SearchHistoryItem>>> subscribeOnSearchHistory(std::int32_t, std::string) override {
        return stream<std::vector<SearchHistoryItem>>("subscribeOnSearchHistory");
    }
    Task<Flow<std::vector<WorkOrderTemplate>>> subscribeOnWorkOrderTemplates(std::string) override {
        return stream<std::vector<WorkOrderTemplate>>("subscribeOnWorkOrderTemplates");
    }
    Task<void> updateAuditCheckList(std::string, std::string) override { return answer<void>("updateAuditCheckList"); }
    Task<UploadCommentInfo> updateComment(std::int32_t, std::optional<std::string>, bool,
                                          std::vector<AuditAttachment> a, std::int32_t) override {
        attachments = std::move(a);
        return answer<UploadCommentInfo>("updateComment");
    }
    Task<UploadCommentInfo> updateCommentWithExceptions(std::int32_t, std::optional<std::string>, bool,
                                                        std::vector<UpdateAuditAttachment>, std::int32_t) override {
        return answer<UploadCommentInfo>("updateCommentWithExceptions");
    }
    Task<UploadCommentInfo> updateCommentWithLocalAttachments(std::int32_t, std::optional<std::string>, bool,
                                                              std::vector<AuditAttachmentForUpdate> a,
                                                              std::int32_t) override {
        attachmentsForUpdate = std::move(a);
        return answer<UploadCommentInfo>("updateCommentWithLocalAttachments");
    }
    Task<void> updateCommentWithUploadedAttachments(std::int32_t, std::optional<std::string>, bool, std::string,
                                                    std::vector<CommentAttachment>, bool) override {
        return answer<void>("updateCommentWithUploadedAttachments");
    }
    Task<PostAuditInfo> updateCompletedAudit(std::int64_t, std::string, std::string, bool, bool) override {
        return answer<PostAuditInfo>("updateCompletedAudit");
    }
    Task<PostAuditInfo> updateCompletedAudit(std::int64_t, std::string, std::string, bool, bool, bool) override {
        return answer<PostAuditInfo>("updateCompletedAudit(isSitePlanningStatus)");
    }
    Task<void> updateEmails(std::int64_t, std::string) override { return answer<void>("updateEmails"); }
    Task<void> updateLocalComment(std::int32_t, std::optional<std::string>, bool,
                                  std::vector<UpdateAuditAttachment> a) override {
        updateAttachments = std::move(a);
        return answer<void>("updateLocalComment");
    }
    Task<void> updateLocalCommentAttachment(std::int32_t, CommentAttachment, bool) override {
        return answer<void>("updateLocalCommentAttachment");
    }
    Task<void> updateLocalCommentAttachments(std::int32_t, std::vector<CommentAttachment>, bool, bool) override {
        return answer<void>("updateLocalCommentAttachments");
    }
    Task<PostAuditInfo> updateOpenAudit(std::int64_t, std::string, bool, bool) override {
        return answer<PostAuditInfo>("updateOpenAudit");
    }
    Task<void> updateSendOnEmailFlag(std::int64_t, bool) override { return answer<void>("updateSendOnEmailFlag"); }
    Task<UploadWorkOrderTemplateInfo> updateWorkOrderTemplate(std::int32_t, std::string, WorkOrderTemplate p,
                                                              std::string, std::int32_t) override {
        params = std::move(p);
        return answer<UploadWorkOrderTemplateInfo>("updateWorkOrderTemplate");
    }
    Task<void> updateWorkOrderTemplateWithUploadedAttachments(std::int32_t, std::string, WorkOrderTemplate,
                                                              std::string, std::vector<WorkOrderAttachment>,
                                                              bool) override {
        return answer<void>("updateWorkOrderTemplateWithUploadedAttachments");
    }
    // The single attachment is stored as a list of one, so tests check single and bulk uploads
    // through the same field. Assigning from the braces replaces the earlier contents instead of
    // appending; an upload after a bulk call with three files leaves one entry.
    Task<Result<CommentAttachment>> uploadAndUpdateAttachmentForComment(std::int32_t, AuditAttachment a) override {
        attachments = {std::move(a)};
        return standard<CommentAttachment>("uploadAndUpdateAttachmentForComment");
    }
    Task<Result<CommentAttachment>> uploadAttachmentForComment(AuditAttachment a) override {
        attachments = {std::move(a)};
        return standard<CommentAttachment>("uploadAttachmentForComment");
    }
    Task<WorkOrderAttachment> uploadAttachmentForWorkOrderTemplate(AuditAttachment a) override {
        attachments = {std::move(a)};
        return answer<WorkOrderAttachment>("uploadAttachmentForWorkOrderTemplate");
    }
    // Bypasses answer because the reply is supplied by the test, which lets one call mix
    // successful and failed files. The outcomes are not matched against the attachments: with two
    // files passed and uploadOutcomes left empty, the answer is an empty list.
    Task<std::vector<Result<CommentAttachment>>> uploadAttachmentsForComment(std::vector<AuditAttachment> a,
                                                                             std::int32_t) override {
        attachments = std::move(a);
        calls.push_back("uploadAttachmentsForComment");
        // Both Raise and FailResult raise here; a failure of a single file has to be placed in
        // uploadOutcomes under Answer. The list is passed by value, so the field stays intact and
        // a second call gets the same outcomes.
        return replyWith(mode == Mode::Answer ? nullptr : failure, uploadOutcomes);
    }
    Task<std::vector<WorkOrderAttachment>> uploadAttachmentsForWorkOrderTemplate(std::vector<AuditAttachment> a,
                                                                                 std::int32_t) override {
        attachments = std::move(a);
        return answer<std::vector<WorkOrderAttachment>>("uploadAttachmentsForWorkOrderTemplate");
    }

private:
    template <class T>
    static T emptyValue() {
        // The two existence types must be given a state explicitly, and NotExist is the one that
        // matches an empty reply. The remaining types are value-initialized: false for bool, an
        // empty list for a vector. A new result type that cannot be built from empty braces needs
        // its own branch here.
        if constexpr (std::is_same_v<T, AuditInfoExistence>)
            return AuditInfoExistence(AuditInfoExistence::NotExist::shared());
        else if constexpr (std::is_same_v<T, WorkOrderTemplateExistence>)
            return WorkOrderTemplateExistence(WorkOrderTemplateExistence::NotExist::shared());
        else
            return T{};
    }

    /// Raises `failure` when it is set, otherwise answers `value`.
    template <class T>
    static Task<T> replyWith(std::exception_ptr failure, T value) {
        // Because this is a coroutine, the exception goes to the task's promise and does not leave
        // the call expression directly. Static with by-value parameters, the function keeps its
        // own copies in the coroutine frame, so the task holds no reference to the recorder or its
        // fields.
        if (failure) std::rethrow_exception(failure);
        co_return value;
    }
    // Separate from replyWith because a parameter of type void cannot exist.
    static Task<void> replyVoid(std::exception_ptr failure) {
        // Same null test as in replyWith: no pointer means the task simply completes.
        if (failure) std::rethrow_exception(failure);
        co_return;
    }

    // An ordinary function, not a coroutine, so its body runs during the call itself. If it became
    // a coroutine, the log entry and the reading of mode could be delayed until the task starts,
    // and the recorded order would depend on when tasks are awaited.
    template <class T>
    Task<T> answer(const char* name) {
        calls.push_back(name);
        // FailResult counts as a raise here, since a plain return type has no place to carry a
        // failure.
        std::exception_ptr raised = mode == Mode::Answer ? nullptr : failure;
        // The choice has to be made at compile time: with a plain if, the branch not taken would
        // still be instantiated with void and fail to compile.
        if constexpr (std::is_void_v<T>)
            return replyVoid(raised);
        else
            return replyWith<T>(raised, emptyValue<T>());
    }

    // T is the type inside the Result; callers name the payload, and the wrapper is added here. Of
    // the three helpers, this is the one that treats FailResult and Raise differently.
    template <class T>
    Task<Result<T>> standard(const char* name) {
        calls.push_back(name);
        // The null first argument makes the task itself succeed, so the caller receives the
        // failure as a value and a try block around the await sees nothing.
        if (mode == Mode::FailResult) return replyWith(nullptr, Result<T>::failure(failure));
        // FailResult has already returned, so only Raise and Answer are left. Under Raise the
        // success value is still built but is discarded when the coroutine rethrows.
        return replyWith(mode == Mode::Raise ? failure : nullptr, Result<T>::success(emptyValue<T>()));
    }

    // T is the element type the flow emits, not the flow. A raising mode fails the outer task, so
    // the caller never obtains a flow to collect; a failure in the middle of a collection is not
    // something this helper can produce.
    template <class T>
    Task<Flow<T>> stream(const char* name) {
        calls.push_back(name);
        // The flow emits one empty value and then ends, so for a list type the collector sees one
        // empty list and not zero emissions. The lambda captures nothing and calls a static
        // function, so a flow collected later does not depend on this object still existing.
        return replyWith(
            mode == Mode::Answer ? nullptr : failure,
            Flow<T>([](typename Flow<T>::Collector collect) -> Task<void> { co_await collect(emptyValue<T>()); }));
    }
};

}  // namespace qorsdk::test
