#pragma once
// Running the library's tasks to their end on the main loop from a benchmark.
#include <chrono>
#include <exception>
#include <optional>
#include <stdexcept>
#include <thread>

#include "qorsdk/core/MainLoop.h"
#include "qorsdk/core/Spawn.h"
#include "qorsdk/core/Task.h"

namespace qorsdk::bench {

/// Runs the main loop, one unit at a time, until `done()` holds (or a minute has passed).
template <class Done>
void runLoopUntil(Done done) {
    auto& loop = MainLoop::instance();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the main loop did not finish in time");
        if (loop.context().stopped()) loop.context().restart();
        if (loop.context().run_one_for(std::chrono::milliseconds(20)) == 0 && loop.context().stopped())
            std::this_thread::yield();  // another thread may still post to the loop
    }
}

inline void runOnLoop(Task<void> task) {
    std::optional<std::exception_ptr> outcome;
    launch(MainLoop::instance().executor(), std::move(task), [&](std::exception_ptr e) { outcome = e; });
    runLoopUntil([&] { return outcome.has_value(); });
    if (*outcome) std::rethrow_exception(*outcome);
}

/// Runs `task` to its end and returns its value, or raises its failure.
template <class T>
T runOnLoop(Task<T> task) {
    std::optional<T> value;
    runOnLoop([](Task<T> t, std::optional<T>* out) -> Task<void> { out->emplace(co_await std::move(t)); }(std::move(task),
                                                                                                          &value));
    return std::move(*value);
}

}  // namespace qorsdk::bench
