/*
 * Checks the main loop's timing and scheduling: a delay resumes no earlier than asked, dispatched
 * work is deferred, a disposed timeout stays silent, and cancelling a long delay ends the task
 * early. The loop tests drive the work with runTask or runUntil from their own body. Callbacks
 * report back through the test's locals, which the final checks then read.
 */
#include <chrono>

#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>

#include "LoopHelpers.h"
#include "qorsdk/core/MainLoopDispatcher.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace dispatcher_test {

using namespace qorsdk;
using namespace std::chrono;
using qorsdk::test::runUntil;

TEST(MainLoopDispatcher, DelayArithmeticIsMillisecondsTimesOneMillion) {
    EXPECT_EQ(MainLoopDispatcher::delayOffset(1500).count(), 1'500'000'000);
    EXPECT_EQ(MainLoopDispatcher::kNanosPerMillisecond, 1'000'000);
}

TEST(MainLoopDispatcher, ADelayOf1500MsResumesAfter1500MsOnTheLoop) {
    const auto start = steady_clock::now();
    steady_clock::time_point resumed;
    // The pointer is passed as a parameter, so it is copied into the coroutine frame; a capture
    // would stay in the lambda object instead.
    test::runTask([](steady_clock::time_point* out) -> Task<void> {
        co_await delay(1500);
        *out = steady_clock::now();
    }(&resumed));
    const auto elapsed = duration_cast<milliseconds>(resumed - start);
    EXPECT_GE(elapsed.count(), 1500);
    EXPECT_LT(elapsed.count(), 6000) << "generous: a loaded CI machine may run the unit late";
}

TEST(MainLoopDispatcher, DispatchNeverRunsInline) {
    bool ran = false;
    MainLoop::instance().post([&] {
        MainLoopDispatcher::instance().dispatch([&] { ran = true; });
        EXPECT_FALSE(ran);
    });
    ASSERT_TRUE(runUntil([&] { return ran; }));
}

TEST(MainLoopDispatcher, DisposedTimeoutRunsNothingWhenDue) {
    int fired = 0;
    auto kept = MainLoopDispatcher::instance().invokeOnTimeout(5, [&] { ++fired; });
    // Adding 100 makes a wrong firing visible as a total other than 1.
    auto disposed = MainLoopDispatcher::instance().invokeOnTimeout(5, [&] { fired += 100; });
    disposed->dispose();
    ASSERT_TRUE(runUntil([&] { return fired > 0; }));
    // Both timeouts are due after 5 ms; the extra 20 ms gives the disposed one time to fire if it
    // still could.
    test::runTask(delay(20));
    EXPECT_EQ(fired, 1);
}

TEST(MainLoopDispatcher, TaskCancelledWhileDelayedEndsWithCancellation) {
    boost::asio::cancellation_signal signal;
    std::optional<std::exception_ptr> outcome;
    launch(MainLoop::instance().executor(), delay(10'000),
           boost::asio::bind_cancellation_slot(signal.slot(), [&](std::exception_ptr e) { outcome = e; }));
    test::drain();
    signal.emit(boost::asio::cancellation_type::terminal);
    // The 5 s limit is shorter than the 10 s delay, so finishing in time cannot come from the
    // delay running out.
    ASSERT_TRUE(runUntil([&] { return outcome.has_value(); }, milliseconds(5000)));
    EXPECT_TRUE(isCancellation(*outcome));
}

}  // namespace dispatcher_test
