#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>

#include "LoopHelpers.h"
#include "qorsdk/core/MainLoopDispatcher.h"
#include "qorsdk/tools/Extensions.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace extensions_test {

using namespace qorsdk;
using qorsdk::test::runTask;

namespace {

struct Probe {
    std::vector<int> finished;
    std::vector<int> cancelled;
};

// Element 2 fails after 5 ms; the others finish after (600 - 150*v) ms, so later elements end
// first. The margins are wide so that a loaded machine keeps the order.
auto transformWith(Probe* probe) {
    return [probe](int v) -> Task<int> {
        try {
            co_await delay(v == 2 ? 5 : 600 - 150 * v);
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
    auto results = runTask(parallelMap(std::vector<int>{1, 2, 3}, transformWith(&probe)));
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].getOrNull(), 100);
    EXPECT_TRUE(results[1].isFailure());
    EXPECT_EQ(results[2].getOrNull(), 300);
    EXPECT_EQ(probe.finished, (std::vector<int>{3, 1})) << "later elements finished first";
    EXPECT_TRUE(probe.cancelled.empty());
}

TEST(AsyncMap, FirstFailureInTimeCancelsTheRest) {
    Probe probe;
    try {
        runTask(asyncMap(std::vector<int>{1, 2, 3}, transformWith(&probe)));
        FAIL() << "asyncMap must raise";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "element 2 failed");
    }
    EXPECT_TRUE(probe.finished.empty());
    std::sort(probe.cancelled.begin(), probe.cancelled.end());
    EXPECT_EQ(probe.cancelled, (std::vector<int>{1, 3}));
}

TEST(AsyncMap, ValuesInInputOrderAndEmptyInput) {
    Probe probe;
    EXPECT_EQ(runTask(asyncMap(std::vector<int>{3, 1}, transformWith(&probe))), (std::vector<int>{300, 100}));
    EXPECT_TRUE(runTask(asyncMap(std::vector<int>{}, transformWith(&probe))).empty());
    EXPECT_TRUE(runTask(parallelMap(std::vector<int>{}, transformWith(&probe))).empty());
}

TEST(ParallelMap, CancellingTheCallerCancelsEveryElement) {
    Probe probe;
    boost::asio::cancellation_signal signal;
    std::optional<std::exception_ptr> outcome;
    launch(MainLoop::instance().executor(),
           [](Probe* p) -> Task<void> {
               std::vector<int> items = {1, 3};
               co_await parallelMap(items, transformWith(p));
           }(&probe),
           boost::asio::bind_cancellation_slot(signal.slot(), [&](std::exception_ptr e) { outcome = e; }));
    test::runTask(delay(2));
    signal.emit(boost::asio::cancellation_type::terminal);
    ASSERT_TRUE(test::runUntil([&] { return outcome.has_value(); }));
    EXPECT_TRUE(isCancellation(*outcome));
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
