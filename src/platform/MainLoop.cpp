/*
 * Runs queued units on one process-wide Asio context, on whichever thread calls a run method.
 */
#include "qorsdk/core/MainLoop.h"

#include <boost/asio/post.hpp>

namespace qorsdk {

MainLoop& MainLoop::instance() {
    // Deliberately leaked: units may still be queued while static destructors run.
    static MainLoop* loop = new MainLoop();
    return *loop;
}

void MainLoop::prepare() {
    // A context that ran out of work stays stopped and would return at once; this also undoes a
    // stop() made between runs.
    if (context_.stopped()) context_.restart();
}

std::size_t MainLoop::run() {
    prepare();
    return context_.run();
}

std::size_t MainLoop::runOne() {
    prepare();
    return context_.run_one();
}

std::size_t MainLoop::poll() {
    prepare();
    return context_.poll();
}

std::size_t MainLoop::runFor(std::chrono::milliseconds duration) {
    prepare();
    return context_.run_for(duration);
}

void MainLoop::stop() { context_.stop(); }

// The unit never runs inside this call, even on the loop's thread.
void MainLoop::post(std::function<void()> unit) { boost::asio::post(context_, std::move(unit)); }

bool MainLoop::isLoopThread() const noexcept {
    // get_executor() is non-const; the cast changes nothing in the context.
    return const_cast<boost::asio::io_context&>(context_).get_executor().running_in_this_thread();
}

}  // namespace qorsdk
