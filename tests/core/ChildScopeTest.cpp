// The child scope: sub-tasks that run together, are awaited in order, fail fast and never
// outlive the scope. Every sub-task waits on a gate of its own that the test opens, so the
// order of events is the test's, not the clock's.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "LoopHelpers.h"
#include "core/ChildScope.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace child_scope_test {

using namespace qorsdk;
using qorsdk::test::drain;
using qorsdk::test::messageOf;
using qorsdk::test::runUntil;

namespace {

struct Probe {
    std::vector<std::string> events;
    std::map<std::string, Notifier> gates;
    std::map<std::string, bool> fails;

    void release(const std::string& name, bool fail = false) {
        fails[name] = fail;
        gates[name].notifyAll();
    }
};

// Records its start, waits for its gate, then ends with `value` or fails.
Task<int> step(Probe* probe, std::string name, int value) {
    probe->events.push_back("start " + name);
    try {
        co_await probe->gates[name].wait();
    } catch (...) {
        probe->events.push_back("cancel " + name);
        throw;
    }
    if (probe->fails[name]) {
        probe->events.push_back("fail " + name);
        throw std::runtime_error(name + " failed");
    }
    probe->events.push_back("end " + name);
    co_return value;
}

Task<int> awaitInOrder(ChildScope& scope, Probe* probe) {
    auto a = scope.async(step(probe, "a", 1));
    auto b = scope.async(step(probe, "b", 20));
    auto c = scope.async(step(probe, "c", 300));
    const int first = co_await a.await();
    probe->events.push_back("body has a");
    const int second = co_await b.await();
    const int third = co_await c.await();
    co_return first + second + third;
}

Task<int> leaveUnawaited(ChildScope& scope, Probe* probe) {
    scope.async(step(probe, "a", 1));
    co_return 7;
}

Task<int> failAfterStarting(ChildScope& scope, Probe* probe) {
    scope.async(step(probe, "a", 1));
    co_await probe->gates["body"].wait();
    throw std::logic_error("body failed");
}

// `body` run in a child scope of its own.
template <class Body>
Task<int> inChildScope(Probe* probe, Body body) {
    return withChildScope([probe, body](ChildScope& scope) { return body(scope, probe); });
}

}  // namespace

TEST(ChildScope, SubTasksRunTogetherAndAreAwaitedInOrder) {
    Probe probe;
    test::Started run(inChildScope(&probe, awaitInOrder));
    EXPECT_EQ(probe.events, (std::vector<std::string>{"start a", "start b", "start c"}));

    probe.release("c");
    probe.release("b");
    drain();
    EXPECT_FALSE(run.done()) << "the body still waits for the first sub-task";
    probe.release("a");
    ASSERT_TRUE(runUntil([&] { return run.done(); }));
    EXPECT_EQ(*run.outcome, nullptr);
    EXPECT_EQ(run.value, 321);
    EXPECT_EQ(probe.events,
              (std::vector<std::string>{"start a", "start b", "start c", "end c", "end b", "end a", "body has a"}));
}

TEST(ChildScope, TheFirstFailureCancelsTheRestAndSurfacesUnchanged) {
    Probe probe;
    test::Started run(inChildScope(&probe, awaitInOrder));
    probe.release("b", /*fail=*/true);
    ASSERT_TRUE(runUntil([&] { return run.done(); }));
    ASSERT_NE(*run.outcome, nullptr);
    EXPECT_FALSE(isCancellation(*run.outcome)) << "the failure, not the siblings' cancellation";
    EXPECT_EQ(messageOf(*run.outcome), "b failed");
    EXPECT_EQ(probe.events,
              (std::vector<std::string>{"start a", "start b", "start c", "fail b", "cancel a", "cancel c"}));
}

TEST(ChildScope, CancellingTheCallerCancelsEverySubTaskBeforeItEnds) {
    Probe probe;
    test::Started run(inChildScope(&probe, awaitInOrder));
    probe.release("b");
    drain();
    run.signal.emit(boost::asio::cancellation_type::terminal);
    ASSERT_TRUE(runUntil([&] { return run.done(); }));
    EXPECT_TRUE(isCancellation(*run.outcome));
    EXPECT_EQ(probe.events, (std::vector<std::string>{"start a", "start b", "start c", "end b", "cancel a", "cancel c"}));
}

TEST(ChildScope, TheScopeWaitsForSubTasksTheBodyLeftUnawaited) {
    Probe probe;
    test::Started run(inChildScope(&probe, leaveUnawaited));
    EXPECT_FALSE(run.done());
    probe.release("a");
    ASSERT_TRUE(runUntil([&] { return run.done(); }));
    EXPECT_EQ(*run.outcome, nullptr);
    EXPECT_EQ(run.value, 7);
    EXPECT_EQ(probe.events, (std::vector<std::string>{"start a", "end a"}));
}

TEST(ChildScope, AFailingBodyCancelsItsSubTasks) {
    Probe probe;
    test::Started run(inChildScope(&probe, failAfterStarting));
    probe.release("body");
    ASSERT_TRUE(runUntil([&] { return run.done(); }));
    EXPECT_EQ(messageOf(*run.outcome), "body failed");
    EXPECT_EQ(probe.events, (std::vector<std::string>{"start a", "cancel a"}));
}

}  // namespace child_scope_test
