#pragma once
// Starting tasks on the main loop. A task never starts inside the call that starts it: its
// first step is always a later unit of the loop, even when started on the loop's thread.
#include <exception>
#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "qorsdk/core/MainLoop.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Logs a failure that escaped a task at error level; cancellations are not failures.
void logEscapedFailure(std::exception_ptr failure) noexcept;

namespace detail {
template <class T>
Task<T> startLater(Task<T> task) {
    co_await boost::asio::post(co_await boost::asio::this_coro::executor, boost::asio::use_awaitable);
    co_return co_await std::move(task);
}
}  // namespace detail

/// Starts `task` on `executor` in a later unit. The completion handler receives
/// (std::exception_ptr) for Task<void> and (std::exception_ptr, T) otherwise; bind a
/// cancellation slot to it to make the task cancellable.
template <class Executor, class T, class Handler>
void launch(const Executor& executor, Task<T> task, Handler&& handler) {
    boost::asio::co_spawn(executor, detail::startLater(std::move(task)), std::forward<Handler>(handler));
}

/// Starts a task whose outcome nobody waits for: an escaping failure is logged.
template <class Executor>
void launchDetached(const Executor& executor, Task<void> task) {
    launch(executor, std::move(task), [](std::exception_ptr e) { logEscapedFailure(e); });
}

}  // namespace qorsdk
