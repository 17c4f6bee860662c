/*
 * Tests cold flows and their operators, the state flow, and the watch and collect calls of QoFlow.
 * Nothing is delivered until the loop turns, so the tests alternate between changing a source and
 * running the loop until an expected value has arrived. Where a value must not arrive, they drain
 * the loop instead and then check that nothing was added.
 */
#include <thread>

#include "LogCapture.h"
#include "LoopHelpers.h"
#include "qorsdk/core/MainLoopDispatcher.h"
#include "qorsdk/core/QoFlow.h"
#include "qorsdk/core/StateFlow.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace flow_test {

using namespace qorsdk;
using qorsdk::test::runTask;
using qorsdk::test::runUntil;

TEST(Flow, IsColdAndOperatorsCompose) {
    int runs = 0;
    Flow<int> source([&runs](Flow<int>::Collector c) -> Task<void> {
        ++runs;
        for (int v : {1, 1, 2, 3, 3, 4}) co_await c(v);
    });
    // The source 1, 1, 2, 3, 3, 4 becomes 1, 2, 3, 4 without its repeats, then 2, 4 after the
    // filter, then "20", "40".
    auto derived = source.distinctUntilChanged().filter([](int v) { return v % 2 == 0; }).map([](int v) {
        return std::to_string(v * 10);
    });
    EXPECT_EQ(runTask(derived.toList()), (std::vector<std::string>{"20", "40"}));
    EXPECT_EQ(runTask(derived.toList()), (std::vector<std::string>{"20", "40"}));
    EXPECT_EQ(runs, 2) << "every collection runs the producer anew";
    EXPECT_EQ(runTask(source.first()), 1);
    EXPECT_EQ(runs, 3);
    EXPECT_THROW(runTask(Flow<int>().first()), NoSuchElementException);
}

TEST(StateFlow, EmitsCurrentThenDistinctLatestValues) {
    MutableStateFlow<int> state(0);
    std::vector<int> seen;
    // State and output come in as parameters, not captures: a coroutine frame keeps its own copy
    // of its parameters but reaches captures through the closure object.
    auto task = [](StateFlow<int> s, std::vector<int>* out) -> Task<void> {
        co_await s.asFlow().collect([out](int v) -> Task<void> {
            out->push_back(v);
            if (v == 3) throw CancellationException("done");
            co_return;
        });
    };
    launch(MainLoop::instance().executor(), task(state.asStateFlow(), &seen), [](std::exception_ptr) {});
    // The first value must have arrived before the next is set, or 0 could be replaced unseen and
    // the list would start with 1.
    ASSERT_TRUE(runUntil([&] { return seen.size() == 1; }));
    state.setValue(1);
    state.setValue(1);  // equal: no wake-up
    ASSERT_TRUE(runUntil([&] { return seen.size() == 2; }));
    state.setValue(2);
    state.setValue(3);  // conflated: the collector sees only the latest
    ASSERT_TRUE(runUntil([&] { return seen.size() == 3; }));
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 3}));
    EXPECT_TRUE(state.compareAndSet(3, 4));
    EXPECT_FALSE(state.compareAndSet(3, 5));
    EXPECT_EQ(state.value(), 4);
}

TEST(QoFlowWatch, ClosedBeforeTheFirstLoopTurnNeverCallsItsBlock) {
    QoFlow<int> flow(Flow<int>::of({1, 2, 3}));
    int calls = 0;
    auto handle = flow.watch([&](const int&) { ++calls; });
    handle->close();
    handle->close();  // a second close has no effect
    test::drain();
    EXPECT_EQ(calls, 0);
}

TEST(QoFlowWatch, TwoWatchesRunIndependently) {
    MutableStateFlow<int> state(0);
    QoFlow<int> flow(state.asFlow());
    std::vector<int> a, b;
    std::thread::id blockThread;
    auto ha = flow.watch([&](const int& v) {
        a.push_back(v);
        blockThread = std::this_thread::get_id();
    });
    auto hb = flow.watch([&](const int& v) { b.push_back(v); });
    EXPECT_TRUE(a.empty()) << "the block is never called inside watch";
    ASSERT_TRUE(runUntil([&] { return a.size() == 1 && b.size() == 1; }));
    EXPECT_EQ(blockThread, std::this_thread::get_id());

    // The drain after the close lets the first watch end before 5 is set, so that value can reach
    // only the second.
    ha->close();
    test::drain();
    state.setValue(5);
    ASSERT_TRUE(runUntil([&] { return b.size() == 2; }));
    // Gives a wrongly surviving first watch the chance to add its value before the lists are
    // compared.
    test::drain();
    EXPECT_EQ(a, std::vector<int>{0});
    EXPECT_EQ(b, (std::vector<int>{0, 5}));
    hb->close();
    test::drain();
}

TEST(QoFlowWatch, ClosedFromAnotherThreadStopsAtTheNextSuspension) {
    MutableStateFlow<int> state(0);
    QoFlow<int> flow(state.asFlow());
    std::vector<int> seen;
    auto handle = flow.watch([&](const int& v) { seen.push_back(v); });
    ASSERT_TRUE(runUntil([&] { return seen.size() == 1; }));
    // The join makes sure that close has returned on the other thread before this one turns the
    // loop again.
    std::thread([&] { handle->close(); }).join();
    test::drain();
    state.setValue(1);
    test::drain();
    EXPECT_EQ(seen, std::vector<int>{0});
}

TEST(QoFlowWatch, FailureOfTheBlockEndsTheWatchAndIsLogged) {
    test::LogCapture logs;
    QoFlow<int> flow(Flow<int>::of({1, 2}));
    int calls = 0;
    auto handle = flow.watch([&](const int&) {
        ++calls;
        throw std::runtime_error("block failed");
    });
    // By now watch has long returned its handle, so the block's failure has no caller to reach and
    // the log is what the test waits for. Had the watch gone on, the value 2 would have raised
    // calls to 2.
    ASSERT_TRUE(runUntil([&] { return logs.contains("block failed"); }));
    EXPECT_EQ(calls, 1);
}

TEST(QoFlowCollect, PassesValuesAndFailuresThrough) {
    QoFlow<int> flow(Flow<int>([](Flow<int>::Collector c) -> Task<void> {
        co_await c(1);
        throw std::runtime_error("stream failed");
    }));
    std::vector<int> seen;
    EXPECT_THROW(runTask(flow.collect([&](int v) -> Task<void> {
                     seen.push_back(v);
                     co_return;
                 })),
                 std::runtime_error);
    EXPECT_EQ(seen, std::vector<int>{1});
}

}  // namespace flow_test
