/*
 * Tests the wrappers that run an asynchronous operation in a scope and hand its outcome to a host
 * callback. A wrapper call returns before its operation begins; the operation then runs on the
 * main loop, and the callback comes later on the thread that turns the loop. The first tests pin
 * down wrapResult alone: timing, threads, failures and callbacks that throw. After them a table
 * drives wrappers of differing return and callback types through the same set of outcomes, using
 * shared helpers to perform an operation and to record what the callback saw.
 */
#include <stdexcept>
#include <thread>

#include "LogCapture.h"
#include "LoopHelpers.h"
#include "qorsdk/core/Wrappers.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace wrappers_test {

using namespace qorsdk;
using qorsdk::test::runUntil;

namespace {

// One test compares the described name "wrappers_test.SampleError" literally, so renaming this
// type or its namespace breaks that check.
class SampleError : public Throwable {
public:
    using Throwable::Throwable;
};

// The flag is set by the body itself, so it shows when the operation really begins. It is reached
// through a pointer and must outlive the task.
Task<int> answer(bool* started) {
    *started = true;
    co_return 42;
}

// The failure is taken by value so that the coroutine frame keeps it alive across the delay. The
// delay makes the operation fail after a suspension and not in its first step.
Task<int> failing(std::exception_ptr failure) {
    co_await delay(1);
    std::rethrow_exception(failure);
}

}  // namespace

TEST(WrapResult, ReturnsBeforeTheOperationStartsAndCallsBackLaterOnTheLoop) {
    FacadeScope scope;
    bool started = false;
    std::optional<QoResult<int>> received;
    std::thread::id callbackThread;

    // Called from inside a loop unit, i.e. on the loop's own thread.
    MainLoop::instance().post([&] {
        // On the loop's own thread a wrapper could run the operation at once. The checks that
        // follow, still in the same loop unit, prove that it is put off.
        wrapResult(
            scope,
            [&](QoResult<int> r) {
                received = r;
                callbackThread = std::this_thread::get_id();
            },
            [&] { return answer(&started); });
        EXPECT_FALSE(started) << "the operation must not begin inside the wrapper call";
        EXPECT_FALSE(received.has_value());
    });
    ASSERT_TRUE(runUntil([&] { return received.has_value(); }));
    EXPECT_TRUE(started);
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_EQ(received->getOrNull(), 42);
}

TEST(WrapResult, MayBeCalledFromAnotherThread) {
    FacadeScope scope;
    std::optional<QoResult<int>> received;
    std::thread::id callbackThread;
    bool started = false;
    std::thread caller([&] {
        wrapResult(
            scope,
            [&](QoResult<int> r) {
                received = r;
                callbackThread = std::this_thread::get_id();
            },
            [&] { return answer(&started); });
    });
    // The calling thread has ended before the loop is turned, so the callback cannot depend on it
    // and must come on this one.
    caller.join();
    ASSERT_TRUE(runUntil([&] { return received.has_value(); }));
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
}

TEST(WrapResult, FailureAndCancellationReachTheCallbackAsTheIdenticalFailure) {
    FacadeScope scope;
    const std::vector<std::exception_ptr> failures = {
        std::make_exception_ptr(SampleError(std::string("boom"))),
        std::make_exception_ptr(CancellationException()),
    };
    for (const auto& failure : failures) {
        std::vector<QoResult<int>> received;
        wrapResult(
            scope, [&](QoResult<int> r) { received.push_back(r); }, [failure] { return failing(failure); });
        ASSERT_TRUE(runUntil([&] { return !received.empty(); }));
        // Lets a wrongly repeated callback arrive before the calls are counted.
        test::drain();
        ASSERT_EQ(received.size(), 1u);
        EXPECT_TRUE(received[0].isFailure());
        EXPECT_EQ(received[0].exceptionOrNull(), failure) << "must be the very failure object";
    }
}

TEST(WrapResult, CallbackThatThrowsOnSuccessIsCalledAgainWithThatFailure) {
    FacadeScope scope;
    std::vector<QoResult<int>> received;
    bool started = false;
    wrapResult(
        scope,
        [&](QoResult<int> r) {
            received.push_back(r);
            // Throws for the success only, so the second call, which brings this failure, ends
            // normally and the list stops at two entries.
            if (r.isSuccess()) throw SampleError(std::string("callback failed"));
        },
        [&] { return answer(&started); });
    ASSERT_TRUE(runUntil([&] { return received.size() == 2; }));
    EXPECT_TRUE(received[0].isSuccess());
    ASSERT_TRUE(received[1].isFailure());
    EXPECT_EQ(describeFailure(received[1].exceptionOrNull()), "wrappers_test.SampleError: callback failed");
}

TEST(WrapResult, CallbackThatThrowsOnFailureIsNotCalledAgainAndTheLoopGoesOn) {
    test::LogCapture logs;
    FacadeScope scope;
    int calls = 0;
    wrapResult(
        scope,
        [&](QoResult<int>) {
            ++calls;
            throw SampleError(std::string("callback failed on failure"));
        },
        [] { return failing(std::make_exception_ptr(SampleError(std::string("op")))); });
    // A callback that fails while taking a failure has nobody left to tell, so the log is the only
    // sign to wait for.
    ASSERT_TRUE(runUntil([&] { return logs.contains("callback failed on failure"); }));
    test::drain();
    EXPECT_EQ(calls, 1);

    // The loop and the facade keep working.
    std::optional<QoResult<int>> next;
    bool started = false;
    wrapResult(scope, [&](QoResult<int> r) { next = r; }, [&] { return answer(&started); });
    ASSERT_TRUE(runUntil([&] { return next.has_value(); }));
}

TEST(WrapResult, AnOperationWithoutValueAnswersWithTheUnitObject) {
    FacadeScope scope;
    std::vector<QoResult<Unit>> received;
    bool ran = false;
    wrapResult(
        scope, [&](QoResult<Unit> r) { received.push_back(r); },
        [&]() -> Task<void> {
            ran = true;
            // The outer lambda is a plain function that returns the task of this inner coroutine.
            // The inner one captures nothing, so its closure may vanish at the end of the
            // statement while the task still waits to run.
            return []() -> Task<void> { co_return; }();
        });
    ASSERT_TRUE(runUntil([&] { return !received.empty(); }));
    test::drain();
    EXPECT_TRUE(ran);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], QoResult<Unit>::success(Unit{}));
}

TEST(WrapResult, OptionalValueBecomesASuccessWithoutValue) {
    FacadeScope scope;
    std::optional<QoResult<int>> received;
    // The operation gives an optional int, yet the callback takes QoResult<int> and not a result
    // of an optional: the empty optional is folded into a success that holds nothing.
    wrapResult(
        scope, [&](QoResult<int> r) { received = r; },
        []() -> Task<std::optional<int>> { co_return std::nullopt; });
    ASSERT_TRUE(runUntil([&] { return received.has_value(); }));
    EXPECT_TRUE(received->isSuccess());
    EXPECT_FALSE(received->getOrNull().has_value());
}

namespace {

// What the operation of a wrapper does: give its value, give a failure through its own return
// channel (a failed result, a stream that fails), raise a failure, or raise a cancellation.
enum class Outcome { Value, ReturnedFailure, RaisedFailure, RaisedCancellation };

/// What the host's callback saw: how often it came, the value it held, and the failure it held
/// (for a stream, the failure its collection ended with).
struct Received {
    int calls = 0;
    std::optional<int> value;
    std::exception_ptr failure;
    std::optional<QoFlow<int>> flow;

    /// Collects a stream the callback received, keeping its one value or its failure.
    void collectFlow() {
        // Wrappers that deliver no stream leave this empty, and what the callback stored stays as
        // it is.
        if (!flow) return;
        try {
            // Collecting runs the loop, so the test calls this after the callback has returned and
            // not from within it.
            const auto values = test::runTask(flow->flow().toList());
            // No value, or more than one, leaves the field empty, and the test's comparison with 7
            // then fails.
            if (values.size() == 1) value = values.front();
        } catch (...) {
            failure = std::current_exception();
        }
    }
};

// Ends an operation in the wanted way after one suspension. A returned failure needs no branch
// here: the caller has already packed it into the value, so it leaves by co_return just as a plain
// value does.
template <class T>
Task<T> perform(Outcome outcome, std::exception_ptr failure, T value) {
    co_await delay(1);
    if (outcome == Outcome::RaisedFailure || outcome == Outcome::RaisedCancellation) std::rethrow_exception(failure);
    co_return value;
}

void receiveResult(Received& into, const QoResult<int>& r) {
    ++into.calls;
    if (r.isSuccess()) into.value = r.getOrNull();
    into.failure = r.exceptionOrNull();
}

using Start = void (*)(const FacadeScope&, Received&, Outcome, std::exception_ptr);

// The start member is a plain function pointer, so the lambdas in the table capture nothing
// themselves and get scope, record and outcome as arguments.
struct WrapperCase {
    const char* wrapper;
    Start start;
    /// The wrapper has a return channel for a failure (a result or a stream).
    bool returnsFailures;
    /// The callback can take a failure; otherwise it is logged and nothing is called.
    bool deliversFailures;
};

const std::vector<WrapperCase> kWrappers{
    {"wrapResult",
     [](const FacadeScope& scope, Received& into, Outcome outcome, std::exception_ptr failure) {
         // The record belongs to the test and outlives this function, so the callback may hold it
         // by reference. Outcome and failure are parameters that are gone when the operation
         // starts, so the operation must capture them by value.
         wrapResult(scope, [&into](QoResult<int> r) { receiveResult(into, r); },
                    [outcome, failure] { return perform<int>(outcome, failure, 7); });
     },
     false, true},
    {"wrapKotlinResult",
     [](const FacadeScope& scope, Received& into, Outcome outcome, std::exception_ptr failure) {
         wrapKotlinResult(scope, [&into](QoResult<int> r) { receiveResult(into, r); }, [outcome, failure] {
             // For the two raised outcomes this holds a success of 7 that is never given, because
             // perform throws first.
             const auto returned = outcome == Outcome::ReturnedFailure ? Result<int>::failure(failure)
                                                                       : Result<int>::success(7);
             return perform<Result<int>>(outcome, failure, returned);
         });
     },
     true, true},
    {"wrapValue",
     [](const FacadeScope& scope, Received& into, Outcome outcome, std::exception_ptr failure) {
         // The callback takes a bare int, which leaves no place for a failure; hence both flags of
         // this row are false.
         wrapValue(
             scope,
             [&into](int v) {
                 ++into.calls;
                 into.value = v;
             },
             [outcome, failure] { return perform<int>(outcome, failure, 7); });
     },
     false, false},
    {"wrapFlow",
     [](const FacadeScope& scope, Received& into, Outcome outcome, std::exception_ptr failure) {
         wrapFlow(
             scope,
             [&into](QoFlow<int> flow) {
                 ++into.calls;
                 into.flow = flow;
             },
             [outcome, failure] {
                 // A returned failure is here a stream that fails when it is collected. The
                 // callback gets a stream for raised failures too, so collectFlow is what brings
                 // the failure to light.
                 const auto returned = outcome == Outcome::ReturnedFailure ? failedFlow<int>(failure) : Flow<int>::of({7});
                 return perform<Flow<int>>(outcome, failure, returned);
             });
     },
     true, true},
};

}  // namespace

TEST(Wrappers, EveryWrapperCallsBackOnceWithTheValueOrTheVeryFailureRaisedOrReturned) {
    FacadeScope scope;
    const std::vector<Outcome> outcomes{Outcome::Value, Outcome::ReturnedFailure, Outcome::RaisedFailure,
                                        Outcome::RaisedCancellation};
    for (const auto& wrapper : kWrappers) {
        for (const auto outcome : outcomes) {
            // Skips outcomes that a wrapper's return type cannot express: wrapResult and wrapValue
            // get three runs each, the other two get four, 14 in all.
            if (outcome == Outcome::ReturnedFailure && !wrapper.returnsFailures) continue;
            SCOPED_TRACE(std::string(wrapper.wrapper) + " outcome " + std::to_string(static_cast<int>(outcome)));
            const auto failure = outcome == Outcome::RaisedCancellation
                                     ? std::make_exception_ptr(CancellationException())
                                     : std::make_exception_ptr(SampleError(std::string("operation failed")));
            // Log and record are made anew for each run, so a late line or call from one case is
            // not counted in the next.
            test::LogCapture logs;
            Received received;
            wrapper.start(scope, received, outcome, failure);
            const bool fails = outcome != Outcome::Value;
            // Only wrapValue comes here, for a raised failure and for a raised cancellation. Both
            // must leave exactly one error line and no callback.
            if (fails && !wrapper.deliversFailures) {
                ASSERT_TRUE(runUntil([&] { return !logs.lines().empty(); }));
                test::drain();
                EXPECT_EQ(received.calls, 0);
                const auto lines = logs.lines();
                ASSERT_EQ(lines.size(), 1u);
                EXPECT_EQ(lines[0].level, LogLevel::Error);
                EXPECT_NE(lines[0].message.find(describeFailure(failure)), std::string::npos) << lines[0].message;
                continue;
            }
            ASSERT_TRUE(runUntil([&] { return received.calls > 0; }));
            test::drain();
            EXPECT_EQ(received.calls, 1);
            // A failure that was delivered must not be logged as well.
            EXPECT_TRUE(logs.lines().empty());
            received.collectFlow();
            if (fails) {
                EXPECT_FALSE(received.value.has_value());
                EXPECT_EQ(received.failure, failure) << "must be the very failure object, mapped no further";
            } else {
                EXPECT_EQ(received.value, 7);
                EXPECT_FALSE(received.failure);
            }
        }
    }
}

TEST(OtherWrappers, DeliverValuesResultsAndFlows) {
    FacadeScope scope;
    std::optional<int> value;
    std::vector<QoResult<int>> results;
    std::optional<QoFlow<int>> flow;
    wrapValue(scope, [&](int v) { value = v; }, []() -> Task<int> { co_return 7; });
    wrapKotlinResult(
        scope, [&](QoResult<int> r) { results.push_back(r); },
        []() -> Task<Result<std::optional<int>>> { co_return Result<std::optional<int>>::success(std::nullopt); });
    auto boom = std::make_exception_ptr(SampleError(std::string("returned")));
    wrapKotlinResult(
        scope, [&](QoResult<int> r) { results.push_back(r); },
        [boom]() -> Task<Result<int>> { co_return Result<int>::failure(boom); });
    wrapFlow(scope, [&](QoFlow<int> f) { flow = f; },
             []() -> Task<Flow<int>> { co_return Flow<int>::of({1, 2, 3}); });
    // All the wrappers are started before the loop turns. The checks on results rely on the two
    // wrapKotlinResult calls answering in the order in which they were started.
    ASSERT_TRUE(runUntil([&] { return value && results.size() == 2 && flow; }));
    EXPECT_EQ(*value, 7);
    EXPECT_TRUE(results[0].isSuccess());
    EXPECT_FALSE(results[0].getOrNull().has_value());
    EXPECT_EQ(results[1].exceptionOrNull(), boom);
    // The stream is collected only now, after the wrapper's work is over, and still gives all its
    // values.
    EXPECT_EQ(test::runTask(flow->flow().toList()), (std::vector<int>{1, 2, 3}));
}

}  // namespace wrappers_test
