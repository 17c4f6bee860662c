// The automatic retries of comment files, in test time: only a lost connection or a time-out
// opens them; then every failed file is sent again 2000 ms after the phase began and after each
// cycle, until all have arrived or 60 seconds pass without a successful retry; the results come
// as the first pass's successes, each cycle's successes, then what still fails.
#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>

#include "SiteAuditCommentsSupport.h"
#include "qorsdk/core/MainLoop.h"
#include "qorsdk/core/Spawn.h"

namespace qorsdk::test {

namespace {

using SiteAuditAutoRepeat = SiteAuditRepositoryUploads;

// "name" for a success, "name!" for a failure, in result order.
std::vector<std::string> retriedOutcomeNames(const std::vector<Result<CommentAttachment>>& results,
                                             const std::vector<std::string>& failedNamesInOrder) {
    std::vector<std::string> names;
    std::size_t failed = 0;
    for (const auto& r : results)
        names.push_back(r.isSuccess() ? r.getOrThrow().fileName : failedNamesInOrder.at(failed++) + "!");
    return names;
}

std::vector<std::int64_t> uploadStartsOf(const UploadScript& script, const std::string& fileName) {
    std::vector<std::int64_t> starts;
    for (const UploadCall& call : script.calls())
        if (call.fileName == fileName) starts.push_back(call.startedAt);
    return starts;
}

TEST_F(SiteAuditAutoRepeat, OnlyALostConnectionOrATimeOutOpensTheRetries) {
    struct OpeningCase {
        std::string name;
        std::exception_ptr failureOfB;
        bool retries;
    };
    const std::vector<OpeningCase> cases = {
        {"server error", serverFailure(), false},
        {"time-out", timeoutFailure(), true},
        {"lost connection", connectionFailure(), true},
    };
    for (const OpeningCase& c : cases) {
        for (const std::int32_t capacity : {1, 2}) {
            SCOPED_TRACE(c.name + ", capacity " + std::to_string(capacity));
            timer = std::make_shared<VirtualTimer>();
            remote = std::make_shared<FakeSiteAuditRemote>(timer.get());
            repository = makeSiteAuditRepository(
                std::shared_ptr<SiteAuditLocalDataSource>(std::shared_ptr<void>(), &source), remote, workOrderRemote);
            SiteAuditUploadTimerSeam::set(*repository, timer);
            // "a" fails with a server error and "b" as the case says; both arrive when sent again.
            remote->script("a", {fails(serverFailure()), succeeds()});
            remote->script("b", {fails(c.failureOfB), succeeds()});
            const auto results = go(repository->uploadAttachmentsForComment(deviceFiles({"a", "b", "c"}), capacity));
            ASSERT_EQ(results.size(), 3U);
            if (!c.retries) {
                EXPECT_EQ(retriedOutcomeNames(results, {"a", "b"}), (std::vector<std::string>{"a!", "b!", "c"}));
                EXPECT_TRUE(timer->waits().empty());
                EXPECT_EQ(timer->now(), 0) << "returned at once";
                EXPECT_EQ(remote->calls().size(), 3U);
                EXPECT_TRUE(results[0].exceptionOrNull() != nullptr);
                continue;
            }
            // Every failed file is retried, the server error too; the first cycle starts at 2000 ms.
            EXPECT_EQ(retriedOutcomeNames(results, {}), (std::vector<std::string>{"c", "a", "b"}));
            EXPECT_EQ(uploadStartsOf(*remote, "a"), (std::vector<std::int64_t>{0, 2000}));
            EXPECT_EQ(uploadStartsOf(*remote, "b"), (std::vector<std::int64_t>{0, 2000}));
            EXPECT_EQ(uploadStartsOf(*remote, "c"), (std::vector<std::int64_t>{0}));
        }
    }
}

TEST_F(SiteAuditAutoRepeat, ResultsComeAsFirstPassSuccessesThenEachCyclesSuccesses) {
    // A and C time out, B arrives; in the first cycle C arrives and A fails again; then A.
    remote->script("A", {fails(timeoutFailure()), fails(timeoutFailure()), succeeds()});
    remote->script("C", {fails(timeoutFailure()), succeeds()});
    const auto results = go(repository->uploadAttachmentsForComment(deviceFiles({"A", "B", "C"}), 3));
    EXPECT_EQ(retriedOutcomeNames(results, {}), (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_EQ(uploadStartsOf(*remote, "A"), (std::vector<std::int64_t>{0, 2000, 4000}));
    EXPECT_EQ(uploadStartsOf(*remote, "C"), (std::vector<std::int64_t>{0, 2000}));
    // The pauses before the cycles, and the ticker's seconds beside them.
    std::vector<std::int64_t> pauses;
    for (const VirtualTimer::Wait& w : timer->waits())
        if (w.delayMs == 2000) pauses.push_back(w.at);
    EXPECT_EQ(pauses, (std::vector<std::int64_t>{0, 2000}));
    EXPECT_LE(timer->now(), 5000) << "reported by the next tick at the latest";
}

TEST_F(SiteAuditAutoRepeat, AFileThatAlwaysFailsComesBackLastAMinuteAfterTheLastSuccess) {
    // "B" arrives in the second cycle (at 4000 ms), which starts the minute anew.
    remote->script("A", {fails(timeoutFailure())});
    remote->script("B", {fails(connectionFailure()), fails(serverFailure()), succeeds()});
    const auto results = go(repository->uploadAttachmentsForComment(deviceFiles({"A", "B", "C"}), 1));
    EXPECT_EQ(retriedOutcomeNames(results, {"A"}), (std::vector<std::string>{"C", "B", "A!"}));
    EXPECT_TRUE(results[2].exceptionOrNull() != nullptr);
    try {
        std::rethrow_exception(results[2].exceptionOrNull());
    } catch (const CoreException::Network::Timeout&) {
    } catch (...) {
        ADD_FAILURE() << "not the failure of the last try";
    }
    EXPECT_GE(timer->now(), 4000 + 60000);
    EXPECT_LE(timer->now(), 4000 + 60000 + 2000);
    // Tried every 2000 ms while the window was open, and never after.
    const std::vector<std::int64_t> tries = uploadStartsOf(*remote, "A");
    ASSERT_GE(tries.size(), 2U);
    for (std::size_t i = 1; i < tries.size(); ++i) EXPECT_EQ(tries[i], 2000 * static_cast<std::int64_t>(i));
    EXPECT_LE(tries.back(), 4000 + 60000);
}

TEST_F(SiteAuditAutoRepeat, WithoutAnySuccessTheRetriesStopAMinuteAfterThePhaseBegan) {
    remote->script("A", {fails(timeoutFailure())});
    const auto results = go(repository->uploadAttachmentsForComment(deviceFiles({"A"}), 2));
    ASSERT_EQ(results.size(), 1U);
    EXPECT_TRUE(results[0].isFailure());
    EXPECT_GE(timer->now(), 60000);
    EXPECT_LE(timer->now(), 62000);
}

TEST_F(SiteAuditAutoRepeat, AFileAnsweredWithoutAStoredFileTakesPartInTheRetries) {
    remote->script("A", {fails(timeoutFailure()), succeeds()});
    remote->script("B", {UploadStep{0, nullptr, true}, succeeds()});
    const auto results = go(repository->uploadAttachmentsForComment(deviceFiles({"A", "B"}), 2));
    EXPECT_EQ(retriedOutcomeNames(results, {}), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(uploadStartsOf(*remote, "B"), (std::vector<std::int64_t>{0, 2000}));
}

TEST_F(SiteAuditAutoRepeat, CancellingTheCallerEndsTheRetriesAtOnce) {
    remote->script("A", {fails(timeoutFailure())});
    boost::asio::cancellation_signal cancel;
    std::optional<std::exception_ptr> outcome;
    launch(
        MainLoop::instance().executor(),
        [](std::shared_ptr<SiteAuditRepositoryImpl> repository) -> Task<void> {
            std::vector<AuditAttachment> files = deviceFiles({"A"});
            co_await repository->uploadAttachmentsForComment(std::move(files), 1);
        }(repository),
        boost::asio::bind_cancellation_slot(cancel.slot(), [&outcome](std::exception_ptr e) { outcome = e; }));
    ASSERT_TRUE(timer->runUntil([this] { return timer->now() >= 10000; }));
    const std::size_t tries = remote->calls().size();
    cancel.emit(boost::asio::cancellation_type::terminal);
    ASSERT_TRUE(timer->runUntil([&outcome] { return outcome.has_value(); }));
    EXPECT_TRUE(*outcome != nullptr);
    EXPECT_TRUE(isCancellation(*outcome)) << describeFailure(*outcome);
    EXPECT_LE(timer->now(), 11000) << "no wait was sat out";
    EXPECT_EQ(remote->calls().size(), tries);
}

}  // namespace

}  // namespace qorsdk::test
