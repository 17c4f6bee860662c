#include "LoopHelpers.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include <boost/asio/post.hpp>

namespace qorsdk::test {

bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    auto& loop = MainLoop::instance();
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            ADD_FAILURE() << "the main loop did not reach the expected state in time";
            return false;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
        // One unit at a time, so that the condition is checked after every unit.
        if (loop.context().stopped()) loop.context().restart();
        if (loop.context().run_one_for(std::min<std::chrono::milliseconds>(left, std::chrono::milliseconds(20))) == 0 &&
            loop.context().stopped()) {
            // Nothing is outstanding on the loop: another thread may still post to it.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return true;
}

namespace detail {

void abandon(const std::shared_ptr<TaskRun>& run) {
    // The cancellation is emitted by a unit of the loop: emitted from outside, it would itself be
    // queued, and could run after the task's end.
    boost::asio::post(MainLoop::instance().executor(),
                      [run] { run->cancel.emit(boost::asio::cancellation_type::terminal); });
    if (runUntil([&] { return run->outcome.has_value(); }, std::chrono::seconds(10))) return;
    // Still running: its state stays reachable for as long as the process lives.
    static std::vector<std::shared_ptr<TaskRun>> stuck;
    stuck.push_back(run);
}

}  // namespace detail

void drain() {
    auto& loop = MainLoop::instance();
    while (loop.poll() > 0) {
    }
}

namespace {

// The main loop outlives every test of a process, and which tests share a process changes
// whenever tests are added: the units a test leaves ready (a watch's posted close, the last steps
// of a stack torn down) run when it ends, not in whichever test happens to come next.
class DrainAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { drain(); }
};

const bool drainAfterEachTest = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DrainAfterEachTest);
    return true;
}();

}  // namespace

}  // namespace qorsdk::test
