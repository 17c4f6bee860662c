// The work-order interactor over recording repositories: for each of its operations the one
// repository call with its arguments in order after the sign-in check and the extra read,
// nothing at all when nobody is signed in, and what each kind of failure ends in.
#include <gtest/gtest.h>

#include <functional>

#include "InteractorSupport.h"
#include "domain/exceptions/CoreException.h"
#include "qorsdk/api/exceptions/SdkException.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"
#include "qorsdk/api/exceptions/WorkOrderException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace work_order_interactor_test {

using namespace qorsdk;
using namespace qorsdk::test;
using Calls = std::vector<std::string>;
using NotSignedIn = UserFeatureException::AuthorizedUserOnlyException;

namespace {

// Used both as the argument and, through toString(), for the expected log entry, so the two sides
// cannot drift apart.
const PostNoteParams kPost{.workOrderId = 5, .noteContent = "on my way"};
const UpdateNoteParams kUpdate{.workOrderId = 5, .noteId = 9, .noteContent = "done"};

// One row of the table that most tests here run through. Rows for the same operation with an
// optional argument left out carry a remark in the name.
struct Operation {
    std::string name;
    // awaitOnly drops the value, so operations with different results share one type. The values
    // themselves are checked in the last two tests.
    std::function<Task<void>(QorWorkOrder&)> call;
    /// The calls it makes after the sign-in check, signed in with subscriber id 42 and the
    /// weather-type switch off.
    Calls reads;
};

// Every operation of the interface, in its order.
const std::vector<Operation>& operations() {
    // Built at first use and then shared. The priority test picks its two rows by position, 5 and
    // 6, so a row inserted before them means changing those numbers too.
    static const std::vector<Operation> ops{
        {"getAssetsByWorkOrderId", [](QorWorkOrder& w) { return awaitOnly(w.getAssetsByWorkOrderId(5, 20, 3)); },
         {"getAssetsByWorkOrderId(5, 20, 3)"}},
        {"getCategories", [](QorWorkOrder& w) { return awaitOnly(w.getCategories()); }, {"getCategories()"}},
        {"getCategoryById", [](QorWorkOrder& w) { return awaitOnly(w.getCategoryById(8)); }, {"getCategoryById(8)"}},
        {"getFilteredWorkOrders",
         [](QorWorkOrder& w) { return awaitOnly(w.getFilteredWorkOrders(someFilters(), "callDate desc")); },
         {"getFilteredWorkOrders(" + someFilters().toString() + ", callDate desc)"}},
        {"getFilteredWorkOrders(no order)",
         [](QorWorkOrder& w) { return awaitOnly(w.getFilteredWorkOrders(someFilters(), std::nullopt)); },
         {"getFilteredWorkOrders(" + someFilters().toString() + ", none)"}},
        {"getPriorities", [](QorWorkOrder& w) { return awaitOnly(w.getPriorities()); },
         {"getSubscriberId()", "getPriorities(42)"}},
        {"getPriorityById", [](QorWorkOrder& w) { return awaitOnly(w.getPriorityById(7)); },
         {"getSubscriberId()", "getPriorityById(42, 7)"}},
        {"getProviderById", [](QorWorkOrder& w) { return awaitOnly(w.getProviderById(3)); }, {"getProviderById(3)"}},
        {"getProviders", [](QorWorkOrder& w) { return awaitOnly(w.getProviders()); }, {"getProviders()"}},
        {"getProvidersByTrade", [](QorWorkOrder& w) { return awaitOnly(w.getProvidersByTrade(11, "HVAC", 4)); },
         {"getProvidersByTrade(11, HVAC, 4)"}},
        {"getTradeById", [](QorWorkOrder& w) { return awaitOnly(w.getTradeById(6)); }, {"getTradeById(6)"}},
        {"getTrades", [](QorWorkOrder& w) { return awaitOnly(w.getTrades()); }, {"getTrades()"}},
        {"getWeatherTypeById", [](QorWorkOrder& w) { return awaitOnly(w.getWeatherTypeById(1)); },
         {"getWeatherTypeById(1)"}},
        {"getWeatherTypes", [](QorWorkOrder& w) { return awaitOnly(w.getWeatherTypes()); }, {"getWeatherTypes()"}},
        {"getWorkOrderActivities", [](QorWorkOrder& w) { return awaitOnly(w.getWorkOrderActivities(5)); },
         {"getWorkOrderActivities(5)"}},
        {"getWorkOrderById", [](QorWorkOrder& w) { return awaitOnly(w.getWorkOrderById(5)); },
         {"getFeatures()", "getUserSettings()", "getWorkOrderById(5, false)"}},
        {"getWorkOrderLastNote",
         [](QorWorkOrder& w) {
             const std::vector<std::int32_t> ids{5, 6};
             return awaitOnly(w.getWorkOrderLastNote(ids));
         },
         {"getLastNote([5, 6])"}},
        {"getWorkOrderNoteRecipients",
         [](QorWorkOrder& w) { return awaitOnly(w.getWorkOrderNoteRecipients(5, SdkNoteVisibility::VISIBLE_TO_CLIENT)); },
         {"getNoteRecipients(5, VISIBLE_TO_CLIENT)"}},
        {"getWorkOrderNotes", [](QorWorkOrder& w) { return awaitOnly(w.getWorkOrderNotes(5, true)); },
         {"getNotes(5, true)"}},
        {"getWorkOrderNotes(all)", [](QorWorkOrder& w) { return awaitOnly(w.getWorkOrderNotes(5, std::nullopt)); },
         {"getNotes(5, none)"}},
        {"getWorkOrderStatusList", [](QorWorkOrder& w) { return awaitOnly(w.getWorkOrderStatusList(5, 6)); },
         {"getWorkOrderStatusList(5, 6)"}},
        {"getWorkOrderStatusList(no trade)",
         [](QorWorkOrder& w) { return awaitOnly(w.getWorkOrderStatusList(5, std::nullopt)); },
         {"getWorkOrderStatusList(5, none)"}},
        {"getWorkOrderStatusListByTrade", [](QorWorkOrder& w) { return awaitOnly(w.getWorkOrderStatusListByTrade(6)); },
         {"getWorkOrderStatusListByTrade(6)"}},
        {"getWorkOrderStatuses", [](QorWorkOrder& w) { return awaitOnly(w.getWorkOrderStatuses()); },
         {"getWorkOrderStatuses()"}},
        {"pinWorkOrderNote", [](QorWorkOrder& w) { return w.pinWorkOrderNote(5, 9); }, {"pinNote(5, 9)"}},
        {"postWorkOrderNote", [](QorWorkOrder& w) { return awaitOnly(w.postWorkOrderNote(kPost)); },
         {"postWorkOrderNote(" + kPost.toString() + ")"}},
        {"unPinWorkOrderNote", [](QorWorkOrder& w) { return w.unPinWorkOrderNote(5, 9); }, {"unPinNote(5, 9)"}},
        {"updateWorkOrderNote", [](QorWorkOrder& w) { return w.updateWorkOrderNote(kUpdate); },
         {"updateWorkOrderNote(" + kUpdate.toString() + ")"}},
    };
    return ops;
}

// Works on its own copy, so the table row stays as it was. The reads getSubscriberId() and
// getPriorities(42) become isAuthorized(), getSubscriberId(), getPriorities(42).
Calls signedInThen(Calls reads) {
    reads.insert(reads.begin(), "isAuthorized()");
    return reads;
}

}  // namespace

// Where an operation takes several integers, the table gives them different values, such as 5, 20
// and 3, so a swapped pair changes the logged text.
TEST(WorkOrderInteractor, EachOperationMakesItsOneRepositoryCallWithItsArgumentsInOrder) {
    FeatureStandIns s;
    for (const Operation& op : operations()) {
        SCOPED_TRACE(op.name);
        s.log->calls.clear();
        const auto failure = failureOf(op.call(*s.workOrder));
        EXPECT_EQ(failure, nullptr) << describeFailure(failure);
        // The whole log is compared, so a repeated read or a second repository call fails the row
        // as surely as a missing one.
        EXPECT_EQ(s.log->calls, signedInThen(op.reads));
    }
}

// The check has to come before the subscriber id and the feature switches as well as before the
// repository. A single entry in the log proves this for the rows with extra reads too.
TEST(WorkOrderInteractor, SignedOutEveryOperationFailsWithTheSharedFailureAndTouchesNothing) {
    FeatureStandIns s;
    s.user->signedIn = false;
    for (const Operation& op : operations()) {
        SCOPED_TRACE(op.name);
        s.log->calls.clear();
        const auto failure = failureOf(op.call(*s.workOrder));
        EXPECT_TRUE(sameFailure(failure, NotSignedIn::shared())) << describeFailure(failure);
        EXPECT_EQ(s.log->calls, Calls{"isAuthorized()"}) << "no subscriber id, no switch, no repository";
    }
}

// Runs each kind of failure through each operation, so an operation that skips the mapping is
// found by its name in the trace.
TEST(WorkOrderInteractor, EveryRepositoryFailureLeavesThroughTheFailureMapper) {
    // The failures are made once and kept here, because two of the checks and the wrapped cause
    // ask for the very same object, not for an equal one.
    const auto unknownTrade = WorkOrderException::WorkOrderUnknownTradeId::shared();
    const auto serverError = std::make_exception_ptr(CoreException::Network::ServerError(503, 77, "down"));
    const auto missing = std::make_exception_ptr(IllegalArgumentException(std::string("Required value was null.")));
    const auto cancelled = std::make_exception_ptr(CancellationException());

    // Each entry pairs a label with the check for one failure. The checks refer to the local
    // failures above by reference, so the list must not outlive them. An ASSERT inside a check
    // leaves that check alone, and the loop goes on with the next operation.
    const std::vector<std::pair<std::string, std::function<void(const std::exception_ptr&)>>> cases{
        {"a public failure arrives as the same object",
         [&](const std::exception_ptr& f) { EXPECT_TRUE(sameFailure(f, unknownTrade)) << describeFailure(f); }},
        {"a server error becomes its public network counterpart",
         [&](const std::exception_ptr& f) {
             const auto* e = failureAs<SdkException::NetworkException::ResponseException>(f);
             ASSERT_NE(e, nullptr) << describeFailure(f);
             EXPECT_EQ(e->httpStatus(), 503);
             EXPECT_EQ(e->internalCode(), 77);
             EXPECT_EQ(e->message(), "down");
         }},
        {"any other failure is wrapped with its message",
         [&](const std::exception_ptr& f) {
             const auto* e = failureAs<SdkException::UnknownException>(f);
             ASSERT_NE(e, nullptr) << describeFailure(f);
             EXPECT_EQ(e->message(), "Required value was null.");
             // The wrapper keeps the original failure as its cause, so the details are not lost
             // when the type changes.
             EXPECT_TRUE(sameFailure(e->throwable(), missing));
         }},
        {"a cancellation passes unmapped",
         [&](const std::exception_ptr& f) { EXPECT_TRUE(sameFailure(f, cancelled)) << describeFailure(f); }},
    };
    // Matched with the cases by index: element 0 is the failure for case 0, and so on. A new case
    // needs its failure at the same position.
    const std::vector<std::exception_ptr> raised{unknownTrade, serverError, missing, cancelled};

    FeatureStandIns s;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].first);
        s.log->failure = raised[i];
        for (const Operation& op : operations()) {
            SCOPED_TRACE(op.name);
            cases[i].second(failureOf(op.call(*s.workOrder)));
        }
    }
}

TEST(WorkOrderInteractor, TheWeatherTypeSwitchIsReadOnEveryCallAndAFailedCheckIsNoOff) {
    FeatureStandIns s;
    // The switch goes on, off and on again with the same interactor. A value remembered from the
    // first call would show up as a wrong flag in the second round.
    for (const bool on : {true, false, true}) {
        s.user->features.isShowWeatherTypeEnabled = on;
        s.log->calls.clear();
        EXPECT_EQ(failureOf(awaitOnly(s.workOrder->getWorkOrderById(5))), nullptr);
        // The last entry is the repository call; the sign-in check, the features and the user
        // settings are logged before it. The first piece is made a std::string because two
        // character literals cannot be added.
        EXPECT_EQ(s.log->calls.back(), std::string("getWorkOrderById(5, ") + (on ? "true" : "false") + ")");
    }

    // A switch that cannot be read must end the call with a failure and must not count as switched
    // off, which would quietly give a work order without its weather type.
    s.user->featuresFailure = std::make_exception_ptr(std::runtime_error("store closed"));
    s.log->calls.clear();
    const auto failure = failureOf(awaitOnly(s.workOrder->getWorkOrderById(5)));
    const auto* unknown = failureAs<SdkException::UnknownException>(failure);
    ASSERT_NE(unknown, nullptr) << describeFailure(failure);
    EXPECT_EQ(unknown->message(), "store closed");
    // The user settings are missing from the log too, so the failed read stops the operation at
    // once.
    EXPECT_EQ(s.log->calls, (Calls{"isAuthorized()", "getFeatures()"})) << "no repository call";
}

TEST(WorkOrderInteractor, APriorityLookupWithoutAStoredSubscriberIdCallsNoRepository) {
    FeatureStandIns s;
    s.user->subscriberIdFailure = NotSignedIn::shared();  // what the store raises without a profile
    // Rows 5 and 6 are getPriorities and getPriorityById, the two that read the subscriber id. The
    // braces copy them into a list that lives as long as the loop.
    for (const Operation& op : {operations()[5], operations()[6]}) {
        SCOPED_TRACE(op.name);
        s.log->calls.clear();
        const auto failure = failureOf(op.call(*s.workOrder));
        EXPECT_TRUE(sameFailure(failure, NotSignedIn::shared())) << describeFailure(failure);
        EXPECT_EQ(s.log->calls, (Calls{"isAuthorized()", "getSubscriberId()"}));
    }
}

TEST(WorkOrderInteractor, ProvidersOfATradeAreMappedInTheirOrder) {
    FeatureStandIns s;
    // The provider list is still empty here, and an empty list is a normal answer, not a failure.
    // The trade's optional last argument is left out and logged as "none".
    EXPECT_TRUE(runTask(s.workOrder->getProvidersByTrade(11, "HVAC", std::nullopt)).empty());
    EXPECT_EQ(s.log->calls.back(), "getProvidersByTrade(11, HVAC, none)");

    // The entries are deliberately out of order by id, provider id and name, so sorting by one of
    // these would put Acme first and fail the test.
    s.providers->byTrade = {
        servicerequestinfo::ProviderData{.id = 2, .providerId = 20, .name = "Zeta", .rank = 1},
        servicerequestinfo::ProviderData{
            .id = 1, .providerId = 10, .name = "Acme", .isDefault = true,
            .reviewsInfo = servicerequestinfo::ProviderData::FeedbackReviewsInfo{.rating = 4.5f, .count = 3}},
    };
    const auto providers = runTask(s.workOrder->getProvidersByTrade(11, "HVAC", 4));
    // The expected values come from the mapper itself, which ties the interactor to it. The checks
    // on the name and the review count below use literal values, so they hold independently of the
    // mapper.
    servicerequestinfo::ProviderMapper mapper;
    ASSERT_EQ(providers.size(), 2u);
    EXPECT_EQ(providers[0], mapper.map(s.providers->byTrade[0]));
    EXPECT_EQ(providers[1], mapper.map(s.providers->byTrade[1]));
    EXPECT_EQ(providers[1].name, "Acme");
    // Asserted before the value is read, because going through an empty optional would be
    // undefined.
    ASSERT_TRUE(providers[1].reviewsInfo.has_value());
    EXPECT_EQ(providers[1].reviewsInfo->count, 3);
}

TEST(WorkOrderInteractor, ValuesComeBackAsTheRepositoryGaveThem) {
    FeatureStandIns s;
    EXPECT_EQ(runTask(s.workOrder->getWorkOrderLastNote({5})), std::nullopt) << "no note is a success";
    // The optional must hold a note before its id can be set.
    s.workOrders->lastNote = SdkNote{};
    s.workOrders->lastNote->id = 12;
    EXPECT_EQ(runTask(s.workOrder->getWorkOrderLastNote({5})), s.workOrders->lastNote);
    s.workOrders->postedNoteId = 88;
    EXPECT_EQ(runTask(s.workOrder->postWorkOrderNote(kPost)), 88);
    // The outer parentheses are needed because the macro would otherwise split its arguments at
    // the comma between the template arguments.
    EXPECT_EQ(runTask(s.workOrder->getCategoryById(8)), (std::pair<std::int32_t, std::string>(8, "Plumbing")));
    EXPECT_EQ(runTask(s.workOrder->getProviders()), (LinkedMap<std::int32_t, std::string>{{3, "Acme"}}));
}

}  // namespace work_order_interactor_test
