// The user repository over a real database file and a loopback server: the state before a
// sign-in, the loads and what a failed load leaves, the feedback exclusions, the streams, and
// the wipe at sign-out.
#include <algorithm>

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include "AccountStack.h"
#include "domain/exceptions/CoreException.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace user_repository_test {

using namespace qorsdk;
using test::AccountStack;
using test::Emissions;
using test::ScriptedReply;

namespace {

// Two `std::exception_ptr` compare equal when they refer to the same exception object. A
// comparison with this one therefore asks for the shared instance itself; a newly thrown exception
// of the same type would not match.
const std::exception_ptr& notSignedIn() { return UserFeatureException::AuthorizedUserOnlyException::shared(); }

// Scripts the ordinary account's answers but neither signs in nor loads, so each test picks its
// own starting state: nothing stored, signed in, or the full `loadAll()`. Writes go through the
// repository or straight into the local sources of the stack, and reads come back through the
// repository over the same database.
class UserRepo : public ::testing::Test {
protected:
    UserRepo() { stack.serveOrdinaryAccount(); }

    template <class T>
    T run(Task<T> task) {
        return test::runTask(std::move(task));
    }
    void run(Task<void> task) { test::runTask(std::move(task)); }
    // Taken for tasks without a value; the template below handles the rest by turning them into
    // this form.
    std::exception_ptr failureOf(Task<void> task) { return test::failureOf(std::move(task)); }
    template <class T>
    std::exception_ptr failureOf(Task<T> task) {
        // The task is moved into the parameter of the coroutine and so into its frame, where it
        // stays alive until it has been awaited. The value it yields is dropped.
        return test::failureOf([](Task<T> t) -> Task<void> { co_await std::move(t); }(std::move(task)));
    }

    /// Everything an ordinary account's load stores.
    void loadAll() {
        stack.signIn();
        // Has to come before the invoice settings, whose switches are merged into the profile row
        // stored here.
        run(repo.loadProfile());
        run(repo.loadPermissions());
        run(repo.loadFeatures());
        run(repo.reloadDashboardSettings({10, 11}));
        run(repo.loadFeedbackDashboardSettings(10));
        run(repo.loadInvoicesSettings());
        // Set by hand, so that a test of the wipe starts with the flag on and can see it go off.
        stack.authSettings->setIsAuthorized(true);
    }

    /// Runs SQL on a second connection to the library's file.
    void exec(const std::string& sql) {
        // Opened without the create flag, so a wrong path or a database that does not exist yet
        // throws and no empty file is made. The connection closes at the end of the call, but a
        // trigger created through it is part of the schema and stays in force for the library's
        // own connection.
        SQLite::Database raw((stack.dir.path() / "qorsdkdatabase.db").string(), SQLite::OPEN_READWRITE);
        raw.exec(sql);
    }

    AccountStack stack;
    UserRepositoryImpl& repo = *stack.userRepository;
};

TEST_F(UserRepo, BeforeAnySignInEveryReadAnswersTheEmptyState) {
    // Reads fall into two groups before a sign-in. Those up to the subsidiaries answer with false,
    // 0, an empty list, an empty optional or a default record, while those that need a current
    // user fail.
    EXPECT_FALSE(repo.isAuthorized());
    EXPECT_EQ(run(repo.getDashboardId()), 0);
    EXPECT_FALSE(run(repo.isQuestionOptional()));
    EXPECT_TRUE(run(repo.getUserRoles()).empty());
    EXPECT_EQ(run(repo.getPermissions()), std::nullopt);
    EXPECT_EQ(run(repo.getFeatures()), std::nullopt);
    EXPECT_EQ(run(repo.getUserSettings()), std::nullopt);
    EXPECT_EQ(run(repo.getAppSettingsById(10)), std::nullopt);
    EXPECT_EQ(run(repo.getAppConfirmSettingsById(10)), std::nullopt);
    EXPECT_EQ(run(repo.getNoteSettingsById(10)), std::nullopt);
    EXPECT_EQ(run(repo.getFeedbackDashboardSettings()), FeedbackDashboardSettings{});
    EXPECT_FALSE(run(repo.isExcludedFromFeedbackRating("a", "b", "c")));
    EXPECT_TRUE(run(repo.subscribeSubsidiaries().first()).empty());

    // A read of the current user fails at once instead of waiting for one to be stored.
    EXPECT_EQ(failureOf(repo.getUserId()), notSignedIn());
    EXPECT_EQ(failureOf(repo.getSubscriberId()), notSignedIn());
    EXPECT_EQ(failureOf(repo.getUser()), notSignedIn());
    EXPECT_EQ(failureOf(repo.subscribeAccount().first()), notSignedIn());
    // None of the reads above may turn to the server to fill a gap.
    EXPECT_TRUE(stack.server.requests().empty());
}

TEST_F(UserRepo, LoadsStoreTheAnswersAndReadsMapThem) {
    loadAll();

    const User user = run(repo.getUser());
    EXPECT_EQ(user.id, 42);
    EXPECT_EQ(user.subscriberId, 1042);
    EXPECT_EQ(user.dashboards, (std::vector<Dashboard>{{10, "Setup 10"}, {11, "Setup 11"}}));
    EXPECT_EQ(run(repo.getUserId()), 42);
    EXPECT_EQ(run(repo.getSubscriberId()), 1042);
    EXPECT_EQ(run(repo.getUserRoles()), (std::vector<std::int32_t>{1, 9}));
    EXPECT_EQ(run(repo.subscribeAccount().first()), (Account{.accountId = 42, .isUniversal = false}));
    // The profile load also writes the user's name into the settings, outside the database tables.
    EXPECT_EQ(stack.profileSettings->profileSettings().name, "user42");

    const auto settings = run(repo.getUserSettings());
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->isMliUser) << "the invoice switches were merged into the stored profile";
    EXPECT_EQ(settings->defaultQoUserSetupId, 10);

    const auto permissions = run(repo.getPermissions());
    ASSERT_TRUE(permissions);
    EXPECT_TRUE(permissions->isEnableSiteAudit) << "from \"SiteAudit\", not \"EnableSiteAudit\"";
    EXPECT_TRUE(permissions->isEditWorkOrder);
    const auto features = run(repo.getFeatures());
    ASSERT_TRUE(features);
    EXPECT_TRUE(features->isProposalsEnabled);
    EXPECT_TRUE(features->isNotificationEnabled) << "from the alerts switch";
    EXPECT_FALSE(features->isHideSiteAuditEnabled) << "stored switches, not the defaults";

    // Application and confirmation settings come from one request each for both setups, the note
    // settings from one request per setup. The different masks of setups 10 and 11 show that each
    // note answer lands on its own row.
    EXPECT_EQ(run(repo.getAppSettingsById(10)), (AppSettings{.isHidePriority = true}));
    EXPECT_EQ(run(repo.getAppConfirmSettingsById(10)), (AppConfirmSettings{.isShowRecipients = true}));
    EXPECT_EQ(run(repo.getNoteSettingsById(10)), (NoteSettings{.isMaskEmail = true}));
    EXPECT_EQ(run(repo.getNoteSettingsById(11)), (NoteSettings{.isMaskPhone = true}));
    EXPECT_EQ(run(repo.getFeedbackDashboardSettings()),
              (FeedbackDashboardSettings{.enableFeedback = true,
                                         .answeringCustomQuestionOptional = true,
                                         .categoriesToExclude = {{1, "Plumbing"}}}));
    EXPECT_TRUE(run(repo.isQuestionOptional()));
    EXPECT_EQ(run(repo.getUrlForSamlLogout()), "https://idp.example/logout");
}

TEST_F(UserRepo, AFailedLoadLeavesWhatWasStored) {
    loadAll();
    // Taken before the loop and compared after each case, so a change left by any failed load
    // shows up, also in tables that load does not concern.
    const auto user = run(repo.getUser());
    const auto permissions = run(repo.getPermissions());
    const auto features = run(repo.getFeatures());
    const auto appSettings = run(repo.getAppSettingsById(10));
    const auto confirm = run(repo.getAppConfirmSettingsById(11));
    const auto notes = run(repo.getNoteSettingsById(10));
    const auto feedback = run(repo.getFeedbackDashboardSettings());

    struct Case {
        const char* name;
        std::string method;
        std::string path;
        std::function<Task<void>(UserRepository&)> load;
    };
    // The cases cover a failure at the first request and failures after others have already been
    // answered. In the reload, for example, the application settings have arrived when the
    // confirmation request is refused, and must still not be stored.
    const Case cases[] = {
        {"profile", "GET", test::kProfile, [](UserRepository& r) { return r.loadProfile(); }},
        {"permissions", "GET", test::kPermissions, [](UserRepository& r) { return r.loadPermissions(); }},
        {"features", "GET", test::kFeatures, [](UserRepository& r) { return r.loadFeatures(); }},
        {"feedback", "GET", std::string(test::kFeedbackSetup) + "/10",
         [](UserRepository& r) { return r.loadFeedbackDashboardSettings(10); }},
        {"invoices", "GET", test::kInvoicesCommonData, [](UserRepository& r) { return r.loadInvoicesSettings(); }},
        {"confirmation settings of a reload", "POST", test::kRequestSetupConfirm,
         [](UserRepository& r) { return r.reloadDashboardSettings({10, 11}); }},
        {"last note settings of a reload", "GET", std::string(test::kNoteSetup) + "/11",
         [](UserRepository& r) { return r.reloadDashboardSettings({10, 11}); }},
        // The account settings of a load are stored once every answer has come.
        {"features of an account-settings load", "GET", test::kFeatures,
         [](UserRepository& r) { return r.loadAccountSettings({10, 11}, 10); }},
        {"feedback of an account-settings load", "GET", std::string(test::kFeedbackSetup) + "/10",
         [](UserRepository& r) { return r.loadAccountSettings({10, 11}, 10); }},
        {"invoices, the last of an account-settings load", "GET", test::kInvoicesCommonData,
         [](UserRepository& r) { return r.loadAccountSettings({10, 11}, 10); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only this case's request fails: the refusals of the cases before are answered again.
        // Everything else answers differently now, so that a partial write would show.
        stack.serveProfileEndpoints();
        // Had this answer been stored, setup 12 would have appeared and setup 10 would have lost
        // its row; both are checked below.
        stack.serve("POST", test::kRequestSetup, ScriptedReply::json(R"([{"SetupId":12}])"));
        stack.serve("GET", std::string(test::kNoteSetup) + "/10", ScriptedReply::json(R"({"SetupId":10})"));
        // Must come after the general answers above, because it replaces one of them with the
        // refusal.
        stack.serve(c.method, c.path, ScriptedReply::json(R"({"errorMessage":"down"})", 500));

        EXPECT_NE(test::failureAs<CoreException::Network::ServerError>(failureOf(c.load(repo))), nullptr);

        EXPECT_EQ(run(repo.getUser()), user);
        EXPECT_EQ(run(repo.subscribeAccount().first()), (Account{42, false}));
        EXPECT_EQ(run(repo.getPermissions()), permissions);
        EXPECT_EQ(run(repo.getFeatures()), features);
        EXPECT_EQ(run(repo.getUserSettings())->isMliUser, true);
        EXPECT_EQ(run(repo.getAppSettingsById(10)), appSettings);
        EXPECT_EQ(run(repo.getAppSettingsById(12)), std::nullopt);
        EXPECT_EQ(run(repo.getAppConfirmSettingsById(11)), confirm);
        EXPECT_EQ(run(repo.getNoteSettingsById(10)), notes);
        EXPECT_EQ(run(repo.getFeedbackDashboardSettings()), feedback);
    }
}

TEST_F(UserRepo, AnAccountSettingsLoadStoresWhatTheSeparateLoadsStoreInOneCommit) {
    loadAll();
    const auto permissions = run(repo.getPermissions());
    const auto features = run(repo.getFeatures());
    const auto feedback = run(repo.getFeedbackDashboardSettings());
    // These tables are emptied so that what is read after the combined load can have come from
    // nowhere else. The values to compare with were read beforehand.
    run(stack.userLocal->deleteAllAppSettings());
    run(stack.userLocal->deleteAllNoteSettings());
    run(stack.userLocal->deleteApplicationAccess());
    run(stack.userLocal->deleteFeatures());
    run(stack.userLocal->deleteFeedbackDashboardSettings());
    // The server still holds the requests of `loadAll()`, so the new ones are taken from this
    // index on.
    const std::size_t before = stack.server.requests().size();

    run(repo.loadAccountSettings({10, 11}, 10));

    std::vector<std::string> targets;
    const auto requests = stack.server.requests();
    for (std::size_t i = before; i < requests.size(); ++i) targets.push_back(requests[i].target);
    // Also guards the sort below, which reaches into positions 4 and 5 of the list.
    ASSERT_EQ(targets.size(), 8u) << ::testing::PrintToString(targets);
    // The two note requests go out together: either may arrive first.
    std::sort(targets.begin() + 4, targets.begin() + 6);
    // Apart from the pair of note requests the order is fixed: permissions, features, the two
    // setup requests, then the notes, the feedback and finally the invoice settings.
    EXPECT_EQ(targets, (std::vector<std::string>{test::kPermissions, test::kFeatures, test::kRequestSetup,
                                                 test::kRequestSetupConfirm, std::string(test::kNoteSetup) + "/10",
                                                 std::string(test::kNoteSetup) + "/11",
                                                 std::string(test::kFeedbackSetup) + "/10", test::kInvoicesCommonData}));
    EXPECT_EQ(run(repo.getPermissions()), permissions);
    EXPECT_EQ(run(repo.getFeatures()), features);
    EXPECT_EQ(run(repo.getAppSettingsById(10)), (AppSettings{.isHidePriority = true}));
    EXPECT_EQ(run(repo.getAppConfirmSettingsById(10)), (AppConfirmSettings{.isShowRecipients = true}));
    EXPECT_EQ(run(repo.getNoteSettingsById(11)), (NoteSettings{.isMaskPhone = true}));
    EXPECT_EQ(run(repo.getFeedbackDashboardSettings()), feedback);
    EXPECT_TRUE(run(repo.getUserSettings())->isMliUser);

    // A store that fails at its last table rolls the whole load back.
    exec("CREATE TRIGGER refuse BEFORE UPDATE ON ProfileLocal BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    stack.serve("POST", test::kRequestSetup, ScriptedReply::json(R"([{"SetupId":12}])"));
    EXPECT_NE(failureOf(repo.loadAccountSettings({10, 11}, 10)), nullptr);
    EXPECT_EQ(run(repo.getPermissions()), permissions);
    // Setup 12 was in an answer that arrived in full, yet it must not be visible after the
    // rollback.
    EXPECT_EQ(run(repo.getAppSettingsById(12)), std::nullopt);
    EXPECT_EQ(run(repo.getAppSettingsById(10)), (AppSettings{.isHidePriority = true}));
}

TEST_F(UserRepo, TheProfileAndTheAccountAreSavedTogether) {
    loadAll();
    // Lets the profile row be written and refuses the account row. User 43 is served so that a
    // profile stored by itself would change the id read below.
    exec("CREATE TRIGGER refuse BEFORE INSERT ON AccountLocal BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    stack.serve("GET", test::kProfile, ScriptedReply::json(test::profileJson(43, true)));

    EXPECT_NE(failureOf(repo.loadProfile()), nullptr);
    EXPECT_EQ(run(repo.getUserId()), 42) << "the profile row was rolled back with the account row";
    EXPECT_EQ(run(repo.subscribeAccount().first()), (Account{42, false}));
    // The name in the settings is not covered by a database rollback, so it must not have been
    // written for a save that failed.
    EXPECT_EQ(stack.profileSettings->profileSettings().name, "user42");
}

TEST_F(UserRepo, TheSettingsOfTheSetupsAreReplacedTogether) {
    loadAll();
    // The three answers arrive and the refusal comes while the notes are being stored. Deleted or
    // replaced rows of the application and confirmation settings have to come back with it.
    exec("CREATE TRIGGER refuse BEFORE INSERT ON NoteSettingsLocal BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    stack.serve("POST", test::kRequestSetup, ScriptedReply::json(R"([{"SetupId":12}])"));

    EXPECT_NE(failureOf(repo.reloadDashboardSettings({10, 11})), nullptr);
    EXPECT_EQ(run(repo.getAppSettingsById(10)), (AppSettings{.isHidePriority = true}));
    EXPECT_EQ(run(repo.getAppSettingsById(12)), std::nullopt);
    EXPECT_EQ(run(repo.getAppConfirmSettingsById(10)), (AppConfirmSettings{.isShowRecipients = true}));
    EXPECT_EQ(run(repo.getNoteSettingsById(10)), (NoteSettings{.isMaskEmail = true}));
}

TEST_F(UserRepo, TheUserSourceStoresTheSubsidiariesAsAWholeSet) {
    run(stack.userLocal->saveSubsidiaries({{5, "Five", "", false}, {6, "Six", "", false}}));
    run(stack.userLocal->setCurrentSubscriber(6));
    // The second set drops 5, renames 6 and adds 7. It passes false as the current mark of 6, but
    // the mark set through `setCurrentSubscriber` is kept from the stored row.
    run(stack.userLocal->saveSubsidiaries({{6, "Six", "renamed", false}, {7, "Seven", "", false}}));
    EXPECT_EQ(run(repo.subscribeSubsidiaries().first()),
              (std::vector<Subscriber>{{6, "Six", "renamed", true}, {7, "Seven", "", false}}))
        << "5 went, and 6 stayed current";
    run(stack.userLocal->deleteSubsidiaries());
    EXPECT_TRUE(run(stack.userLocal->subscribeSubsidiaries().first()).empty());
}

TEST_F(UserRepo, AddOperationsAddOrReplaceBySetup) {
    stack.signIn();
    // Setups 1 and 2 start with plain rows, so the switches read later come from the answers.
    // Setup 3 is the bystander for the application settings and for the notes.
    run(stack.userLocal->saveAppSettings({{.setupId = 1}, {.setupId = 2}, {.setupId = 3, .isHidePriority = true}}, true));
    run(stack.userLocal->saveNoteSettings({{.setupId = 3, .isMaskEmail = true}}, true));
    stack.serve("POST", test::kRequestSetup,
                ScriptedReply::json(R"([{"SetupId":1,"TurnOffDescription":true},{"SetupId":2,"HidePriority":true}])"));

    run(repo.addAppSettings({1, 2}));
    EXPECT_EQ(stack.requestsTo(test::kRequestSetup).back().body, "[1,2]");
    EXPECT_EQ(run(repo.getAppSettingsById(1)), (AppSettings{.isTurnOffDescription = true}));
    EXPECT_EQ(run(repo.getAppSettingsById(2)), (AppSettings{.isHidePriority = true}));
    // This row was written from a record built in the test, where the phone number switch is false
    // unless set. Rows 1 and 2 came from answers, where a missing member means true, which is also
    // what `AppSettings` assumes.
    EXPECT_EQ(run(repo.getAppSettingsById(3)), (AppSettings{.isHidePriority = true, .showProviderPhoneNumber = false}))
        << "setup 3 was not asked and stays";

    run(repo.addAppSettings({}));
    EXPECT_EQ(stack.requestsTo(test::kRequestSetup).back().body, "[]") << "an empty list is still asked";
    run(repo.addAppConfirmSettings({}));
    EXPECT_EQ(stack.requestsTo(test::kRequestSetupConfirm).size(), 1u);

    stack.server.clear();
    // Notes are asked for one setup at a time, so an empty list leaves nothing to send, in
    // contrast to the two list requests above that go out with `[]`.
    run(repo.addNoteSettings({}));
    EXPECT_TRUE(stack.server.requests().empty()) << "no setup, no note request";
    EXPECT_EQ(run(repo.getNoteSettingsById(3)), (NoteSettings{.isMaskEmail = true}));

    // One refused note request fails the whole add: nothing is saved. The batch's other requests
    // are answered, so that the refused one is the only failure whichever answer comes first.
    stack.serve("GET", std::string(test::kNoteSetup) + "/3", ScriptedReply::json(R"({"SetupId":3,"MaskPhone":true})"));
    stack.serve("GET", std::string(test::kNoteSetup) + "/11", ScriptedReply::json("{}", 500));
    // Setup 10 has no row yet and setup 3 has one with another mask than the new answer. Saving
    // either of the good answers would therefore show: 10 would appear, or 3 would change from the
    // email mask to the phone mask.
    const auto failure = failureOf(repo.addNoteSettings({10, 11, 3}));
    EXPECT_NE(test::failureAs<CoreException::Network::ServerError>(failure), nullptr) << describeFailure(failure);
    EXPECT_EQ(run(repo.getNoteSettingsById(10)), std::nullopt);
    EXPECT_EQ(run(repo.getNoteSettingsById(3)), (NoteSettings{.isMaskEmail = true}));

    stack.serve("GET", std::string(test::kNoteSetup) + "/11", ScriptedReply::json(R"({"SetupId":11,"MaskMoney":true})"));
    run(repo.addNoteSettings({10, 11}));
    EXPECT_EQ(run(repo.getNoteSettingsById(10)), (NoteSettings{.isMaskEmail = true}));
    EXPECT_EQ(run(repo.getNoteSettingsById(11)), (NoteSettings{.isMaskMoney = true}));
    // Adding 10 and 11 leaves the row of setup 3 alone, since it was not in the list.
    EXPECT_EQ(run(repo.getNoteSettingsById(3)), (NoteSettings{.isMaskEmail = true}));
}

TEST_F(UserRepo, FeedbackExclusionMatchesWholeNamesIgnoringCaseInListOrder) {
    stack.signIn();
    // The trade is given without an `Id`, which must not prevent a match, because names are what
    // is compared.
    stack.serve("GET", std::string(test::kFeedbackSetup) + "/1",
                ScriptedReply::json(R"({"CategoriesToExclude":[{"Id":1,"Name":"Plumbing"}],)"
                                    R"("TradesToExclude":[{"Name":"HVAC"}],"PrioritiesToExclude":[{"Id":3,"Name":"Urgent"}]})"));
    run(repo.loadFeedbackDashboardSettings(1));
    struct Case {
        const char* category;
        const char* trade;
        const char* priority;
        bool excluded;
    };
    // One match in any of the three lists is enough. `Electrical` / `HVAC 2` / `urgent` is
    // excluded by its priority, although the trade is no whole match for `HVAC`. `Plumb` is too
    // short and `Plumbing work` too long. `3` is the id of `Urgent`, but passed as a category name
    // it matches nothing.
    const Case cases[] = {
        {"plumbing", "", "", true},        {"PLUMBING", "x", "y", true},     {"Plumb", "", "", false},
        {"Plumbing work", "", "", false},  {"Electrical", "hvac", "", true}, {"Electrical", "HVAC 2", "urgent", true},
        {"Electrical", "Carpentry", "Low", false}, {"3", "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.category) + "/" + c.trade + "/" + c.priority);
        EXPECT_EQ(run(repo.isExcludedFromFeedbackRating(c.category, c.trade, c.priority)), c.excluded);
    }
    // The new answer has no exclusion lists, and the stored ones must go with it: the names that
    // matched before no longer do.
    stack.serve("GET", std::string(test::kFeedbackSetup) + "/1", ScriptedReply::json(R"({"EnableFeedback":true})"));
    run(repo.loadFeedbackDashboardSettings(1));
    EXPECT_FALSE(run(repo.isExcludedFromFeedbackRating("Plumbing", "HVAC", "Urgent")));
}

TEST_F(UserRepo, StreamsEmitTheStoredStateAndAgainAfterEveryWrite) {
    stack.signIn();
    Emissions<User> users(repo.subscribeUser());
    Emissions<std::vector<Subscriber>> subsidiaries(repo.subscribeSubsidiaries());
    // Gives a wrong early emission the chance to arrive; without it the check for no values could
    // pass simply by being too quick.
    test::drain();
    EXPECT_TRUE(users.values().empty()) << "no profile stored: nothing to show yet";
    // A list stream starts with an empty list, whereas the user stream stays silent until there is
    // a profile.
    EXPECT_EQ(subsidiaries.awaitCount(1).back(), std::vector<Subscriber>{});

    run(repo.loadProfile());
    EXPECT_EQ(users.awaitCount(1).back().id, 42);
    // Subscribed after the profile load because an account stream opened with no account stored
    // fails.
    Emissions<Account> accounts(repo.subscribeAccount());
    EXPECT_EQ(accounts.awaitCount(1).back(), (Account{42, false}));

    // Same user, but universal and with a single dashboard, so the second emission can be told
    // from the first on both streams.
    stack.serve("GET", test::kProfile, ScriptedReply::json(test::profileJson(42, true, {10}, 10)));
    run(repo.loadProfile());
    EXPECT_EQ(users.awaitCount(2).back().dashboards.size(), 1u);
    EXPECT_EQ(accounts.awaitCount(2).back(), (Account{42, true}));

    // Written through another source than the repository. The stream must still see it, so it
    // follows the stored table and not the repository's own calls.
    run(stack.subscribersLocal->saveSubsidiaries({{5, "Five", "", false}, {6, "Six", "", false}}));
    EXPECT_EQ(subsidiaries.awaitCount(2).back().size(), 2u);
    run(repo.setCurrentSubscriber(6));
    EXPECT_EQ(subsidiaries.awaitCount(3).back(),
              (std::vector<Subscriber>{{5, "Five", "", false}, {6, "Six", "", true}}));
    // The expected counts go up by one with each write: 1 for the empty start, 2 for the save, 3
    // for choosing 6, 4 for this call and 5 for the wipe.
    run(repo.setCurrentSubscriber(999));
    EXPECT_EQ(subsidiaries.awaitCount(4).back(),
              (std::vector<Subscriber>{{5, "Five", "", false}, {6, "Six", "", false}}))
        << "an id no subsidiary has leaves none current";

    // Remembered because the wipe must add nothing to the user stream; the next value has to be
    // the profile loaded after it.
    const std::size_t before = users.values().size();
    run(repo.clearProfileData());
    test::drain();
    EXPECT_EQ(users.values().size(), before) << "the moment without a profile is skipped";
    EXPECT_EQ(subsidiaries.awaitCount(5).back(), std::vector<Subscriber>{});
    stack.signIn();
    run(repo.loadProfile());
    EXPECT_EQ(users.awaitCount(before + 1).back().id, 42) << "the stream goes on with the next profile";
}

TEST_F(UserRepo, ClearProfileDataWipesEveryStoreOfTheUser) {
    loadAll();
    // This id and the device id below are set to be found again after the wipe, which has to tell
    // the user's data from what outlives a sign-out.
    stack.authSettings->setCurrentSubscriberId("6");
    stack.store->putString("uniqueId", "DEVICE-1");
    // From here on each store gets at least one entry. The empty reads after the wipe would prove
    // nothing for a table that had been empty all along.
    run(stack.subscribersLocal->saveSubsidiaries({{5, "Five", "", true}}));
    run(stack.subscribersLocal->saveTrades({{1, "HVAC"}}));
    run(stack.invoiceFiltersLocal->insertFilter(InvoiceFilterData{.id = 1, .name = "Mine"}));
    StoreLocationLocal location;
    location.featureKey = "work-order";
    location.id = 3;
    run(stack.storeLocationsLocal->updateStoreLocation(location));
    run(stack.providersLocal->saveProviders({{5, "Fixers"}}));
    run(stack.categoriesLocal->saveCategories({{8, "Doors"}}));
    run(stack.workOrderLocal->saveWeatherType({{1, "Sun"}}));
    run(stack.workOrderLocal->savePriorities({{.id = 4, .title = "Urgent"}}));
    run(stack.workOrderLocal->saveTrades({{.id = 2, .title = "HVAC"}}));
    (*stack.childData)["childUserProfile"] = UserData{.id = 900};

    run(repo.clearProfileData());

    EXPECT_FALSE(repo.isAuthorized());
    EXPECT_EQ(stack.storedSession(), std::nullopt);
    EXPECT_EQ(stack.profileSettings->profileSettings().name, "");
    EXPECT_EQ(run(repo.getUserSettings()), std::nullopt);
    EXPECT_EQ(failureOf(repo.getUserId()), notSignedIn());
    EXPECT_EQ(run(repo.getPermissions()), std::nullopt);
    EXPECT_EQ(run(repo.getFeatures()), std::nullopt);
    EXPECT_EQ(run(repo.getAppSettingsById(10)), std::nullopt);
    EXPECT_EQ(run(repo.getAppConfirmSettingsById(10)), std::nullopt);
    EXPECT_EQ(run(repo.getNoteSettingsById(10)), std::nullopt);
    EXPECT_EQ(run(repo.getFeedbackDashboardSettings()), FeedbackDashboardSettings{});
    EXPECT_FALSE(run(repo.isQuestionOptional()));
    EXPECT_EQ(failureOf(repo.subscribeAccount().first()), notSignedIn());
    // The pending child profile is kept in memory and not in a table, so the wipe has to clear it
    // separately.
    EXPECT_TRUE(stack.childData->empty());
    EXPECT_TRUE(run(repo.subscribeSubsidiaries().first()).empty());
    EXPECT_TRUE(run(stack.subscribersLocal->getTrades()).empty());
    EXPECT_EQ(run(stack.invoiceFiltersLocal->getFiltersCount()), 0);
    EXPECT_EQ(run(stack.storeLocationsLocal->getStoreLocation(3)), std::nullopt);
    EXPECT_TRUE(run(stack.providersLocal->getProviders()).empty());
    EXPECT_TRUE(run(stack.categoriesLocal->getCategories()).empty());
    EXPECT_TRUE(run(stack.workOrderLocal->getWeatherTypes()).empty());
    EXPECT_TRUE(run(stack.workOrderLocal->getPriorities()).empty());
    EXPECT_TRUE(run(stack.workOrderLocal->getTrades()).empty());

    // Not the user's: the subscriber id of the session, the device id and the base addresses.
    EXPECT_EQ(stack.authSettings->currentSubscriberId(), "6");
    EXPECT_EQ(stack.store->getString("uniqueId", ""), "DEVICE-1");
    EXPECT_EQ(stack.urlSettings->qoAuthorizedUrl(), stack.server.baseUrl());
}

TEST_F(UserRepo, ClearProfileDataWipesTheTablesInOneTransactionAndStartsOverWhenCalledAgain) {
    loadAll();
    run(stack.subscribersLocal->saveSubsidiaries({{5, "Five", "", true}}));
    run(stack.providersLocal->saveProviders({{5, "Fixers"}}));
    // A delete trigger fires for each row removed, so it needs the account row that `loadAll()`
    // stored. With an empty table the deletion would go through.
    exec("CREATE TRIGGER refuse BEFORE DELETE ON AccountLocal BEGIN SELECT RAISE(ABORT, 'refused'); END;");

    EXPECT_NE(failureOf(repo.clearProfileData()), nullptr);
    // The settings went in their one write; the refused deletion rolled every table back.
    EXPECT_EQ(stack.storedSession(), std::nullopt);
    EXPECT_EQ(run(repo.getDashboardId()), 0);
    // Session and tables are now out of step: the session is gone while permissions, profile,
    // account, subsidiaries and providers are back as they were.
    EXPECT_NE(run(repo.getPermissions()), std::nullopt);
    EXPECT_NE(run(repo.getUserSettings()), std::nullopt);
    EXPECT_EQ(run(repo.subscribeAccount().first()), (Account{42, false}));
    EXPECT_EQ(run(repo.subscribeSubsidiaries().first()).size(), 1u);
    EXPECT_EQ(run(stack.providersLocal->getProviders()).size(), 1u);

    exec("DROP TRIGGER refuse;");
    // The second call begins with the settings already cleared. That must not make it stop early,
    // or the tables kept by the rollback would stay behind.
    run(repo.clearProfileData());
    EXPECT_EQ(failureOf(repo.subscribeAccount().first()), notSignedIn());
    EXPECT_TRUE(run(repo.subscribeSubsidiaries().first()).empty());
    EXPECT_TRUE(run(stack.providersLocal->getProviders()).empty());
}

}  // namespace

}  // namespace user_repository_test
