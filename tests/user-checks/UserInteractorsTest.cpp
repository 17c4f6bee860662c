// The signed-in user, signed-out user and user-access interactors over the real account
// stack: which operations need a signed-in user and what a signed-out call ends in (never a
// wait), the order of the two guards of a subscriber switch, sign-out, the feedback-rating
// exclusions, the choice of the dashboard setup and the mapping of failures.
#include <gtest/gtest.h>

#include <optional>

#include <SQLiteCpp/Database.h>

#include "UserChecksStack.h"
#include "domain/exceptions/CoreException.h"
#include "qorsdk/api/exceptions/AuthException.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"
#include "qorsdk/api/exceptions/ValidationParamsException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace user_interactors_test {

using namespace qorsdk;
using test::ProfileFixture;
using test::ScriptedReply;
using test::UserChecksStack;
using Reads = std::vector<std::string>;
using NotSignedIn = UserFeatureException::AuthorizedUserOnlyException;

namespace {

// Awaits a task and drops its result, so that operations with different result types fit one
// Task<void> signature. A failure still comes through, and that is what the callers look at. The
// task is taken by value so that the coroutine owns it while it waits.
template <class T>
Task<void> awaitOnly(Task<T> task) {
    co_await std::move(task);
}

// A named operation for the table below. The table exists before any stack does, so the stack is
// passed at the call; the lambdas capture nothing and therefore convert to plain function
// pointers.
struct Operation {
    const char* name;
    Task<void> (*call)(UserChecksStack*);
};

// Every operation that needs a signed-in user.
const std::vector<Operation> kSignedInOnly{
    {"getDefaultUserSetupId", [](UserChecksStack* s) { return awaitOnly(s->authorizedUser->getDefaultUserSetupId()); }},
    {"getSubscriberId", [](UserChecksStack* s) { return awaitOnly(s->authorizedUser->getSubscriberId()); }},
    {"getUrlForSamlLogout", [](UserChecksStack* s) { return awaitOnly(s->authorizedUser->getUrlForSamlLogout()); }},
    {"getUserId", [](UserChecksStack* s) { return awaitOnly(s->authorizedUser->getUserId()); }},
    {"refreshUserProfile", [](UserChecksStack* s) { return s->authorizedUser->refreshUserProfile(); }},
    {"setCurrentSubscriber", [](UserChecksStack* s) { return s->authorizedUser->setCurrentSubscriber(5); }},
    {"isFeatureEnabled",
     [](UserChecksStack* s) { return awaitOnly(s->userAccess->isFeatureEnabled(FeatureParams::UNIVERSAL)); }},
    {"isPermissionGranted",
     [](UserChecksStack* s) { return awaitOnly(s->userAccess->isPermissionGranted(UserPermissionParams::SITE_AUDIT)); }},
    {"isAppSettingsEnabled",
     [](UserChecksStack* s) { return awaitOnly(s->userAccess->isAppSettingsEnabled(AppSettingParams::HIDE_PRIORITY)); }},
    {"isAppSettingsEnabled(setup)",
     [](UserChecksStack* s) { return awaitOnly(s->userAccess->isAppSettingsEnabled(10, AppSettingParams::HIDE_PRIORITY)); }},
    {"getAppSettingsValue",
     [](UserChecksStack* s) {
         return awaitOnly(s->userAccess->getAppSettingsValue(AppSettingWithValueParams::DAYS_OF_HISTORY_TO_DISPLAY));
     }},
    {"getAppSettingsValue(setup)",
     [](UserChecksStack* s) {
         return awaitOnly(s->userAccess->getAppSettingsValue(10, AppSettingWithValueParams::DAYS_OF_HISTORY_TO_DISPLAY));
     }},
};

// Runs the whole table against one stack and expects each operation to be refused at the sign-in
// check, with no further repository call and no request. The caller prepares what is stored, and
// the signed-in flag must be off.
void checkSignedInOnlyOperationsRefuse(UserChecksStack& stack) {
    for (const Operation& op : kSignedInOnly) {
        SCOPED_TRACE(op.name);
        // Both logs are emptied for each operation, so that what the preparation or the previous
        // operation left is not counted against this one.
        stack.recording->calls.clear();
        stack.server.clear();
        const auto failure = test::failureOf(op.call(&stack));
        // A call that succeeds gives a null failure and fails here as well, not only one that ends
        // in another exception.
        EXPECT_NE(test::failureAs<NotSignedIn>(failure), nullptr) << describeFailure(failure);
        // Compares the full log and not reads(), which would hide the very call expected here. For
        // the subscriber switch this also proves the order of its guards: the universal-account
        // check would have added reads.
        EXPECT_EQ(stack.recording->calls, (Reads{"isAuthorized"})) << "nothing is read after the check";
        EXPECT_TRUE(stack.server.requests().empty());
    }
}

TEST(UserInteractors, SignedOutTheSignedInOnlyOperationsFailBeforeDoingAnything) {
    {
        SCOPED_TRACE("nothing stored");
        // Each block has its own stack, so the second case starts from a new one and not from what
        // the first left behind.
        UserChecksStack stack;
        checkSignedInOnlyOperationsRefuse(stack);
    }
    {
        // A whole universal account is stored, but the signed-in flag is off: the flag decides,
        // and the subscriber switch fails on the sign-in, not on the universal-account check.
        SCOPED_TRACE("account stored, flag off");
        UserChecksStack stack;
        stack.serveUniversalAccount({5, 6});
        stack.signInJwt();
        // Params names subsidiary 5, so the login ends in that subsidiary's account with the token
        // CHILD-5.
        test::runTask(stack.getAccountData->invoke(GetAccountDataUseCase::Params{5, UpdateProfileReason::LOGIN}));
        // Lowered only after the login has stored the account, so that the flag is the one thing
        // missing.
        stack.setSignedIn(false);
        checkSignedInOnlyOperationsRefuse(stack);
        EXPECT_EQ(stack.authSettings->token(), "CHILD-5") << "no switch happened";
    }
}

TEST(UserInteractors, SignedOutTheOpenOperationsAnswerAtOnce) {
    UserChecksStack stack;
    EXPECT_FALSE(test::runTask(stack.unauthorizedUser->isAuthorized()));
    // With nothing stored the answer is a default-constructed settings object and not a failure.
    EXPECT_EQ(test::runTask(stack.authorizedUser->getFeedbackDashboardSettings()), FeedbackDashboardSettings{});
    EXPECT_FALSE(test::runTask(stack.authorizedUser->isQuestionOptional()));
    EXPECT_FALSE(test::runTask(stack.authorizedUser->isExcludedFromFeedbackRating("Plumbing", "HVAC", "P1")));
    // Takes the first value of the stream: an empty list has to arrive at once, or this line would
    // not finish.
    EXPECT_TRUE(test::runTask(stack.authorizedUser->subscribeSubsidiaries().first()).empty());
    EXPECT_EQ(test::failureOf(stack.authorizedUser->logout()), nullptr);

    // Without a stored profile there is no default setup to name: the dashboard settings fail
    // at once instead of waiting for one.
    for (const auto& [name, failure] :
         {std::pair{"getDashboardSettings()", test::failureOf(stack.userAccess->getDashboardSettings())},
          std::pair{"getDashboardSettings(5)", test::failureOf(stack.userAccess->getDashboardSettings(5))}})
        EXPECT_NE(test::failureAs<NotSignedIn>(failure), nullptr) << name << ": " << describeFailure(failure);

    // The user stream is handed out at once and emits when a profile is stored.
    std::optional<User> first;
    // Started in the background, because awaiting it here would block until a user is stored,
    // which happens only further down. The lambda captures nothing and gets the flow and the
    // result pointer as parameters: those live on in the coroutine, while captures would be gone
    // with the temporary lambda. The variable it writes to has to outlive the coroutine.
    launch(MainLoop::instance().executor(),
           [](Flow<User> users, std::optional<User>* out) -> Task<void> { *out = co_await users.first(); }(
               stack.authorizedUser->subscribeUser(), &first),
           [](std::exception_ptr) {});
    // Lets the started coroutine run as far as it can. Without this the check below would pass
    // simply because nothing had run yet.
    test::drain();
    EXPECT_FALSE(first.has_value());
    // The id 77 differs from the fixture's default 42, so the value checked below can only come
    // from this profile.
    stack.storeProfile(ProfileFixture{.id = 77});
    // ASSERT ends the test here if no user arrives; the next line would otherwise read an empty
    // optional.
    ASSERT_TRUE(test::runUntil([&] { return first.has_value(); }));
    EXPECT_EQ(first->id, 77);
}

TEST(UserInteractors, LogoutWipesTheSessionAndMayBeRepeated) {
    UserChecksStack stack;
    stack.serveOrdinaryAccount();
    stack.signInJwt();
    test::runTask(stack.getAccountData->invoke(GetAccountDataUseCase::Params{-1, UpdateProfileReason::LOGIN}));
    EXPECT_TRUE(test::runTask(stack.unauthorizedUser->isAuthorized()));
    // These two answers show that the operations work while signed in; the same two are among
    // those refused after the sign-out.
    EXPECT_EQ(test::runTask(stack.authorizedUser->getUserId()), 42);
    EXPECT_EQ(test::runTask(stack.authorizedUser->getUrlForSamlLogout()), "https://idp.example/logout");
    // The first member, hasNext, is set to false here while a fresh state has true. Finding true
    // after the sign-out therefore shows that this state is gone.
    stack.cache->setInvoicesState(test::PagingState{false, {1}, 1, {}});
    // Drops the requests of the login, so that the check below counts only what the sign-out
    // sends.
    stack.server.clear();

    EXPECT_EQ(test::failureOf(stack.authorizedUser->logout()), nullptr);
    EXPECT_TRUE(stack.server.requests().empty()) << "signing out sends nothing";
    EXPECT_FALSE(test::runTask(stack.unauthorizedUser->isAuthorized()));
    EXPECT_EQ(stack.storedSession(), std::nullopt);
    EXPECT_TRUE(stack.cache->getInvoicesState().hasNext);
    // Picks getUserId, getUrlForSamlLogout and refreshUserProfile by their position in the table.
    // Inserting or reordering entries there changes which operations are tried here.
    for (const Operation& op : {kSignedInOnly[3], kSignedInOnly[2], kSignedInOnly[4]})
        EXPECT_NE(test::failureAs<NotSignedIn>(test::failureOf(op.call(&stack))), nullptr) << op.name;
    EXPECT_EQ(test::failureOf(stack.authorizedUser->logout()), nullptr) << "a second sign-out is harmless";
}

TEST(UserInteractors, ASubscriberSwitchNeedsASignedInUniversalAccount) {
    {
        SCOPED_TRACE("ordinary account");
        UserChecksStack stack;
        stack.serveOrdinaryAccount();
        stack.signInJwt("AT", "RT");
        test::runTask(stack.getAccountData->invoke(GetAccountDataUseCase::Params{-1, UpdateProfileReason::LOGIN}));
        // Taken before the attempt, so the refused switch can be shown to leave the stored session
        // exactly as it was.
        const auto session = stack.storedSession();
        stack.recording->calls.clear();
        stack.server.clear();
        const auto failure = test::failureOf(stack.authorizedUser->setCurrentSubscriber(5));
        EXPECT_NE(test::failureAs<UserFeatureException::UniversalUserOnlyException>(failure), nullptr)
            << describeFailure(failure);
        // The sign-in check has passed and is left out by reads(). What remains is the
        // universal-account check, and setCurrentSubscriber is missing from the list: the refusal
        // comes before the repository is asked to switch.
        EXPECT_EQ(stack.recording->reads(), (Reads{"getFeatures", "getUserSettings", "subscribeAccount"}));
        EXPECT_TRUE(stack.server.requests().empty());
        EXPECT_EQ(stack.storedSession(), session);
    }
    {
        SCOPED_TRACE("universal account");
        UserChecksStack stack;
        stack.serveUniversalAccount({5, 6});
        stack.signInJwt("PAT", "PRT");
        // The session starts in subsidiary 5, so the switch to 6 below is a real change: the token
        // goes from CHILD-5 to CHILD-6.
        test::runTask(stack.getAccountData->invoke(GetAccountDataUseCase::Params{5, UpdateProfileReason::LOGIN}));

        EXPECT_EQ(test::failureOf(stack.authorizedUser->setCurrentSubscriber(6)), nullptr);
        EXPECT_EQ(stack.authSettings->token(), "CHILD-6");
        // The user and subscriber ids follow the token: after the switch they are those of the
        // account of subsidiary 6, 906 and 1906.
        EXPECT_EQ(test::runTask(stack.authorizedUser->getUserId()), 906);
        EXPECT_EQ(test::runTask(stack.authorizedUser->getSubscriberId()), 1906);

        // A subsidiary that is not stored passes through unchanged; a refused token request
        // means the account is disabled.
        const auto unknown = test::failureOf(stack.authorizedUser->setCurrentSubscriber(99));
        EXPECT_NE(test::failureAs<ValidationParamsException::UnknownSubscriberIdException>(unknown), nullptr)
            << describeFailure(unknown);
        // Scripted only now, since the successful switch above needed the token endpoint to answer
        // normally. Subsidiary 5 is a stored one, so the failure is due to the 403 and not to an
        // unknown id.
        stack.serve("POST", test::kJwtToken, ScriptedReply::json(R"({"errorMessage":"refused"})", 403));
        const auto refused = test::failureOf(stack.authorizedUser->setCurrentSubscriber(5));
        EXPECT_NE(test::failureAs<AuthException::UniversalUserException::AccountDisabled>(refused), nullptr)
            << describeFailure(refused);
        // Holds for both failed attempts: neither the unknown id 99 nor the refused request for 5
        // has replaced the token.
        EXPECT_EQ(stack.authSettings->token(), "CHILD-6") << "the session stays where it was";
    }
}

TEST(UserInteractors, ARefreshReloadsTheAccountAndReportsNetworkFailuresAsPublicErrors) {
    UserChecksStack stack;
    stack.serveOrdinaryAccount();
    stack.signInJwt("AT", "RT");
    test::runTask(stack.getAccountData->invoke(GetAccountDataUseCase::Params{-1, UpdateProfileReason::LOGIN}));
    // Removes the login's requests, so that the first one left is the first one of the refresh.
    stack.server.clear();
    EXPECT_EQ(test::failureOf(stack.authorizedUser->refreshUserProfile()), nullptr);
    // These calls are the requests the server received, not the recording's log. The token request
    // comes first: the refresh renews the session and then reloads the account, which is why the
    // token is a new one afterwards.
    EXPECT_EQ(stack.calls().front(), "POST " + std::string(test::kJwtToken));
    EXPECT_EQ(stack.authSettings->token(), "NEW-AT");

    // Only the profile endpoint is changed to fail, so the refresh gets past its token request and
    // breaks during the reload.
    stack.serve("GET", test::kProfile, ScriptedReply::json("{}", 500));
    const auto failure = test::failureOf(stack.authorizedUser->refreshUserProfile());
    EXPECT_NE(test::failureAs<SdkException::NetworkException::ResponseException>(failure), nullptr)
        << describeFailure(failure);
    // The failure must not be of the internal exception type as well: callers are to see public
    // errors only.
    EXPECT_EQ(test::failureAs<CoreException>(failure), nullptr);
}

TEST(UserInteractors, FeedbackRatingExclusionsCountOnlyWithAllThreeSwitchesOn) {
    UserChecksStack stack;  // nobody signed in: the question needs no sign-in
    // Excludes the category Plumbing with feedback itself enabled, so the answers below depend on
    // the switches and on the category asked for.
    stack.storeFeedbackSettings(10, R"({"EnableFeedback":true,"CategoriesToExclude":[{"Id":1,"Name":"Plumbing"}]})");
    // One switch check reads the features and then the user settings, so three switches make six
    // reads.
    const Reads threeChecks{"getFeatures", "getUserSettings", "getFeatures", "getUserSettings", "getFeatures",
                            "getUserSettings"};

    // Each list leaves out one of the three switches, so each switch is shown to be needed on its
    // own.
    const std::vector<std::vector<std::string>> oneOff{
        {"DashboardStarFeedback", "DashboardFeedbackFilters"},
        {"DashboardSettings2Mobile", "DashboardFeedbackFilters"},
        {"DashboardSettings2Mobile", "DashboardStarFeedback"},
    };
    for (const auto& keys : oneOff) {
        SCOPED_TRACE(::testing::PrintToString(keys));
        stack.storeFeatures(keys);
        stack.recording->calls.clear();
        // The category is an excluded one, so the missing switch is the only reason for the answer
        // to be false.
        EXPECT_FALSE(test::runTask(stack.authorizedUser->isExcludedFromFeedbackRating("Plumbing", "", "")));
        // The checks do not stop at the first switch that is off: the reads are the same six
        // whichever one is missing. Making them stop early would change this expectation.
        EXPECT_EQ(stack.recording->reads(), threeChecks) << "all three are asked, the exclusions are not";
    }

    stack.storeFeatures({"DashboardSettings2Mobile", "DashboardStarFeedback", "DashboardFeedbackFilters"});
    stack.recording->calls.clear();
    // The category is written in lower case and still matches the stored "Plumbing". The trade and
    // the priority are not excluded, so one matching part is enough.
    EXPECT_TRUE(test::runTask(stack.authorizedUser->isExcludedFromFeedbackRating("plumbing", "HVAC", "P1")));
    // The exclusions are asked once, after the six reads of the switches.
    Reads withExclusions = threeChecks;
    withExclusions.push_back("isExcludedFromFeedbackRating");
    EXPECT_EQ(stack.recording->reads(), withExclusions);
    // The switches are still on, so this false comes from the exclusions themselves: Electrical is
    // not listed.
    EXPECT_FALSE(test::runTask(stack.authorizedUser->isExcludedFromFeedbackRating("Electrical", "HVAC", "P1")));
}

TEST(UserInteractors, TheSettingQueriesChooseTheSetup) {
    UserChecksStack stack;
    stack.storeProfile(ProfileFixture{.defaultSetup = 10});
    // The number of history days equals the setup's id, so an answer tells which setup it came
    // from. Only setup 10 hides the priority and has note settings; setup 11 says nothing about
    // either.
    stack.storeDashboardSettings(
        {{10, R"({"HidePriority":true,"DaysOfHistoryToDisplay":10})"}, {11, R"({"DaysOfHistoryToDisplay":11})"}}, {},
        {{10, R"({"MaskEmail":true})"}});
    // The setting queries refuse a signed-out user, and storing a profile does not raise the flag.
    stack.setSignedIn(true);

    // 0, below 0 and no setup id at all: the default setup.
    for (const auto& [name, call] : std::vector<std::pair<const char*, Task<bool> (*)(UserChecksStack*)>>{
             {"no setup", [](UserChecksStack* s) { return s->userAccess->isAppSettingsEnabled(AppSettingParams::HIDE_PRIORITY); }},
             {"setup 0", [](UserChecksStack* s) { return s->userAccess->isAppSettingsEnabled(0, AppSettingParams::HIDE_PRIORITY); }},
             {"setup -5", [](UserChecksStack* s) { return s->userAccess->isAppSettingsEnabled(-5, AppSettingParams::HIDE_PRIORITY); }},
         }) {
        // Cleared for each case, because the position checked below counts from the start of this
        // call.
        stack.recording->calls.clear();
        EXPECT_TRUE(test::runTask(call(&stack))) << name;
        // The lookup at index 1 names the setup that was chosen; another read comes before it. If
        // there were fewer than two reads, at() would throw and fail the test instead of reading
        // past the end.
        EXPECT_EQ(stack.recording->reads().at(1), "getAppSettingsById(10)") << name;
    }
    // A positive id is taken as it is: setup 11 does not fall back on the default setup 10, where
    // the same setting is true.
    EXPECT_FALSE(test::runTask(stack.userAccess->isAppSettingsEnabled(11, AppSettingParams::HIDE_PRIORITY)));

    // The expected answer of the default setup; the call without an id, with 0 and with -1 must
    // all give it, while 11 gives its own value.
    const AppSettingWithValue ten(AppSettingWithValue::DaysOfHistoryToDisplay{10});
    const auto days = AppSettingWithValueParams::DAYS_OF_HISTORY_TO_DISPLAY;
    EXPECT_EQ(test::runTask(stack.userAccess->getAppSettingsValue(days)), ten);
    EXPECT_EQ(test::runTask(stack.userAccess->getAppSettingsValue(0, days)), ten);
    EXPECT_EQ(test::runTask(stack.userAccess->getAppSettingsValue(-1, days)), ten);
    EXPECT_EQ(test::runTask(stack.userAccess->getAppSettingsValue(11, days)),
              AppSettingWithValue(AppSettingWithValue::DaysOfHistoryToDisplay{11}));

    // The dashboard settings take the id as given: 0 is a setup of its own, here with nothing
    // stored; they need no signed-in flag, only the stored profile.
    stack.setSignedIn(false);
    stack.recording->calls.clear();
    // Here 0 is not turned into the default setup, which would have given the hidden priority of
    // setup 10. With nothing stored for 0, the result equals default-constructed settings.
    EXPECT_EQ(test::runTask(stack.userAccess->getDashboardSettings(0)), DashboardSettings{});
    EXPECT_EQ(stack.recording->reads().at(1), "getAppSettingsById(0)");
    // Without an id the default setup of the stored profile is used. Both the app and the note
    // part are checked, since they are stored separately, and asking for setup 10 by its id must
    // give an equal result.
    const DashboardSettings byDefault = test::runTask(stack.userAccess->getDashboardSettings());
    EXPECT_TRUE(byDefault.appSettings.isHidePriority);
    EXPECT_TRUE(byDefault.noteSettings.isMaskEmail);
    EXPECT_EQ(test::runTask(stack.userAccess->getDashboardSettings(10)), byDefault);
}

TEST(UserInteractors, AccessQuestionsAnswerFromTheStoreAndFailOnlyWithPublicErrors) {
    UserChecksStack stack;
    stack.storeProfile(ProfileFixture{});
    stack.storeFeatures({"PinnedNotes"});
    stack.storePermissions(R"({"SiteAudit":true})");
    stack.setSignedIn(true);
    // Each kind of question is asked once for something stored and once for something not stored,
    // so an answer that is the same for any entry would fail.
    EXPECT_TRUE(test::runTask(stack.userAccess->isFeatureEnabled(FeatureParams::PINNED_NOTES)));
    EXPECT_FALSE(test::runTask(stack.userAccess->isFeatureEnabled(FeatureParams::WEATHER_TYPE)));
    EXPECT_TRUE(test::runTask(stack.userAccess->isPermissionGranted(UserPermissionParams::SITE_AUDIT)));
    EXPECT_FALSE(test::runTask(stack.userAccess->isPermissionGranted(UserPermissionParams::MASK_MONEY)));
    EXPECT_TRUE(test::runTask(stack.unauthorizedUser->isAuthorized()));

    // The cast makes a value that names no feature. The question has to end in the public unknown
    // error and not in a false that looks like a switched-off feature.
    const auto notAnEntry = test::failureOf(stack.userAccess->isFeatureEnabled(static_cast<FeatureParams>(99)));
    EXPECT_NE(test::failureAs<SdkException::UnknownException>(notAnEntry), nullptr) << describeFailure(notAnEntry);

    // Opens a second connection to the same database file and drops the permissions table, so that
    // the next read fails in the database itself. The connection is a temporary and closes at the
    // end of the statement. Without the create flag, a wrong path would throw here and not quietly
    // make a new, empty database.
    SQLite::Database((stack.dir.path() / "qorsdkdatabase.db").string(), SQLite::OPEN_READWRITE)
        .exec("DROP TABLE ProfilePermissionsLocal");
    // The same question was answered with true above. Now the storage error behind it must come
    // out as the public unknown error.
    const auto failure = test::failureOf(stack.userAccess->isPermissionGranted(UserPermissionParams::SITE_AUDIT));
    EXPECT_NE(test::failureAs<SdkException::UnknownException>(failure), nullptr) << describeFailure(failure);
}

}  // namespace

}  // namespace user_interactors_test
