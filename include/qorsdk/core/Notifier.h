#pragma once
// A wake-up signal for suspended tasks on the main loop: `wait` suspends until the next
// `notifyAll`. Used by state streams and observable queries. Main-loop thread only.
#include <cstddef>
#include <list>
#include <memory>

#include "qorsdk/core/Task.h"

namespace qorsdk {

class Notifier {
public:
    Notifier();
    ~Notifier();
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;

    /// Suspends until the next `notifyAll`; a cancelled wait ends with CancellationException.
    Task<void> wait();
    /// Wakes every task waiting now; tasks that wait later are not affected.
    void notifyAll();
    std::size_t waiterCount() const noexcept;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace qorsdk
