#include <stdexcept>
#include <thread>

#include "LogCapture.h"
#include "LoopHelpers.h"
#include "qorsdk/core/Wrappers.h"

using namespace qorsdk;
using qorsdk::test::runUntil;

namespace {

class SampleError : public Throwable {
public:
    using Throwable::Throwable;
};

Task<int> answer(bool* started) {
    *started = true;
    co_return 42;
}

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
            if (r.isSuccess()) throw SampleError(std::string("callback failed"));
        },
        [&] { return answer(&started); });
    ASSERT_TRUE(runUntil([&] { return received.size() == 2; }));
    EXPECT_TRUE(received[0].isSuccess());
    ASSERT_TRUE(received[1].isFailure());
    EXPECT_EQ(describeFailure(received[1].exceptionOrNull()), "SampleError: callback failed");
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
    wrapResult(
        scope, [&](QoResult<int> r) { received = r; },
        []() -> Task<std::optional<int>> { co_return std::nullopt; });
    ASSERT_TRUE(runUntil([&] { return received.has_value(); }));
    EXPECT_TRUE(received->isSuccess());
    EXPECT_FALSE(received->getOrNull().has_value());
}

TEST(OtherWrappers, NeverCallBackOnARaisedFailureButLogIt) {
    test::LogCapture logs;
    FacadeScope scope;
    int calls = 0;
    auto raise = []() -> Task<int> {
        throw SampleError(std::string("value failed"));
        co_return 0;
    };
    wrapValue(scope, [&](int) { ++calls; }, raise);
    wrapKotlinResult(
        scope, [&](QoResult<int>) { ++calls; },
        []() -> Task<Result<int>> {
            throw SampleError(std::string("kotlin failed"));
            co_return Result<int>::success(1);
        });
    wrapFlow(
        scope, [&](QoFlow<int>) { ++calls; },
        []() -> Task<Flow<int>> {
            throw SampleError(std::string("flow failed"));
            co_return Flow<int>();
        });
    ASSERT_TRUE(runUntil([&] {
        return logs.contains("value failed") && logs.contains("kotlin failed") && logs.contains("flow failed");
    }));
    EXPECT_EQ(calls, 0);
    for (const auto& line : logs.lines()) EXPECT_EQ(line.level, LogLevel::Error);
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
    ASSERT_TRUE(runUntil([&] { return value && results.size() == 2 && flow; }));
    EXPECT_EQ(*value, 7);
    EXPECT_TRUE(results[0].isSuccess());
    EXPECT_FALSE(results[0].getOrNull().has_value());
    EXPECT_EQ(results[1].exceptionOrNull(), boom);
    EXPECT_EQ(test::runTask(flow->flow().toList()), (std::vector<int>{1, 2, 3}));
}
