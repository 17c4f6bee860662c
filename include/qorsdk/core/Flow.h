#pragma once
// A cold stream: each `collect` runs the producer anew and hands every value to the
// collector, one at a time; the producer waits while the collector handles a value.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "qorsdk/core/Task.h"
#include "qorsdk/core/Throwable.h"

namespace qorsdk {

namespace detail {
/// Thrown inside a collection to stop it early (first value taken); never escapes a Flow call.
struct FlowStop {};
}  // namespace detail

template <class T>
class Flow {
public:
    using value_type = T;
    using Collector = std::function<Task<void>(T)>;
    using Producer = std::function<Task<void>(Collector)>;

    Flow() : producer_([](Collector) -> Task<void> { co_return; }) {}
    explicit Flow(Producer producer) : producer_(std::move(producer)) {}

    /// Runs the producer once, handing every value to `collector`. The producer is copied
    /// into the collecting task, so the Flow object itself may go away meanwhile.
    Task<void> collect(Collector collector) const { return run(producer_, std::move(collector)); }

    /// A stream of the given values, in order.
    static Flow of(std::vector<T> values) {
        return Flow([values = std::move(values)](Collector c) -> Task<void> {
            for (const auto& v : values) co_await c(v);
        });
    }

    template <class F>
    auto map(F transform) const {
        using R = std::invoke_result_t<F&, const T&>;
        return Flow<R>([up = *this, transform](typename Flow<R>::Collector down) -> Task<void> {
            co_await up.collect([&transform, &down](T v) -> Task<void> { co_await down(transform(v)); });
        });
    }

    /// Like `map`, with a suspending transformation (F: T -> Task<R>).
    template <class F>
    auto mapTask(F transform) const {
        using R = typename std::invoke_result_t<F&, const T&>::value_type;
        return Flow<R>([up = *this, transform](typename Flow<R>::Collector down) -> Task<void> {
            co_await up.collect([&transform, &down](T v) -> Task<void> { co_await down(co_await transform(v)); });
        });
    }

    template <class P>
    Flow filter(P predicate) const {
        return Flow([up = *this, predicate](Collector down) -> Task<void> {
            co_await up.collect([&predicate, &down](T v) -> Task<void> {
                if (predicate(v)) co_await down(std::move(v));
            });
        });
    }

    /// Calls `action` with each value before passing it on.
    template <class A>
    Flow onEach(A action) const {
        return Flow([up = *this, action](Collector down) -> Task<void> {
            co_await up.collect([&action, &down](T v) -> Task<void> {
                action(v);
                co_await down(std::move(v));
            });
        });
    }

    /// Drops values equal to the one passed on last.
    Flow distinctUntilChanged() const {
        return Flow([up = *this](Collector down) -> Task<void> {
            std::optional<T> last;
            co_await up.collect([&last, &down](T v) -> Task<void> {
                if (last && *last == v) co_return;
                last = v;
                co_await down(std::move(v));
            });
        });
    }

    /// The first value; a stream that ends without one fails with NoSuchElementException.
    Task<T> first() const { return firstOf(producer_); }

    /// Every value until the stream ends.
    Task<std::vector<T>> toList() const { return listOf(producer_); }

private:
    static Task<void> run(Producer producer, Collector collector) { co_await producer(std::move(collector)); }

    static Task<T> firstOf(Producer producer) {
        std::optional<T> found;
        try {
            co_await producer([&found](T v) -> Task<void> {
                found = std::move(v);
                throw detail::FlowStop{};
                co_return;
            });
        } catch (const detail::FlowStop&) {
        }
        if (!found) throw NoSuchElementException(std::string("Flow is empty."));
        co_return std::move(*found);
    }

    static Task<std::vector<T>> listOf(Producer producer) {
        std::vector<T> out;
        co_await producer([&out](T v) -> Task<void> {
            out.push_back(std::move(v));
            co_return;
        });
        co_return out;
    }

    Producer producer_;
};

}  // namespace qorsdk
