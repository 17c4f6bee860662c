/*
 * Runs repository code against scripted uploads in simulated time. The fake endpoints choose a
 * step per file name, log the call and sleep on the same virtual clock that serves the
 * repository's own pauses. That clock moves only inside its run loop, which first drains the main
 * loop and then jumps to the earliest due sleeper. Because both sides share one clock, start
 * times, end times and overlaps of uploads are exact and repeatable. The fixture connects the
 * fakes, the clock and the real store, and turns stored rows into short strings for comparison.
 */
#include "SiteAuditCommentsSupport.h"

#include <algorithm>

#include "db/siteaudit/CommentAttachmentQueries.h"
#include "di/components/features/SiteAuditDataModule.h"
#include "qorsdk/core/MainLoop.h"
#include "qorsdk/core/Notifier.h"
#include "qorsdk/core/Spawn.h"

namespace qorsdk::test {

// ---- virtual clock

Task<void> VirtualTimer::wait(std::int64_t delayMs) {
    // Not a coroutine: the start time is logged and the due time fixed when this is called, even
    // if the returned task is awaited later.
    waits_.push_back({now_, delayMs});
    return sleepUntil(this, now_ + delayMs);
}

Task<void> VirtualTimer::sleep(std::int64_t delayMs) { return sleepUntil(this, now_ + delayMs); }

// Static with an explicit timer pointer, so the timer must outlive the task. The notifier and the
// flag are shared because the run loop moves the sleeper out of the list before the coroutine
// resumes.
Task<void> VirtualTimer::sleepUntil(VirtualTimer* self, std::int64_t due) {
    auto wake = std::make_shared<Notifier>();
    auto fired = std::make_shared<bool>(false);
    // A unique, rising number: it breaks ties between equal due times and identifies this sleeper
    // for removal.
    const std::uint64_t order = self->nextOrder_++;
    self->sleepers_.push_back({due, order, wake, fired});
    bool cancelled = false;
    try {
        while (!*fired) co_await wake->wait();
    } catch (...) {
        // Whatever the wait throws is taken as cancellation and raised again below as such.
        cancelled = true;
    }
    if (cancelled) {
        auto& sleepers = self->sleepers_;
        // Without this the clock would still jump to a due time nobody waits for. If the run loop
        // has already taken the sleeper out, nothing matches and the erase does nothing.
        sleepers.erase(
            std::remove_if(sleepers.begin(), sleepers.end(), [order](const Sleeper& s) { return s.order == order; }),
            sleepers.end());
        throw CancellationException();
    }
}

bool VirtualTimer::runUntil(const std::function<bool()>& done) {
    // Far more steps than any test needs: a loop that never settles fails instead of hanging.
    for (int step = 0; step < 1'000'000; ++step) {
        // Ready work runs before the condition is tested and before time moves, so everything
        // possible at the current moment happens at that moment.
        drain();
        if (done()) return true;
        if (sleepers_.empty()) {
            ADD_FAILURE() << "nothing is ready and nothing waits, at " << now_ << " ms";
            return false;
        }
        const auto next = std::min_element(sleepers_.begin(), sleepers_.end(), [](const Sleeper& a, const Sleeper& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        // Time never runs backwards: a sleeper with a negative delay is due in the past and wakes
        // at the current time.
        now_ = std::max(now_, next->due);
        // Everything due now wakes, in the order it began to wait.
        std::vector<Sleeper> due;
        // Splitting before waking leaves the list holding only future sleepers. With time at 500,
        // dues of 500, 500 and 800 give two to wake and one that stays.
        std::vector<Sleeper> later;
        for (Sleeper& s : sleepers_) (s.due <= now_ ? due : later).push_back(std::move(s));
        sleepers_ = std::move(later);
        std::sort(due.begin(), due.end(), [](const Sleeper& a, const Sleeper& b) { return a.order < b.order; });
        // The flag is set before the notification, since a woken sleeper checks it and would
        // otherwise go back to waiting.
        for (Sleeper& s : due) {
            *s.fired = true;
            s.wake->notifyAll();
        }
    }
    ADD_FAILURE() << "the virtual clock did not settle";
    return false;
}

void VirtualTimer::run(Task<void> task) {
    // Three states: no value while the task runs, a null pointer after success, and an exception
    // pointer after failure.
    std::optional<std::exception_ptr> outcome;
    launch(MainLoop::instance().executor(), std::move(task), [&outcome](std::exception_ptr e) { outcome = e; });
    if (!runUntil([&outcome] { return outcome.has_value(); })) throw std::runtime_error("the task did not end");
    if (*outcome) std::rethrow_exception(*outcome);
}

// ---- fake endpoints

std::exception_ptr timeoutFailure() {
    return std::make_exception_ptr(CoreException::Network::Timeout(CoreTimeoutCause::HttpRequestTimeout::shared()));
}
std::exception_ptr connectionFailure() {
    return std::make_exception_ptr(CoreException::Network::NetworkConnection("offline"));
}
std::exception_ptr serverFailure() {
    return std::make_exception_ptr(CoreException::Network::ServerError(503, std::nullopt, std::string("busy")));
}

// Lists files in the order their uploads started, with a repeated upload appearing again.
std::vector<std::string> UploadScript::fileNames() const {
    std::vector<std::string> names;
    for (const UploadCall& call : calls_) names.push_back(call.fileName);
    return names;
}

// The step is picked when the upload starts, so overlapping uploads of one file each take their
// own step.
Task<UploadStep> UploadScript::perform(UploadScript* self, std::string fileName) {
    UploadStep step;
    const auto found = self->steps_.find(fileName);
    if (found != self->steps_.end() && !found->second.empty()) {
        std::size_t& used = self->used_[fileName];
        // The index is capped at the last step: with two steps, the first call uses 0, the second
        // 1, and the third 1 again.
        step = found->second[std::min(used, found->second.size() - 1)];
        ++used;
    }
    // An index is kept instead of a reference, because other uploads may grow the list during the
    // sleep and move its elements.
    const std::size_t index = self->calls_.size();
    self->calls_.push_back({fileName, self->timer_->now(), -1});
    // The count is raised before the comparison, so this upload is included and a lone one gives
    // 1.
    self->mostInFlight_ = std::max(self->mostInFlight_, ++self->inFlight_);
    if (step.durationMs > 0) co_await self->timer_->sleep(step.durationMs);
    --self->inFlight_;
    self->calls_[index].endedAt = self->timer_->now();
    co_return step;
}

Task<Result<std::vector<CommentAttachmentData>>> FakeSiteAuditRemote::uploadAuditAttachment(CommonAttachmentData data) {
    const UploadStep step = co_await perform(this, data.fileName);
    // A scripted failure comes back as a failed result after the step's time has passed; it is not
    // thrown.
    if (step.failure) co_return Result<std::vector<CommentAttachmentData>>::failure(step.failure);
    std::vector<CommentAttachmentData> answer;
    if (!step.emptyAnswer) {
        CommentAttachmentData stored;
        stored.id = 31;
        stored.serverId = 31;
        stored.fileName = data.fileName;
        stored.remoteName = "remote/" + data.fileName;
        stored.mimeType = "server/" + data.mimeType;
        stored.url = "https://files/" + data.fileName;
        stored.urlResized = "https://files/small/" + data.fileName;
        answer.push_back(stored);
        // A second entry shows whether the caller uses only the first one: its "ignored" name
        // would otherwise turn up in the results.
        answer.push_back(CommentAttachmentData{.remoteName = "ignored"});
    }
    co_return Result<std::vector<CommentAttachmentData>>::success(std::move(answer));
}

Task<Result<std::vector<WorkOrderAttachmentData>>> FakeWorkOrderRemote::uploadWorkOrderAttachment(
    CommonAttachmentData attachment) {
    const UploadStep step = co_await perform(this, attachment.fileName);
    if (step.failure) co_return Result<std::vector<WorkOrderAttachmentData>>::failure(step.failure);
    std::vector<WorkOrderAttachmentData> answer;
    if (!step.emptyAnswer) {
        const std::string& name = attachment.fileName;
        answer.push_back({"id-" + name, "server-" + name, "/wo/" + name, "about " + name, "https://wo/" + name,
                          "https://wo/small/" + name});
        // Plays the same part as the extra entry in the comment upload's answer.
        answer.push_back({"ignored", "ignored", "ignored", "ignored", "ignored", "ignored"});
    }
    co_return Result<std::vector<WorkOrderAttachmentData>>::success(std::move(answer));
}

// ---- records and fixture

AuditAttachment deviceFile(const std::string& fileName) {
    AuditAttachment file;
    file.fileName = fileName;
    file.filePath = "/device/" + fileName;
    file.mimeType = "image/png";
    file.fileData = {1, 2, 3};
    return file;
}

std::vector<AuditAttachment> deviceFiles(const std::vector<std::string>& fileNames) {
    std::vector<AuditAttachment> files;
    for (const std::string& name : fileNames) files.push_back(deviceFile(name));
    return files;
}

std::shared_ptr<SiteAuditRepositoryImpl> makeSiteAuditRepository(
    std::shared_ptr<SiteAuditLocalDataSource> store, std::shared_ptr<SiteAuditRemoteDataSource> remote,
    std::shared_ptr<WorkOrderRemoteDataSource> workOrderRemote) {
    // The qualified name picks the seven-argument builder of the outer namespace instead of this
    // function.
    return qorsdk::makeSiteAuditRepository(nullptr, nullptr, std::move(store), std::move(remote),
                                           std::move(workOrderRemote), nullptr, nullptr);
}

SiteAuditRepositoryUploads::SiteAuditRepositoryUploads() {
    // The store is a member of the fixture: a non-owning pointer to it.
    repository = makeSiteAuditRepository(std::shared_ptr<SiteAuditLocalDataSource>(std::shared_ptr<void>(), &source),
                                         remote, workOrderRemote);
    // The fakes already hold this same timer, so transfer times and repository pauses add up on
    // one time line.
    SiteAuditUploadTimerSeam::set(*repository, timer);
}

std::vector<std::string> SiteAuditRepositoryUploads::commentRows(std::int32_t commentId) {
    std::vector<std::string> lines;
    for (const CommentAttachmentLocal& r :
         db->queries<CommentAttachmentQueries>().getAttachmentsByCommentId(commentId).executeAsList())
        lines.push_back(r.fileName + "|" + r.remoteName + "|" + (r.isPosted ? "posted" : "unposted") + "|" +
                        r.url.value_or("-"));
    return lines;
}

// Same layout as the comment rows, but the first field is the attachment's name column; a missing
// address prints as "-".
std::vector<std::string> SiteAuditRepositoryUploads::templateRows(std::int32_t workOrderTemplateId) {
    std::vector<std::string> lines;
    for (const WorkOrderAttachmentLocal& r :
         db->queries<WorkOrderAttachmentQueries>().getByWorkOrderTemplateId(workOrderTemplateId).executeAsList())
        lines.push_back(r.name + "|" + r.remoteName + "|" + (r.isPosted ? "posted" : "unposted") + "|" +
                        r.url.value_or("-"));
    return lines;
}

}  // namespace qorsdk::test
