// The upload passes in test time: windows of `chunkCapacity` files one after another, each
// after the slowest upload of the one before; one file after the other without a pause for
// comments and with a 500 ms pause for work-order files; the records handed back; a capacity
// below 1 refused before anything is sent; the verbose lines of the comment passes.
#include "LogCapture.h"
#include "SiteAuditCommentsSupport.h"
#include "qorsdk/api/exceptions/SiteAuditException.h"

namespace qorsdk::test {

namespace {

using SiteAuditUploadPasses = SiteAuditRepositoryUploads;

// Times are milliseconds on the virtual timer, in the order in which the uploads were started.
std::vector<std::int64_t> uploadStartTimes(const UploadScript& script) {
    std::vector<std::int64_t> times;
    for (const UploadCall& call : script.calls()) times.push_back(call.startedAt);
    return times;
}

// A failure keeps its place as "failed", so a single comparison checks both which file failed and
// that the results stay in input order.
std::vector<std::string> uploadedNamesOrFailed(const std::vector<Result<CommentAttachment>>& results) {
    std::vector<std::string> names;
    for (const auto& r : results) names.push_back(r.isSuccess() ? r.getOrThrow().fileName : "failed");
    return names;
}

// Rethrowing is how the type behind an exception pointer can be tested; a type derived from E
// counts as well. `failure` must not be null, since std::rethrow_exception requires a pointer to
// an exception.
template <class E>
bool failureIs(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
}

TEST_F(SiteAuditUploadPasses, CommentWindowsGoOneAfterAnotherEachAfterTheSlowestUploadOfTheOneBefore) {
    struct WindowCase {
        std::int32_t capacity;
        std::vector<std::int64_t> durations;  // of files f0, f1, ...
        std::vector<std::int64_t> starts;
        int mostInFlight;
    };
    // In the first case the windows last 300, then 80 (the longest of 50, 80 and 20), so the last
    // file starts at 300 + 80 = 380. One by one, each start is the sum of the durations before it:
    // 0, 100, 100 + 300 = 400.
    const std::vector<WindowCase> cases = {
        // 7 files by 3: windows of 3, 3 and 1; the second starts when its slowest file (300) ends.
        {3, {100, 300, 200, 50, 80, 20, 10}, {0, 0, 0, 300, 300, 300, 380}, 3},
        // More room than files: one window.
        {10, {100, 300, 200, 50}, {0, 0, 0, 0}, 4},
        // One by one, with no pause between files.
        {1, {100, 300, 200}, {0, 100, 400}, 1},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE("capacity " + std::to_string(c.capacity));
        // Timer, remote and repository are new in each round. The start times then count from 0,
        // and the recorded calls, the waits and the highest number in flight belong to this case
        // alone.
        timer = std::make_shared<VirtualTimer>();
        remote = std::make_shared<FakeSiteAuditRemote>(timer.get());
        // The shared pointer is built on an empty owner: it points at the fixture's `source` but
        // doesn't own it, so dropping the repository doesn't delete it. `source` has to outlive
        // the repository.
        repository = makeSiteAuditRepository(
            std::shared_ptr<SiteAuditLocalDataSource>(std::shared_ptr<void>(), &source), remote, workOrderRemote);
        // The new repository must run on the timer the remote uses, or its pauses would not show
        // up in `timer->waits()`.
        SiteAuditUploadTimerSeam::set(*repository, timer);
        std::vector<std::string> names;
        for (std::size_t i = 0; i < c.durations.size(); ++i) {
            names.push_back("f" + std::to_string(i));
            remote->script(names.back(), {succeeds(c.durations[i])});
        }
        const auto results = go(repository->uploadAttachmentsForComment(deviceFiles(names), c.capacity));
        EXPECT_EQ(uploadedNamesOrFailed(results), names) << "one result per file, in input order";
        EXPECT_EQ(remote->fileNames(), names);
        EXPECT_EQ(uploadStartTimes(*remote), c.starts);
        // The highest number of uploads at once is the smaller of capacity and file count: 4 for
        // four files at capacity 10.
        EXPECT_EQ(remote->mostInFlight(), c.mostInFlight);
        EXPECT_TRUE(timer->waits().empty()) << "comment passes never pause";
    }
}

TEST_F(SiteAuditUploadPasses, WorkOrderFilesOneByOnePause500MsAfterEveryFileAndWindowsDoNot) {
    for (const std::string name : {"a", "b", "c"}) workOrderRemote->script(name, {succeeds(100)});
    const auto oneByOne = go(repository->uploadAttachmentsForWorkOrderTemplate(deviceFiles({"a", "b", "c"}), 1));
    ASSERT_EQ(oneByOne.size(), 3U);
    // Each step is 100 ms of upload plus 500 ms of pause, which puts the starts at 0, 600 and
    // 1200.
    EXPECT_EQ(uploadStartTimes(*workOrderRemote), (std::vector<std::int64_t>{0, 600, 1200}));
    ASSERT_EQ(timer->waits().size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(timer->waits()[i].delayMs, 500);
        // The waits begin at 100, 700 and 1300, each at the moment its file has arrived.
        EXPECT_EQ(timer->waits()[i].at, 100 + 600 * static_cast<std::int64_t>(i)) << "after the file ended";
    }
    // The third wait starts at 1300 and ends at 1800, so a caller gets its result only after a
    // last pause that no further file needs.
    EXPECT_EQ(timer->now(), 1800) << "the last file is followed by its pause too";

    // The timer runs on from the first pass and stands at 1800, so the starts of the second pass
    // are taken relative to this value.
    const std::int64_t before = timer->now();
    // Only "e" is slow. The windows are d and e (0 to 300), f and g (300 to 400) and h from 400,
    // which gives the starts expected below.
    for (const std::string name : {"d", "e", "f", "g", "h"})
        workOrderRemote->script(name, {succeeds(name == "e" ? 300 : 100)});
    const auto windows =
        go(repository->uploadAttachmentsForWorkOrderTemplate(deviceFiles({"d", "e", "f", "g", "h"}), 2));
    ASSERT_EQ(windows.size(), 5U);
    // The remote still holds the three calls for a, b and c from the first pass; they are skipped.
    const std::vector<UploadCall> calls(workOrderRemote->calls().begin() + 3, workOrderRemote->calls().end());
    std::vector<std::int64_t> starts;
    for (const UploadCall& call : calls) starts.push_back(call.startedAt - before);
    EXPECT_EQ(starts, (std::vector<std::int64_t>{0, 0, 300, 300, 400}));
    EXPECT_EQ(timer->waits().size(), 3U) << "no pause in windows";
    // The count covers both passes. The first never had more than one upload in flight, so the 2
    // comes from the windows.
    EXPECT_EQ(workOrderRemote->mostInFlight(), 2);
}

TEST_F(SiteAuditUploadPasses, UploadedFilesComeBackWithTheServersNamesAndAddresses) {
    const auto comments = go(repository->uploadAttachmentsForComment(deviceFiles({"door.png"}), 2));
    ASSERT_EQ(comments.size(), 1U);
    ASSERT_TRUE(comments[0].isSuccess());
    // A comment file keeps the name it has on the device and takes the remote name, MIME type and
    // addresses from the answer. The ids are 0 because the pass returns records and stores
    // nothing.
    CommentAttachment expectedComment;
    expectedComment.id = 0;
    expectedComment.commentId = 0;
    expectedComment.serverId = 0;
    expectedComment.fileName = "door.png";
    expectedComment.filePath = "/device/door.png";
    expectedComment.remoteName = "remote/door.png";
    expectedComment.mimeType = "server/image/png";
    expectedComment.url = "https://files/door.png";
    expectedComment.urlResized = "https://files/small/door.png";
    EXPECT_EQ(comments[0].getOrThrow(), expectedComment);

    const auto workOrder = go(repository->uploadAttachmentsForWorkOrderTemplate(deviceFiles({"door.png"}), 1));
    ASSERT_EQ(workOrder.size(), 1U);
    // Unlike the comment record, this one takes the server's file name ("server-door.png") and
    // carries a description from the answer.
    WorkOrderAttachment expectedWorkOrder;
    expectedWorkOrder.id = 0;
    expectedWorkOrder.workOrderTemplateId = 0;
    expectedWorkOrder.serverId = 0;
    expectedWorkOrder.fileName = "server-door.png";
    expectedWorkOrder.filePath = "/device/door.png";
    expectedWorkOrder.remoteName = "/wo/door.png";
    expectedWorkOrder.mimeType = "image/png";
    expectedWorkOrder.description = "about door.png";
    expectedWorkOrder.url = "https://wo/door.png";
    expectedWorkOrder.urlResized = "https://wo/small/door.png";
    EXPECT_EQ(workOrder[0], expectedWorkOrder);

    // An empty list is a valid input for both passes: the result is empty and no error is raised.
    EXPECT_TRUE(go(repository->uploadAttachmentsForComment({}, 1)).empty());
    EXPECT_TRUE(go(repository->uploadAttachmentsForWorkOrderTemplate({}, 1)).empty());
    // The two requests are those for "door.png" above, one on each remote.
    EXPECT_EQ(remote->calls().size() + workOrderRemote->calls().size(), 2U) << "no files, no request";
}

TEST_F(SiteAuditUploadPasses, ACommentUploadAnsweredWithoutAFileIsThatFilesFailureAlone) {
    remote->script("b", {UploadStep{0, nullptr, true}});
    const auto results = go(repository->uploadAttachmentsForComment(deviceFiles({"a", "b", "c"}), 3));
    // For comments a failure stays inside its own result; "a" and "c" arrive although they share
    // the window with "b".
    EXPECT_EQ(uploadedNamesOrFailed(results), (std::vector<std::string>{"a", "failed", "c"}));
    // Index 1 is "b", since results follow the input order. The missing file is reported as its
    // own exception type and not as a connection or server failure.
    EXPECT_TRUE(failureIs<NoSuchElementException>(results[1].exceptionOrNull()));
    EXPECT_TRUE(timer->waits().empty()) << "not a reason to retry";
}

TEST_F(SiteAuditUploadPasses, AWorkOrderFileThatDidNotArriveFailsTheWholeUpload) {
    const std::vector<std::pair<std::string, UploadStep>> cases = {
        {"answered without a file", UploadStep{0, nullptr, true}},
        {"failed", fails(serverFailure())},
    };
    for (const auto& [name, step] : cases) {
        // Capacity 1 takes the one-by-one pass and capacity 3 puts all files into one window; both
        // have to treat a lost file alike.
        for (const std::int32_t capacity : {1, 3}) {
            SCOPED_TRACE(name + ", capacity " + std::to_string(capacity));
            // The remote keeps its calls over all four rounds, so each round counts from the
            // number it found.
            const std::size_t before = workOrderRemote->calls().size();
            workOrderRemote->script("b", {step});
            try {
                // Here the call itself throws, whereas the comment pass returns one result per
                // file.
                go(repository->uploadAttachmentsForWorkOrderTemplate(deviceFiles({"a", "b", "c"}), capacity));
                ADD_FAILURE() << "the upload reported success";
            } catch (const SiteAuditException::SiteAuditNotAllAttachmentsUploaded&) {
            }
            // The exception comes only after the whole pass: even one by one, "c" is still sent
            // after "b" has failed. Three calls for three files also mean that "b" is not tried a
            // second time.
            EXPECT_EQ(workOrderRemote->calls().size() - before, 3U) << "the other files were sent";
        }
    }
}

TEST_F(SiteAuditUploadPasses, ACapacityBelowOneIsRefusedBeforeAnythingIsSent) {
    struct RefusalCase {
        std::string operation;
        std::function<void(std::int32_t capacity)> call;
    };
    const std::vector<RefusalCase> cases = {
        {"uploadAttachmentsForComment",
         [this](std::int32_t capacity) { go(repository->uploadAttachmentsForComment(deviceFiles({"a"}), capacity)); }},
        {"uploadAttachmentsForWorkOrderTemplate",
         [this](std::int32_t capacity) {
             go(repository->uploadAttachmentsForWorkOrderTemplate(deviceFiles({"a"}), capacity));
         }},
        {"addComment",
         [this](std::int32_t capacity) {
             // `addComment` would store a comment besides uploading, so the refusal has to come
             // before both; the last expectation of this test checks the store for it.
             go(repository->addComment("1-i0", "text", false, "2024-05-02", "ann", deviceFiles({"a"}), capacity));
         }},
    };
    for (const RefusalCase& c : cases) {
        // 0 is the largest value refused and -2 stands for the negative ones.
        for (const std::int32_t capacity : {0, -2}) {
            SCOPED_TRACE(c.operation + " " + std::to_string(capacity));
            try {
                c.call(capacity);
                ADD_FAILURE() << "accepted";
            } catch (const IllegalArgumentException& e) {
                // The refused value is part of the text, for example "size -2 must be greater than
                // zero."
                EXPECT_STREQ(e.what(), ("size " + std::to_string(capacity) + " must be greater than zero.").c_str());
            }
        }
    }
    EXPECT_TRUE(remote->calls().empty());
    EXPECT_TRUE(workOrderRemote->calls().empty());
    EXPECT_TRUE(run(source.subscribeOnCheckItemComments("1-i0").first()).empty()) << "no comment was stored";
}

TEST_F(SiteAuditUploadPasses, CommentPassesLogAStartAndAFinishLinePerFileExceptAFailedFileInAWindow) {
    const LogCapture log;
    // The scripts are set once and serve both passes below, so "b" fails in the one-by-one pass as
    // well as in the window.
    remote->script("b", {fails(serverFailure(), 10)});
    remote->script("a", {succeeds(10)});
    // Lines under other tags are skipped, and the level of each matching line is checked on the
    // way.
    const auto messages = [&log] {
        std::vector<std::string> lines;
        for (const LogLine& line : log.lines()) {
            if (line.tag != "UploadAttachmentsTag") continue;
            EXPECT_EQ(line.level, LogLevel::Verbose);
            lines.push_back(line.message);
        }
        return lines;
    };
    // One by one, the finish line is written for "b" too although its upload failed, so that line
    // doesn't prove a success.
    go(repository->uploadAttachmentsForComment(deviceFiles({"a", "b"}), 1));
    EXPECT_EQ(messages(),
              (std::vector<std::string>{"start uploading -> fileName = a", "finish uploading -> fileName = a",
                                        "start uploading -> fileName = b", "finish uploading -> fileName = b"}));
    // The capture keeps the lines of both passes. The four counted here are cut off below, which
    // leaves the lines of the window.
    const std::size_t oneByOne = messages().size();
    go(repository->uploadAttachmentsForComment(deviceFiles({"a", "b"}), 2));
    const std::vector<std::string> all = messages();
    // In a window both start lines come before any finish line, and the failed "b" gets none.
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(oneByOne), all.end()),
              (std::vector<std::string>{"start uploading -> fileName = a", "start uploading -> fileName = b",
                                        "finish uploading -> fileName = a"}));
}

}  // namespace

}  // namespace qorsdk::test
