#pragma once
// Runs every step of every library task on the main loop and schedules delays on it.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "qorsdk/core/MainLoop.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// The handle `invokeOnTimeout` returns: once disposed, the due unit does nothing.
class DisposableHandle {
public:
    void dispose() noexcept { disposed_.store(true, std::memory_order_relaxed); }
    bool isDisposed() const noexcept { return disposed_.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> disposed_{false};
};

class MainLoopDispatcher {
public:
    static constexpr std::int64_t kNanosPerMillisecond = 1'000'000;

    /// The process-wide dispatcher, created on first use.
    static MainLoopDispatcher& instance();

    MainLoop::Executor executor() const noexcept { return MainLoop::instance().executor(); }

    /// Submits one unit to the main loop; never runs it inline.
    void dispatch(std::function<void()> block) const;

    /// Suspends the calling task and resumes it on the main loop after `delayMs`. A task
    /// cancelled while it waits ends with a CancellationException.
    Task<void> scheduleResumeAfterDelay(std::int64_t delayMs) const;

    /// Runs `block` on the main loop after `delayMs` unless the returned handle was disposed.
    /// The unit is not withdrawn by `dispose`: it still runs when due and then does nothing.
    std::shared_ptr<DisposableHandle> invokeOnTimeout(std::int64_t delayMs, std::function<void()> block) const;

    /// The platform time offset for a delay: milliseconds times 1,000,000 nanoseconds.
    static constexpr std::chrono::nanoseconds delayOffset(std::int64_t delayMs) noexcept {
        return std::chrono::nanoseconds(delayMs * kNanosPerMillisecond);
    }

private:
    MainLoopDispatcher() = default;
};

/// Suspends the calling task for `delayMs` milliseconds on the main loop.
inline Task<void> delay(std::int64_t delayMs) {
    return MainLoopDispatcher::instance().scheduleResumeAfterDelay(delayMs);
}

}  // namespace qorsdk
