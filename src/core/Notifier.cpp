/*
 * Lets coroutines suspend until the next notification, which wakes all of them together. Each
 * wait() registers a waiter with a timer that practically never expires; notifyAll() marks the
 * waiters and cancels their timers. A notification is not remembered, so callers test their
 * condition before they wait.
 */
#include "qorsdk/core/Notifier.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>

#include "qorsdk/core/Throwable.h"

namespace qorsdk {

namespace asio = boost::asio;

namespace {
struct Waiter {
    explicit Waiter(const asio::any_io_executor& ex) : timer(ex, asio::steady_timer::time_point::max()) {}
    asio::steady_timer timer;
    bool notified = false;
};
}  // namespace

struct Notifier::State {
    std::list<std::shared_ptr<Waiter>> waiters;
};

Notifier::Notifier() : state_(std::make_shared<State>()) {}

// Waiters still suspended wake as if notified, not as cancelled.
Notifier::~Notifier() { notifyAll(); }

Task<void> Notifier::wait() {
    auto state = state_;  // the frame keeps the state alive even if the notifier goes away
    auto waiter = std::make_shared<Waiter>(co_await asio::this_coro::executor);
    auto it = state->waiters.insert(state->waiters.end(), waiter);
    try {
        co_await waiter->timer.async_wait(asio::as_tuple(asio::use_awaitable));
    } catch (...) {
        // Cancelled before the wait began.
        if (!waiter->notified) state->waiters.erase(it);
        throw;
    }
    if (!waiter->notified) {
        state->waiters.erase(it);
        throw CancellationException();
    }
}

void Notifier::notifyAll() {
    // Taking the whole list first leaves later calls to wait() for the next notification.
    auto waiters = std::move(state_->waiters);
    state_->waiters.clear();
    for (auto& w : waiters) {
        w->notified = true;
        w->timer.cancel();
    }
}

std::size_t Notifier::waiterCount() const noexcept { return state_->waiters.size(); }

}  // namespace qorsdk
