// A child subscriber's records: staged in memory, then made the signed-in user's all at once.
#include <string>
#include <vector>

#include "UserSourceFixture.h"
#include "qorsdk/json/JsonException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace child_move_test {

using namespace qorsdk;
using test::Watch;

namespace {

// The fixture keeps two sets of records: the parent's, which SetUp stores as the signed-in user's,
// and the child's, which each test stages as far as it needs. They differ in ids, names and flags,
// so a plain equality check tells whose record was read. Staging stays out of SetUp because some
// tests begin with nothing staged or with a part of it.
class ChildMove : public test::UserSource {
protected:
    const UserData parent = user(5);
    const UserData child = user(9, "child-name");
    // The parent's and the child's flags do not overlap here or in the permissions below, so a
    // move that merged two records instead of replacing one would equal neither.
    const FeaturesData parentFeatures{.isProposalsEnabled = true};
    const FeaturesData childFeatures{.isInvoicesEnabled = true, .isSiteAuditV2Enabled = true};
    const UserPermissionsData parentPermissions{.isViewWorkOrderEnabled = true};
    const UserPermissionsData childPermissions{.isInvoicesProcess = true};

    void SetUp() override {
        // A signed-in user with an account's worth of data.
        run(source.saveUser(parent));
        run(source.saveFeatures(parentFeatures));
        run(source.savePermissions(parentPermissions));
        // Two setups are stored on purpose: the tests stage child settings for setup 4 alone, and
        // setup 5 shows that the move leaves other rows as they were.
        run(source.saveAppSettings({{.setupId = 4, .isHidePriority = false}, {.setupId = 5}}, false));
        // Both flags are on so that a reset to the defaults can be seen in the settings record as
        // well as in isQuestionOptional.
        run(source.setUserFeedbackDashboardSettings({.enableFeedback = true, .answeringCustomQuestionOptional = true}));
        // Put as text under the key that getDashboardId reads. The 7 differs from the 0 that is
        // read when nothing is stored and from the 42 that tests stage.
        store->putString("userDashboardId", "7");
    }

    // Stages the three records without which the move throws NullPointerException. Afterwards
    // childData holds 3 entries; optional records are added by the test itself.
    void stageRequired() {
        run(source.saveChildUserProfile(child));
        run(source.saveChildUserFeatures(childFeatures));
        run(source.saveChildUserPermissions(childPermissions));
    }

    /// Everything the move may change, to compare before and after.
    struct Snapshot {
        std::optional<UserData> user;
        std::optional<FeaturesData> features;
        std::optional<UserPermissionsData> permissions;
        std::optional<AppSettingsData> appSettings4;
        // SetUp stores no confirm settings, so this stays empty until a child's record for setup 6
        // is moved.
        std::optional<AppConfirmSettingsData> confirm6;
        std::int32_t dashboardId;
        FeedbackDashboardSettingsData feedback;
        bool questionOptional;
        // Raw text from the store, not a parsed record, so a snapshot can also be taken while this
        // text is malformed.
        std::optional<std::string> childFeedbackText;
        // Memberwise, so a field added to the struct is compared without further code, provided
        // snapshot() fills it.
        bool operator==(const Snapshot&) const = default;
    };
    // The values are matched to the fields of Snapshot by position, so both lists must keep the
    // same order. The staged records in childData are not part of it; tests check those
    // separately.
    Snapshot snapshot() {
        return {run(source.getUser()),
                run(source.getFeatures()),
                run(source.getPermissions()),
                run(source.getAppSettingsById(4)),
                run(source.getAppConfirmSettingsById(6)),
                run(source.getDashboardId()),
                run(source.getFeedbackDashboardSettings()),
                run(source.isQuestionOptional()),
                store->text("KEY_CHILD_USER_FEEDBACK_DASHBOARD_SETTINGS")};
    }
};

}  // namespace

TEST_F(ChildMove, NothingIsVisibleBeforeTheMove) {
    stageRequired();
    run(source.setChildProfileDashboardId(42));
    run(source.saveChildAppSettings({.setupId = 4, .isHidePriority = true}));
    EXPECT_EQ(run(source.getUser()), parent);
    EXPECT_EQ(run(source.getFeatures()), parentFeatures);
    EXPECT_EQ(run(source.getDashboardId()), 7);
    // The staged profile can be read through its own getter while getUser still gives the parent.
    EXPECT_EQ(run(source.getChildUser()), child);
}

TEST_F(ChildMove, RequiredRecordsAreCheckedBeforeAnythingChanges) {
    const Snapshot before = snapshot();
    EXPECT_THROW(run(source.migrationChildDataToAccount()), NullPointerException) << "nothing staged";
    EXPECT_EQ(snapshot(), before);

    run(source.saveChildUserProfile(child));
    // The dashboard id is optional. It takes an entry in the staging but does not make up for a
    // missing required record.
    run(source.setChildProfileDashboardId(42));
    EXPECT_THROW(run(source.migrationChildDataToAccount()), NullPointerException) << "features missing";
    run(source.saveChildUserFeatures(childFeatures));
    EXPECT_THROW(run(source.migrationChildDataToAccount()), NullPointerException) << "permissions missing";
    // One comparison covers both refusals: had either begun to write, the user would be 9 or the
    // dashboard id 42.
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(run(source.getChildUser()), child) << "the staging stays intact";
    // The profile, the dashboard id and the features, still there after two refused moves.
    EXPECT_EQ(childData->size(), 3u);

    // Adding the last missing record is enough; what was staged before the refusals is used
    // without staging it again.
    run(source.saveChildUserPermissions(childPermissions));
    run(source.migrationChildDataToAccount());
    EXPECT_EQ(run(source.getUser())->id, 9);
    EXPECT_EQ(run(source.getDashboardId()), 42);
}

TEST_F(ChildMove, WithOnlyTheRequiredRecords) {
    stageRequired();
    // The stream first delivers the stored parent, so a move with a single commit brings the count
    // to 2.
    Watch<std::optional<UserData>> users(source.subscribeUser());
    run(source.migrationChildDataToAccount());
    ASSERT_TRUE(test::runUntil([&] { return users.values.size() == 2; }));
    // Lets a possible further emission arrive before the count is checked again; the wait above
    // ends as soon as there are two.
    test::drain();
    EXPECT_EQ(users.values.size(), 2u) << "the move commits once";

    // The profile is the child's, with id 9, but names are read from the settings store, where
    // saveUser put the parent's and the move writes none.
    auto expectedUser = child;
    expectedUser.name = parent.name;  // the names stay those of the last saved user
    expectedUser.fullName = parent.fullName;
    expectedUser.email = parent.email;
    EXPECT_EQ(run(source.getUser()), expectedUser);
    EXPECT_EQ(run(source.getFeatures()), childFeatures);
    EXPECT_EQ(run(source.getPermissions()), childPermissions);
    // The getters return one record and would not show a leftover parent row, so the rows are
    // counted in the tables.
    EXPECT_EQ(files.rows("ProfileLocal").size(), 1u);
    EXPECT_EQ(files.rows("ProfileFeaturesLocal").size(), 1u);
    EXPECT_EQ(files.rows("ProfilePermissionsLocal").size(), 1u);

    EXPECT_EQ(run(source.getDashboardId()), 7) << "no staged dashboard id: the stored one stays";
    EXPECT_EQ(run(source.getFeedbackDashboardSettings()), FeedbackDashboardSettingsData{})
        << "no child feedback settings: the defaults become the user's";
    EXPECT_FALSE(run(source.isQuestionOptional()));
    // No settings were staged for setup 4, so the parent's row is still the one read.
    EXPECT_EQ(run(source.getAppSettingsById(4)), (AppSettingsData{.setupId = 4}));

    EXPECT_TRUE(childData->empty());
    EXPECT_THROW(run(source.getChildUser()), NullPointerException);
    EXPECT_THROW(run(source.migrationChildDataToAccount()), NullPointerException) << "a second move finds nothing";
}

TEST_F(ChildMove, WithEveryOptionalRecord) {
    using Value = FeedbackDashboardSettingsData::FeedbackValueData;
    stageRequired();
    run(source.setChildProfileDashboardId(42));
    // Setup 4 already has a parent's row, which must be replaced; setup 6 below has no row yet and
    // must be added.
    run(source.saveChildAppSettings({.setupId = 4, .isHidePriority = true, .confirmationMessage = "Child"}));
    run(source.saveChildAppConfirmSettings({.setupId = 6, .isEnablePo = true}));
    // The optional-question flag is left off, unlike the parent's, so isQuestionOptional must turn
    // false after the move.
    const FeedbackDashboardSettingsData childFeedback{.enableFeedback = true, .tradesToExclude = {Value{3, "HVAC"}}};
    run(source.setChildFeedbackDashboardSettings(childFeedback));

    run(source.migrationChildDataToAccount());
    EXPECT_EQ(run(source.getDashboardId()), 42);
    EXPECT_EQ(run(source.getAppSettingsById(4)),
              (AppSettingsData{.setupId = 4, .isHidePriority = true, .confirmationMessage = "Child"}));
    EXPECT_EQ(run(source.getAppSettingsById(5)), (AppSettingsData{.setupId = 5})) << "other setups stay";
    EXPECT_EQ(run(source.getAppConfirmSettingsById(6)), (AppConfirmSettingsData{.setupId = 6, .isEnablePo = true}));
    EXPECT_EQ(run(source.getFeedbackDashboardSettings()), childFeedback);
    EXPECT_FALSE(run(source.isQuestionOptional()));
    EXPECT_EQ(store->text("KEY_CHILD_USER_FEEDBACK_DASHBOARD_SETTINGS"), std::nullopt)
        << "the child's feedback settings cannot be applied a second time";
    EXPECT_TRUE(childData->empty());
}

TEST_F(ChildMove, AMoveThatFailsInTheDatabaseChangesNothing) {
    stageRequired();
    run(source.setChildProfileDashboardId(42));
    // Needed for the failure: the trigger below fires on an insert into AppSettingsLocal, which
    // the move makes when such settings are staged.
    run(source.saveChildAppSettings({.setupId = 4, .isHidePriority = true}));
    run(source.setChildFeedbackDashboardSettings({.enableFeedback = true}));
    // Taken after staging, so it includes the child's feedback text, which a failed move must
    // leave in the store.
    const Snapshot before = snapshot();
    const std::size_t staged = childData->size();

    // The application settings come after the profile, feature and permission rows.
    files.exec("CREATE TRIGGER refuse BEFORE INSERT ON AppSettingsLocal BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Subscribed before the failing move, so the one value expected below is the initial one.
    Watch<std::optional<UserData>> users(source.subscribeUser());
    EXPECT_ANY_THROW(run(source.migrationChildDataToAccount()));
    test::drain();
    EXPECT_EQ(users.values.size(), 1u) << "a rolled-back move notifies nobody";
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(childData->size(), staged);

    files.exec("DROP TRIGGER refuse");
    // The same staging is used again, which shows that the failure left it complete and usable.
    run(source.migrationChildDataToAccount());
    EXPECT_EQ(run(source.getUser())->id, 9);
    EXPECT_EQ(run(source.getDashboardId()), 42);
}

TEST_F(ChildMove, AMoveThatFailsInTheSettingsStoreChangesNothing) {
    stageRequired();
    run(source.setChildProfileDashboardId(42));
    run(source.setChildFeedbackDashboardSettings({.enableFeedback = true}));
    const Snapshot before = snapshot();

    // The dashboard id is written before the feedback settings, which then fail.
    store->failingKey = "KEY_USER_FEEDBACK_DASHBOARD_SETTINGS";
    EXPECT_THROW(run(source.migrationChildDataToAccount()), SettingsStoreException);
    // Cleared before the snapshot, which reads the same key.
    store->failingKey.clear();
    EXPECT_EQ(snapshot(), before);
    // The raw text shows that the dashboard id, already written as 42 when the next write failed,
    // was put back.
    EXPECT_EQ(store->text("userDashboardId"), "7");
    EXPECT_EQ(run(source.getChildUser()), child);

    // Removing the child's feedback key is the last step.
    store->failingKey = "KEY_CHILD_USER_FEEDBACK_DASHBOARD_SETTINGS";
    // Failing at the last step is the hardest case: the rows and the user's settings have been
    // written by then, and all of it must be undone.
    EXPECT_THROW(run(source.migrationChildDataToAccount()), SettingsStoreException);
    store->failingKey.clear();
    EXPECT_EQ(snapshot(), before);

    run(source.migrationChildDataToAccount());
    EXPECT_EQ(run(source.getFeedbackDashboardSettings()), (FeedbackDashboardSettingsData{.enableFeedback = true}));
}

TEST_F(ChildMove, AChildFeedbackTextTheReaderRefusesEndsTheMoveBeforeAnyChange) {
    stageRequired();
    // Written straight to the store, because the setter serializes a record and could not produce
    // this text.
    store->putString("KEY_CHILD_USER_FEEDBACK_DASHBOARD_SETTINGS", "{not json");
    const Snapshot before = snapshot();
    EXPECT_THROW(run(source.migrationChildDataToAccount()), json::JsonDecodingException);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(childData->size(), 3u);
}

TEST_F(ChildMove, StagedProfileInvoiceSettingsAndReplacement) {
    EXPECT_THROW(run(source.updateChildInvoicesSettings({true, true})), NullPointerException);
    // The update changes an existing staged profile and must not create one holding just the two
    // flags.
    EXPECT_TRUE(childData->empty()) << "nothing is put without a staged profile";

    run(source.saveChildUserProfile(user(8)));
    run(source.saveChildUserProfile(child));  // a second profile replaces the first
    run(source.updateChildInvoicesSettings({.isMliUser = true, .isTaxValidation = true}));
    auto expected = child;
    // The invoice settings call the second flag isTaxValidation, the profile
    // isInvoicesTaxValidation; both must end up true.
    expected.isMliUser = true;
    expected.isInvoicesTaxValidation = true;
    EXPECT_EQ(run(source.getChildUser()), expected);

    run(source.saveChildUserFeatures(childFeatures));
    run(source.saveChildUserPermissions(childPermissions));
    run(source.migrationChildDataToAccount());
    EXPECT_EQ(run(source.getUser())->id, 9);
    // The change made while staged travels with the profile into the stored user.
    EXPECT_TRUE(run(source.getUser())->isMliUser);
}

TEST_F(ChildMove, ClearingTheAccountDropsEveryStagedRecord) {
    // Gives the account table a row, so that finding it empty below means something.
    run(source.saveAccount({.accountId = 3, .isUniversal = true}));
    stageRequired();
    run(source.setChildProfileDashboardId(42));
    run(source.setChildFeedbackDashboardSettings({.enableFeedback = true}));

    run(source.clearAccount());
    EXPECT_TRUE(childData->empty());
    // The feedback text lives in the settings store, not in childData, so it has to be removed by
    // a step of its own.
    EXPECT_EQ(store->text("KEY_CHILD_USER_FEEDBACK_DASHBOARD_SETTINGS"), std::nullopt)
        << "signing out leaves no child settings for the next user";
    EXPECT_TRUE(files.rows("AccountLocal").empty());
    EXPECT_THROW(run(source.getChildUser()), NullPointerException);
    EXPECT_THROW(run(source.migrationChildDataToAccount()), NullPointerException);
}

}  // namespace child_move_test
