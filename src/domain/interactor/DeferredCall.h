#pragma once
// Repository calls made only when their task is awaited. A guarded operation hands such a task
// to its sign-in check: the arguments wait in the task, and nothing of the call, not even the
// making of the callee's own task or stream, runs while nobody is signed in.
#include <type_traits>
#include <utility>

#include "qorsdk/core/Flow.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Awaits `(target->*operation)(args...)`. `target` must outlive the task.
template <class Target, class C, class R, class... P>
Task<R> deferredCall(Target* target, Task<R> (C::*operation)(P...), std::decay_t<P>... args) {
    co_return co_await (target->*operation)(std::move(args)...);
}

/// The stream `(target->*operation)(args...)`, asked for when the task is awaited. `target`
/// must outlive the task.
template <class Target, class C, class T, class... P>
Task<Flow<T>> deferredStream(Target* target, Flow<T> (C::*operation)(P...), std::decay_t<P>... args) {
    co_return (target->*operation)(std::move(args)...);
}

}  // namespace qorsdk
