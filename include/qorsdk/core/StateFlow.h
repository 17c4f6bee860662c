#pragma once
// A state stream: a current value and the wake-up of its collectors. Collecting emits the
// current value, then each new value that differs from the one emitted last; a collector
// that is busy sees only the latest value (conflated). Never completes. Main-loop thread only.
#include <cstdint>
#include <memory>
#include <utility>

#include "qorsdk/core/Flow.h"
#include "qorsdk/core/Notifier.h"

namespace qorsdk {

template <class T>
class StateFlow {
public:
    const T& value() const noexcept { return state_->value; }

    Flow<T> asFlow() const {
        return Flow<T>([state = state_](typename Flow<T>::Collector collector) -> Task<void> {
            std::uint64_t seen = state->version;
            T last = state->value;
            co_await collector(last);
            for (;;) {
                while (state->version == seen) co_await state->changed.wait();
                seen = state->version;
                if (state->value == last) continue;
                last = state->value;
                co_await collector(last);
            }
        });
    }

    Task<void> collect(typename Flow<T>::Collector collector) const { return asFlow().collect(std::move(collector)); }

protected:
    struct State {
        explicit State(T v) : value(std::move(v)) {}
        T value;
        std::uint64_t version = 0;
        Notifier changed;
    };
    explicit StateFlow(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

template <class T>
class MutableStateFlow : public StateFlow<T> {
public:
    explicit MutableStateFlow(T initial) : StateFlow<T>(std::make_shared<typename StateFlow<T>::State>(std::move(initial))) {}

    /// Sets the value; collectors wake only when it differs from the current one.
    void setValue(T value) {
        auto& s = *this->state_;
        if (s.value == value) return;
        s.value = std::move(value);
        ++s.version;
        s.changed.notifyAll();
    }

    /// Sets `update` only when the current value equals `expect`.
    bool compareAndSet(const T& expect, T update) {
        if (!(this->state_->value == expect)) return false;
        setValue(std::move(update));
        return true;
    }

    /// A read-only view sharing this state.
    StateFlow<T> asStateFlow() const { return *this; }
};

}  // namespace qorsdk
