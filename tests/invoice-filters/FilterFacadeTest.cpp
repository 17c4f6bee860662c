// The invoice filters facade over a recording feature: each operation reaches its feature
// operation with the host's arguments in order and answers once, later, on the main loop; the
// stream is handed out at once and reads nothing until watched.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "LoopHelpers.h"
#include "qorsdk/adapters/QorInvoiceFiltersInteractor.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace filter_facade_test {

using namespace qorsdk;
using namespace qorsdk::test;
using Selection = InvoiceFilterSelectedItemsState;

namespace {

/// Notes every call as "operation(arguments)"; a filter id of 404 has no filter.
class RecordingFilters final : public QorInvoiceFilters {
public:
    // In the order the calls were made, so comparing the whole vector also catches an extra or
    // repeated call.
    std::vector<std::string> calls;
    int collections = 0;  // how often a stream of `subscribe` was read

    // `note` returns void, so `co_return note(...)` records the call and ends the Task<void> in
    // one statement. The recording happens when the coroutine body runs.
    Task<void> addNewFilter() override { co_return note("addNewFilter()"); }
    Task<void> applyFilter(std::int32_t id) override { co_return note("applyFilter(" + textOf(id) + ")"); }
    Task<std::optional<InvoicesFilter>> getFilter(std::int32_t id) override {
        note("getFilter(" + textOf(id) + ")");
        if (id == 404) co_return std::nullopt;
        co_return InvoicesFilter{.id = id, .name = "Mine"};
    }
    Task<void> refreshInvoicesFiltersData() override { co_return note("refreshInvoicesFiltersData()"); }
    Task<void> removeFilter(std::int32_t id) override { co_return note("removeFilter(" + textOf(id) + ")"); }
    Task<void> resetFilter(std::int32_t id) override { co_return note("resetFilter(" + textOf(id) + ")"); }
    // Not a coroutine itself: the call is noted at once, while the count of reads goes up only
    // when the returned stream is collected. The stream test relies on this difference.
    Flow<std::vector<InvoicesFilter>> subscribe() override {
        note("subscribe()");
        // The lambda captures a pointer to the counter, so this object must outlive the streams it
        // hands out. The local has the same name as the member, hence the `this->`.
        int* collections = &this->collections;
        return Flow<std::vector<InvoicesFilter>>(
            [collections](Flow<std::vector<InvoicesFilter>>::Collector collect) -> Task<void> {
                ++*collections;
                // Each read delivers a single empty list and then ends.
                std::vector<InvoicesFilter> none;
                co_await collect(std::move(none));
            });
    }
    // The value parameters are taken by copy, which puts them into the coroutine's frame. They
    // stay valid if the body runs after the caller has returned.
    Task<void> updateAssignedTo(std::int32_t id, std::vector<SelectedItem> v) override {
        co_return noteOf("updateAssignedTo", id, v);
    }
    Task<void> updateCategories(std::int32_t id, Selection v) override {
        co_return noteOf("updateCategories", id, v);
    }
    Task<void> updateDistricts(std::int32_t id, Selection v) override { co_return noteOf("updateDistricts", id, v); }
    Task<void> updateMaxAmount(std::int32_t id, std::string v) override {
        co_return noteOf("updateMaxAmount", id, v);
    }
    Task<void> updateMinAmount(std::int32_t id, std::string v) override {
        co_return noteOf("updateMinAmount", id, v);
    }
    Task<void> updateMonthsAgo(std::int32_t id, std::int32_t v) override {
        co_return noteOf("updateMonthsAgo", id, v);
    }
    Task<void> updateName(std::int32_t id, std::string v) override { co_return noteOf("updateName", id, v); }
    Task<void> updateProviders(std::int32_t id, Selection v) override { co_return noteOf("updateProviders", id, v); }
    Task<void> updateSortBy(std::int32_t id, std::string v) override { co_return noteOf("updateSortBy", id, v); }
    Task<void> updateStatuses(std::int32_t id, std::vector<SelectedItem> v) override {
        co_return noteOf("updateStatuses", id, v);
    }
    Task<void> updateTrades(std::int32_t id, Selection v) override { co_return noteOf("updateTrades", id, v); }

private:
    void note(std::string call) { calls.push_back(std::move(call)); }
    // Builds the text the expected calls are compared with: the operation updateMonthsAgo with id
    // 7 and value 6 becomes "updateMonthsAgo(7, 6)". The reference parameter is harmless here
    // because the text is made before the function returns.
    template <class V>
    void noteOf(const char* operation, std::int32_t id, const V& value) {
        note(std::string(operation) + "(" + textOf(id) + ", " + textOf(value) + ")");
    }
};

/// Refuses every call, as the feature does while nobody is signed in.
class SignedOutFilters final : public QorInvoiceFilters {
    // The `co_return` is never reached, but it makes this function a coroutine. The exception is
    // therefore raised inside the task and met by whoever awaits it; without it, the throw would
    // leave the call itself.
    static Task<void> refuse() {
        std::rethrow_exception(UserFeatureException::AuthorizedUserOnlyException::shared());
        co_return;
    }

public:
    Task<void> addNewFilter() override { return refuse(); }
    Task<void> applyFilter(std::int32_t) override { return refuse(); }
    // The result type differs from that of `refuse`, so its task cannot be returned directly.
    // Awaiting it raises the failure here, and the `co_return` below is not reached.
    Task<std::optional<InvoicesFilter>> getFilter(std::int32_t) override {
        co_await refuse();
        co_return std::nullopt;
    }
    Task<void> refreshInvoicesFiltersData() override { return refuse(); }
    Task<void> removeFilter(std::int32_t) override { return refuse(); }
    Task<void> resetFilter(std::int32_t) override { return refuse(); }
    // The one operation that does not refuse: handing out a stream must work while signed out.
    Flow<std::vector<InvoicesFilter>> subscribe() override { return Flow<std::vector<InvoicesFilter>>::of({{}}); }
    Task<void> updateAssignedTo(std::int32_t, std::vector<SelectedItem>) override { return refuse(); }
    Task<void> updateCategories(std::int32_t, Selection) override { return refuse(); }
    Task<void> updateDistricts(std::int32_t, Selection) override { return refuse(); }
    Task<void> updateMaxAmount(std::int32_t, std::string) override { return refuse(); }
    Task<void> updateMinAmount(std::int32_t, std::string) override { return refuse(); }
    Task<void> updateMonthsAgo(std::int32_t, std::int32_t) override { return refuse(); }
    Task<void> updateName(std::int32_t, std::string) override { return refuse(); }
    Task<void> updateProviders(std::int32_t, Selection) override { return refuse(); }
    Task<void> updateSortBy(std::int32_t, std::string) override { return refuse(); }
    Task<void> updateStatuses(std::int32_t, std::vector<SelectedItem>) override { return refuse(); }
    Task<void> updateTrades(std::int32_t, Selection) override { return refuse(); }
};

/// What one facade call handed to its callback.
struct Answer {
    // Counts instead of using a flag, so that a callback answered twice is noticed.
    int calls = 0;
    // Set by the test right after the facade call has come back; the callback only reads it.
    bool returned = false;
    // Worked out in the callback from `returned`: true would mean that the answer came while the
    // facade call was still running.
    bool beforeReturn = false;
    bool success = false;
    std::string value;
    std::exception_ptr failure;
    std::thread::id thread;
};

// Makes a callback that writes what it receives into `answer`. It holds a reference, so the Answer
// has to live until the callback has run; the tests wait for the answer and drain the loop before
// theirs goes out of scope.
template <class T>
QoCallback<T> into(Answer& answer) {
    return [&answer](QoResult<T> result) {
        ++answer.calls;
        answer.beforeReturn = !answer.returned;
        answer.success = result.isSuccess();
        // The value is kept as text, so one Answer type serves operations with different result
        // types. A failure leaves it empty.
        answer.value = result.isSuccess() ? textOf(result.getOrNull()) : std::string();
        answer.failure = result.exceptionOrNull();
        answer.thread = std::this_thread::get_id();
    };
}

// One row of the table below: the text the recording feature should note, and the facade call that
// should cause it.
struct Operation {
    std::string call;  // what the feature must have been asked
    std::function<void(QorInvoiceFiltersInteractor&, Answer&)> start;
};

// Two entries with different ids, names and selection flags, so that a lost, swapped or altered
// item changes the recorded text.
const std::vector<SelectedItem> kItems{{100, "Open", true}, {103, "Paid", false}};
const Selection kPart = Selection::Part{{{4, "HVAC", false}}};

// Shared by the recording test and the signed-out test, so an operation added here is covered by
// both. Amounts are passed as text and must arrive unchanged: "12,50" keeps its comma. Districts
// appear twice because All and an empty Part are different selections and must not be merged.
std::vector<Operation> operations() {
    using F = QorInvoiceFiltersInteractor;
    return {
        {"getFilter(7)", [](F& f, Answer& a) { f.getFilter(7, into<InvoicesFilter>(a)); }},
        {"refreshInvoicesFiltersData()", [](F& f, Answer& a) { f.refreshInvoicesFiltersData(into<Unit>(a)); }},
        {"addNewFilter()", [](F& f, Answer& a) { f.addNewFilter(into<Unit>(a)); }},
        {"resetFilter(7)", [](F& f, Answer& a) { f.resetFilter(7, into<Unit>(a)); }},
        {"applyFilter(7)", [](F& f, Answer& a) { f.applyFilter(7, into<Unit>(a)); }},
        {"removeFilter(7)", [](F& f, Answer& a) { f.removeFilter(7, into<Unit>(a)); }},
        {"updateName(7, Mine)", [](F& f, Answer& a) { f.updateName(7, "Mine", into<Unit>(a)); }},
        {"updateMonthsAgo(7, 6)", [](F& f, Answer& a) { f.updateMonthsAgo(7, 6, into<Unit>(a)); }},
        {"updateMinAmount(7, 12,50)", [](F& f, Answer& a) { f.updateMinAmount(7, "12,50", into<Unit>(a)); }},
        {"updateMaxAmount(7, 99.5)", [](F& f, Answer& a) { f.updateMaxAmount(7, "99.5", into<Unit>(a)); }},
        {"updateSortBy(7, Amount)", [](F& f, Answer& a) { f.updateSortBy(7, "Amount", into<Unit>(a)); }},
        {"updateStatuses(7, " + textOf(kItems) + ")", [](F& f, Answer& a) { f.updateStatuses(7, kItems, into<Unit>(a)); }},
        {"updateAssignedTo(7, " + textOf(kItems) + ")",
         [](F& f, Answer& a) { f.updateAssignedTo(7, kItems, into<Unit>(a)); }},
        {"updateDistricts(7, All)",
         [](F& f, Answer& a) { f.updateDistricts(7, Selection::All::shared(), into<Unit>(a)); }},
        {"updateDistricts(7, Part(items=[]))",
         [](F& f, Answer& a) { f.updateDistricts(7, Selection::Part{}, into<Unit>(a)); }},
        {"updateTrades(7, " + kPart.toString() + ")", [](F& f, Answer& a) { f.updateTrades(7, kPart, into<Unit>(a)); }},
        {"updateProviders(7, " + kPart.toString() + ")",
         [](F& f, Answer& a) { f.updateProviders(7, kPart, into<Unit>(a)); }},
        {"updateCategories(7, All)",
         [](F& f, Answer& a) { f.updateCategories(7, Selection::All::shared(), into<Unit>(a)); }},
    };
}

// Starts each operation on its own and checks three moments: right after the call nothing has
// reached the feature, after the wait one answer has come, and after the drain there is still just
// one. The recorded text then proves the operation, its arguments and their order.
TEST(InvoiceFiltersFacade, EachOperationReachesItsFeatureOperationWithItsArgumentsInOrder) {
    for (const Operation& op : operations()) {
        // A new feature for each row, so that its calls hold this operation alone and can be
        // compared as a whole.
        auto feature = std::make_shared<RecordingFilters>();
        QorInvoiceFiltersInteractor facade(feature);
        Answer answer;
        op.start(facade, answer);
        // Must follow the start directly and come before the loop runs; set later, a properly
        // delayed answer would be taken for one given inside the call.
        answer.returned = true;
        EXPECT_TRUE(feature->calls.empty()) << op.call << ": nothing runs inside the call";
        ASSERT_TRUE(runUntil([&] { return answer.calls > 0; })) << op.call;
        // Lets work still queued on the loop run, so that a second answer would arrive before the
        // count is checked.
        drain();
        EXPECT_EQ(feature->calls, std::vector<std::string>{op.call});
        EXPECT_EQ(answer.calls, 1) << op.call;
        EXPECT_FALSE(answer.beforeReturn) << op.call;
        // The test's own thread runs the loop while it waits, so an answer on the main loop
        // carries this thread's id.
        EXPECT_EQ(answer.thread, std::this_thread::get_id()) << op.call;
        EXPECT_TRUE(answer.success) << op.call;
        // `rfind` with position 0 tests for a prefix. getFilter answers with a filter; the other
        // operations answer with Unit, whose text is checked here.
        if (op.call.rfind("getFilter", 0) != 0) {
            EXPECT_EQ(answer.value, "kotlin.Unit") << op.call;
        }
    }
}

// A host cannot tell an unknown filter from a failure by the missing value alone: it has to look
// at isSuccess as well. The known id 7 is asked alongside to show that a value does come through
// when there is one.
TEST(InvoiceFiltersFacade, AnUnknownFilterIsASuccessWithoutAValue) {
    auto feature = std::make_shared<RecordingFilters>();
    QorInvoiceFiltersInteractor facade(feature);
    std::optional<QoResult<InvoicesFilter>> unknown, known;
    facade.getFilter(404, [&](QoResult<InvoicesFilter> r) { unknown = std::move(r); });
    facade.getFilter(7, [&](QoResult<InvoicesFilter> r) { known = std::move(r); });
    ASSERT_TRUE(runUntil([&] { return unknown && known; }));
    EXPECT_TRUE(unknown->isSuccess());
    EXPECT_EQ(unknown->getOrNull(), std::nullopt);
    ASSERT_TRUE(known->isSuccess());
    EXPECT_EQ(known->getOrNull()->name, "Mine");
}

TEST(InvoiceFiltersFacade, EachStreamIsNewAndReadsNothingUntilWatched) {
    auto feature = std::make_shared<RecordingFilters>();
    QorInvoiceFiltersInteractor facade(feature);
    QoFlow<std::vector<InvoicesFilter>> one = facade.subscribeInvoicesFilter();
    QoFlow<std::vector<InvoicesFilter>> two = facade.subscribeInvoicesFilter();
    // Unlike the other operations, the feature is asked during the call itself, once for each
    // stream, with no wait in between.
    EXPECT_EQ(feature->calls, (std::vector<std::string>{"subscribe()", "subscribe()"}));
    // Gives a read that was wrongly started early the chance to run, so that the zero below means
    // something.
    drain();
    EXPECT_EQ(feature->collections, 0) << "nothing is read before a watch";

    std::vector<std::size_t> seen;
    const auto handle = one.watch([&](const std::vector<InvoicesFilter>& filters) { seen.push_back(filters.size()); });
    ASSERT_TRUE(runUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(feature->collections, 1) << "only the watched stream was read";
    // The watcher writes into `seen` by reference, so the watch is closed and the loop drained
    // before `seen` goes out of scope.
    handle->close();
    drain();
}

// Runs the same table against a feature that refuses. The failure must reach the host through the
// callback, once, and never as an exception from the facade call.
TEST(InvoiceFiltersFacade, SignedOutEveryCallbackHoldsTheSignInFailureAndNoCallRaises) {
    auto feature = std::make_shared<SignedOutFilters>();
    QorInvoiceFiltersInteractor facade(feature);
    EXPECT_NO_THROW(facade.subscribeInvoicesFilter());
    for (const Operation& op : operations()) {
        Answer answer;
        EXPECT_NO_THROW(op.start(facade, answer));
        answer.returned = true;
        ASSERT_TRUE(runUntil([&] { return answer.calls > 0; })) << op.call;
        drain();
        EXPECT_EQ(answer.calls, 1) << op.call;
        EXPECT_FALSE(answer.success) << op.call;
        // Two exception pointers are equal when they refer to the same exception object, so this
        // checks that the facade passes the shared failure on as it is, neither wrapped nor
        // rebuilt.
        EXPECT_EQ(answer.failure, UserFeatureException::AuthorizedUserOnlyException::shared()) << op.call;
    }
}

}  // namespace

}  // namespace filter_facade_test
