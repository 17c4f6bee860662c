#include "core/ChildScope.h"

#include <boost/asio/bind_cancellation_slot.hpp>

#include "qorsdk/core/Spawn.h"

namespace qorsdk::detail {

namespace asio = boost::asio;

std::size_t ChildScopeState::start(Task<void> task) {
    const std::size_t index = signals.size();
    asio::cancellation_signal& signal = signals.emplace_back();
    ended.push_back(false);
    ++running;
    launch(executor, std::move(task),
           asio::bind_cancellation_slot(signal.slot(), [state = shared_from_this(), index](std::exception_ptr outcome) {
               state->onEnded(index, std::move(outcome));
           }));
    // A task started after the scope began to cancel ends at its first step.
    if (cancelling) signal.emit(asio::cancellation_type::terminal);
    return index;
}

void ChildScopeState::cancelAll() {
    cancelling = true;
    // Only tasks that still run: the slot of an ended task belongs to a finished coroutine.
    for (std::size_t i = 0; i < signals.size(); ++i)
        if (!ended[i]) signals[i].emit(asio::cancellation_type::terminal);
}

void ChildScopeState::onEnded(std::size_t index, std::exception_ptr outcome) {
    ended[index] = true;
    --running;
    if (outcome && !failure && !isCancellation(outcome)) {
        failure = outcome;
        cancelAll();
    }
    changed.notifyAll();
}

Task<void> ChildScopeState::join() {
    auto self = shared_from_this();
    std::exception_ptr cancelled;
    try {
        while (self->running > 0) co_await self->changed.wait();
    } catch (...) {
        cancelled = std::current_exception();
    }
    if (!cancelled) co_return;
    // The waiting task was cancelled: cancel everything it started and wait until it has ended,
    // so that nothing outlives the scope; a further cancellation changes nothing.
    self->cancelAll();
    for (;;) {
        co_await asio::this_coro::reset_cancellation_state();
        bool interrupted = false;
        try {
            while (self->running > 0) co_await self->changed.wait();
        } catch (...) {
            interrupted = true;
        }
        if (!interrupted) break;
    }
    std::rethrow_exception(cancelled);
}

}  // namespace qorsdk::detail
