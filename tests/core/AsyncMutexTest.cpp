/*
 * Exercises a mutex whose waiters are coroutines on the main loop: they get it in arrival order,
 * it is freed when the holder returns or throws, and a cancelled waiter is passed over. The helper
 * coroutines hold the lock across a delay, and completion handlers tell the test when they end.
 * The coroutines refer to the test's locals, so each test runs the loop until they have finished
 * before checking the final state.
 */
#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>

#include "LoopHelpers.h"
#include "qorsdk/core/AsyncMutex.h"
#include "qorsdk/core/MainLoopDispatcher.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace async_mutex_test {

using namespace qorsdk;
using qorsdk::test::runUntil;

namespace {

Task<void> holdFor(AsyncMutex& mutex, int id, std::vector<int>* order, int holdMs) {
    auto guard = co_await mutex.lock();
    // Recorded after the lock is granted, so the list shows acquisition order; the guard lives in
    // the coroutine frame and keeps the lock through the delay.
    order->push_back(id);
    co_await delay(holdMs);
}

Task<void> failWhileHolding(AsyncMutex& mutex) {
    auto guard = co_await mutex.lock();
    co_await delay(1);
    throw std::runtime_error("failed while holding the lock");
}

}  // namespace

TEST(AsyncMutex, WaitersAcquireInArrivalOrder) {
    AsyncMutex mutex;
    std::vector<int> order;
    int finished = 0;
    for (int id = 0; id < 5; ++id)
        launch(MainLoop::instance().executor(), holdFor(mutex, id, &order, 2), [&](std::exception_ptr) { ++finished; });
    ASSERT_TRUE(runUntil([&] { return finished == 5; }));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(mutex.isLocked());
}

TEST(AsyncMutex, ReleasedWhenTheHolderFails) {
    AsyncMutex mutex;
    std::exception_ptr failure;
    bool ended = false;
    launch(MainLoop::instance().executor(), failWhileHolding(mutex), [&](std::exception_ptr e) {
        failure = e;
        ended = true;
    });
    ASSERT_TRUE(runUntil([&] { return ended; }));
    EXPECT_TRUE(failure);
    EXPECT_FALSE(mutex.isLocked());
    std::vector<int> order;
    // Taking the lock again shows it is usable, not merely reported as free.
    test::runTask(holdFor(mutex, 9, &order, 0));
    EXPECT_EQ(order, std::vector<int>{9});
}

TEST(AsyncMutex, CancelledWaiterNeverAcquires) {
    AsyncMutex mutex;
    std::vector<int> order;
    int finished = 0;
    std::exception_ptr cancelledOutcome;
    boost::asio::cancellation_signal signal;
    auto ex = MainLoop::instance().executor();
    launch(ex, holdFor(mutex, 1, &order, 30), [&](std::exception_ptr) { ++finished; });
    launch(ex, holdFor(mutex, 2, &order, 0), boost::asio::bind_cancellation_slot(signal.slot(), [&](std::exception_ptr e) {
               cancelledOutcome = e;
               ++finished;
           }));
    launch(ex, holdFor(mutex, 3, &order, 0), [&](std::exception_ptr) { ++finished; });
    ASSERT_TRUE(runUntil([&] { return order.size() == 1; }));
    // Id 1 has the lock and keeps it for 30 ms, so id 2 is cancelled before its turn; id 3 must
    // still get the lock afterwards.
    signal.emit(boost::asio::cancellation_type::terminal);
    ASSERT_TRUE(runUntil([&] { return finished == 3; }));
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    EXPECT_TRUE(isCancellation(cancelledOutcome));
    EXPECT_FALSE(mutex.isLocked());
}

}  // namespace async_mutex_test
