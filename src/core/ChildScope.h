#pragma once
// Structured concurrency for one operation: sub-tasks started inside a child scope of the
// calling task, awaited in any order, and never outliving the scope.
//
//     co_return co_await withChildScope([this, id](ChildScope& scope) { return fetchAll(scope, id); });
//
//     Task<Data> fetchAll(ChildScope& scope, std::int32_t id) {
//         auto first = scope.async(fetchFirst(id));
//         auto second = scope.async(fetchSecond(id));
//         co_return Data{co_await first.await(), co_await second.await()};
//     }
//
// The rules:
// - Every sub-task starts in a later unit of the loop, in the order `async` was called, on the
//   executor of the task that opened the scope.
// - The first sub-task to fail (with anything but a cancellation) cancels the body and every
//   running sub-task; once all of them have ended, the scope raises that failure, unchanged,
//   never the cancellation that its siblings ended with. A failure of the body does the same.
// - The scope returns only after the body and every sub-task have ended, also on failure.
// - Cancelling the task that waits for the scope cancels the body and every running sub-task,
//   down to the transfers they wait for, and raises the cancellation once they have all ended.
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/cancellation_signal.hpp>
#include <boost/asio/this_coro.hpp>

#include "qorsdk/core/Notifier.h"
#include "qorsdk/core/Result.h"
#include "qorsdk/core/Task.h"
#include "qorsdk/core/Throwable.h"

namespace qorsdk {

namespace detail {

// What the body and the sub-tasks of one scope share. Main-loop thread only.
struct ChildScopeState : std::enable_shared_from_this<ChildScopeState> {
    explicit ChildScopeState(boost::asio::any_io_executor ex) : executor(std::move(ex)) {}

    boost::asio::any_io_executor executor;
    std::deque<boost::asio::cancellation_signal> signals;  // one per started task, stable addresses
    std::vector<bool> ended;                               // likewise, true once the task has ended
    std::size_t running = 0;
    std::exception_ptr failure;  // the first failure that is not a cancellation
    bool cancelling = false;
    Notifier changed;  // rings whenever a task ends

    /// Starts `task` in a later unit; returns its index.
    std::size_t start(Task<void> task);
    /// Cancels every task that still runs, and every task started from now on.
    void cancelAll();
    /// Waits until no task runs. When the waiting task is cancelled, cancels them all, waits
    /// for them to end and raises the cancellation.
    Task<void> join();

private:
    void onEnded(std::size_t index, std::exception_ptr outcome);
};

// Runs `task`, keeps its outcome in `slot` and raises its failure again, so that the scope
// sees it too.
template <class T>
Task<void> keepOutcome(std::shared_ptr<std::optional<Result<T>>> slot, Task<T> task) {
    std::exception_ptr failure;
    try {
        *slot = Result<T>::success(co_await std::move(task));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        *slot = Result<T>::failure(failure);
        std::rethrow_exception(failure);
    }
}

}  // namespace detail

class ChildScope {
public:
    /// A sub-task of the scope, to be awaited for its value.
    template <class T>
    class Deferred {
    public:
        /// The sub-task's value once it has ended; raises its failure, or a cancellation when
        /// it was cancelled before it could run.
        Task<T> await() const {
            // Copies, so that the frame does not depend on this handle staying alive.
            auto slot = slot_;
            auto state = state_;
            const std::size_t index = index_;
            while (!slot->has_value()) {
                if (state->ended[index]) throw CancellationException();
                co_await state->changed.wait();
            }
            co_return (*slot)->getOrThrow();
        }

    private:
        friend class ChildScope;
        Deferred(std::shared_ptr<std::optional<Result<T>>> slot, std::shared_ptr<detail::ChildScopeState> state,
                 std::size_t index)
            : slot_(std::move(slot)), state_(std::move(state)), index_(index) {}

        std::shared_ptr<std::optional<Result<T>>> slot_;
        std::shared_ptr<detail::ChildScopeState> state_;
        std::size_t index_;
    };

    explicit ChildScope(boost::asio::any_io_executor executor)
        : state_(std::make_shared<detail::ChildScopeState>(std::move(executor))) {}
    ChildScope(const ChildScope&) = delete;
    ChildScope& operator=(const ChildScope&) = delete;

    /// Starts `task` as a sub-task of the scope.
    template <class T>
    Deferred<T> async(Task<T> task) {
        static_assert(!std::is_void_v<T>, "a sub-task yields a value");
        auto slot = std::make_shared<std::optional<Result<T>>>();
        const std::size_t index = state_->start(detail::keepOutcome<T>(slot, std::move(task)));
        return Deferred<T>(std::move(slot), state_, index);
    }

    /// Runs `body` as the scope's own task and returns its value once every sub-task has
    /// ended; see the rules at the top of this file.
    template <class T>
    Task<T> run(Task<T> body) {
        auto state = state_;
        auto slot = std::make_shared<std::optional<Result<T>>>();
        state->start(detail::keepOutcome<T>(slot, std::move(body)));
        co_await state->join();
        if (state->failure) std::rethrow_exception(state->failure);
        if (!slot->has_value()) throw CancellationException();
        co_return (*slot)->getOrThrow();
    }

private:
    std::shared_ptr<detail::ChildScopeState> state_;
};

/// Opens a child scope of the calling task and runs `makeBody(scope)` in it. `makeBody` only
/// creates the body's task (it must not be a coroutine itself); the scope outlives the body.
/// Let `makeBody` capture plain values and pointers only (the caller's arguments by address:
/// its frame waits for the scope): g++ 12 mishandles a closure that owns a string or another
/// resource when it is handed to a coroutine by value.
template <class MakeBody>
auto withChildScope(MakeBody makeBody) -> std::invoke_result_t<MakeBody&, ChildScope&> {
    ChildScope scope(co_await boost::asio::this_coro::executor);
    co_return co_await scope.run(makeBody(scope));
}

}  // namespace qorsdk
