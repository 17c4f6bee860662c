#pragma once
// The four ways a facade operation starts its task and delivers the outcome to the host.
// Each starts exactly one task on the main loop and returns at once; the operation never
// begins inside the call, and the callback always runs later, on the main loop.
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "qorsdk/core/FacadeScope.h"
#include "qorsdk/core/Flow.h"
#include "qorsdk/core/QoFlow.h"
#include "qorsdk/core/QoResult.h"
#include "qorsdk/core/Result.h"
#include "qorsdk/core/Spawn.h"

namespace qorsdk {

/// A stream whose every collection fails at once with `failure`, handing on no value: how a
/// call that must hand out a stream reports a failure it met before the stream existed.
template <class T>
Flow<T> failedFlow(std::exception_ptr failure) {
    return Flow<T>([failure](typename Flow<T>::Collector) -> Task<void> {
        std::rethrow_exception(failure);
        co_return;
    });
}

namespace detail {

/// Logs, at error level, a failure that has no way to reach the host; a cancellation too.
void logUndeliveredFailure(std::exception_ptr failure) noexcept;

template <class A>
struct TaskValue;
template <class T>
struct TaskValue<Task<T>> {
    using type = T;
};
template <class Op>
using OpValue = typename TaskValue<std::invoke_result_t<Op&>>::type;

template <class T>
struct ResultValue;
template <class T>
struct ResultValue<Result<T>> {
    using type = T;
    static std::optional<T> success(const Result<T>& r) { return r.getOrNull(); }
};
template <class T>
struct ResultValue<Result<std::optional<T>>> {
    using type = T;
    static std::optional<T> success(const Result<std::optional<T>>& r) { return *r.getOrNull(); }
};

template <class T>
struct NullableValue {
    using type = T;
    static std::optional<T> wrap(T v) { return std::optional<T>(std::move(v)); }
};
template <class T>
struct NullableValue<std::optional<T>> {
    using type = T;
    static std::optional<T> wrap(std::optional<T> v) { return v; }
};
/// An operation that yields nothing answers with the unit object.
template <>
struct NullableValue<void> {
    using type = Unit;
};

template <class Op, class Callback>
Task<void> wrapResultTask(Op op, Callback callback) {
    using V = NullableValue<OpValue<Op>>;
    using R = QoResult<typename V::type>;
    std::exception_ptr failure;
    try {
        if constexpr (std::is_void_v<OpValue<Op>>) {
            co_await op();
            callback(R::success(Unit{}));
        } else {
            auto value = co_await op();
            callback(R::success(V::wrap(std::move(value))));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Outside the handler: a failure raised here escapes the task.
    if (failure) callback(R::failure(failure));
}

template <class Op, class Callback>
Task<void> wrapKotlinResultTask(Op op, Callback callback) {
    using RV = ResultValue<OpValue<Op>>;
    using R = QoResult<typename RV::type>;
    std::optional<OpValue<Op>> result;
    std::exception_ptr failure;
    try {
        result.emplace(co_await op());
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        callback(R::failure(failure));
    } else if (result->isSuccess()) {
        callback(R::success(RV::success(*result)));
    } else {
        callback(R::failure(result->exceptionOrNull()));
    }
}

template <class Op, class Callback>
Task<void> wrapValueTask(Op op, Callback callback) {
    std::exception_ptr failure;
    try {
        if constexpr (std::is_void_v<OpValue<Op>>) {
            co_await op();
        } else {
            auto value = co_await op();
            callback(std::move(value));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        logUndeliveredFailure(failure);
    } else if constexpr (std::is_void_v<OpValue<Op>>) {
        callback();
    }
}

template <class Op, class Callback>
Task<void> wrapFlowTask(Op op, Callback callback) {
    using F = OpValue<Op>;
    using T = typename F::value_type;
    std::optional<F> flow;
    std::exception_ptr failure;
    try {
        flow.emplace(co_await op());
    } catch (...) {
        failure = std::current_exception();
    }
    callback(QoFlow<T>(failure ? failedFlow<T>(failure) : std::move(*flow)));
}

}  // namespace detail

/// Every failure of the operation, a cancellation included, reaches the callback as a failed
/// QoResult holding that very failure. If the callback raises while handling a success, it
/// is called again with that failure. The operation may yield T or std::optional<T>; one that
/// yields nothing answers with QoResult<Unit> holding the unit object.
template <class Op, class Callback>
void wrapResult(const FacadeScope& scope, Callback callback, Op operation) {
    launchDetached(scope.executor(), detail::wrapResultTask(std::move(operation), std::move(callback)));
}

/// The operation returns a standard result; its failure reaches the callback as a failed
/// QoResult. A failure the operation raises instead, a cancellation included, reaches the
/// callback the same way, as that very failure, mapped no further.
template <class Op, class Callback>
void wrapKotlinResult(const FacadeScope& scope, Callback callback, Op operation) {
    launchDetached(scope.executor(), detail::wrapKotlinResultTask(std::move(operation), std::move(callback)));
}

/// The callback receives the plain value. It has no way to receive a failure: a failure the
/// operation raises (a cancellation included) is logged at error level and nothing is called.
/// Operations that can fail belong in one of the other wrappers.
template <class Op, class Callback>
void wrapValue(const FacadeScope& scope, Callback callback, Op operation) {
    launchDetached(scope.executor(), detail::wrapValueTask(std::move(operation), std::move(callback)));
}

/// The callback receives a new QoFlow over the stream. When the operation raises instead of
/// giving a stream, the callback still receives a QoFlow, whose every collection fails at once
/// with that very failure.
template <class Op, class Callback>
void wrapFlow(const FacadeScope& scope, Callback callback, Op operation) {
    launchDetached(scope.executor(), detail::wrapFlowTask(std::move(operation), std::move(callback)));
}

}  // namespace qorsdk
