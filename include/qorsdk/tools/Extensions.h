#pragma once
// Concurrent mapping over a collection on the main loop, and small text helpers.
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>
#include <boost/asio/this_coro.hpp>

#include "qorsdk/core/Notifier.h"
#include "qorsdk/core/Result.h"
#include "qorsdk/core/Spawn.h"
#include "qorsdk/core/Throwable.h"

namespace qorsdk {

/// Splits a stored list of addresses at every comma; a blank text gives an empty list.
/// Pieces are not trimmed and empty pieces stay.
std::vector<std::string> splitEmails(std::string_view text);

namespace detail {

template <class R>
struct MapGroup {
    explicit MapGroup(std::size_t n) : outcomes(n), signals(n), remaining(n) {}
    std::vector<std::optional<Result<R>>> outcomes;
    std::vector<boost::asio::cancellation_signal> signals;
    std::size_t remaining;
    std::exception_ptr firstFailure;
    bool failFast = false;
    Notifier done;

    void cancelAll() {
        for (auto& s : signals) s.emit(boost::asio::cancellation_type::terminal);
    }
};

template <class R, class F, class E>
Task<void> mapElement(std::shared_ptr<MapGroup<R>> group, std::size_t index, F* transform, E element) {
    try {
        group->outcomes[index] = Result<R>::success(co_await (*transform)(std::move(element)));
    } catch (...) {
        group->outcomes[index] = Result<R>::failure(std::current_exception());
    }
}

// Starts one task per element, all before any is awaited, and waits until every one has ended.
template <class R, class Range, class F>
Task<void> runGroup(std::shared_ptr<MapGroup<R>> group, const Range& items, F* transform) {
    auto executor = co_await boost::asio::this_coro::executor;
    std::size_t i = 0;
    for (const auto& item : items) {
        const std::size_t index = i++;
        launch(executor, mapElement<R>(group, index, transform, item),
               boost::asio::bind_cancellation_slot(group->signals[index].slot(), [group, index](std::exception_ptr) {
                   const auto& outcome = group->outcomes[index];
                   if (group->failFast && outcome && outcome->isFailure() && !group->firstFailure) {
                       group->firstFailure = outcome->exceptionOrNull();
                       for (std::size_t k = 0; k < group->signals.size(); ++k)
                           if (k != index) group->signals[k].emit(boost::asio::cancellation_type::terminal);
                   }
                   if (--group->remaining == 0) group->done.notifyAll();
               }));
    }
    std::exception_ptr cancelled;
    try {
        while (group->remaining > 0) co_await group->done.wait();
    } catch (...) {
        cancelled = std::current_exception();
    }
    if (cancelled) {
        // The caller was cancelled: cancel every element and wait for them all to end.
        group->cancelAll();
        co_await boost::asio::this_coro::reset_cancellation_state();
        while (group->remaining > 0) co_await group->done.wait();
        std::rethrow_exception(cancelled);
    }
}

}  // namespace detail

/// Runs `transform` (E -> Task<R>) on every element concurrently and returns one result per
/// element in input order. A failing element neither cancels the others nor ends the call.
template <class Range, class F>
auto parallelMap(Range items, F transform)
    -> Task<std::vector<Result<typename std::invoke_result_t<F&, typename Range::value_type>::value_type>>> {
    using R = typename std::invoke_result_t<F&, typename Range::value_type>::value_type;
    auto group = std::make_shared<detail::MapGroup<R>>(static_cast<std::size_t>(std::size(items)));
    co_await detail::runGroup<R>(group, items, &transform);
    std::vector<Result<R>> out;
    out.reserve(group->outcomes.size());
    for (auto& o : group->outcomes) out.push_back(std::move(*o));
    co_return out;
}

/// Runs `transform` on every element concurrently and returns the values in input order.
/// The first element to fail (in time) cancels the others; once they have ended, the call
/// raises that failure.
template <class Range, class F>
auto asyncMap(Range items, F transform)
    -> Task<std::vector<typename std::invoke_result_t<F&, typename Range::value_type>::value_type>> {
    using R = typename std::invoke_result_t<F&, typename Range::value_type>::value_type;
    auto group = std::make_shared<detail::MapGroup<R>>(static_cast<std::size_t>(std::size(items)));
    group->failFast = true;
    co_await detail::runGroup<R>(group, items, &transform);
    if (group->firstFailure) std::rethrow_exception(group->firstFailure);
    std::vector<R> out;
    out.reserve(group->outcomes.size());
    for (auto& o : group->outcomes) out.push_back(o->getOrThrow());
    co_return out;
}

}  // namespace qorsdk
