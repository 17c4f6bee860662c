#pragma once
// The observable stream handed to the host: collect it in a task, or watch it with a block.
#include <atomic>
#include <functional>
#include <memory>

#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>

#include "qorsdk/core/Closeable.h"
#include "qorsdk/core/Flow.h"
#include "qorsdk/core/Spawn.h"

namespace qorsdk {

namespace detail {

/// The handle of one watch: `close` (any thread) stops the watch's task on the main loop.
class WatchHandle final : public Closeable, public std::enable_shared_from_this<WatchHandle> {
public:
    void close() override;
    bool isClosed() const noexcept { return closed_.load(std::memory_order_acquire); }
    boost::asio::cancellation_slot slot() noexcept { return signal_.slot(); }

private:
    std::atomic<bool> closed_{false};
    boost::asio::cancellation_signal signal_;
};

}  // namespace detail

template <class T>
class QoFlow {
public:
    explicit QoFlow(Flow<T> flow) : flow_(std::move(flow)) {}

    /// Collects the wrapped stream; values, completion and failure are the stream's own.
    Task<void> collect(typename Flow<T>::Collector collector) const { return flow_.collect(std::move(collector)); }

    /// Starts a new collection in a task of its own and calls `block` with each value on
    /// the main loop; never inside this call. The returned handle stops the watch.
    std::shared_ptr<Closeable> watch(std::function<void(const T&)> block) const {
        auto handle = std::make_shared<detail::WatchHandle>();
        auto slot = handle->slot();
        launch(MainLoop::instance().executor(), watchTask(flow_, std::move(block), handle),
               boost::asio::bind_cancellation_slot(slot, [handle](std::exception_ptr e) { logEscapedFailure(e); }));
        return handle;
    }

    const Flow<T>& flow() const noexcept { return flow_; }

private:
    static Task<void> watchTask(Flow<T> flow, std::function<void(const T&)> block,
                                std::shared_ptr<detail::WatchHandle> handle) {
        if (handle->isClosed()) co_return;
        co_await flow.collect([&block, &handle](T v) -> Task<void> {
            if (handle->isClosed()) throw CancellationException();
            block(v);
            co_return;
        });
    }

    Flow<T> flow_;
};

}  // namespace qorsdk
