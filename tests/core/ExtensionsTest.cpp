/*
 * Tests the concurrent mappers parallelMap and asyncMap, the exception accessor of Result and the
 * splitting of email lists. The mapper tests share one helper whose gates hold each element until
 * the test releases it, so a test chooses the order of the endings. A typical test starts a
 * mapper, opens gates, drains the loop between steps and then compares the results, which stand in
 * input order, with lists kept in order of time.
 */
#include <map>

#include "LoopHelpers.h"
#include "qorsdk/core/Notifier.h"
#include "qorsdk/tools/Extensions.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace extensions_test {

using namespace qorsdk;
using qorsdk::test::messageOf;
using qorsdk::test::runTask;

namespace {

// Every element waits for a gate of its own that the test opens, so the order in which the
// elements end is the test's, not the clock's. Element 2 fails once its gate opens; every other
// element v gives v * 100.
struct Probe {
    std::vector<int> finished;
    std::vector<int> cancelled;
    std::map<int, bool> opened;
    std::map<int, Notifier> gates;

    // The flag is set before the wake-up because a waiter tests it again on waking and would
    // otherwise go back to waiting. It also lets an element that first looks after the release
    // pass without a wait.
    void release(int v) {
        opened[v] = true;
        gates[v].notifyAll();
    }
};

auto transformWith(Probe* probe) {
    return [probe](int v) -> Task<int> {
        // Covers only the wait, so the failure of element 2, thrown further down, is not recorded
        // as a cancellation.
        try {
            while (!probe->opened[v]) co_await probe->gates[v].wait();
        } catch (...) {
            probe->cancelled.push_back(v);
            throw;
        }
        if (v == 2) throw std::runtime_error("element 2 failed");
        probe->finished.push_back(v);
        co_return v * 100;
    };
}

}  // namespace

TEST(ParallelMap, KeepsInputOrderAndTheFailedSlotWhileOthersRunToTheEnd) {
    Probe probe;
    test::Started run(parallelMap(std::vector<int>{1, 2, 3}, transformWith(&probe)));
    probe.release(2);
    test::drain();
    EXPECT_FALSE(run.done()) << "the others still run";
    probe.release(3);
    test::drain();
    probe.release(1);
    ASSERT_TRUE(test::runUntil([&] { return run.done(); }));
    // A failed element does not fail parallelMap: the call itself ends without an exception and
    // the failure stays in slot 1.
    ASSERT_EQ(*run.outcome, nullptr);
    const auto& results = run.value;
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].getOrNull(), 100);
    EXPECT_TRUE(results[1].isFailure());
    EXPECT_EQ(results[2].getOrNull(), 300);
    EXPECT_EQ(probe.finished, (std::vector<int>{3, 1})) << "later elements finished first";
    EXPECT_TRUE(probe.cancelled.empty());
}

TEST(AsyncMap, FirstFailureInTimeCancelsTheRest) {
    Probe probe;
    test::Started run(asyncMap(std::vector<int>{1, 2, 3}, transformWith(&probe)));
    probe.release(2);
    ASSERT_TRUE(test::runUntil([&] { return run.done(); }));
    ASSERT_NE(*run.outcome, nullptr) << "asyncMap must raise";
    EXPECT_EQ(messageOf(*run.outcome), "element 2 failed");
    EXPECT_TRUE(probe.finished.empty());
    // The order in which the two waiting elements are cancelled is left open, so the list is
    // sorted before the comparison.
    std::sort(probe.cancelled.begin(), probe.cancelled.end());
    EXPECT_EQ(probe.cancelled, (std::vector<int>{1, 3}));
}

TEST(AsyncMap, ValuesInInputOrderAndEmptyInput) {
    Probe probe;
    test::Started run(asyncMap(std::vector<int>{3, 1}, transformWith(&probe)));
    probe.release(1);
    test::drain();
    probe.release(3);
    ASSERT_TRUE(test::runUntil([&] { return run.done(); }));
    ASSERT_EQ(*run.outcome, nullptr);
    EXPECT_EQ(run.value, (std::vector<int>{300, 100}));
    EXPECT_EQ(probe.finished, (std::vector<int>{1, 3}));
    EXPECT_TRUE(runTask(asyncMap(std::vector<int>{}, transformWith(&probe))).empty());
    EXPECT_TRUE(runTask(parallelMap(std::vector<int>{}, transformWith(&probe))).empty());
}

TEST(ParallelMap, CancellingTheCallerCancelsEveryElement) {
    Probe probe;
    test::Started run(parallelMap(std::vector<int>{1, 3}, transformWith(&probe)));
    // No gate is opened in this test, so the elements can end only through the caller's
    // cancellation.
    run.signal.emit(boost::asio::cancellation_type::terminal);
    ASSERT_TRUE(test::runUntil([&] { return run.done(); }));
    EXPECT_TRUE(isCancellation(*run.outcome));
    std::sort(probe.cancelled.begin(), probe.cancelled.end());
    EXPECT_EQ(probe.cancelled, (std::vector<int>{1, 3}));
    EXPECT_TRUE(probe.finished.empty());
}

TEST(StandardResult, ExceptionReturnsTheHeldFailureAndRaisesOnSuccess) {
    auto failure = std::make_exception_ptr(std::runtime_error("x"));
    EXPECT_EQ(Result<int>::failure(failure).exception(), failure);
    EXPECT_THROW((void)Result<int>::success(1).exception(), NullPointerException);
}

TEST(SplitEmails, Cases) {
    using V = std::vector<std::string>;
    const std::vector<std::pair<std::string, V>> cases = {
        {"", {}},
        {"   ", {}},
        {"a@x.io,b@x.io", {"a@x.io", "b@x.io"}},
        {"a@x.io,", {"a@x.io", ""}},
        {"a@x.io,,b@x.io", {"a@x.io", "", "b@x.io"}},
        {"a@x.io, b@x.io", {"a@x.io", " b@x.io"}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(splitEmails(text), expected) << "'" << text << "'";
}

}  // namespace extensions_test
