// The work-order, creation, categories and proposal facades over the real interactors and
// recording repositories: each operation reaches its feature operation with the host's
// arguments in order and answers its callback once, later, on the main loop; signed out,
// every callback holds the shared sign-in failure and no call raises.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "InteractorSupport.h"
#include "qorsdk/adapters/QorCategoriesInteractor.h"
#include "qorsdk/adapters/QorCreateWorkOrderInteractor.h"
#include "qorsdk/adapters/QorProposalInteractor.h"
#include "qorsdk/adapters/QorWorkOrderInteractor.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace facades_test {

using namespace qorsdk;
using namespace qorsdk::test;
using Calls = std::vector<std::string>;
using Categories = LinkedMap<std::int32_t, std::string>;
using NotSignedIn = UserFeatureException::AuthorizedUserOnlyException;

namespace {

/// What one facade call handed to its callback.
struct Answer {
    // A counter and not a flag, so that a second callback shows up as 2 instead of being hidden.
    int calls = 0;
    bool returned = false;            // set by the test once the facade call has returned
    bool beforeReturn = false;        // the callback ran before that
    bool success = false;
    std::string value;                // the value's text form
    std::exception_ptr failure;
    // A default thread id stands for no thread, so it cannot equal the test's own id unless the
    // callback has run and stored it.
    std::thread::id thread;
};

// The callback holds the Answer by reference, so the Answer must still exist when the loop
// delivers the result. T occurs only in the return type and the callers have to spell it out, as
// in into<SdkTrade>(a).
template <class T>
QoCallback<T> into(Answer& answer) {
    return [&answer](QoResult<T> result) {
        ++answer.calls;
        // Read at the moment of the callback: while the test has not yet set returned, the result
        // is true, meaning that the facade answered inside its own call.
        answer.beforeReturn = !answer.returned;
        answer.success = result.isSuccess();
        // The value is turned into text only on success. After a failure it is the empty string,
        // so a failed answer is told by success and failure, not by value.
        answer.value = result.isSuccess() ? textOf(result.getOrNull()) : std::string();
        answer.failure = result.exceptionOrNull();
        answer.thread = std::this_thread::get_id();
    };
}

struct Facades {
    FeatureStandIns s;
    QorWorkOrderInteractor workOrder{s.workOrder};
    QorCreateWorkOrderInteractor createWorkOrder{s.createWorkOrder};
    QorCategoriesInteractor categories{s.categoriesFeature};
    QorProposalInteractor proposal{s.proposal};
};

// Shared by the call and by the expected log text, which is made with toString() from the same
// object, so both sides change together when a field is edited.
const PostNoteParams kPost{.workOrderId = 5, .noteContent = "on my way"};
const UpdateNoteParams kUpdate{.workOrderId = 5, .noteId = 9, .noteContent = "done"};

// One row of the table: a label for the failure trace, the facade call, the expected log and
// optionally the expected value. The label is never used to look up or invoke anything. The
// leading "isAuthorized()" is left out of reads because the tests add it themselves.
struct Operation {
    std::string selector;
    std::function<void(Facades&, Answer&)> call;
    /// The calls it makes after the sign-in check (subscriber id 42, weather types off).
    Calls reads;
    /// The value's text form, where the case checks it.
    std::optional<std::string> value;
};

// Every callback operation of the four facades.
const std::vector<Operation>& operations() {
    // Built at the first call, which comes from a running test, so the namespace-scope kPost and
    // kUpdate are already constructed when their toString() is used for the expected entries.
    static const std::vector<Operation> ops{
        // The work-order facade: result callbacks.
        {"getWeatherTypesCallback:", [](Facades& f, Answer& a) { f.workOrder.getWeatherTypes(into<Categories>(a)); },
         {"getWeatherTypes()"}, "{1=Snow}"},
        {"getWeatherTypeByIdId:callback:",
         [](Facades& f, Answer& a) { f.workOrder.getWeatherTypeById(1, into<std::pair<std::int32_t, std::string>>(a)); },
         {"getWeatherTypeById(1)"}, "(1, Snow)"},
        {"getTradesCallback:", [](Facades& f, Answer& a) { f.workOrder.getTrades(into<std::vector<SdkTrade>>(a)); },
         {"getTrades()"}, std::nullopt},
        {"getTradeByIdId:callback:", [](Facades& f, Answer& a) { f.workOrder.getTradeById(6, into<SdkTrade>(a)); },
         {"getTradeById(6)"}, std::nullopt},
        {"getProvidersCallback:", [](Facades& f, Answer& a) { f.workOrder.getProviders(into<Categories>(a)); },
         {"getProviders()"}, "{3=Acme}"},
        {"getProviderByIdId:callback:",
         [](Facades& f, Answer& a) { f.workOrder.getProviderById(3, into<std::pair<std::int32_t, std::string>>(a)); },
         {"getProviderById(3)"}, "(3, Acme)"},
        {"getCategoriesCallback:", [](Facades& f, Answer& a) { f.workOrder.getCategories(into<Categories>(a)); },
         {"getCategories()"}, "{8=Plumbing}"},
        {"getCategoryByIdId:callback:",
         [](Facades& f, Answer& a) { f.workOrder.getCategoryById(8, into<std::pair<std::int32_t, std::string>>(a)); },
         {"getCategoryById(8)"}, "(8, Plumbing)"},
        {"getPrioritiesCallback:",
         [](Facades& f, Answer& a) { f.workOrder.getPriorities(into<std::vector<SdkPriority>>(a)); },
         {"getSubscriberId()", "getPriorities(42)"}, std::nullopt},
        {"getPriorityByIdId:callback:", [](Facades& f, Answer& a) { f.workOrder.getPriorityById(7, into<SdkPriority>(a)); },
         {"getSubscriberId()", "getPriorityById(42, 7)"}, std::nullopt},
        {"getWorkOrderByIdWorkOrderId:callback:",
         [](Facades& f, Answer& a) { f.workOrder.getWorkOrderById(5, into<SdkWorkOrder>(a)); },
         {"getFeatures()", "getUserSettings()", "getWorkOrderById(5, false)"}, std::nullopt},
        {"getFilteredWorkOrdersFilters:orderBy:callback:",
         [](Facades& f, Answer& a) {
             // The filters are made anew here and again for the expected text, so someFilters()
             // has to give equal contents each time. An order of "callDate" must reach the log
             // unchanged.
             f.workOrder.getFilteredWorkOrders(someFilters(), "callDate", into<std::vector<SdkWorkOrderShort>>(a));
         },
         {"getFilteredWorkOrders(" + someFilters().toString() + ", callDate)"}, std::nullopt},
        {"getFilteredWorkOrdersFilters:orderBy:callback: (nil)",
         [](Facades& f, Answer& a) {
             // The rows marked (nil) repeat an operation with an absent optional argument. It has
             // to arrive as absent, logged as "none", and not be replaced by a default on the way.
             f.workOrder.getFilteredWorkOrders(someFilters(), std::nullopt, into<std::vector<SdkWorkOrderShort>>(a));
         },
         {"getFilteredWorkOrders(" + someFilters().toString() + ", none)"}, std::nullopt},
        {"getAssetsByWorkOrderIdWorkOrderId:pageSize:pageNumber:callback:",
         [](Facades& f, Answer& a) {
             // The three numbers differ so that a mix-up is visible: exchanging page size and page
             // number would log (5, 3, 20) instead of (5, 20, 3).
             f.workOrder.getAssetsByWorkOrderId(5, 20, 3, into<std::vector<SdkWorkOrderAsset>>(a));
         },
         {"getAssetsByWorkOrderId(5, 20, 3)"}, std::nullopt},
        {"getWorkOrderActivitiesWorkOrderId:callback:",
         [](Facades& f, Answer& a) { f.workOrder.getWorkOrderActivities(5, into<std::vector<SdkWorkOrderActivity>>(a)); },
         {"getWorkOrderActivities(5)"}, std::nullopt},
        {"getWorkOrderNotesWorkOrderId:isPinned:callback:",
         [](Facades& f, Answer& a) { f.workOrder.getWorkOrderNotes(5, false, into<std::vector<SdkNote>>(a)); },
         {"getNotes(5, false)"}, std::nullopt},
        {"getWorkOrderNotesWorkOrderId:isPinned:callback: (nil)",
         [](Facades& f, Answer& a) { f.workOrder.getWorkOrderNotes(5, std::nullopt, into<std::vector<SdkNote>>(a)); },
         {"getNotes(5, none)"}, std::nullopt},
        {"pinWorkOrderNoteWorkOrderId:noteId:callback:",
         [](Facades& f, Answer& a) { f.workOrder.pinWorkOrderNote(5, 9, into<Unit>(a)); }, {"pinNote(5, 9)"},
         "kotlin.Unit"},
        {"unPinWorkOrderNoteWorkOrderId:noteId:callback:",
         [](Facades& f, Answer& a) { f.workOrder.unPinWorkOrderNote(5, 9, into<Unit>(a)); }, {"unPinNote(5, 9)"},
         "kotlin.Unit"},
        {"getWorkOrderLastNoteWorkOrderIds:callback:",
         [](Facades& f, Answer& a) { f.workOrder.getWorkOrderLastNote({5, 6}, into<SdkNote>(a)); },
         {"getLastNote([5, 6])"}, "null"},
        {"getWorkOrderNoteRecipientsWorkOrderId:noteVisibility:callback:",
         [](Facades& f, Answer& a) {
             // The log holds the enumerator's name, so this row also fails if the facade passes on
             // a different visibility.
             f.workOrder.getWorkOrderNoteRecipients(5, SdkNoteVisibility::NOT_VISIBLE,
                                                    into<std::vector<SdkNoteRecipient>>(a));
         },
         {"getNoteRecipients(5, NOT_VISIBLE)"}, std::nullopt},
        {"updateWorkOrderNoteParams:callback:",
         [](Facades& f, Answer& a) { f.workOrder.updateWorkOrderNote(kUpdate, into<Unit>(a)); },
         {"updateWorkOrderNote(" + kUpdate.toString() + ")"}, "kotlin.Unit"},
        {"postWorkOrderNoteParams:callback:",
         [](Facades& f, Answer& a) {
             f.s.workOrders->postedNoteId = 88;
             f.workOrder.postWorkOrderNote(kPost, into<std::int32_t>(a));
         },
         {"postWorkOrderNote(" + kPost.toString() + ")"}, "88"},
        {"getWorkOrderStatusesCallback:",
         [](Facades& f, Answer& a) { f.workOrder.getWorkOrderStatuses(into<std::vector<SdkWorkOrderStatus>>(a)); },
         {"getWorkOrderStatuses()"}, std::nullopt},
        {"getWorkOrderStatusListWorkOrderId:tradeId:callback:",
         [](Facades& f, Answer& a) { f.workOrder.getWorkOrderStatusList(5, 6, into<std::vector<SdkWorkOrderStatus>>(a)); },
         {"getWorkOrderStatusList(5, 6)"}, std::nullopt},
        {"getWorkOrderStatusListWorkOrderId:tradeId:callback: (nil)",
         [](Facades& f, Answer& a) {
             // With a trade the log reads (5, 6), without one (5, none); the work order id must
             // stay in first place in both.
             f.workOrder.getWorkOrderStatusList(5, std::nullopt, into<std::vector<SdkWorkOrderStatus>>(a));
         },
         {"getWorkOrderStatusList(5, none)"}, std::nullopt},
        {"getWorkOrderStatusListByTradeTradeId:callback:",
         [](Facades& f, Answer& a) {
             f.workOrder.getWorkOrderStatusListByTrade(6, into<std::vector<SdkWorkOrderStatus>>(a));
         },
         {"getWorkOrderStatusListByTrade(6)"}, std::nullopt},
        // The creation facade: result-value callbacks.
        {"getApprovalCodesLocationId:category:callback:",
         [](Facades& f, Answer& a) { f.createWorkOrder.getApprovalCodes(11, "Plumbing", into<ApprovalCodes>(a)); },
         {"getApprovalCodes(11, Plumbing)"}, std::nullopt},
        {"getGlCodeLocationId:trade:category:callback:",
         [](Facades& f, Answer& a) { f.createWorkOrder.getGlCode(11, "HVAC", "Plumbing", into<std::string>(a)); },
         {"getSubscriberId()", "getGlCode(42, 11, HVAC, Plumbing)"}, "GL-7"},
        {"getNoteEmailAddressesSubscriberId:setupId:locationId:providerId:trade:callback:",
         [](Facades& f, Answer& a) {
             // The subscriber id 7 comes from the caller here, so no "getSubscriberId()" is
             // expected. In the row above, getGlCode has no such argument, and the signed-in
             // subscriber's 42 is read first and put in front of the location.
             f.createWorkOrder.getNoteEmailAddresses(7, 3, 11, 20, "HVAC", into<std::vector<NoteEmail>>(a));
         },
         {"getNoteEmailAddresses(7, 3, 11, 20, HVAC)"}, std::nullopt},
        // The proposal facade: a result callback.
        {"getProposalByWorkOrderIdWorkOrderId:callback:",
         [](Facades& f, Answer& a) { f.proposal.getProposalByWorkOrderId(5, into<std::vector<Proposal>>(a)); },
         {"getProposalByWorkOrderId(5)"}, std::nullopt},
    };
    return ops;
}

/// Calls `op` on the loop's thread and runs the loop until its callback has come.
Answer run(Facades& f, const Operation& op) {
    // Must be called on the thread that runs the loop, since the same thread makes the call, then
    // turns the loop and reads the answer. That is also why Answer needs no lock.
    Answer answer;
    op.call(f, answer);
    // Set before the loop gets to run, so a callback delivered by the loop sees true and stores
    // beforeReturn as false.
    answer.returned = true;
    EXPECT_EQ(answer.calls, 0) << "the callback never runs inside the call";
    // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns an Answer. If no callback comes, calls stays 0 and the caller's own
    // check fails too.
    EXPECT_TRUE(runUntil([&] { return answer.calls > 0; }));
    // The wait above ends at the first callback. Draining afterwards gives a wrongly repeated one
    // the chance to arrive and raise the count to 2 while the Answer still exists.
    drain();
    return answer;
}

}  // namespace

// Walks the whole table with one set of facades, so a new operation is covered by adding a row.
TEST(WorkOrderFacades, EachOperationReachesItsFeatureOperationAndAnswersOnceLaterOnTheLoop) {
    Facades f;
    for (const Operation& op : operations()) {
        SCOPED_TRACE(op.selector);
        // The log is shared by the whole run; without clearing it, each operation would also see
        // the entries of those before it.
        f.s.log->calls.clear();
        const Answer answer = run(f, op);
        EXPECT_EQ(answer.calls, 1);
        EXPECT_FALSE(answer.beforeReturn);
        EXPECT_EQ(answer.thread, std::this_thread::get_id());
        // A fatal check inside the loop ends the whole test, so rows after a failed one are not
        // run.
        ASSERT_TRUE(answer.success) << describeFailure(answer.failure);
        // Rows without a value check only success and the log. An expected "null" is something
        // else: it demands a successful answer that holds no note.
        if (op.value) {
            EXPECT_EQ(answer.value, *op.value);
        }
        // The sign-in check must come first, followed by the row's own reads in order. For
        // getPriorityById(7) the full log is isAuthorized(), getSubscriberId(),
        // getPriorityById(42, 7).
        Calls expected{"isAuthorized()"};
        expected.insert(expected.end(), op.reads.begin(), op.reads.end());
        EXPECT_EQ(f.s.log->calls, expected);
    }
}

TEST(WorkOrderFacades, SignedOutEveryCallbackHoldsTheSharedFailure) {
    Facades f;
    // Changed after the interactors were built. It still takes effect because they hold this same
    // user object and ask it at each call.
    f.s.user->signedIn = false;
    for (const Operation& op : operations()) {
        SCOPED_TRACE(op.selector);
        f.s.log->calls.clear();
        Answer answer;
        // The Answer is declared outside because the macro wraps its statement in a block of its
        // own. A refusal must travel through the callback, so an exception leaving the facade call
        // counts as a failure.
        EXPECT_NO_THROW(answer = run(f, op));
        EXPECT_EQ(answer.calls, 1);
        EXPECT_TRUE(sameFailure(answer.failure, NotSignedIn::shared())) << describeFailure(answer.failure);
        // Exactly one entry means that the refusal came before a repository or the subscriber id
        // was touched.
        EXPECT_EQ(f.s.log->calls, Calls{"isAuthorized()"});
    }
}

TEST(WorkOrderFacades, ACallFromAnotherThreadIsAnsweredOnTheLoop) {
    Facades f;
    Answer answer;
    // The thread is joined before the loop runs, so the facade call has to return without waiting
    // for the loop; if it waited, join() would never finish. After the join, only this thread
    // touches the Answer.
    std::thread([&] { f.workOrder.getTradeById(6, into<SdkTrade>(answer)); }).join();
    ASSERT_TRUE(runUntil([&] { return answer.calls > 0; }));
    EXPECT_EQ(answer.thread, std::this_thread::get_id());
    EXPECT_EQ(f.s.log->calls, (Calls{"isAuthorized()", "getTradeById(6)"}));
}

TEST(CategoriesFacade, SubscribeReturnsANewStreamAtOnceAndStartsNothing) {
    Facades f;
    const auto first = f.categories.subscribe();
    const auto second = f.categories.subscribe();
    drain();
    // Each subscribe() does its own sign-in check and its own subscription, so two calls give two
    // pairs of entries, and draining the loop adds no load.
    EXPECT_EQ(f.s.log->calls, (Calls{"isAuthorized()", "subscribeOnCategories()", "isAuthorized()",
                                     "subscribeOnCategories()"}))
        << "nothing loaded, nothing read";

    std::vector<Categories> seen;
    // A new watcher first gets the map held at that moment, which is still empty, and then each
    // change. Hence one empty element first, and {8=Plumbing} as the second after setValue.
    const auto watch = first.watch([&](const Categories& c) { seen.push_back(c); });
    ASSERT_TRUE(runUntil([&] { return seen.size() == 1; }));
    EXPECT_TRUE(seen[0].empty());
    f.s.categories->held.setValue(Categories{{8, "Plumbing"}});
    ASSERT_TRUE(runUntil([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen[1], (Categories{{8, "Plumbing"}}));
    // The watcher writes into seen by reference, so it is closed and the loop drained while seen
    // still exists.
    watch->close();
    drain();
}

TEST(CategoriesFacade, SignedOutTheStreamFailsWithTheSharedFailureBeforeAnyMap) {
    Facades f;
    f.s.user->signedIn = false;
    // Optional because the stream is created inside the EXPECT_NO_THROW block but used after it.
    // The refusal is stored in the stream and shows only when it is collected.
    std::optional<QoFlow<Categories>> stream;
    EXPECT_NO_THROW(stream.emplace(f.categories.subscribe()));
    EXPECT_EQ(f.s.log->calls, Calls{"isAuthorized()"});

    std::vector<Categories> seen;
    // The flow and the output pointer are passed as parameters because a coroutine copies its
    // parameters into its frame, while a lambda's captures stay in the lambda object. The task
    // therefore does not depend on how long the lambda lives.
    const auto failure = failureOf([](QoFlow<Categories> flow, std::vector<Categories>* out) -> Task<void> {
        co_await flow.collect([out](Categories c) -> Task<void> {
            out->push_back(std::move(c));
            co_return;
        });
    }(*stream, &seen));
    EXPECT_TRUE(sameFailure(failure, NotSignedIn::shared())) << describeFailure(failure);

    // This callback receives maps only, so for a refused stream the thing to observe is that it is
    // not called.
    const auto watch = stream->watch([&](const Categories& c) { seen.push_back(c); });
    drain();
    EXPECT_TRUE(seen.empty());
    watch->close();
    f.s.user->signedIn = true;
    f.s.categories->held.setValue(Categories{{8, "Plumbing"}});
    drain();
    EXPECT_TRUE(seen.empty()) << "a refused stream stays refused";
}

}  // namespace facades_test
