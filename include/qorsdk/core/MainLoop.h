#pragma once
// The main loop: one process-wide io_context that stands in for the platform's main
// dispatch queue. The host drives it from its main thread; every task of the library runs
// on it, one unit at a time, in submission order.
#include <chrono>
#include <cstddef>
#include <functional>

#include <boost/asio/io_context.hpp>

namespace qorsdk {

class MainLoop {
public:
    using Executor = boost::asio::io_context::executor_type;

    /// The one loop of the process, created on first use and never destroyed.
    static MainLoop& instance();

    boost::asio::io_context& context() noexcept { return context_; }
    Executor executor() noexcept { return context_.get_executor(); }

    /// Runs units until no work is left (or `stop`). Returns the number of units run.
    std::size_t run();
    /// Runs at most one unit, waiting for one if none is ready and work is outstanding.
    std::size_t runOne();
    /// Runs every unit that is ready, without waiting.
    std::size_t poll();
    /// Runs units for at most the given time.
    std::size_t runFor(std::chrono::milliseconds duration);
    /// Makes a running `run` return as soon as possible.
    void stop();

    /// Submits one unit; callable from any thread, never runs the unit inline.
    void post(std::function<void()> unit);
    /// True on the thread that is currently driving the loop.
    bool isLoopThread() const noexcept;

    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

private:
    MainLoop() = default;
    void prepare();

    boost::asio::io_context context_{1};
};

}  // namespace qorsdk
