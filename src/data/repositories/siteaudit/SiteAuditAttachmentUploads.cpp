// The attachment uploads of the site-audit repository: windows, the posted records, and the
// automatic retries of comment files.
#include "data/repositories/siteaudit/SiteAuditAttachmentUploads.h"

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>

#include "domain/exceptions/CoreException.h"
#include "domain/usecase/TaskGroup.h"
#include "qorsdk/api/exceptions/SiteAuditException.h"
#include "qorsdk/core/Logger.h"
#include "qorsdk/core/MainLoopDispatcher.h"
#include "qorsdk/core/Throwable.h"
#include "qorsdk/tools/Extensions.h"

namespace qorsdk {

namespace site_audit_attachment_uploads {

using CommentUploadOutcome = SiteAuditAttachmentUploads::CommentUploadOutcome;
using WorkOrderUploadOutcome = SiteAuditAttachmentUploads::WorkOrderUploadOutcome;

constexpr std::string_view kLogTag = "UploadAttachmentsTag";
constexpr std::string_view kStartText = "start uploading -> fileName = ";
constexpr std::string_view kFinishText = "finish uploading -> fileName = ";

void logUploadStep(std::string_view text, const std::string& fileName) {
    // Checked first so that the line isn't put together when logging is off.
    if (!Log::isEnabled()) return;
    std::string line(text);
    line += fileName;
    Log::v(kLogTag, line);
}

// Holds no state, so one instance can serve all upload objects at once.
class MainLoopUploadTimer final : public SiteAuditUploadTimer {
public:
    Task<void> wait(std::int64_t delayMs) override { return delay(delayMs); }
};

void requirePositiveCapacity(std::int32_t capacity) {
    if (capacity < 1)
        throw IllegalArgumentException("size " + std::to_string(capacity) + " must be greater than zero.");
}

// Consecutive windows of `capacity` files, the last one holding the rest.
std::vector<std::vector<AuditAttachment>> windowsOf(std::vector<AuditAttachment> files, std::int32_t capacity) {
    // A capacity of 0 would never move `start` forward in the loop below, and a negative one would
    // turn into a huge size when cast.
    requirePositiveCapacity(capacity);
    std::vector<std::vector<AuditAttachment>> windows;
    const std::size_t size = static_cast<std::size_t>(capacity);
    // With 7 files and a capacity of 3 the windows are [0, 3), [3, 6) and [6, 7): `end` is capped
    // at the file count. No files give no windows.
    for (std::size_t start = 0; start < files.size(); start += size) {
        const std::size_t end = std::min(files.size(), start + size);
        // Moves the files out of the list, which is this function's own copy, instead of copying
        // them into the window.
        windows.emplace_back(std::make_move_iterator(files.begin() + static_cast<std::ptrdiff_t>(start)),
                             std::make_move_iterator(files.begin() + static_cast<std::ptrdiff_t>(end)));
    }
    return windows;
}

// The file's upload record with the name, type and addresses of the first stored file of the
// answer, marked posted. An answer without any file is that file's failure: nothing on the
// server names it.
Result<CommonAttachmentData> postedCommentRecord(const AuditAttachment& file, CommonAttachmentData record,
                                                 const std::vector<CommentAttachmentData>& answer) {
    if (answer.empty())
        return Result<CommonAttachmentData>::failure(
            std::make_exception_ptr(NoSuchElementException(std::string("List is empty."))));
    const CommentAttachmentData& stored = answer.front();
    // The path comes from the picked file, while the name, type and addresses below come from the
    // server's answer; the other fields stay as the mapper filled them.
    record.filePath = file.filePath;
    record.remoteName = stored.remoteName;
    record.mimeType = stored.mimeType;
    record.url = stored.url;
    record.urlResized = stored.urlResized;
    record.isPosted = true;
    return Result<CommonAttachmentData>::success(std::move(record));
}

// Only a lost connection or a time-out makes the failed files worth sending again.
bool opensRetryPhase(const CommentUploadOutcome& outcome) {
    // A success holds no exception, and rethrowing a null pointer is undefined, so this test has
    // to come first.
    if (outcome.second.isSuccess()) return false;
    // Rethrowing is how the type behind an exception pointer is found out; nothing leaves this
    // function, since the last handler takes the other types.
    try {
        std::rethrow_exception(outcome.second.exceptionOrNull());
    } catch (const CoreException::Network::NetworkConnection&) {
        return true;
    } catch (const CoreException::Network::Timeout&) {
        return true;
    } catch (...) {
        return false;
    }
}

// The window transforms: they capture the uploads object by pointer; the file travels as the
// element, by value.
struct CommentWindowUpload {
    const SiteAuditAttachmentUploads* uploads;
    Task<CommentUploadOutcome> operator()(AuditAttachment file) const {
        // In a window a failed upload writes no finish line, unlike in the one-by-one path, which
        // passes true.
        return uploads->uploadCommentFile(std::move(file), false);
    }
};

struct WorkOrderWindowUpload {
    const SiteAuditAttachmentUploads* uploads;
    Task<WorkOrderUploadOutcome> operator()(AuditAttachment file) const {
        return uploads->uploadWorkOrderFile(std::move(file));
    }
};

}  // namespace site_audit_attachment_uploads

std::shared_ptr<SiteAuditUploadTimer> mainLoopUploadTimer() {
    // Built on the first call and then shared by the upload objects that were given no timer of
    // their own.
    static const std::shared_ptr<SiteAuditUploadTimer> timer =
        std::make_shared<site_audit_attachment_uploads::MainLoopUploadTimer>();
    return timer;
}

// Shared by the ticker and the retry loop of one call. The ticker raises `idleTicks` and the loop
// sets it back to 0; only the loop changes the two lists while both run, and the ticker reads
// `failed` to know when to end.
struct SiteAuditAttachmentUploads::RetryPhase {
    /// Ticks since the phase began or since the last successful retried upload.
    int idleTicks = 0;
    /// The outcomes that still fail, in the order they were last produced.
    std::vector<CommentUploadOutcome> failed;
    /// The successes in the order they were obtained; the call's result.
    std::vector<CommentUploadOutcome> uploaded;
};

SiteAuditAttachmentUploads::SiteAuditAttachmentUploads(SiteAuditRemoteDataSource* remoteDataSource,
                                                       WorkOrderRemoteDataSource* workOrderRemoteDataSource,
                                                       const AuditAttachmentMapper* auditAttachmentMapper,
                                                       std::shared_ptr<SiteAuditUploadTimer> timer)
    : remoteDataSource_(remoteDataSource),
      workOrderRemoteDataSource_(workOrderRemoteDataSource),
      auditAttachmentMapper_(auditAttachmentMapper),
      timer_(timer ? std::move(timer) : mainLoopUploadTimer()) {}

// ---- comment files

Task<SiteAuditAttachmentUploads::CommentUploadOutcome> SiteAuditAttachmentUploads::uploadCommentFile(
    AuditAttachment file, bool logFinishAfterFailure) const {
    using namespace site_audit_attachment_uploads;
    logUploadStep(kStartText, file.fileName);
    // The same record is sent and later completed with the server's values, so whatever the mapper
    // set and the answer doesn't replace is kept in the result.
    CommonAttachmentData record = auditAttachmentMapper_->mapToData(file);
    const Result<std::vector<CommentAttachmentData>> answer = co_await remoteDataSource_->uploadAuditAttachment(record);
    if (answer.isFailure()) {
        if (logFinishAfterFailure) logUploadStep(kFinishText, file.fileName);
        // Passes the original exception on unchanged, because opensRetryPhase later decides by its
        // type.
        Result<CommonAttachmentData> failed = Result<CommonAttachmentData>::failure(answer.exceptionOrNull());
        co_return CommentUploadOutcome(std::move(file), std::move(failed));
    }
    // Written before the answer is looked at, so an upload answered without a file gets its finish
    // line too, although its outcome is a failure.
    logUploadStep(kFinishText, file.fileName);
    // Has to run before `file` is moved into the outcome, as the posted record still reads the
    // file's path.
    Result<CommonAttachmentData> posted = postedCommentRecord(file, std::move(record), answer.getOrThrow());
    co_return CommentUploadOutcome(std::move(file), std::move(posted));
}

Task<std::vector<SiteAuditAttachmentUploads::CommentUploadOutcome>>
SiteAuditAttachmentUploads::parallelUploadAttachmentsForComment(std::int32_t chunkCapacity,
                                                                std::vector<AuditAttachment> attachments) const {
    // Comes before the branches so that a bad capacity fails even when there are no files to send.
    site_audit_attachment_uploads::requirePositiveCapacity(chunkCapacity);
    std::vector<CommentUploadOutcome> outcomes;
    outcomes.reserve(attachments.size());
    if (chunkCapacity == 1) {
        for (AuditAttachment& file : attachments) {
            // A failed upload comes back as a value, so the loop goes on with the next file.
            CommentUploadOutcome outcome = co_await uploadCommentFile(std::move(file), true);
            outcomes.push_back(std::move(outcome));
        }
        co_return outcomes;
    }
    std::vector<std::vector<AuditAttachment>> windows =
        site_audit_attachment_uploads::windowsOf(std::move(attachments), chunkCapacity);
    for (std::vector<AuditAttachment>& window : windows) {
        const site_audit_attachment_uploads::CommentWindowUpload upload{this};
        // The next window starts only after this one has been awaited in full, so at most
        // `chunkCapacity` files are under way at a time. With 5 files and a capacity of 2 the
        // windows hold 2, 2 and 1.
        std::vector<CommentUploadOutcome> windowOutcomes = co_await asyncMap(std::move(window), upload);
        for (CommentUploadOutcome& outcome : windowOutcomes) outcomes.push_back(std::move(outcome));
    }
    co_return outcomes;
}

Task<void> SiteAuditAttachmentUploads::tickRetryPhase(RetryPhase* phase) const {
    // A cancelled task ends in its wait.
    while (!phase->failed.empty() && phase->idleTicks < kRetryIdleTickLimit) {
        // Time is counted in waits and not read from a clock: 60 waits of 1000 ms without a reset
        // make up the 60 seconds. The count also runs on while files are being uploaded.
        co_await timer_->wait(kRetryTickMs);
        ++phase->idleTicks;
    }
}

Task<void> SiteAuditAttachmentUploads::retryFailedUploads(RetryPhase* phase, std::int32_t chunkCapacity) const {
    // A cycle under way when the window closes is completed and recorded; no further one starts.
    while (!phase->failed.empty() && phase->idleTicks < kRetryIdleTickLimit) {
        // The pause comes before the first cycle too, so no file is sent again right after the
        // first pass.
        co_await timer_->wait(kRetryPauseMs);
        std::vector<AuditAttachment> files;
        files.reserve(phase->failed.size());
        // The files are copied and `failed` stays filled during the uploads; were it emptied here,
        // the ticker would take the phase for finished and end.
        for (const CommentUploadOutcome& outcome : phase->failed) files.push_back(outcome.first);
        std::vector<CommentUploadOutcome> cycle =
            co_await parallelUploadAttachmentsForComment(chunkCapacity, std::move(files));
        // Emptied and refilled between two suspension points: the ticker never sees a half list.
        phase->failed.clear();
        for (CommentUploadOutcome& outcome : cycle) {
            if (outcome.second.isSuccess()) {
                // One arrival in a cycle is enough to start the idle count again, however many of
                // the other files failed.
                phase->idleTicks = 0;
                phase->uploaded.push_back(std::move(outcome));
            } else {
                // Holds the newest failure, which replaces the one from the cycle before.
                phase->failed.push_back(std::move(outcome));
            }
        }
    }
}

Task<std::vector<SiteAuditAttachmentUploads::CommentUploadOutcome>>
SiteAuditAttachmentUploads::uploadAttachmentsWithAutoRepeat(std::vector<AuditAttachment> attachments,
                                                            std::int32_t chunkCapacity) const {
    std::vector<CommentUploadOutcome> firstPass =
        co_await parallelUploadAttachmentsForComment(chunkCapacity, std::move(attachments));
    // One lost connection or time-out is enough to open the retries for all failed files. Without
    // one, for example when the server refused two files, the first pass is returned as it is,
    // still in input order.
    if (std::none_of(firstPass.begin(), firstPass.end(), site_audit_attachment_uploads::opensRetryPhase))
        co_return firstPass;

    RetryPhase phase;
    // Splits the first pass: the successes are already part of the result and aren't sent again.
    // `failed` can't be empty afterwards, since at least one failure led here.
    for (CommentUploadOutcome& outcome : firstPass) {
        if (outcome.second.isSuccess())
            phase.uploaded.push_back(std::move(outcome));
        else
            phase.failed.push_back(std::move(outcome));
    }
    // The ticker and the retry loop run side by side; the call goes on once both have ended.
    // A failure of either cancels the other.
    RetryPhase* const state = &phase;
    // Both jobs work through plain pointers. `phase` lives in this coroutine's frame, which stays
    // alive until awaitAll has returned.
    const SiteAuditAttachmentUploads* const self = this;
    std::vector<GroupJob> jobs;
    jobs.emplace_back([self, state] { return self->tickRetryPhase(state); });
    jobs.emplace_back([self, state, chunkCapacity] { return self->retryFailedUploads(state, chunkCapacity); });
    // After the last file has arrived the ticker still finishes its current wait, so the call can
    // take up to about 1000 ms longer.
    co_await awaitAll(std::move(jobs));
    for (CommentUploadOutcome& outcome : phase.failed) phase.uploaded.push_back(std::move(outcome));
    // The explicit move is needed because a member of a local variable isn't moved by itself on
    // return; without it the list would be copied.
    co_return std::move(phase.uploaded);
}

// ---- work-order-template files

Task<SiteAuditAttachmentUploads::WorkOrderUploadOutcome> SiteAuditAttachmentUploads::uploadWorkOrderFile(
    AuditAttachment file) const {
    CommonAttachmentData record = auditAttachmentMapper_->mapToData(file);
    Result<std::vector<WorkOrderAttachmentData>> answer =
        co_await workOrderRemoteDataSource_->uploadWorkOrderAttachment(std::move(record));
    // Keeps the file beside its answer, since the mapping below takes the path and the type from
    // the file.
    co_return WorkOrderUploadOutcome(std::move(file), std::move(answer));
}

std::vector<CommonAttachmentData> SiteAuditAttachmentUploads::mapWorkOrderUploadedAttachments(
    const std::vector<Result<WorkOrderUploadOutcome>>& outcomes) const {
    std::vector<CommonAttachmentData> records;
    for (const Result<WorkOrderUploadOutcome>& element : outcomes) {
        // Two levels can fail: the element when its job failed in parallelMap, and the upload
        // result inside it. Both are skipped without an error, so callers notice a loss only by
        // comparing counts.
        if (element.isFailure()) continue;
        const WorkOrderUploadOutcome& outcome = element.getOrThrow();
        if (outcome.second.isFailure()) continue;
        const std::vector<WorkOrderAttachmentData>& answer = outcome.second.getOrThrow();
        // An answer without a file names nothing on the server: the file did not arrive.
        if (answer.empty()) continue;
        const WorkOrderAttachmentData& stored = answer.front();
        CommonAttachmentData record = auditAttachmentMapper_->mapToData(outcome.first);
        record.id = 0;
        record.woAttachmentId = stored.id;
        record.fileName = stored.name;
        record.filePath = outcome.first.filePath;
        record.description = stored.description;
        record.remoteName = stored.path;
        // The type is the file's own here, whereas a comment record takes it from the server's
        // answer.
        record.mimeType = outcome.first.mimeType;
        record.isPosted = true;
        record.url = stored.url;
        record.urlResized = stored.urlResized;
        records.push_back(std::move(record));
    }
    return records;
}

Task<std::vector<CommonAttachmentData>> SiteAuditAttachmentUploads::parallelUploadWoAttachmentsToApi(
    std::vector<AuditAttachment> attachments, std::int32_t chunkCapacity) const {
    site_audit_attachment_uploads::requirePositiveCapacity(chunkCapacity);
    if (chunkCapacity == 1) {
        std::vector<Result<WorkOrderUploadOutcome>> outcomes;
        outcomes.reserve(attachments.size());
        for (AuditAttachment& file : attachments) {
            WorkOrderUploadOutcome outcome = co_await uploadWorkOrderFile(std::move(file));
            // Wrapped as a success so that both paths can use the same mapping; a failed upload
            // still sits inside the outcome.
            outcomes.push_back(Result<WorkOrderUploadOutcome>::success(std::move(outcome)));
            co_await timer_->wait(kWorkOrderFilePauseMs);
        }
        co_return mapWorkOrderUploadedAttachments(outcomes);
    }
    std::vector<CommonAttachmentData> records;
    std::vector<std::vector<AuditAttachment>> windows =
        site_audit_attachment_uploads::windowsOf(std::move(attachments), chunkCapacity);
    for (std::vector<AuditAttachment>& window : windows) {
        const site_audit_attachment_uploads::WorkOrderWindowUpload upload{this};
        const std::vector<Result<WorkOrderUploadOutcome>> outcomes = co_await parallelMap(std::move(window), upload);
        // Mapped window by window, which keeps the records in input order across the windows.
        for (CommonAttachmentData& record : mapWorkOrderUploadedAttachments(outcomes))
            records.push_back(std::move(record));
    }
    co_return records;
}

Task<std::vector<CommonAttachmentData>> SiteAuditAttachmentUploads::uploadAttachmentsBySource(
    AuditAttachmentSource source, std::vector<AuditAttachment> attachments, std::int32_t chunkCapacity) const {
    // The work-order upload is the only source.
    static_cast<void>(source);
    // Taken before the list is moved away in the next statement.
    const std::size_t count = attachments.size();
    std::vector<CommonAttachmentData> records =
        co_await parallelUploadWoAttachmentsToApi(std::move(attachments), chunkCapacity);
    // Each file yields at most one record, so equal counts mean that all have arrived: 3 files
    // with 2 records fail the call, and no files return an empty list.
    if (records.size() != count)
        std::rethrow_exception(SiteAuditException::SiteAuditNotAllAttachmentsUploaded::shared());
    co_return records;
}

}  // namespace qorsdk
