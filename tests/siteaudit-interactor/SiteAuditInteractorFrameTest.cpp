// The signed-in frame over every operation of the interactor's first half: the sign-in check, the
// calls each operation makes with their arguments in order, the failure mapping, cancellation, and
// failures of streams already handed out.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>
#include <gtest/gtest.h>

#include "LoopHelpers.h"
#include "SiteAuditInteractorFakes.h"
#include "domain/exceptions/CoreException.h"
#include "qorsdk/api/exceptions/SdkException.h"
#include "qorsdk/api/exceptions/SiteAuditException.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"
#include "qorsdk/core/Spawn.h"

namespace qorsdk::test {
namespace {

using NotSignedIn = UserFeatureException::AuthorizedUserOnlyException;
using Calls = std::vector<std::string>;

/// How an operation reports a failure.
enum class Form { Raised, InResult, Stream };

// A row is all a test needs to know about one operation: the tests loop over the table, so a new
// row is covered by the call-order, signed-out, failure-mapping and cancellation checks without
// further code. The tests run a row's `run` several times on one interactor, so it has to build
// its arguments afresh each time.
struct Operation {
    // Printed through SCOPED_TRACE to tell which row failed. The running-task cancellation test
    // also picks three rows by this exact text, so a rename has to be repeated there.
    std::string name;
    // Tells the checks where to look: an InResult failure is read from the returned pointer, the
    // other two kinds from the exception that left the task.
    Form form;
    /// Runs the operation; gives the failure inside its result for the standard-result operations,
    /// null otherwise. A raised failure leaves the task.
    std::function<Task<std::exception_ptr>(SiteAuditInteractor&)> run;
    /// The calls it makes, signed in, over the stand-ins' default answers with user 7 and every
    /// switch off, the sign-in check included.
    Calls calls;
};

// Adapts a task whose failures are raised to the common signature of Operation::run. The task is
// taken by value, so it lives in this coroutine's frame and a temporary passed by the caller is
// not left dangling. The awaited value is dropped unnamed, which lets T be void, and a stream
// obtained this way is never collected.
template <class T>
Task<std::exception_ptr> raisedOnly(Task<T> task) {
    // A failure propagates from here and skips the co_return, so a null result means that the
    // operation finished without raising.
    co_await std::move(task);
    co_return nullptr;
}

// Adapts a standard-result operation: the failure is taken out of the Result, null when it
// succeeded. The await is not guarded, so a failure that is raised by mistake still leaves this
// task and ends up in Outcome::raised, where the tests can tell it from a returned one.
template <class T>
Task<std::exception_ptr> insideResult(Task<Result<T>> task) {
    const Result<T> result = co_await std::move(task);
    co_return result.exceptionOrNull();
}

// Sets just the fields that matter to the expected calls; the others keep their defaults. The
// description is derived from the name: "Floor" gives "Floor description", the text that the
// building rows expect in createAuditCheckItem.
AuditCheckItemTemplate itemTemplate(std::string name, AuditCheckItemRatingSystem ratingSystem, std::int32_t threshold,
                                    std::vector<std::int32_t> range) {
    AuditCheckItemTemplate t;
    t.name = std::move(name);
    // Reads t.name and not the parameter, which has been moved from by now.
    t.description = t.name + " description";
    t.ratingSystem = ratingSystem;
    t.passThreshold = threshold;
    t.range = std::move(range);
    return t;
}

/// Every operation of this half, each with arguments that make it reach its repository calls.
std::vector<Operation> operations() {
    using I = SiteAuditInteractor;
    using RS = AuditCheckItemRatingSystem;
    const std::string signIn = "isAuthorized()";
    const std::string feature = "getFeatures()";
    const std::string userId = "getUserId()";
    return {
        {"addSearchHistoryItem",
         Form::Raised,
         [](I& i) {
             // The text must not be blank: a blank one ends right after the sign-in check, and the
             // row would never reach the user id or the repository. The 7 in the expected call is
             // not passed here but comes from the user id read.
             return raisedOnly(i.addSearchHistoryItem(SearchHistoryItemParams{"2024-05-01T10:00:00Z", "boiler"}));
         },
         {signIn, userId, "addSearchHistoryItem(7, SearchHistoryItemParams(date=2024-05-01T10:00:00Z, text=boiler))"}},
        {"createAuditCheckItem, six parameters",
         Form::Raised,
         [](I& i) {
             // The caller passes no booleans; the two false arguments of the expected call appear
             // after two switch reads, with both switches off. The range and the threshold 2
             // arrive unchanged, and the next row does the same with an empty range and -1.
             return raisedOnly(i.createAuditCheckItem("L", "Door", RS::NUMERIC, "d", {1, 2, 3}, 2));
         },
         {signIn, feature, feature,
          "createAuditCheckItem(\"L\", \"Door\", NUMERIC, false, false, \"d\", [1, 2, 3], 2, \"\")"}},
        {"createAuditCheckItem",
         Form::Raised,
         [](I& i) { return raisedOnly(i.createAuditCheckItem("L", "Door", RS::WEIGHTED, "d", {}, -1, "2024-05-02")); },
         {signIn, feature, feature,
          "createAuditCheckItem(\"L\", \"Door\", WEIGHTED, false, false, \"d\", [], -1, \"2024-05-02\")"}},
        {"createAuditCheckList, two parameters",
         Form::Raised,
         [](I& i) { return raisedOnly(i.createAuditCheckList("A", "Kitchen")); },
         {signIn, "createAuditCheckList(\"A\", \"Kitchen\", 0)"}},
        {"createAuditCheckList",
         Form::Raised,
         [](I& i) { return raisedOnly(i.createAuditCheckList("A", "Kitchen", 4)); },
         {signIn, "createAuditCheckList(\"A\", \"Kitchen\", 4)"}},
        {"createAuditCheckListWithCheckItems, three parameters",
         Form::Raised,
         [](I& i) {
             // The two entries take different paths. "Lobby" is created with sort order 2, then
             // the templates for (9, 11) are read and their one item is created under the new
             // list's id, which is why the list has to come first. "Mine" carries true, so only
             // its list is created, with sort order 3, and no templates are read for its id 0.
             // Both switch reads come before the first list.
             std::vector<AuditCheckListTemplateWithSortOrderParams> params{{11, "Lobby", 2, false},
                                                                           {0, "Mine", 3, true}};
             return raisedOnly(i.createAuditCheckListWithCheckItems(9, "A", std::move(params)));
         },
         {signIn, feature, feature, "createAuditCheckList(\"A\", \"Lobby\", 2)", "getCheckItemTemplates(9, 11)",
          "createAuditCheckItem(\"areaId=A_checkListName=Lobby\", \"Floor\", PASS_FAIL, false, false, "
          "\"Floor description\", [1, 2], 2, \"\")",
          "createAuditCheckList(\"A\", \"Mine\", 3)"}},
        {"createAuditCheckListWithCheckItems",
         Form::Raised,
         [](I& i) {
             // This form has no sort order, so both lists are created with 0. Each entry brings
             // its own first id and area, and is finished before the next one starts. List 12 has
             // no item templates in FrameStandIns, so its template read is the last call, with no
             // createAuditCheckItem after it.
             std::vector<AuditCheckListTemplateParams> params{{9, 11, "A", "Lobby"}, {8, 12, "B", "Roof"}};
             return raisedOnly(i.createAuditCheckListWithCheckItems(std::move(params)));
         },
         {signIn, feature, feature, "createAuditCheckList(\"A\", \"Lobby\", 0)", "getCheckItemTemplates(9, 11)",
          "createAuditCheckItem(\"areaId=A_checkListName=Lobby\", \"Floor\", PASS_FAIL, false, false, "
          "\"Floor description\", [1, 2], 2, \"\")",
          "createAuditCheckList(\"B\", \"Roof\", 0)", "getCheckItemTemplates(8, 12)"}},
        {"createNewAuditInfo, twelve parameters",
         Form::Raised,
         [](I& i) {
             // The argument order changes on the way to the repository: 1700000000000 is passed
             // first but arrives twelfth, after "Safety", followed by the user id 7. The leading
             // false follows the single switch read. Distinct values for the neighbouring strings
             // make a swap of two of them visible.
             return raisedOnly(i.createNewAuditInfo(1700000000000, 40, "North Plaza", "S-1", "Springfield", "1 Main St",
                                                    "IL", "62701", "US", 3, "Safety", "UTC"));
         },
         {signIn, userId, feature,
          "createAuditInfo(false, 40, \"North Plaza\", \"S-1\", \"Springfield\", \"1 Main St\", \"IL\", \"62701\", "
          "\"US\", 3, \"Safety\", 1700000000000, 7, \"UTC\", \"\")"}},
        {"createNewAuditInfo",
         Form::Raised,
         [](I& i) {
             // Same arguments as the row above plus a last one, which must arrive unchanged at the
             // end. Keeping the rest equal shows that the two overloads differ in nothing else.
             return raisedOnly(i.createNewAuditInfo(1700000000000, 40, "North Plaza", "S-1", "Springfield", "1 Main St",
                                                    "IL", "62701", "US", 3, "Safety", "UTC", "2024-05-02"));
         },
         {signIn, userId, feature,
          "createAuditInfo(false, 40, \"North Plaza\", \"S-1\", \"Springfield\", \"1 Main St\", \"IL\", \"62701\", "
          "\"US\", 3, \"Safety\", 1700000000000, 7, \"UTC\", \"2024-05-02\")"}},
        {"getAuditInfoById",
         Form::Raised,
         [](I& i) { return raisedOnly(i.getAuditInfoById(1700000000000)); },
         {signIn, "getAuditInfoById(1700000000000)"}},
        {"getAuditInfoByLocationAndTemplateId",
         Form::Raised,
         [](I& i) { return raisedOnly(i.getAuditInfoByLocationAndTemplateId(40, 3, true)); },
         {signIn, "getAuditsInfoByLocationAndTemplateId(40, 3, true)"}},
        {"getAuditInfoTemplates",
         Form::InResult,
         [](I& i) { return insideResult(i.getAuditInfoTemplates(40)); },
         {signIn, "getAuditInfoTemplates(40)"}},
        {"getCheckItemById",
         Form::Raised,
         [](I& i) { return raisedOnly(i.getCheckItemById("C", "2024-05-03")); },
         {signIn, "updateCheckItemDate(\"C\", \"2024-05-03\")", "getCheckItemById(\"C\")"}},
        {"getCheckItemTemplates, one parameter",
         Form::InResult,
         [](I& i) { return insideResult(i.getCheckItemTemplates(9)); },
         {signIn, "getCheckItemTemplates(9, null)"}},
        {"getCheckItemTemplates",
         Form::InResult,
         [](I& i) { return insideResult(i.getCheckItemTemplates(9, 11)); },
         {signIn, "getCheckItemTemplates(9, 11)"}},
        {"getCheckListTemplates",
         Form::InResult,
         [](I& i) { return insideResult(i.getCheckListTemplates(9)); },
         {signIn, "getCheckListTemplates(9)"}},
        {"getCurrentAuditInfo",
         Form::Raised,
         [](I& i) { return raisedOnly(i.getCurrentAuditInfo("north")); },
         {signIn, userId, "getCurrentAuditInfo(7)"}},
        {"getSearchHistory",
         Form::Raised,
         [](I& i) { return raisedOnly(i.getSearchHistory(5, "boiler")); },
         {signIn, userId, "getOnSearchHistory(7)"}},
        {"loadCheckItemsTemplatesForCheckListTemplates",
         Form::Raised,
         [](I& i) { return raisedOnly(i.loadCheckItemsTemplatesForCheckListTemplates(9, 11)); },
         {signIn, "getCheckItemTemplates(9, 11)"}},
        {"loadCompletedAuditById, six parameters",
         Form::Raised,
         [](I& i) { return raisedOnly(i.loadCompletedAuditById(512, 40, "North Plaza", 3, "Safety", "UTC")); },
         {signIn, userId, feature,
          "loadCompletedAuditById(false, 40, \"North Plaza\", 3, \"Safety\", 512, 7, \"UTC\", false)"}},
        {"loadCompletedAuditById",
         Form::Raised,
         [](I& i) { return raisedOnly(i.loadCompletedAuditById(512, 40, "North Plaza", 3, "Safety", "UTC", true)); },
         {signIn, userId, feature,
          "loadCompletedAuditById(false, 40, \"North Plaza\", 3, \"Safety\", 512, 7, \"UTC\", true)"}},
        {"loadOpenAuditById",
         Form::Raised,
         [](I& i) { return raisedOnly(i.loadOpenAuditById(512, 40, "North Plaza", 3, "Safety", "UTC")); },
         {signIn, userId, feature, "loadOpenAuditById(false, 40, \"North Plaza\", 3, \"Safety\", 512, 7, \"UTC\")"}},
        {"makeAuditAsChanged",
         Form::Raised,
         [](I& i) { return raisedOnly(i.makeAuditAsChanged(12)); },
         {signIn, "makeAuditAsChanged(12)"}},
        {"makeAuditAsUnchanged",
         Form::Raised,
         [](I& i) { return raisedOnly(i.makeAuditAsUnchanged(12)); },
         {signIn, "makeAuditAsUnchanged(12)"}},
        {"removeAuditCheckItem",
         Form::Raised,
         [](I& i) { return raisedOnly(i.removeAuditCheckItem("C")); },
         {signIn, "removeAuditCheckItem(\"C\")"}},
        {"removeAuditCheckList",
         Form::Raised,
         [](I& i) { return raisedOnly(i.removeAuditCheckList("L", "2024-05-03")); },
         {signIn, "isCustomAuditCheckList(\"L\")", "removeAuditCheckList(\"L\")"}},
        {"removeAuditInfo",
         Form::Raised,
         [](I& i) { return raisedOnly(i.removeAuditInfo(12)); },
         {signIn, "removeAuditInfo(12)"}},
        {"removeQuantityValue",
         Form::Raised,
         [](I& i) { return raisedOnly(i.removeQuantityValue("C", "2024-05-03")); },
         {signIn, "setQuantityValue(\"C\", (\"\", 0), \"2024-05-03\")"}},
        {"setQuantityValue",
         Form::Raised,
         [](I& i) {
             // Ends in the same repository call as removeQuantityValue above, which reaches it
             // with a quantity of 0 in place of a value from the caller.
             return raisedOnly(i.setQuantityValue("C", {"kg", 12}, "2024-05-03"));
         },
         {signIn, "setQuantityValue(\"C\", (\"kg\", 12), \"2024-05-03\")"}},
        {"setRatingValue",
         Form::Raised,
         [](I& i) { return raisedOnly(i.setRatingValue("C", "2024-05-03", RatingValue(RatingValue::Percentage{75}))); },
         {signIn, "setRatingValue(\"C\", Percentage(percent=75), \"2024-05-03\")"}},
        {"subscribeOnAuditAreas",
         Form::Stream,
         [](I& i) { return raisedOnly(i.subscribeOnAuditAreas(12)); },
         {signIn, "subscribeOnCurrentAuditArea(12)"}},
        {"subscribeOnAuditCheckItems",
         Form::Stream,
         [](I& i) { return raisedOnly(i.subscribeOnAuditCheckItems("L")); },
         {signIn, "subscribeOnAuditCheckItems(\"L\")"}},
        {"subscribeOnCurrentAuditInfo, no parameter",
         Form::Stream,
         [](I& i) { return raisedOnly(i.subscribeOnCurrentAuditInfo()); },
         {signIn, userId, "subscribeOnCurrentAuditInfo(7)"}},
        {"subscribeOnCurrentAuditInfo",
         Form::Stream,
         [](I& i) { return raisedOnly(i.subscribeOnCurrentAuditInfo("north")); },
         {signIn, userId, "subscribeOnCurrentAuditInfo(7)"}},
        {"subscribeOnDateChangeFlag",
         Form::Stream,
         [](I& i) { return raisedOnly(i.subscribeOnDateChangeFlag(12)); },
         {signIn, "subscribeOnDateChangeFlag(12)"}},
        {"subscribeOnSearchHistory",
         Form::Stream,
         [](I& i) { return raisedOnly(i.subscribeOnSearchHistory(5, "boiler")); },
         {signIn, userId, "subscribeOnSearchHistory(7)"}},
        {"updateAuditCheckList",
         Form::Raised,
         [](I& i) { return raisedOnly(i.updateAuditCheckList("L", "Kitchen")); },
         {signIn, "updateAuditCheckList(\"L\", \"Kitchen\")"}},
    };
}

/// The stand-ins with the check-item templates that the building operations above use.
struct FrameStandIns : SiteAuditStandIns {
    FrameStandIns() {
        // Only check list 11 gets an item. Rows that build from another list, such as 12, rely on
        // finding none, so adding templates here changes their expected calls.
        templates->checkItemTemplatesByCheckList[11] = {
            itemTemplate("Floor", AuditCheckItemRatingSystem::PASS_FAIL, 2, {1, 2})};
    }
};

// What one run gave. The two places are kept apart so that a test can see not only that an
// operation failed but in which form; both null means success.
struct Outcome {
    std::exception_ptr raised;
    std::exception_ptr returned;
};

// Runs the operation to its end and never throws what the operation raised. The try also covers
// op.run itself, so a failure thrown before a task exists counts as raised too.
Outcome outcomeOf(const Operation& op, SiteAuditInteractor& interactor) {
    Outcome outcome;
    try {
        // When runTask throws, the assignment does not happen and `returned` stays null, so at
        // most one of the two is set.
        outcome.returned = runTask(op.run(interactor));
    } catch (...) {
        outcome.raised = std::current_exception();
    }
    return outcome;
}

/// The failure the operation reported, in the form its kind reports it in; a failure in the
/// wrong form fails the test.
std::exception_ptr reportedFailure(const Operation& op, SiteAuditInteractor& interactor) {
    const Outcome outcome = outcomeOf(op, interactor);
    if (op.form == Form::InResult) {
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void. The
        // run goes on and hands back `returned`, which is null if the failure was raised instead.
        EXPECT_EQ(outcome.raised, nullptr) << "a standard-result operation raised " << describeFailure(outcome.raised);
        return outcome.returned;
    }
    // Raised and Stream rows go through raisedOnly, which can only return null, so there is no
    // second place to check.
    return outcome.raised;
}

TEST(SiteAuditInteractorFrame, SignedInEachOperationMakesItsCallsWithTheirArgumentsInOrder) {
    FrameStandIns s;
    for (const Operation& op : operations()) {
        SCOPED_TRACE(op.name);
        s.log->calls.clear();
        // Rows reuse the same area and list names; both building rows create "Lobby" in area "A"
        // and expect the same item calls. Dropping the stored ids lets each row start from the
        // same state, whatever ran before it.
        s.siteAudit->storedCheckListIds.clear();
        const Outcome outcome = outcomeOf(op, *s.interactor);
        EXPECT_EQ(outcome.raised, nullptr) << describeFailure(outcome.raised);
        EXPECT_EQ(outcome.returned, nullptr) << describeFailure(outcome.returned);
        // Compares the whole list, so an extra, missing or reordered call fails as well as a wrong
        // argument.
        EXPECT_EQ(s.log->calls, op.calls);
    }
}

TEST(SiteAuditInteractorFrame, SignedOutEveryOperationFailsWithTheSharedRefusalAndCallsNothingElse) {
    FrameStandIns s;
    s.user->signedIn = false;
    for (const Operation& op : operations()) {
        SCOPED_TRACE(op.name);
        s.log->calls.clear();
        const Outcome outcome = outcomeOf(op, *s.interactor);
        if (op.form == Form::InResult) {
            EXPECT_EQ(outcome.raised, nullptr) << describeFailure(outcome.raised);
            // Checked against the shared refusal itself, not just its type, and expected inside
            // the result with nothing raised.
            EXPECT_TRUE(sameFailure(outcome.returned, NotSignedIn::shared())) << describeFailure(outcome.returned);
        } else {
            // A stream operation raises when asked: no stream is handed out.
            EXPECT_TRUE(sameFailure(outcome.raised, NotSignedIn::shared())) << describeFailure(outcome.raised);
        }
        EXPECT_EQ(s.log->calls, Calls{"isAuthorized()"}) << "no user id, no switch, no repository";
    }
}

// Fixes the order of two checks: the sign-in check comes before the blank check. A blank text is
// therefore an error when signed out, but a quiet success when signed in.
TEST(SiteAuditInteractorFrame, ABlankSearchIsRefusedSignedOutAndStoresNothingSignedIn) {
    FrameStandIns s;
    // The third text mixes a tab with U+3000 and U+00A0, so blank must cover white space beyond
    // ASCII.
    for (const std::string text : {"", "   ", "\t\u3000\u00a0"}) {
        // PrintToString quotes and escapes the text; printed plainly, the blank texts would look
        // alike in a failure message.
        SCOPED_TRACE(testing::PrintToString(text));
        s.user->signedIn = false;
        s.log->calls.clear();
        auto failure = failureOf(s.interactor->addSearchHistoryItem(SearchHistoryItemParams{"d", text}));
        EXPECT_TRUE(sameFailure(failure, NotSignedIn::shared())) << describeFailure(failure);

        // Both halves set the flag themselves, since the next text has to start signed out again.
        s.user->signedIn = true;
        s.log->calls.clear();
        failure = failureOf(s.interactor->addSearchHistoryItem(SearchHistoryItemParams{"d", text}));
        EXPECT_EQ(failure, nullptr) << describeFailure(failure);
        EXPECT_EQ(s.log->calls, Calls{"isAuthorized()"}) << "no user id read, nothing stored";
    }
}

TEST(SiteAuditInteractorFrame, EveryFailureLeavesThroughTheFailureMapperOnceInTheOperationsForm) {
    const auto notFilled = SiteAuditException::SiteAuditNotFilledAudit::shared();
    const auto serverError = std::make_exception_ptr(CoreException::Network::ServerError(503, 77, "down"));
    const auto missing = std::make_exception_ptr(std::runtime_error("no such check list"));
    const auto cancelled = std::make_exception_ptr(CancellationException());

    // One kind of failure and the check for what it must turn into. The check runs once for each
    // operation.
    struct Case {
        std::string name;
        std::exception_ptr raised;
        // Returns void because the checks use ASSERT_NE. A fatal assertion leaves only the check,
        // so the loop goes on with the next operation.
        std::function<void(const std::exception_ptr&)> check;
    };
    const std::vector<Case> cases{
        {"a public failure arrives as the same object", notFilled,
         [&](const std::exception_ptr& f) { EXPECT_TRUE(sameFailure(f, notFilled)) << describeFailure(f); }},
        {"an internal network failure becomes its public counterpart", serverError,
         [](const std::exception_ptr& f) {
             // A null pointer means the failure has another type; without the assertion below, the
             // status check would dereference it.
             const auto* e = failureAs<SdkException::NetworkException::ResponseException>(f);
             ASSERT_NE(e, nullptr) << describeFailure(f);
             EXPECT_EQ(e->httpStatus(), 503);
         }},
        {"any other failure is wrapped with its message and itself as cause", missing,
         [&](const std::exception_ptr& f) {
             const auto* e = failureAs<SdkException::UnknownException>(f);
             ASSERT_NE(e, nullptr) << describeFailure(f);
             EXPECT_EQ(e->message(), "no such check list");
             // The cause must be the original failure, so a wrapper around another wrapper would
             // not pass.
             EXPECT_TRUE(sameFailure(e->throwable(), missing));
         }},
    };

    FrameStandIns s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stays in force for every operation until the next case replaces it. The calls are not
        // compared in this test, so the log needs no clearing.
        s.log->failure = c.raised;
        for (const Operation& op : operations()) {
            SCOPED_TRACE(op.name);
            c.check(reportedFailure(op, *s.interactor));
        }
    }

    // A cancellation is neither mapped nor returned: every operation raises it as it is.
    s.log->failure = cancelled;
    for (const Operation& op : operations()) {
        SCOPED_TRACE(op.name);
        // Uses outcomeOf and not reportedFailure, which would fail the standard-result operations
        // for raising. For a cancellation, raising is what they must do.
        const Outcome outcome = outcomeOf(op, *s.interactor);
        EXPECT_TRUE(sameFailure(outcome.raised, cancelled)) << describeFailure(outcome.raised);
        EXPECT_EQ(outcome.returned, nullptr);
    }
}

TEST(SiteAuditInteractorFrame, FailedUserAndSwitchReadsEndTheOperationBeforeTheRepository) {
    FrameStandIns s;
    // Set by call name, so the sign-in check still succeeds and only the user id read fails.
    // loadOpenAuditById normally goes on to getFeatures and the repository; the log must show
    // neither.
    s.log->failures["getUserId"] = {NotSignedIn::shared()};  // what the store raises without a profile
    auto failure = failureOf(siteAuditAwaitOnly(s.interactor->loadOpenAuditById(5, 40, "N", 3, "T", "UTC")));
    EXPECT_TRUE(sameFailure(failure, NotSignedIn::shared())) << describeFailure(failure);
    // The extra parentheses are needed: the preprocessor would otherwise split the macro argument
    // at the comma inside the braces.
    EXPECT_EQ(s.log->calls, (Calls{"isAuthorized()", "getUserId()"}));

    // Without this the user id failure would stay set next to the new one.
    s.log->failures.clear();
    s.log->failures["getFeatures"] = {std::make_exception_ptr(std::runtime_error("store closed"))};
    s.log->calls.clear();
    failure = failureOf(
        s.interactor->createAuditCheckItem("L", "Door", AuditCheckItemRatingSystem::NUMERIC, "d", {}, -1));
    const auto* unknown = failureAs<SdkException::UnknownException>(failure);
    ASSERT_NE(unknown, nullptr) << describeFailure(failure);
    EXPECT_EQ(unknown->message(), "store closed");
    // A successful run reads the switches twice and then calls the repository. Here the first
    // failed read ends it, so getFeatures appears once.
    EXPECT_EQ(s.log->calls, (Calls{"isAuthorized()", "getFeatures()"}));
}

/// Starts `op` with a cancellation slot and cancels it while its repository call waits.
Outcome cancelledWhileWaiting(SiteAuditStandIns& s, const Operation& op) {
    // Long enough that the call is still waiting when the signal is emitted; an answer that came
    // first would leave nothing to cancel.
    s.log->delay = std::chrono::seconds(30);
    s.log->calls.clear();
    // The optional separates "not finished yet" from "finished without a failure", which is a null
    // pointer inside a filled optional. A plain pointer could not tell runUntil when to stop.
    std::optional<std::exception_ptr> raised;
    std::exception_ptr returned;
    // The launched task's handler is bound to this signal's slot and writes to the locals above by
    // reference, so the function must not return before the handler has run.
    boost::asio::cancellation_signal signal;
    launch(MainLoop::instance().executor(), op.run(*s.interactor),
           boost::asio::bind_cancellation_slot(signal.slot(), [&](std::exception_ptr e, std::exception_ptr inResult) {
               raised = e;
               returned = inResult;
           }));
    // The sign-in check, then the first call that waits (the user id is answered at once).
    EXPECT_TRUE(runUntil([&] { return s.log->calls.size() >= 2; }));
    signal.emit(boost::asio::cancellation_type::terminal);
    // Emitting only requests the cancellation; the handler runs later on the loop. Waiting here
    // gets the outcome and keeps the captured locals alive until it is written.
    EXPECT_TRUE(runUntil([&] { return raised.has_value(); }));
    s.log->delay.reset();
    // Null for `raised` if the handler never ran; the expectation above has then already failed
    // the test.
    return {raised.value_or(nullptr), returned};
}

TEST(SiteAuditInteractorFrame, CancellingTheRunningTaskRaisesTheCancellationAlsoFromStandardResultOperations) {
    FrameStandIns s;
    for (const Operation& op : operations()) {
        // Three rows with different shapes: getCheckListTemplates reports failures in its result,
        // getCheckItemById makes two repository calls and is cancelled at the first, and
        // getSearchHistory reads the user id before its repository call.
        if (op.name != "getCheckListTemplates" && op.name != "getCheckItemById" && op.name != "getSearchHistory")
            continue;
        SCOPED_TRACE(op.name);
        const Outcome outcome = cancelledWhileWaiting(s, op);
        EXPECT_TRUE(isCancellation(outcome.raised)) << describeFailure(outcome.raised);
        EXPECT_EQ(failureAs<SdkException>(outcome.raised), nullptr) << "not mapped";
        EXPECT_EQ(outcome.returned, nullptr) << "never inside a result";
    }
}

TEST(SiteAuditInteractorFrame, AFailureOfAStreamAlreadyHandedOutReachesTheCollectorRaw) {
    FrameStandIns s;
    const auto storeClosed = std::make_exception_ptr(std::runtime_error("store closed"));
    // Must be set before the stream is requested below. The stream first emits and then fails, so
    // the test sees both a value and a failure pass through.
    s.siteAudit->subscribeOnAuditCheckItemsAnswer =
        Flow<std::vector<AuditCheckItem>>([storeClosed](Flow<std::vector<AuditCheckItem>>::Collector c) -> Task<void> {
            // Two default items: their number is all that the collector records.
            co_await c(std::vector<AuditCheckItem>(2));
            std::rethrow_exception(storeClosed);
        });
    // Requested while signed in, as a signed-out request would raise and give no stream. Nothing
    // is collected yet.
    const Flow<std::vector<AuditCheckItem>> stream = runTask(s.interactor->subscribeOnAuditCheckItems("L"));

    s.user->signedIn = false;  // collecting checks the sign-in no more
    // Drops the calls made by the request, so that the empty log at the end speaks for the
    // collecting alone.
    s.log->calls.clear();
    std::vector<std::size_t> sizes;
    const auto failure = failureOf(stream.collect([&sizes](std::vector<AuditCheckItem> items) -> Task<void> {
        sizes.push_back(items.size());
        co_return;
    }));
    // One entry of 2: the list emitted before the failure arrived, once, and nothing came after
    // it.
    EXPECT_EQ(sizes, std::vector<std::size_t>{2});
    // The same kind of failure raised by an operation's own call would arrive wrapped in
    // UnknownException. From a stream already handed out, the collector gets the original and has
    // to handle it unmapped.
    EXPECT_TRUE(sameFailure(failure, storeClosed)) << describeFailure(failure);
    EXPECT_TRUE(s.log->calls.empty());
}

}  // namespace
}  // namespace qorsdk::test
