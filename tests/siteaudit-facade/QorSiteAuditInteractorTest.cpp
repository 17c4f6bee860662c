// The site-audit facade over a recording feature: which operation each facade call reaches, the
// conversion of the host's file records, and that every callback comes exactly once, later, on
// the main loop, whatever the feature answers.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LoopHelpers.h"
#include "RecordingSiteAudit.h"
#include "qorsdk/adapters/QorSiteAuditInteractor.h"
#include "qorsdk/api/exceptions/SdkException.h"
#include "qorsdk/api/exceptions/SiteAuditException.h"
#include "qorsdk/core/Throwable.h"

namespace qor_site_audit_interactor_test {

using namespace qorsdk;
using namespace qorsdk::test;
using Mode = RecordingSiteAudit::Mode;

namespace {

/// A data object that reports `size` bytes but holds only a few: enough for everything that
/// must not read them.
class HugeData final : public NsData {
public:
    // `size` is what the mapper's length check sees. The buffer behind it stays at 128 bytes, so
    // the object suits tests in which the conversion is refused before copying.
    explicit HugeData(std::size_t size) : size_(size) {}
    std::size_t length() const noexcept override { return size_; }
    const std::uint8_t* bytes() const noexcept override { return head_; }

private:
    std::size_t size_;
    std::uint8_t head_[128] = {};
};

/// The failure as an E, or null.
template <class E>
const E* caughtAs(const std::exception_ptr& failure) {
    try {
        // Rethrowing is the way to learn the type behind an `exception_ptr`. A null pointer must
        // not be rethrown, so it skips this and falls through to the null result, as does a
        // failure of another type.
        if (failure) std::rethrow_exception(failure);
    } catch (const E& e) {
        return &e;
    } catch (...) {
    }
    return nullptr;
}

// The path follows from the name, so "x.jpg" becomes "/photos/x.jpg"; the template test below
// compares the whole converted record with that path.
AuditAttachmentNsData fileRecord(const std::string& name, std::vector<std::uint8_t> bytes) {
    return AuditAttachmentNsData(name, "/photos/" + name, "image/jpeg", NsData::withBytes(std::move(bytes)));
}

AuditAttachmentNsData hugeRecord() {
    // 2^31 bytes is the smallest length that the attachment mapper refuses, so a call carrying
    // this record fails during conversion.
    return AuditAttachmentNsData("huge.mov", "/videos/huge.mov", "video/quicktime",
                                 std::make_shared<HugeData>(std::size_t{1} << 31));
}

/// Counts the calls of a callback and keeps what the last one received.
struct Probe {
    // `calls` adds up over the probe's life, while `failed` and `failure` describe the last call
    // alone. A test that checks for one call therefore needs a fresh probe for each operation.
    int calls = 0;
    bool failed = false;
    std::exception_ptr failure;
    /// For a stream operation: collects the received QoFlow once; the failure of the collection,
    /// or none, and the number of values in `values`.
    std::function<Task<std::exception_ptr>()> collect;
    int values = 0;
    /// Makes the callback raise when it receives a success.
    bool raiseOnSuccess = false;

    template <class T>
    QoCallback<T> result() {
        // The callback captures the probe by address, so the probe has to stay alive until the
        // main loop has delivered the call. The tests drain the loop before a probe goes out of
        // scope.
        return [this](QoResult<T> r) {
            // Counted before anything can throw, so a call that ends in an exception is still
            // included.
            ++calls;
            failed = r.isFailure();
            failure = r.exceptionOrNull();
            // Raises on a success alone. If the facade calls again with the resulting failure,
            // that second call returns normally, so a result operation ends with `calls` at 2.
            if (raiseOnSuccess && r.isSuccess()) throw std::runtime_error("the host's callback failed");
        };
    }
    template <class T>
    QorSiteAuditInteractor::FlowCallback<T> flow() {
        // A flow callback has no failure branch: `failed` stays false even for a refused stream,
        // and the failure is found by running `collect`.
        return [this](QoFlow<T> f) {
            ++calls;
            // Nothing is collected here; the flow is copied into `collect` and read when the test
            // runs the task. This keeps "the flow was delivered" apart from "the flow was read".
            collect = [this, f] { return collectOnce<T>(f, &values); };
        };
    }

    template <class T>
    static Task<std::exception_ptr> collectOnce(QoFlow<T> flow, int* values) {
        // The flow is a by-value parameter, so it lives in the coroutine's own frame and stays
        // valid while the collection is suspended.
        std::exception_ptr failure;
        try {
            // The collector must itself be a coroutine returning `Task<void>`, hence the
            // `co_return` after a plain increment. `values` is a pointer, so the count outlives
            // this collection and can add up over several.
            co_await flow.collect([values](T) -> Task<void> {
                ++*values;
                co_return;
            });
        } catch (...) {
            // The failure is turned into a return value, so that `runTask` does not raise it and
            // the test can compare it with the expected object.
            failure = std::current_exception();
        }
        // Null means that the collection reached its end without a failure.
        co_return failure;
    }
};

// How an operation answers, which decides what the tests expect. With `Result`, a callback that
// raises on the value is called again with that failure; with `Standard` it is not. With `Stream`,
// the callback receives a flow and failures appear when it is collected.
enum class Kind { Result, Standard, Stream };

// One row of the table that the first two tests walk. The call takes the facade and the probe as
// arguments, so the same row can run several times with fresh probes and under either failure
// mode.
struct Operation {
    // Used to label a failing row. Overloads share a method name, so a suffix such as "+date"
    // tells them apart.
    const char* facadeName;
    const char* featureName;  // the feature operation and overload it must reach
    Kind kind;
    std::function<void(QorSiteAuditInteractor&, Probe&)> call;
};

// Default values are enough because the table checks which operation is reached, not its contents.
// It has static storage, so the rows use it without capturing it.
const WorkOrderTemplate kTemplate{};

/// Every facade operation once, with plain arguments.
std::vector<Operation> everyOperation() {
    using F = QorSiteAuditInteractor;
    using V = std::vector<AuditAttachmentNsData>;
    // Rows that pass files capture by copy (`[=]`), because the returned table outlives these
    // locals; a capture by reference would dangle after the return.
    const V files{fileRecord("a.jpg", {1})};
    const AuditAttachmentNsData one = fileRecord("b.jpg", {2});
    return {
        {"addComment", "addComment", Kind::Result,
         [=](F& f, Probe& p) { f.addComment("c", "text", true, "D", files, 2, p.result<UploadCommentInfo>()); }},
        {"addCommentWithUploadedAttachments", "addCommentWithUploadedAttachments", Kind::Result,
         [](F& f, Probe& p) {
             // The attachments are passed as an empty list here. The type given to `p.result` has
             // to match the operation's value type, since it fixes the callback's signature.
             f.addCommentWithUploadedAttachments("c", std::nullopt, false, "D", {}, p.result<Unit>());
         }},
        {"addCommentWithoutUploadedAttachments", "addCommentWithoutUploadedAttachments", Kind::Result,
         [=](F& f, Probe& p) {
             f.addCommentWithoutUploadedAttachments("c", "t", false, "D", files, p.result<UploadCommentInfo>());
         }},
        {"addSearchHistoryItem", "addSearchHistoryItem", Kind::Result,
         [](F& f, Probe& p) { f.addSearchHistoryItem({.date = "D", .text = "north"}, p.result<Unit>()); }},
        {"completeOpenAudit", "completeOpenAudit", Kind::Result,
         [](F& f, Probe& p) { f.completeOpenAudit(7, "D", "en", p.result<PostAuditInfo>()); }},
        {"createAuditCheckItem", "createAuditCheckItem", Kind::Result,
         [](F& f, Probe& p) {
             // This overload is chosen by having no date before the callback; the next row adds
             // "D" in that place to reach the other one.
             f.createAuditCheckItem("l", "n", AuditCheckItemRatingSystem::PASS_FAIL, "d", {0, 1}, 1, p.result<Unit>());
         }},
        {"createAuditCheckItem+date", "createAuditCheckItem(checkItemCreatedDate)", Kind::Result,
         [](F& f, Probe& p) {
             // The feature name carries the extra parameter in parentheses, so reaching the
             // overload without the date would fail the comparison even though the method name is
             // the same.
             f.createAuditCheckItem("l", "n", AuditCheckItemRatingSystem::NUMERIC, "d", {}, 1, "D", p.result<Unit>());
         }},
        {"createAuditCheckList", "createAuditCheckList", Kind::Result,
         [](F& f, Probe& p) { f.createAuditCheckList("a", "n", p.result<std::string>()); }},
        {"createAuditCheckList+sortOrder", "createAuditCheckList(sortOrder)", Kind::Result,
         [](F& f, Probe& p) { f.createAuditCheckList("a", "n", 3, p.result<std::string>()); }},
        {"createAuditCheckListWithCheckItems+template", "createAuditCheckListWithCheckItems(auditInfoTemplateId)",
         Kind::Result, [](F& f, Probe& p) { f.createAuditCheckListWithCheckItems(5, "a", {}, p.result<Unit>()); }},
        {"createAuditCheckListWithCheckItems", "createAuditCheckListWithCheckItems", Kind::Result,
         [](F& f, Probe& p) { f.createAuditCheckListWithCheckItems({}, p.result<Unit>()); }},
        {"createNewAuditInfo", "createNewAuditInfo", Kind::Result,
         [](F& f, Probe& p) {
             // The twelve arguments match those of the next row, which adds only the date. The two
             // overloads are told apart by that one argument and by nothing else.
             f.createNewAuditInfo(1, 2, "L", "S", "C", "A", "St", "Z", "Co", 3, "T", "UTC", p.result<Unit>());
         }},
        {"createNewAuditInfo+date", "createNewAuditInfo(checkItemCreatedDate)", Kind::Result,
         [](F& f, Probe& p) {
             f.createNewAuditInfo(1, 2, "L", "S", "C", "A", "St", "Z", "Co", 3, "T", "UTC", "D", p.result<Unit>());
         }},
        {"createOpenAudit", "createOpenAudit", Kind::Result,
         [](F& f, Probe& p) { f.createOpenAudit(7, "en", true, p.result<PostCreatedAuditInfo>()); }},
        {"deleteAttachment", "deleteAttachment", Kind::Result,
         [](F& f, Probe& p) { f.deleteAttachment(4, p.result<Unit>()); }},
        {"deleteAttachmentForCommentByFileName", "deleteAttachmentForCommentByFileName", Kind::Result,
         [](F& f, Probe& p) { f.deleteAttachmentForCommentByFileName("a.jpg", p.result<Unit>()); }},
        {"deleteAttachmentForWorkOrderTemplateByFileName", "deleteAttachmentForWorkOrderTemplateByFileName",
         Kind::Result,
         [](F& f, Probe& p) { f.deleteAttachmentForWorkOrderTemplateByFileName("a.jpg", p.result<Unit>()); }},
        {"deleteComment", "deleteComment", Kind::Result, [](F& f, Probe& p) { f.deleteComment(4, p.result<Unit>()); }},
        {"deleteOpenAudit", "deleteOpenAudit", Kind::Result,
         [](F& f, Probe& p) { f.deleteOpenAudit(4, p.result<Unit>()); }},
        {"deleteWorkOrderTemplate", "deleteWorkOrderTemplate", Kind::Result,
         [](F& f, Probe& p) { f.deleteWorkOrderTemplate("c", 4, "D", p.result<Unit>()); }},
        {"getAuditInfoById", "getAuditInfoById", Kind::Result,
         [](F& f, Probe& p) { f.getAuditInfoById(7, p.result<AuditInfoExistence>()); }},
        {"getAuditInfoByLocationAndTemplateId", "getAuditInfoByLocationAndTemplateId", Kind::Result,
         [](F& f, Probe& p) { f.getAuditInfoByLocationAndTemplateId(1, 2, true, p.result<std::vector<Audit>>()); }},
        {"getAuditInfoTemplates", "getAuditInfoTemplates", Kind::Standard,
         [](F& f, Probe& p) { f.getAuditInfoTemplates(1, p.result<std::vector<AuditInfoTemplate>>()); }},
        {"getCheckItemById", "getCheckItemById", Kind::Result,
         [](F& f, Probe& p) { f.getCheckItemById("c", "D", p.result<AuditCheckItem>()); }},
        {"getCheckItemTemplates", "getCheckItemTemplates", Kind::Standard,
         [](F& f, Probe& p) { f.getCheckItemTemplates(1, p.result<std::vector<AuditCheckItemTemplate>>()); }},
        {"getCheckItemTemplates+list", "getCheckItemTemplates(checkListTemplateId)", Kind::Standard,
         [](F& f, Probe& p) { f.getCheckItemTemplates(1, 2, p.result<std::vector<AuditCheckItemTemplate>>()); }},
        {"getCheckListTemplates", "getCheckListTemplates", Kind::Standard,
         [](F& f, Probe& p) { f.getCheckListTemplates(1, p.result<std::vector<AuditCheckListTemplate>>()); }},
        {"getCommentAttachmentFullSize", "getCommentAttachmentFullSize", Kind::Standard,
         [](F& f, Probe& p) { f.getCommentAttachmentFullSize(1, 2, "a.jpg", p.result<AttachmentBody>()); }},
        {"getCommentAttachmentThumbnail", "getCommentAttachmentThumbnail", Kind::Standard,
         [](F& f, Probe& p) { f.getCommentAttachmentThumbnail(1, 2, "a.jpg", p.result<AttachmentBody>()); }},
        {"getCommentAttachments", "getCommentAttachments", Kind::Result,
         [](F& f, Probe& p) { f.getCommentAttachments(1, p.result<std::vector<AttachmentUrl>>()); }},
        {"getCompletedAudits", "getCompletedAudits", Kind::Standard,
         [](F& f, Probe& p) { f.getCompletedAudits(30, p.result<std::vector<CompletedSiteAudit>>()); }},
        {"getCurrentAuditInfo", "getCurrentAuditInfo", Kind::Result,
         [](F& f, Probe& p) { f.getCurrentAuditInfo("q", p.result<std::vector<Audit>>()); }},
        {"getFilteredAudits", "getFilteredAudits", Kind::Standard,
         [](F& f, Probe& p) { f.getFilteredAudits(std::nullopt, 1, 0, p.result<std::vector<CompletedSiteAudit>>()); }},
        {"getSearchHistory", "getSearchHistory", Kind::Result,
         [](F& f, Probe& p) { f.getSearchHistory(5, "q", p.result<std::vector<SearchHistoryItem>>()); }},
        {"getServiceRequestInfo", "getServiceRequestInfo", Kind::Result,
         [](F& f, Probe& p) {
             f.getServiceRequestInfo(1, "a", "p", "t", "c", "D", std::nullopt,
                                     p.result<servicerequestinfo::ServiceRequestInfo>());
         }},
        {"getServiceRequestInfoByTrade", "getServiceRequestInfoByTrade", Kind::Result,
         [](F& f, Probe& p) {
             // Starts with two arguments that the row above does not have, "HVAC" and 3, and gives
             // the last optional place a value, 9, where that row passes `std::nullopt`.
             f.getServiceRequestInfoByTrade("HVAC", 3, 1, "a", "p", "t", "c", "D", 9,
                                            p.result<servicerequestinfo::ServiceRequestInfo>());
         }},
        {"getStatisticItemDataById", "getStatisticItemDataById", Kind::Result,
         [](F& f, Probe& p) { f.getStatisticItemDataById(1, "c", p.result<StatisticItemComponents>()); }},
        {"getWorkOrderAttachmentsInfo", "getWorkOrderAttachmentsInfo", Kind::Result,
         [](F& f, Probe& p) { f.getWorkOrderAttachmentsInfo(1, p.result<std::vector<WorkOrderAttachmentInfo>>()); }},
        {"isAllCheckItemsCompleted", "isAllCheckItemsCompleted", Kind::Result,
         [](F& f, Probe& p) { f.isAllCheckItemsCompleted(7, p.result<bool>()); }},
        {"isAuditCanBeCreated", "isAuditCanBeCreated", Kind::Result,
         [](F& f, Probe& p) { f.isAuditCanBeCreated(1, 2, p.result<CheckAuditInfo>()); }},
        {"isNeedShowEmails", "isNeedShowEmails", Kind::Result,
         [](F& f, Probe& p) { f.isNeedShowEmails(p.result<bool>()); }},
        {"isWorkOrderTemplateExistsByProblemType", "isWorkOrderTemplateExistsByProblemType", Kind::Result,
         [](F& f, Probe& p) {
             f.isWorkOrderTemplateExistsByProblemType("c", "Leak", p.result<WorkOrderTemplateExistence>());
         }},
        {"loadCheckItemsTemplatesForCheckListTemplates", "loadCheckItemsTemplatesForCheckListTemplates", Kind::Result,
         [](F& f, Probe& p) { f.loadCheckItemsTemplatesForCheckListTemplates(1, 2, p.result<Unit>()); }},
        {"loadCompletedAuditById", "loadCompletedAuditById", Kind::Result,
         [](F& f, Probe& p) { f.loadCompletedAuditById(1, 2, "L", 3, "T", "UTC", p.result<bool>()); }},
        {"loadCompletedAuditById+status", "loadCompletedAuditById(isSitePlanningStatus)", Kind::Result,
         [](F& f, Probe& p) { f.loadCompletedAuditById(1, 2, "L", 3, "T", "UTC", true, p.result<bool>()); }},
        {"loadOpenAuditById", "loadOpenAuditById", Kind::Result,
         [](F& f, Probe& p) { f.loadOpenAuditById(1, 2, "L", 3, "T", "UTC", p.result<bool>()); }},
        {"makeAuditAsChanged", "makeAuditAsChanged", Kind::Result,
         [](F& f, Probe& p) { f.makeAuditAsChanged(7, p.result<Unit>()); }},
        {"makeAuditAsUnchanged", "makeAuditAsUnchanged", Kind::Result,
         [](F& f, Probe& p) { f.makeAuditAsUnchanged(7, p.result<Unit>()); }},
        {"postAudit", "postAudit", Kind::Result,
         [](F& f, Probe& p) { f.postAudit(7, "D", "en", p.result<PostAuditInfo>()); }},
        {"removeAuditCheckItem", "removeAuditCheckItem", Kind::Result,
         [](F& f, Probe& p) { f.removeAuditCheckItem("i", p.result<Unit>()); }},
        {"removeAuditCheckList", "removeAuditCheckList", Kind::Result,
         [](F& f, Probe& p) { f.removeAuditCheckList("l", "D", p.result<Unit>()); }},
        {"removeAuditInfo", "removeAuditInfo", Kind::Result,
         [](F& f, Probe& p) { f.removeAuditInfo(7, p.result<Unit>()); }},
        {"removeQuantityValue", "removeQuantityValue", Kind::Result,
         [](F& f, Probe& p) { f.removeQuantityValue("c", "D", p.result<Unit>()); }},
        {"saveWorkOrderTemplate", "saveWorkOrderTemplate", Kind::Result,
         [=](F& f, Probe& p) {
             // The file records travel beside the template as a separate argument; the facade
             // converts them and puts them into the template that it sends on.
             f.saveWorkOrderTemplate("c", kTemplate, files, "D", 1, p.result<UploadWorkOrderTemplateInfo>());
         }},
        {"saveWorkOrderTemplateWithUploadedAttachments", "saveWorkOrderTemplateWithUploadedAttachments", Kind::Result,
         [](F& f, Probe& p) {
             f.saveWorkOrderTemplateWithUploadedAttachments("c", kTemplate, "D", {}, p.result<Unit>());
         }},
        {"setQuantityValue", "setQuantityValue", Kind::Result,
         [](F& f, Probe& p) {
             f.setQuantityValue("c", {"kg", 3}, "D", p.result<Unit>());
         }},
        {"setRatingValue", "setRatingValue", Kind::Result,
         [](F& f, Probe& p) { f.setRatingValue("c", RatingValue::Checked::shared(), "D", p.result<Unit>()); }},
        {"subscribeOnAllComments", "subscribeOnAllComments", Kind::Stream,
         [](F& f, Probe& p) { f.subscribeOnAllComments(p.flow<std::vector<CheckItemComment>>()); }},
        {"subscribeOnAuditAreas", "subscribeOnAuditAreas", Kind::Stream,
         [](F& f, Probe& p) { f.subscribeOnAuditAreas(7, p.flow<std::vector<AuditArea>>()); }},
        {"subscribeOnAuditCheckItems", "subscribeOnAuditCheckItems", Kind::Stream,
         [](F& f, Probe& p) { f.subscribeOnAuditCheckItems("l", p.flow<std::vector<AuditCheckItem>>()); }},
        {"subscribeOnCheckItemComments", "subscribeOnCheckItemComments", Kind::Stream,
         [](F& f, Probe& p) { f.subscribeOnCheckItemComments("c", p.flow<std::vector<CheckItemComment>>()); }},
        {"subscribeOnCommentAttachments", "subscribeOnCommentAttachments", Kind::Stream,
         [](F& f, Probe& p) { f.subscribeOnCommentAttachments(p.flow<std::vector<CommentAttachment>>()); }},
        {"subscribeOnCommentAttachmentsByCommentId", "subscribeOnCommentAttachmentsByCommentId", Kind::Stream,
         [](F& f, Probe& p) {
             f.subscribeOnCommentAttachmentsByCommentId(4, p.flow<std::vector<CommentAttachment>>());
         }},
        {"subscribeOnCurrentAuditInfo", "subscribeOnCurrentAuditInfo", Kind::Stream,
         [](F& f, Probe& p) { f.subscribeOnCurrentAuditInfo("q", p.flow<std::vector<Audit>>()); }},
        {"subscribeOnDateChangeFlag", "subscribeOnDateChangeFlag", Kind::Stream,
         [](F& f, Probe& p) { f.subscribeOnDateChangeFlag(7, p.flow<bool>()); }},
        {"subscribeOnSearchHistory", "subscribeOnSearchHistory", Kind::Stream,
         [](F& f, Probe& p) { f.subscribeOnSearchHistory(5, "q", p.flow<std::vector<SearchHistoryItem>>()); }},
        {"subscribeOnWorkOrderTemplates", "subscribeOnWorkOrderTemplates", Kind::Stream,
         [](F& f, Probe& p) { f.subscribeOnWorkOrderTemplates("c", p.flow<std::vector<WorkOrderTemplate>>()); }},
        {"updateAuditCheckList", "updateAuditCheckList", Kind::Result,
         [](F& f, Probe& p) { f.updateAuditCheckList("l", "n", p.result<Unit>()); }},
        {"updateComment", "updateComment", Kind::Result,
         [=](F& f, Probe& p) { f.updateComment(4, "t", true, files, 1, p.result<UploadCommentInfo>()); }},
        {"updateCommentWithLocalAttachments", "updateCommentWithLocalAttachments", Kind::Result,
         [=](F& f, Probe& p) {
             // The record is wrapped with the local id 5, so this row goes through the conversion
             // that keeps an id with each file.
             f.updateCommentWithLocalAttachments(4, "t", true, {AuditAttachmentNsDataForUpdate(5, one)}, 1,
                                                 p.result<UploadCommentInfo>());
         }},
        {"updateCommentWithUploadedAttachments", "updateCommentWithUploadedAttachments", Kind::Result,
         [](F& f, Probe& p) { f.updateCommentWithUploadedAttachments(4, "t", true, "D", {}, true, p.result<Unit>()); }},
        {"updateCompletedAudit", "updateCompletedAudit", Kind::Result,
         [](F& f, Probe& p) { f.updateCompletedAudit(7, "D", "en", true, false, p.result<PostAuditInfo>()); }},
        {"updateCompletedAudit+status", "updateCompletedAudit(isSitePlanningStatus)", Kind::Result,
         [](F& f, Probe& p) { f.updateCompletedAudit(7, "D", "en", true, false, true, p.result<PostAuditInfo>()); }},
        {"updateEmails", "updateEmails", Kind::Result,
         [](F& f, Probe& p) { f.updateEmails(7, "a@b.test", p.result<Unit>()); }},
        {"updateLocalComment", "updateLocalComment", Kind::Result,
         [=](F& f, Probe& p) {
             // The record is wrapped with an upload mark, so this row goes through the update
             // mapper and not the plain attachment mapper.
             f.updateLocalComment(4, "t", false, {UpdateAuditAttachmentNsData(one, true)}, p.result<Unit>());
         }},
        {"updateOpenAudit", "updateOpenAudit", Kind::Result,
         [](F& f, Probe& p) { f.updateOpenAudit(7, "en", false, true, p.result<PostAuditInfo>()); }},
        {"updateSendOnEmailFlag", "updateSendOnEmailFlag", Kind::Result,
         [](F& f, Probe& p) { f.updateSendOnEmailFlag(7, true, p.result<Unit>()); }},
        {"updateWorkOrderTemplate", "updateWorkOrderTemplate", Kind::Result,
         [=](F& f, Probe& p) {
             f.updateWorkOrderTemplate(3, "c", kTemplate, files, "D", 1, p.result<UploadWorkOrderTemplateInfo>());
         }},
        {"updateWorkOrderTemplateWithUploadedAttachments", "updateWorkOrderTemplateWithUploadedAttachments",
         Kind::Result,
         [](F& f, Probe& p) {
             f.updateWorkOrderTemplateWithUploadedAttachments(3, "c", kTemplate, "D", {}, false, p.result<Unit>());
         }},
        {"uploadAndUpdateAttachmentForComment", "uploadAndUpdateAttachmentForComment", Kind::Standard,
         [=](F& f, Probe& p) { f.uploadAndUpdateAttachmentForComment(4, one, p.result<CommentAttachment>()); }},
        {"uploadAttachmentForComment", "uploadAttachmentForComment", Kind::Standard,
         [=](F& f, Probe& p) { f.uploadAttachmentForComment(one, p.result<CommentAttachment>()); }},
        {"uploadAttachmentForWorkOrderTemplate", "uploadAttachmentForWorkOrderTemplate", Kind::Result,
         [=](F& f, Probe& p) { f.uploadAttachmentForWorkOrderTemplate(one, p.result<WorkOrderAttachment>()); }},
        {"uploadAttachmentsForComment", "uploadAttachmentsForComment", Kind::Result,
         [=](F& f, Probe& p) {
             // The value is a list of results, one for each file, so a single failed upload can be
             // reported inside a success. The work-order row below gives a plain list of
             // attachments instead.
             f.uploadAttachmentsForComment(files, 1, p.result<std::vector<QoResult<CommentAttachment>>>());
         }},
        {"uploadAttachmentsForForWorkOrderTemplate", "uploadAttachmentsForWorkOrderTemplate", Kind::Result,
         [=](F& f, Probe& p) {
             // The facade's method has "ForFor" in its name while the feature's has a single
             // "For". This is why the two names in this row differ, and both are needed as they
             // stand.
             f.uploadAttachmentsForForWorkOrderTemplate(files, 1, p.result<std::vector<WorkOrderAttachment>>());
         }},
    };
}

class SiteAuditFacadeTest : public ::testing::Test {
protected:
    // Builds a facade over any recording feature. The update mapper wraps the same attachment
    // mapper that the facade receives, so plain and marked files are converted by one object.
    std::shared_ptr<QorSiteAuditInteractor> facadeOver(std::shared_ptr<RecordingSiteAudit> f) {
        auto mapper = std::make_shared<const AuditAttachmentNsDataMapper>();
        return std::make_shared<QorSiteAuditInteractor>(
            std::move(f), mapper, std::make_shared<const UpdateAuditAttachmentNsDataMapper>(mapper));
    }

    // Kept by the fixture as well as by the facade, so a test can set the feature's answers
    // beforehand and read what arrived afterwards.
    std::shared_ptr<RecordingSiteAudit> feature = std::make_shared<RecordingSiteAudit>();
    // Has to be declared after `feature`: members are initialised in declaration order, and this
    // initialiser reads it.
    std::shared_ptr<QorSiteAuditInteractor> facade = facadeOver(feature);
};

}  // namespace

// Walks the whole table twice for each row that is not a stream: first with a well-behaved
// callback, then with one that raises on the value.
TEST_F(SiteAuditFacadeTest, OffersEightyFourOperationsEachReachingItsNamesakeOnce) {
    const auto operations = everyOperation();
    // Guards the table itself: a row dropped or added by mistake would otherwise go unnoticed, as
    // the loop checks just the rows that it finds.
    EXPECT_EQ(operations.size(), 84u) << "a row for every operation of the facade";
    for (const auto& op : operations) {
        SCOPED_TRACE(op.facadeName);
        // One feature serves all the rows, so the calls of the row before must be cleared or the
        // comparison below would see them too.
        feature->calls.clear();
        Probe probe;
        op.call(*facade, probe);
        // Checked before the loop is drained. A callback that ran inside the call could re-enter
        // host code that is not ready for it.
        EXPECT_EQ(probe.calls, 0) << "the callback never runs inside the call";
        EXPECT_TRUE(feature->calls.empty()) << "the operation runs in a later turn";
        drain();
        // Comparing the whole list catches three mistakes at once: a wrong operation, a wrong
        // overload and a second call of the right one.
        EXPECT_EQ(feature->calls, std::vector<std::string>{op.featureName});
        EXPECT_EQ(probe.calls, 1);
        EXPECT_FALSE(probe.failed) << describeFailure(probe.failure);
        if (op.kind == Kind::Stream) {
            // An assertion that ends the test, because running an empty `collect` on the next line
            // would throw `std::bad_function_call`.
            ASSERT_TRUE(probe.collect);
            // A null failure means that the stream ran to its end. The collection is started by
            // the test, after the facade has already delivered the flow.
            EXPECT_EQ(runTask(probe.collect()), nullptr);
            EXPECT_EQ(probe.values, 1) << "the facade read no element; the host's collection gets the one";
        } else {
            // A callback raising on the value: a result operation calls it once more with that
            // failure; a standard-result operation has no second call (the failure is logged).
            Probe raising;
            // Set before the call, since the callback reads the flag when it runs.
            raising.raiseOnSuccess = true;
            op.call(*facade, raising);
            drain();
            // The count includes the call that raised. For a result operation that gives 2, the
            // value and then the failure; for a standard-result operation it stays at 1.
            EXPECT_EQ(raising.calls, op.kind == Kind::Result ? 2 : 1);
        }
    }
}

// Signed out, every operation of the feature fails with the shared AuthorizedUserOnlyException:
// raised, or (standard-result operations) inside the result. Either way each callback comes
// once with that very object, and a refused stream becomes a QoFlow whose collection fails.
TEST_F(SiteAuditFacadeTest, EveryFailureReachesTheCallbackOnceAsThatVeryObject) {
    // Taken by reference from the shared instance, so the comparisons below are made against the
    // very object that the feature is expected to use.
    const auto& signedOut = UserFeatureException::AuthorizedUserOnlyException::shared();
    // The two modes cover both ways in which a failure can leave an operation, as an exception or
    // as a failed result. The host must not be able to tell them apart.
    for (Mode mode : {Mode::Raise, Mode::FailResult}) {
        feature->mode = mode;
        for (const auto& op : everyOperation()) {
            SCOPED_TRACE(std::string(op.facadeName) + (mode == Mode::Raise ? " raised" : " in the result"));
            Probe probe;
            op.call(*facade, probe);
            drain();
            // Ends the test at the first wrong count, since the checks after it would read a
            // failure that did not arrive or came from a second call.
            ASSERT_EQ(probe.calls, 1);
            if (op.kind == Kind::Stream) {
                // A refused stream still hands over a flow. The callback has no place for a
                // failure, so `failed` stays false and the refusal appears when the host collects.
                EXPECT_FALSE(probe.failed);
                ASSERT_TRUE(probe.collect);
                // Two `exception_ptr` values are equal when they refer to the same exception
                // object, so a wrapped or newly made exception of the same type would not pass.
                EXPECT_EQ(runTask(probe.collect()), signedOut);
                // The refusal has to come before any element.
                EXPECT_EQ(probe.values, 0);
            } else {
                EXPECT_TRUE(probe.failed);
                // Again an identity comparison: the facade must pass the failure on without
                // replacing or wrapping it.
                EXPECT_EQ(probe.failure, signedOut) << describeFailure(probe.failure);
            }
        }
    }
}

TEST_F(SiteAuditFacadeTest, TwoCallsStartTheirOperationsInCallOrderAndAnOperationWithoutValueGivesTheUnitObject) {
    std::vector<std::string> order;
    // Empty until the callback has run, so the `has_value` check further down also shows that the
    // call arrived.
    std::optional<QoResult<Unit>> removed;
    // The three calls are made without draining between them, so they are all waiting at once and
    // the order below is that of the queue. The third is a standard-result operation, which shows
    // that both kinds keep their place in it.
    facade->getAuditInfoById(7, [&](QoResult<AuditInfoExistence>) { order.push_back("first"); });
    facade->removeAuditInfo(7, [&](QoResult<Unit> r) {
        order.push_back("second");
        removed = r;
    });
    facade->getCompletedAudits(3, [&](QoResult<std::vector<CompletedSiteAudit>>) { order.push_back("third"); });
    // Still empty, because the callbacks wait for a later turn of the loop.
    EXPECT_TRUE(order.empty());
    drain();
    // Two orders are checked: this one is the order in which the operations reached the feature,
    // the next one the order in which the callbacks ran.
    EXPECT_EQ(feature->calls, (std::vector<std::string>{"getAuditInfoById", "removeAuditInfo", "getCompletedAudits"}));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
    ASSERT_TRUE(removed.has_value());
    // `getOrNull` gives an optional, so the expected value is wrapped in one; an empty optional
    // would mean a failure and not a missing value.
    EXPECT_EQ(removed->getOrNull(), std::optional<Unit>(Unit{}));
}

// Unlike the raising probe, this callback raises on each call, so it also covers a failure while
// the failure itself is being delivered.
TEST_F(SiteAuditFacadeTest, ACallbackRaisingOnAValueIsCalledOnceMoreWithThatFailureAndNotAThirdTime) {
    // Made once and kept, so that the second call can be checked for this same object and not just
    // for an equal message.
    const auto raised = std::make_exception_ptr(std::runtime_error("the host's callback failed"));
    std::vector<QoResult<bool>> seen;
    facade->isAllCheckItemsCompleted(7, [&](QoResult<bool> r) {
        // Recorded before the rethrow; otherwise the calls that raise would leave no trace.
        seen.push_back(r);
        std::rethrow_exception(raised);
    });
    drain();
    // A third entry would mean that the failure raised by the second call was delivered as well,
    // which could go on without end with a callback like this one.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].isSuccess());
    // The first call carried the value, the second carries the exception that the host's own
    // callback raised.
    EXPECT_EQ(seen[1].exceptionOrNull(), raised);
}

TEST_F(SiteAuditFacadeTest, ThreeCommentUploadsOfWhichTheSecondFailsGiveOneSuccessWithThreeResultsInOrder) {
    // Kept in a variable so that the second result can be compared with this very object after it
    // has passed through the facade.
    const auto serverError = std::make_exception_ptr(SdkException::UnknownException("500", nullptr));
    // The answers that the feature gives, in file order. The failure is placed in the middle, so
    // that stopping at it, dropping it or moving it to the end would each change the result.
    feature->uploadOutcomes = {Result<CommentAttachment>::success({.fileName = "a.jpg", .remoteName = "r-a"}),
                               Result<CommentAttachment>::failure(serverError),
                               Result<CommentAttachment>::success({.fileName = "c.jpg", .remoteName = "r-c"})};
    Probe probe;
    std::optional<std::vector<QoResult<CommentAttachment>>> results;
    facade->uploadAttachmentsForComment(
        {fileRecord("a.jpg", {1}), fileRecord("b.jpg", {2}), fileRecord("c.jpg", {3})}, 2,
        [&](QoResult<std::vector<QoResult<CommentAttachment>>> r) {
            ++probe.calls;
            // `getOrNull` is empty when the outer result is a failure, so a filled `results` shows
            // that the call as a whole succeeded although one upload did not.
            results = r.getOrNull();
        });
    drain();
    EXPECT_EQ(probe.calls, 1);
    ASSERT_TRUE(results.has_value());
    // Must stop the test here if the size is wrong, because the next lines index up to 2.
    ASSERT_EQ(results->size(), 3u);
    // The remote names come from the prepared outcomes, so they show which outcome landed at which
    // place.
    EXPECT_EQ((*results)[0].getOrNull()->remoteName, "r-a");
    EXPECT_EQ((*results)[1].exceptionOrNull(), serverError);
    EXPECT_EQ((*results)[2].getOrNull()->remoteName, "r-c");
    // The file whose upload fails is converted and passed on like the others; the failure belongs
    // to its outcome and not to its record.
    ASSERT_EQ(feature->attachments.size(), 3u);
    EXPECT_EQ(feature->attachments[1].fileName, "b.jpg");
}

// Follows the records through the calls that carry them in different forms: plain files, files put
// into a work-order template, files with a local id and files with an upload mark.
TEST_F(SiteAuditFacadeTest, FileRecordsArriveConvertedInOrderAndTheHostsTemplateStaysAsItWas) {
    // An empty list stays empty; n records arrive as n attachments in order.
    facade->addComment("c", std::nullopt, false, "D", {}, 1, [](QoResult<UploadCommentInfo>) {});
    drain();
    EXPECT_TRUE(feature->attachments.empty());
    facade->addComment("c", std::nullopt, false, "D",
                       {fileRecord("a.jpg", {1}), fileRecord("b.jpg", {}), fileRecord("c.jpg", {3, 4})}, 1,
                       [](QoResult<UploadCommentInfo>) {});
    drain();
    ASSERT_EQ(feature->attachments.size(), 3u);
    EXPECT_EQ(feature->attachments[0].fileData, (std::vector<std::uint8_t>{1}));
    // A record without bytes is still a file: it keeps its place between the other two and is not
    // dropped.
    EXPECT_TRUE(feature->attachments[1].fileData.empty());
    EXPECT_EQ(feature->attachments[2].fileName, "c.jpg");

    // The template's files to upload are exactly the two converted records; nothing else changes.
    WorkOrderTemplate params;
    params.description = "Leaking tap";
    params.nte = 120.5f;
    // The template already holds a file, so the test can tell replacing the list from adding to
    // it: appending would send three files instead of two.
    params.attachmentsForUpload = {AuditAttachment{.fileName = "old.jpg", .fileData = {9}}};
    // A copy taken before the call, used twice below: for the host's own object and for the fields
    // that must pass through unchanged.
    const WorkOrderTemplate before = params;
    facade->saveWorkOrderTemplate("c", params, {fileRecord("x.jpg", {1, 2}), fileRecord("y.jpg", {3})}, "D", 2,
                                  [](QoResult<UploadWorkOrderTemplateInfo>) {});
    drain();
    // The facade must put the converted files into a copy of its own, because the host may go on
    // using its template.
    EXPECT_EQ(params, before);
    ASSERT_TRUE(feature->params.has_value());
    const WorkOrderTemplate sent = *feature->params;
    ASSERT_EQ(sent.attachmentsForUpload.size(), 2u);
    // Compares the whole record, so the fields not named here, such as `url`, must still hold
    // their defaults.
    EXPECT_EQ(sent.attachmentsForUpload[0],
              (AuditAttachment{.fileName = "x.jpg", .filePath = "/photos/x.jpg", .mimeType = "image/jpeg",
                               .fileData = {1, 2}}));
    EXPECT_EQ(sent.attachmentsForUpload[1].fileName, "y.jpg");
    // Putting the old file list back into a copy of what was sent leaves the other fields as the
    // only possible difference, so one comparison covers them all, including any added to the
    // struct later.
    WorkOrderTemplate rest = sent;
    rest.attachmentsForUpload = before.attachmentsForUpload;
    EXPECT_EQ(rest, before) << "every other field is the host's";

    facade->updateWorkOrderTemplate(3, "c", params, {}, "D", 2, [](QoResult<UploadWorkOrderTemplateInfo>) {});
    drain();
    // `params` still holds "old.jpg" at this point, so an implementation that skipped the
    // replacement for an empty list would send that file.
    EXPECT_TRUE(feature->params->attachmentsForUpload.empty()) << "an empty list replaces the host's files too";

    facade->updateCommentWithLocalAttachments(4, "t", true,
                                              {AuditAttachmentNsDataForUpdate(5, fileRecord("p.jpg", {7}))}, 1,
                                              [](QoResult<UploadCommentInfo>) {});
    drain();
    ASSERT_EQ(feature->attachmentsForUpdate.size(), 1u);
    // The id must stay attached to its own file through the conversion; it is checked together
    // with the bytes for that reason.
    EXPECT_EQ(feature->attachmentsForUpdate[0].localId, 5);
    EXPECT_EQ(feature->attachmentsForUpdate[0].auditAttachment.fileData, (std::vector<std::uint8_t>{7}));

    facade->updateLocalComment(4, "t", true,
                               {UpdateAuditAttachmentNsData(fileRecord("p.jpg", {7}), true),
                                UpdateAuditAttachmentNsData(fileRecord("q.jpg", {8}), false)},
                               [](QoResult<Unit>) {});
    drain();
    ASSERT_EQ(feature->updateAttachments.size(), 2u);
    // The two records carry opposite marks, so a constant mark or a swapped order would fail one
    // of these checks.
    EXPECT_TRUE(feature->updateAttachments[0].isNeedToUpload);
    EXPECT_EQ(feature->updateAttachments[1].auditAttachment.fileName, "q.jpg");
    EXPECT_FALSE(feature->updateAttachments[1].isNeedToUpload);
}

TEST_F(SiteAuditFacadeTest, ArgumentsReachTheirNamesakes) {
    // The table uses the same short texts and small numbers in many rows and checks names alone.
    // Here the values are distinctive, so an argument that is lost or put in the wrong place
    // shows.
    facade->setRatingValue("c", RatingValue::Numeric{.number = 4}, "2024-05-14T10:00:00", [](QoResult<Unit>) {});
    drain();
    EXPECT_EQ(feature->currentDate, "2024-05-14T10:00:00");
    EXPECT_EQ(feature->ratingValue, RatingValue(RatingValue::Numeric{.number = 4}));

    facade->getCheckListTemplates(17, [](QoResult<std::vector<AuditCheckListTemplate>>) {});
    drain();
    // Each of the three calls uses a number of its own (17, 18, 19), so a value left over from the
    // call before cannot pass for the new one.
    EXPECT_EQ(feature->auditInfoId, 17);
    facade->getCheckItemTemplates(18, [](QoResult<std::vector<AuditCheckItemTemplate>>) {});
    drain();
    EXPECT_EQ(feature->auditInfoId, 18);
    // The overload with two numbers: 19 must arrive as the audit info id, and 4, the other
    // argument, must not take its place.
    facade->getCheckItemTemplates(19, 4, [](QoResult<std::vector<AuditCheckItemTemplate>>) {});
    drain();
    EXPECT_EQ(feature->auditInfoId, 19);
}

// A record whose data cannot be copied (2^31 bytes) fails the call that carries it, through the
// callback, before the feature is reached; the standard-result uploads included.
TEST_F(SiteAuditFacadeTest, AFileThatCannotBeConvertedFailsItsCallOnceAndReachesNoOperation) {
    // The good record comes first, so the conversion has already succeeded once when it meets the
    // bad one. The call must then fail as a whole and not go on with the one file.
    Probe comment;
    facade->addComment("c", std::nullopt, false, "D", {fileRecord("a.jpg", {1}), hugeRecord()}, 1,
                       comment.result<UploadCommentInfo>());
    Probe single;
    // A standard-result operation with a single record. The conversion fails before there is any
    // result of the feature to pass on, so the facade has to deliver this failure itself.
    facade->uploadAttachmentForComment(hugeRecord(), single.result<CommentAttachment>());
    Probe update;
    // Takes the path through the update mapper, which passes on the refusal of the attachment
    // mapper inside it.
    facade->updateLocalComment(4, std::nullopt, false, {UpdateAuditAttachmentNsData(hugeRecord(), true)},
                               update.result<Unit>());
    // One drain serves all three calls; each has a probe of its own, so a second callback of one
    // cannot hide a missing callback of another.
    drain();
    for (Probe* probe : {&comment, &single, &update}) {
        EXPECT_EQ(probe->calls, 1);
        EXPECT_TRUE(probe->failed);
        // Checks the type and not the identity, because the exception is made inside the mapper
        // and the test has no object to compare it with.
        EXPECT_NE(caughtAs<IllegalArgumentException>(probe->failure), nullptr) << describeFailure(probe->failure);
    }
    // Covers the three calls together: the conversion has to finish before the feature is asked,
    // so that no operation starts with part of its files.
    EXPECT_TRUE(feature->calls.empty());
}

TEST_F(SiteAuditFacadeTest, EachStreamCallAsksTheFeatureAnewAndGivesAQoFlowOfItsOwn) {
    std::vector<QoFlow<bool>> flows;
    // The same id is used in both calls on purpose: a facade that kept the flow of an earlier call
    // by its arguments would reach the feature once instead of twice.
    facade->subscribeOnDateChangeFlag(7, [&](QoFlow<bool> f) { flows.push_back(f); });
    facade->subscribeOnDateChangeFlag(7, [&](QoFlow<bool> f) { flows.push_back(f); });
    drain();
    // Ends the test if a flow is missing, since both are indexed below.
    ASSERT_EQ(flows.size(), 2u);
    EXPECT_EQ(feature->calls.size(), 2u);
    int values = 0;
    // The flows are collected one after the other into the same counter. Each gives its one value,
    // 1 + 1 = 2, so reading the first does not use up the second.
    runTask(Probe::collectOnce<bool>(flows[0], &values));
    runTask(Probe::collectOnce<bool>(flows[1], &values));
    EXPECT_EQ(values, 2);
}

TEST_F(SiteAuditFacadeTest, FacadesHaveScopesOfTheirOwnAndADroppedFacadeStillCallsBack) {
    // Shares the feature with the fixture's facade but is a separate object, which makes the two
    // comparisons below meaningful.
    auto other = facadeOver(feature);
    // Compares addresses: each facade must own its context and not hand out a common one.
    EXPECT_NE(&other->coroutineContext(), &facade->coroutineContext());
    EXPECT_EQ(other->feature(), facade->feature());

    Probe probe;
    other->postAudit(7, "D", "en", probe.result<PostAuditInfo>());
    // Dropped while the operation is still waiting for its turn. The waiting work therefore has to
    // keep alive whatever it needs, because the host may release its facade right after a call.
    other.reset();
    drain();
    // Exactly one: the call is neither lost with the facade nor answered a second time when the
    // facade goes away.
    EXPECT_EQ(probe.calls, 1);
}

TEST(SiteAuditFacadeConstruction, RefusesAMissingMapper) {
    // Valid collaborators for the cases below, so that the null argument is the sole reason for
    // each refusal.
    auto feature = std::make_shared<RecordingSiteAudit>();
    auto mapper = std::make_shared<const AuditAttachmentNsDataMapper>();
    // The update mapper is complete here and the attachment mapper alone is null; the next check
    // turns this round. Each parameter is thus shown to have a check of its own.
    EXPECT_THROW(
        QorSiteAuditInteractor(feature, nullptr, std::make_shared<const UpdateAuditAttachmentNsDataMapper>(mapper)),
        IllegalArgumentException);
    EXPECT_THROW(QorSiteAuditInteractor(feature, mapper, nullptr), IllegalArgumentException);
    // The update mapper refuses a null inner mapper when it is built, so the mistake appears at
    // construction and not at the first file that it converts.
    EXPECT_THROW(UpdateAuditAttachmentNsDataMapper(nullptr), IllegalArgumentException);
}

}  // namespace qor_site_audit_interactor_test
