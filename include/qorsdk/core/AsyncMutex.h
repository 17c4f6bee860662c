#pragma once
// A suspending, non-reentrant lock for tasks on the main loop. Waiters acquire it in FIFO
// order; a waiter cancelled while it waits never acquires it. `lock` hands back a guard
// that releases the lock on every exit path. Main-loop thread only.
#include <memory>

#include "qorsdk/core/Task.h"

namespace qorsdk {

class AsyncMutex {
public:
    class Guard {
    public:
        Guard() = default;
        explicit Guard(AsyncMutex* mutex) noexcept : mutex_(mutex) {}
        Guard(Guard&& other) noexcept : mutex_(std::exchange(other.mutex_, nullptr)) {}
        Guard& operator=(Guard&& other) noexcept {
            if (this != &other) {
                release();
                mutex_ = std::exchange(other.mutex_, nullptr);
            }
            return *this;
        }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
        ~Guard() { release(); }

        /// Releases early; a second call does nothing.
        void release() noexcept {
            if (mutex_) std::exchange(mutex_, nullptr)->unlock();
        }
        bool ownsLock() const noexcept { return mutex_ != nullptr; }

    private:
        AsyncMutex* mutex_ = nullptr;
    };

    AsyncMutex();
    ~AsyncMutex();
    AsyncMutex(const AsyncMutex&) = delete;
    AsyncMutex& operator=(const AsyncMutex&) = delete;

    /// Suspends until the lock is ours.
    Task<Guard> lock();
    /// Takes the lock if it is free and nobody waits.
    bool tryLock() noexcept;
    /// Hands the lock to the longest waiter, or frees it.
    void unlock() noexcept;
    bool isLocked() const noexcept;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace qorsdk
