/*
 * Lets coroutines wait for a lock without blocking their thread, and serves them in arrival order.
 * lock() takes a free lock at once; otherwise it queues a waiter and suspends on a timer that
 * unlock() cancels to wake it. The state has no thread synchronisation of its own, so calls must
 * not overlap on several threads.
 */
#include "qorsdk/core/AsyncMutex.h"

#include <deque>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>

#include "qorsdk/core/Throwable.h"

namespace qorsdk {

namespace asio = boost::asio;

namespace {
struct LockWaiter {
    // The expiry is the largest time point, so in practice the wait ends only by cancellation,
    // from unlock() or from the task's own cancellation.
    explicit LockWaiter(const asio::any_io_executor& ex) : timer(ex, asio::steady_timer::time_point::max()) {}
    asio::steady_timer timer;
    // Tells those two endings apart: true means that the waiter already owns the lock.
    bool granted = false;
};
}  // namespace

struct AsyncMutex::State {
    bool locked = false;
    std::deque<std::shared_ptr<LockWaiter>> waiters;
};

AsyncMutex::AsyncMutex() : state_(std::make_shared<State>()) {}
AsyncMutex::~AsyncMutex() = default;

bool AsyncMutex::tryLock() noexcept {
    if (state_->locked) return false;
    state_->locked = true;
    return true;
}

bool AsyncMutex::isLocked() const noexcept { return state_->locked; }

void AsyncMutex::unlock() noexcept {
    auto& s = *state_;
    if (s.waiters.empty()) {
        s.locked = false;
        return;
    }
    // Ownership passes straight to the longest waiter; the lock never looks free.
    auto next = std::move(s.waiters.front());
    s.waiters.pop_front();
    next->granted = true;
    next->timer.cancel();
}

Task<AsyncMutex::Guard> AsyncMutex::lock() {
    if (tryLock()) co_return Guard(this);

    auto state = state_;
    auto waiter = std::make_shared<LockWaiter>(co_await asio::this_coro::executor);
    state->waiters.push_back(waiter);
    auto forget = [&] {
        auto& q = state->waiters;
        q.erase(std::remove(q.begin(), q.end(), waiter), q.end());
    };
    try {
        co_await waiter->timer.async_wait(asio::as_tuple(asio::use_awaitable));
    } catch (...) {
        // The wait can also throw. A waiter that was granted the lock must pass it on, or those
        // behind it would wait for ever; one that was not granted only leaves the queue.
        if (waiter->granted) unlock(); else forget();
        throw;
    }
    if (!waiter->granted) {
        forget();
        throw CancellationException();
    }
    // Granted, but if this task was cancelled meanwhile it must not keep the lock.
    auto cs = co_await asio::this_coro::cancellation_state;
    if (cs.cancelled() != asio::cancellation_type::none) {
        unlock();
        throw CancellationException();
    }
    co_return Guard(this);
}

}  // namespace qorsdk
