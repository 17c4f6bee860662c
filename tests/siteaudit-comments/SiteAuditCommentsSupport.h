#pragma once
// The site-audit repository's uploads, comments and work-order templates over a real store,
// with scripted fake upload endpoints and a virtual clock: the repository's waits and the
// fakes' transfer times pass in test time only, moved on whenever the main loop has nothing
// ready, so no test waits real seconds.
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "SiteAuditLocalSupport.h"
#include "data/repositories/siteaudit/SiteAuditRepositoryImpl.h"
#include "data/repositories/siteaudit/SiteAuditUploadTimer.h"
#include "domain/exceptions/CoreException.h"
#include "qorsdk/core/Notifier.h"

namespace qorsdk::test {

class VirtualTimer final : public SiteAuditUploadTimer {
public:
    struct Wait {
        std::int64_t at;
        std::int64_t delayMs;
    };

    /// The repository's waits: recorded in `waits`.
    Task<void> wait(std::int64_t delayMs) override;
    /// The fakes' transfer times: not recorded.
    Task<void> sleep(std::int64_t delayMs);

    std::int64_t now() const noexcept { return now_; }
    const std::vector<Wait>& waits() const noexcept { return waits_; }

    /// Runs the main loop until `done` holds; whenever no unit is ready, moves the time to the
    /// next due wait and wakes it. Fails the test when nothing is ready and nothing waits.
    bool runUntil(const std::function<bool()>& done);

    /// Runs `task` to its end in test time and returns its value or raises its failure.
    template <class T>
    T run(Task<T> task) {
        std::optional<T> value;
        run([](Task<T> t, std::optional<T>* out) -> Task<void> { out->emplace(co_await std::move(t)); }(std::move(task),
                                                                                                        &value));
        return std::move(*value);
    }
    void run(Task<void> task);

private:
    struct Sleeper {
        std::int64_t due;
        std::uint64_t order;
        std::shared_ptr<Notifier> wake;
        std::shared_ptr<bool> fired;
    };
    static Task<void> sleepUntil(VirtualTimer* self, std::int64_t due);

    std::int64_t now_ = 0;
    std::uint64_t nextOrder_ = 0;
    std::vector<Sleeper> sleepers_;
    std::vector<Wait> waits_;
};

/// One scripted answer of a fake upload: after `durationMs` of test time, a success naming one
/// stored file, a success naming none (`emptyAnswer`), or `failure`.
struct UploadStep {
    std::int64_t durationMs = 0;
    std::exception_ptr failure{};
    bool emptyAnswer = false;
};

struct UploadCall {
    std::string fileName;
    std::int64_t startedAt = 0;
    std::int64_t endedAt = -1;
};

std::exception_ptr timeoutFailure();
std::exception_ptr connectionFailure();
std::exception_ptr serverFailure();
inline UploadStep fails(std::exception_ptr failure, std::int64_t durationMs = 0) {
    return {durationMs, std::move(failure), false};
}
inline UploadStep succeeds(std::int64_t durationMs = 0) { return {durationMs, nullptr, false}; }

/// The answers of the fake endpoints, per file name: one step per upload of that file, the
/// last one repeated; a file without a script succeeds at once.
class UploadScript {
public:
    explicit UploadScript(VirtualTimer* timer) : timer_(timer) {}
    void script(const std::string& fileName, std::vector<UploadStep> steps) { steps_[fileName] = std::move(steps); }
    const std::vector<UploadCall>& calls() const noexcept { return calls_; }
    std::vector<std::string> fileNames() const;
    /// The most uploads that were in flight at once.
    int mostInFlight() const noexcept { return mostInFlight_; }

protected:
    /// Runs the next step for `fileName`: the time passes, and the step comes back.
    static Task<UploadStep> perform(UploadScript* self, std::string fileName);

private:
    VirtualTimer* timer_;
    std::map<std::string, std::vector<UploadStep>> steps_;
    std::map<std::string, std::size_t> used_;
    std::vector<UploadCall> calls_;
    int inFlight_ = 0;
    int mostInFlight_ = 0;
};

/// A success names one stored file: remote name "remote/<name>", addresses
/// "https://files/<name>" and "https://files/small/<name>", MIME type "server/<type>".
class FakeSiteAuditRemote final : public SiteAuditRemoteDataSource, public UploadScript {
public:
    using UploadScript::UploadScript;
    Task<Result<std::vector<CommentAttachmentData>>> uploadAuditAttachment(CommonAttachmentData data) override;

    Task<PostNewAuditData> createOpenAudit(remote::PostAuditParamsRemote) override { throw unused(); }
    Task<void> deleteOpenAudit(std::int32_t) override { throw unused(); }
    Task<std::vector<AuditCheckItemTemplateData>> getAuditCheckItemTemplates(std::int32_t,
                                                                             std::optional<std::int32_t>) override {
        throw unused();
    }
    Task<std::vector<AuditCheckListTemplateData>> getAuditCheckListTemplates(std::int32_t) override { throw unused(); }
    Task<AuditInfoRootData> getAuditInfo(std::int32_t, std::int32_t, std::string) override { throw unused(); }
    Task<std::vector<AuditInfoTemplateTypeData>> getAuditInfoTemplates(std::int32_t) override { throw unused(); }
    Task<Result<AttachmentBodyData>> getCommentAttachmentFullSize(std::int32_t, std::int32_t, std::string) override {
        throw unused();
    }
    Task<Result<AttachmentBodyData>> getCommentAttachmentThumbnail(std::int32_t, std::int32_t, std::string) override {
        throw unused();
    }
    Task<std::vector<AttachmentUrlData>> getCommentAttachments(std::int32_t) override { throw unused(); }
    Task<AuditInfoRootData> getCompletedAuditById(std::int32_t, bool) override { throw unused(); }
    Task<std::vector<CompletedSiteAuditData>> getCompletedAuditInfo(std::int32_t) override { throw unused(); }
    Task<std::vector<CompletedSiteAuditData>> getFilteredAudits(std::optional<std::string>, std::int32_t,
                                                                std::int32_t) override {
        throw unused();
    }
    Task<AuditInfoRootData> getOpenAuditById(std::int32_t) override { throw unused(); }
    Task<StatisticItemData> getStatisticItemById(std::int32_t) override { throw unused(); }
    Task<CheckAuditInfoData> isAuditCanBeCreated(std::int32_t, std::int32_t) override { throw unused(); }
    Task<PostAuditData> postAudit(remote::PostAuditParamsRemote) override { throw unused(); }
    Task<PostAuditData> updateCompletedAudit(remote::PostAuditParamsRemote) override { throw unused(); }
    Task<PostAuditData> updateOpenAudit(remote::PostAuditParamsRemote) override { throw unused(); }

private:
    static std::logic_error unused() { return std::logic_error("not used by these tests"); }
};

/// A success names one stored file: id "id-<name>", name "server-<name>", path "/wo/<name>",
/// description "about <name>", addresses "https://wo/<name>" and "https://wo/small/<name>".
class FakeWorkOrderRemote final : public WorkOrderRemoteDataSource, public UploadScript {
public:
    using UploadScript::UploadScript;
    Task<Result<std::vector<WorkOrderAttachmentData>>> uploadWorkOrderAttachment(
        CommonAttachmentData attachment) override;

    Task<CreateWorkOrderData> createWorkOrder(remote::CreateWorkOrderParamsRemote) override { throw unused(); }
    Task<std::string> getCurrencyAlphabeticCode(std::int32_t) override { throw unused(); }
    Task<std::vector<FeedbackData>> getFeedbacksByWorkOrderIds(std::vector<std::int32_t>) override { throw unused(); }
    Task<std::vector<WorkOrderData>> getFilteredWorkOrders(std::optional<std::pair<std::int32_t, std::int32_t>>,
                                                           remote::WorkOrdersRemoteParams,
                                                           std::optional<std::string>) override {
        throw unused();
    }
    Task<std::vector<notes::NoteData>> getLastNote(std::vector<std::int32_t>) override { throw unused(); }
    Task<std::vector<WorkOrderLocationData>> getLocationsForWorkOrders(std::vector<std::int32_t>) override {
        throw unused();
    }
    Task<std::vector<NoteRecipientData>> getNoteRecipients(std::int32_t, SdkNoteVisibility) override { throw unused(); }
    Task<std::vector<notes::NoteData>> getNotes(std::int32_t, std::optional<bool>) override { throw unused(); }
    Task<std::vector<PriorityData>> getPriorities(std::int32_t) override { throw unused(); }
    Task<ServiceRequestInfoData> getServiceRequestInfo(std::int32_t, std::string, std::string, std::string, std::string,
                                                       std::string, std::optional<std::int32_t>) override {
        throw unused();
    }
    Task<std::vector<TradeData>> getTrades() override { throw unused(); }
    Task<std::vector<ValidationStatusData>> getValidationStatuses(std::vector<std::int32_t>) override {
        throw unused();
    }
    Task<LinkedMap<std::int32_t, std::string>> getWeatherTypes() override { throw unused(); }
    Task<std::vector<WorkOrderActivityData>> getWorkOrderActivities(std::int32_t) override { throw unused(); }
    Task<std::vector<WorkOrderAttachmentInfoData>> getWorkOrderAttachmentsInfo(std::int32_t) override {
        throw unused();
    }
    Task<Result<std::vector<WorkOrderAttachmentInfoData>>> getWorkOrderAttachmentsInfoResult(std::int32_t) override {
        throw unused();
    }
    Task<WorkOrderData> getWorkOrderById(std::int32_t) override { throw unused(); }
    Task<std::vector<WorkOrderStatusData>> getWorkOrderStatusList(std::int32_t, std::optional<std::int32_t>) override {
        throw unused();
    }
    Task<std::vector<WorkOrderStatusData>> getWorkOrderStatusListByTrade(std::int32_t) override { throw unused(); }
    Task<std::vector<WorkOrderStatusData>> getWorkOrderStatuses() override { throw unused(); }
    Task<void> pinNote(std::int32_t, std::int32_t) override { throw unused(); }
    Task<std::int32_t> postNote(PostNoteParams) override { throw unused(); }
    Task<void> unPinNote(std::int32_t, std::int32_t) override { throw unused(); }
    Task<void> updateNote(UpdateNoteParams) override { throw unused(); }

private:
    static std::logic_error unused() { return std::logic_error("not used by these tests"); }
};

/// A file the user picked: "/device/<name>", "image/png", bytes {1, 2, 3}.
AuditAttachment deviceFile(const std::string& fileName);
std::vector<AuditAttachment> deviceFiles(const std::vector<std::string>& fileNames);

/// The repository over a real store (audit 1 with check items "1-i0" and "1-i1") and the two
/// fake endpoints, its waits in test time.
class SiteAuditRepositoryUploads : public SiteAuditLocal {
protected:
    SiteAuditRepositoryUploads();
    void SetUp() override { saveAudit(1, 0, true, 2); }

    template <class T>
    T go(Task<T> task) {
        return timer->run(std::move(task));
    }
    void go(Task<void> task) { timer->run(std::move(task)); }

    /// "fileName|remoteName|posted or unposted|url" per stored attachment row of the comment.
    std::vector<std::string> commentRows(std::int32_t commentId);
    /// "name|remoteName|posted or unposted|url" per stored attachment row of the template.
    std::vector<std::string> templateRows(std::int32_t workOrderTemplateId);

    std::shared_ptr<VirtualTimer> timer = std::make_shared<VirtualTimer>();
    std::shared_ptr<FakeSiteAuditRemote> remote = std::make_shared<FakeSiteAuditRemote>(timer.get());
    std::shared_ptr<FakeWorkOrderRemote> workOrderRemote = std::make_shared<FakeWorkOrderRemote>(timer.get());
    std::shared_ptr<SiteAuditRepositoryImpl> repository;
};

/// Builds the repository over the given store and endpoints; the other collaborators are
/// left empty (the operations under test do not use them).
std::shared_ptr<SiteAuditRepositoryImpl> makeSiteAuditRepository(
    std::shared_ptr<SiteAuditLocalDataSource> store, std::shared_ptr<SiteAuditRemoteDataSource> remote,
    std::shared_ptr<WorkOrderRemoteDataSource> workOrderRemote);

}  // namespace qorsdk::test
