/*
 * Turns the driver's table announcements into a flag that a coroutine can await until it is armed
 * again.
 */
#include "db/Query.h"
#include "qorsdk/core/Notifier.h"

namespace qorsdk {

struct TableWatch::State {
    Notifier notifier;
    bool changed = false;
};

TableWatch::TableWatch(SqlDriver& driver, TableSet tables) : state_(std::make_shared<State>()) {
    subscription_ = driver.addListener(tables, [weak = std::weak_ptr<State>(state_)] {
        if (auto state = weak.lock()) {
            state->changed = true;
            state->notifier.notifyAll();
        }
    });
}

TableWatch::~TableWatch() = default;

void TableWatch::arm() noexcept { state_->changed = false; }

Task<void> TableWatch::changed() {
    // The running coroutine holds its own reference, so the state survives a watch destroyed
    // meanwhile.
    auto state = state_;
    while (!state->changed) co_await state->notifier.wait();
}

}  // namespace qorsdk
