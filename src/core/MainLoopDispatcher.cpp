/*
 * Runs work on the main loop's executor, either in a later step or after a delay. Delays come as a
 * coroutine to await or as a callback with a handle that can suppress it.
 */
#include "qorsdk/core/MainLoopDispatcher.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include "qorsdk/core/Throwable.h"

namespace qorsdk {

namespace asio = boost::asio;

MainLoopDispatcher& MainLoopDispatcher::instance() {
    // Allocated once and never deleted, so the dispatcher stays usable while other static objects
    // are being destroyed.
    static MainLoopDispatcher* dispatcher = new MainLoopDispatcher();
    return *dispatcher;
}

void MainLoopDispatcher::dispatch(std::function<void()> block) const {
    asio::post(executor(), std::move(block));
}

Task<void> MainLoopDispatcher::scheduleResumeAfterDelay(std::int64_t delayMs) const {
    asio::steady_timer timer(executor(), delayOffset(delayMs));
    // as_tuple delivers the timer's error as a value, which the next line turns into a
    // cancellation.
    auto [ec] = co_await timer.async_wait(asio::as_tuple(asio::use_awaitable));
    if (ec) throw CancellationException();
}

std::shared_ptr<DisposableHandle> MainLoopDispatcher::invokeOnTimeout(std::int64_t delayMs,
                                                                      std::function<void()> block) const {
    auto handle = std::make_shared<DisposableHandle>();
    auto timer = std::make_shared<asio::steady_timer>(executor(), delayOffset(delayMs));
    // The callback owns the timer and so keeps it alive until it fires. Disposing the handle does
    // not stop the timer; the block is merely skipped.
    timer->async_wait([timer, handle, block = std::move(block)](const boost::system::error_code&) {
        if (!handle->isDisposed()) block();
    });
    return handle;
}

}  // namespace qorsdk
