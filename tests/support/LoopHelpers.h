#pragma once
// Driving the real main loop from a test: run until a condition holds, with a time limit,
// and run a task to its end.
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>

#include "qorsdk/core/MainLoop.h"
#include "qorsdk/core/Spawn.h"
#include "qorsdk/core/Task.h"

namespace qorsdk::test {

/// How long a test waits for the loop, unless it says otherwise, before it counts as hung. Only a
/// guard: a sanitized build on a machine busy on every core takes seconds for a whole sign-in.
inline constexpr std::chrono::milliseconds kHangGuard = std::chrono::seconds(60);

/// Runs the main loop until `done` is true; fails the test when `limit` passes first.
bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = kHangGuard);

/// Runs every unit that is ready now and every unit they make ready.
void drain();

namespace detail {
/// A task run by `runTask`: its cancellation and its outcome once it has ended.
struct TaskRun {
    boost::asio::cancellation_signal cancel;
    std::optional<std::exception_ptr> outcome;
};
/// Cancels a task that outran its time limit and runs the loop until it has ended, so that it
/// touches nothing of the test that comes next; one that ignores the cancellation is kept alive.
void abandon(const std::shared_ptr<TaskRun>& run);
}  // namespace detail

/// Runs `task` on the main loop to its end; when `limit` passes first, the test fails, the task is
/// cancelled and this raises.
inline void runTask(Task<void> task, std::chrono::milliseconds limit = kHangGuard) {
    auto run = std::make_shared<detail::TaskRun>();
    launch(MainLoop::instance().executor(), std::move(task),
           boost::asio::bind_cancellation_slot(run->cancel.slot(), [run](std::exception_ptr e) { run->outcome = e; }));
    if (!runUntil([&] { return run->outcome.has_value(); }, limit)) {
        detail::abandon(run);
        throw std::runtime_error("task did not finish in time");
    }
    if (*run->outcome) std::rethrow_exception(*run->outcome);
}

/// Runs `task` on the main loop to its end and returns its value, or raises its failure.
template <class T>
T runTask(Task<T> task, std::chrono::milliseconds limit = kHangGuard) {
    std::optional<T> value;
    runTask([](Task<T> t, std::optional<T>* out) -> Task<void> { out->emplace(co_await std::move(t)); }(std::move(task), &value),
            limit);
    return std::move(*value);
}

/// A task a test starts on the main loop and may cancel through `signal`; it has run as far as it
/// can without waiting once the constructor returns. Its outcome and value land here when it ends.
template <class T>
struct Started {
    std::optional<std::exception_ptr> outcome;
    T value{};
    boost::asio::cancellation_signal signal;

    explicit Started(Task<T> task) {
        launch(MainLoop::instance().executor(), std::move(task),
               boost::asio::bind_cancellation_slot(signal.slot(), [this](std::exception_ptr e, T v) {
                   outcome = e;
                   value = std::move(v);
               }));
        drain();
    }
    bool done() const { return outcome.has_value(); }
};

/// Runs `task` on the main loop to its end and returns its failure, or null when it succeeded.
template <class T>
std::exception_ptr failureOf(Task<T> task) {
    try {
        runTask(std::move(task));
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

/// The `E` that `failure` holds (it lives as long as `failure`); null when there is no failure or
/// it is of another type.
template <class E>
const E* failureAs(const std::exception_ptr& failure) {
    if (!failure) return nullptr;
    try {
        std::rethrow_exception(failure);
    } catch (const E& e) {
        return &e;
    } catch (...) {
        return nullptr;
    }
}

/// The message of the exception `failure` holds; empty when there is none or it is no std::exception.
inline std::string messageOf(const std::exception_ptr& failure) {
    const auto* e = failureAs<std::exception>(failure);
    return e ? e->what() : "";
}

/// Whether two failures hold one and the same exception object.
inline bool sameFailure(const std::exception_ptr& a, const std::exception_ptr& b) {
    const auto* first = failureAs<std::exception>(a);
    return first != nullptr && first == failureAs<std::exception>(b);
}

}  // namespace qorsdk::test
