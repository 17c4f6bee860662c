// The user local data source: profile, account, subsidiaries, permissions, feature switches,
// setup settings, dashboard id and feedback settings.
#include <string>
#include <vector>

#include "UserSourceFixture.h"
#include "qorsdk/json/JsonException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace user_local_data_source_test {

using namespace qorsdk;
using test::UserSource;
using test::Watch;

TEST_F(UserSource, NothingStored) {
    EXPECT_EQ(run(source.getUser()), std::nullopt);
    // With no profile the two id getters throw, whereas getUser returns an empty optional.
    EXPECT_THROW(run(source.getUserId()), NoSuchElementException);
    EXPECT_THROW(run(source.getSubscriberId()), NoSuchElementException);
    EXPECT_EQ(run(source.getPermissions()), std::nullopt);
    EXPECT_EQ(run(source.getFeatures()), std::nullopt);
    EXPECT_EQ(run(source.getAppSettingsById(7)), std::nullopt);
    EXPECT_EQ(run(source.getAppConfirmSettingsById(7)), std::nullopt);
    EXPECT_EQ(run(source.getNoteSettingsById(7)), std::nullopt);
    // 0 stands for no stored dashboard id, so a caller cannot tell it from a stored 0.
    EXPECT_EQ(run(source.getDashboardId()), 0);
    EXPECT_FALSE(run(source.isQuestionOptional()));
    EXPECT_EQ(run(source.getFeedbackDashboardSettings()), FeedbackDashboardSettingsData{});

    Watch<std::optional<UserData>> users(source.subscribeUser());
    Watch<std::optional<AccountData>> accounts(source.subscribeAccount());
    // A subscription to an empty table delivers an empty value at once instead of waiting for the
    // first row; no runUntil is needed before this check.
    EXPECT_EQ(users.values, std::vector<std::optional<UserData>>{std::nullopt});
    EXPECT_EQ(accounts.values, std::vector<std::optional<AccountData>>{std::nullopt});

    // Deleting what is not there fails in no way.
    run(source.deleteApplicationAccess());
    run(source.deleteFeatures());
    run(source.deleteUser());
}

TEST_F(UserSource, SavingAnotherUserLeavesOneRowAndEmitsOnce) {
    Watch<std::optional<UserData>> users(source.subscribeUser());
    run(source.saveUser(user(5)));
    // Waiting after each save ties every emission to the save that caused it before the next one
    // starts.
    ASSERT_TRUE(test::runUntil([&] { return users.values.size() == 2; }));
    run(source.saveUser(user(9, "other")));
    ASSERT_TRUE(test::runUntil([&] { return users.values.size() == 3; }));
    // Gives a surplus emission time to arrive, as the wait above stops at the third value.
    test::drain();

    // There is no empty value between the two users, so removing the old row and inserting the new
    // one reach the stream as a single change.
    EXPECT_EQ(users.values, (std::vector<std::optional<UserData>>{std::nullopt, user(5), user(9, "other")}))
        << "one emission per save, each with the names saved with it";
    // The ids 5 and 9 differ, so replacing by key would have left two rows; the old one must be
    // deleted explicitly.
    EXPECT_EQ(files.rows("ProfileLocal").size(), 1u);
    EXPECT_EQ(run(source.getUser()), user(9, "other"));
    EXPECT_EQ(run(source.getUserId()), 9);
    // The fixture's user 9 has subscriber id 109, so returning the user id by mistake would show.
    EXPECT_EQ(run(source.getSubscriberId()), 109);
}

TEST_F(UserSource, TheNamesLiveInTheSettingsStore) {
    run(source.saveUser(user(5)));
    EXPECT_EQ(store->text("name"), "jdoe");
    EXPECT_EQ(store->text("fullName"), "Jane Doe");
    EXPECT_EQ(store->text("email"), "jd@example.com");

    run(source.deleteUser());
    EXPECT_EQ(run(source.getUser()), std::nullopt);
    // A caller that wants the names gone has to remove them itself; a profile saved later
    // overwrites them.
    EXPECT_EQ(store->text("name"), "jdoe") << "deleting the profile leaves the names to the caller";
}

TEST_F(UserSource, AFailedProfileSaveLeavesTheStoredUserAndNames) {
    run(source.saveUser(user(5)));
    // Refuses the insert but not the delete before it, so the save fails when the old row is
    // already gone inside the transaction.
    files.exec("CREATE TRIGGER refuse BEFORE INSERT ON ProfileLocal BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_ANY_THROW(run(source.saveUser(user(9, "other"))));
    EXPECT_EQ(run(source.getUser()), user(5)) << "the delete is rolled back with the insert";
    // The name is still not "other": the store must not keep names of a user whose row was
    // refused.
    EXPECT_EQ(store->text("name"), "jdoe");
}

TEST_F(UserSource, InvoiceSettingsChangeTheStoredProfileOnly) {
    Watch<std::optional<UserData>> users(source.subscribeUser());
    // Without a profile the update has no row to change and must not insert one, yet it completes
    // without an error.
    run(source.updateInvoicesSettings({.isMliUser = true, .isTaxValidation = true}));
    ASSERT_TRUE(test::runUntil([&] { return users.values.size() == 2; }));
    EXPECT_EQ(users.values.back(), std::nullopt) << "no profile: nothing changes, the stream tells again";

    run(source.saveUser(user(5)));
    run(source.updateInvoicesSettings({.isMliUser = true, .isTaxValidation = true}));
    // The two flags are the whole difference: the names, the ids and the rest of the profile must
    // survive the update.
    auto expected = user(5);
    expected.isMliUser = true;
    expected.isInvoicesTaxValidation = true;
    EXPECT_EQ(run(source.getUser()), expected);
    EXPECT_EQ(files.rows("ProfileLocal").size(), 1u);
}

TEST_F(UserSource, TheAccountStreamOutlivesAnEmptyTable) {
    Watch<std::optional<AccountData>> accounts(source.subscribeAccount());
    run(source.saveAccount({.accountId = 7, .isUniversal = true}));
    ASSERT_TRUE(test::runUntil([&] { return accounts.values.size() == 2; }));
    run(source.saveAccount({.accountId = 8, .isUniversal = false}));
    ASSERT_TRUE(test::runUntil([&] { return accounts.values.size() == 3; }));
    // The account id changed from 7 to 8, so a single row shows that the old account was removed
    // and not just joined by the new one.
    EXPECT_EQ(files.rows("AccountLocal").size(), 1u);

    run(source.clearAccount());  // signing out while the host watches
    ASSERT_TRUE(test::runUntil([&] { return accounts.values.size() == 4; }));
    run(source.saveAccount({.accountId = 9, .isUniversal = true}));
    ASSERT_TRUE(test::runUntil([&] { return accounts.values.size() == 5; }));

    // The fourth value is the sign-out and the fifth proves that the stream went on after it.
    // Going from 7 to 8 gives no empty value in between.
    EXPECT_EQ(accounts.values, (std::vector<std::optional<AccountData>>{
                                   std::nullopt, AccountData{7, true}, AccountData{8, false}, std::nullopt,
                                   AccountData{9, true}}));
}

TEST_F(UserSource, SubsidiaryOperationsGoToTheSubsidiaryTable) {
    const std::vector<SubscriberData> list = {{1, "One", "First", true}, {2, "Two", "Second", false}};
    run(source.saveSubsidiaries(list));
    run(source.setCurrentSubscriber(2));
    run(source.deleteSubsidiaries());
    // Deleting and clearing are two names for one operation here: each is recorded as "delete"
    // below.
    run(source.clearSubsidiaries());
    EXPECT_EQ(run(source.subscribeSubsidiaries().first()), list);
    EXPECT_EQ(subsidiaries->calls,
              (std::vector<std::string>{"save", "setCurrent 2", "delete", "delete", "subscribe"}));
}

TEST_F(UserSource, PermissionsAndFeaturesKeepOneRecord) {
    run(source.savePermissions({.isViewWorkOrderEnabled = true, .isInvoicesProcess = true}));
    // Shares no flag with the record saved before, so the equality below fails if the two were
    // merged.
    run(source.savePermissions({.isInvoicesReadAll = true}));
    EXPECT_EQ(files.rows("ProfilePermissionsLocal").size(), 1u);
    EXPECT_EQ(run(source.getPermissions()), (UserPermissionsData{.isInvoicesReadAll = true}));

    run(source.saveFeatures({.isInvoicesEnabled = true}));
    run(source.saveFeatures({.isMultipleAssetsPerWorkOrderEnabled = true}));
    EXPECT_EQ(files.rows("ProfileFeaturesLocal").size(), 1u);
    EXPECT_EQ(run(source.getFeatures()), (FeaturesData{.isMultipleAssetsPerWorkOrderEnabled = true}));

    // This call removes the permissions; the features need deleteFeatures of their own.
    run(source.deleteApplicationAccess());
    run(source.deleteFeatures());
    EXPECT_EQ(run(source.getPermissions()), std::nullopt);
    EXPECT_EQ(run(source.getFeatures()), std::nullopt);
}

TEST_F(UserSource, EveryFeatureFlagRoundTripsOnItsOwn) {
    // Read once from the real table, so the loop checks every column that exists and not a list
    // kept in the test.
    const auto columns = files.columns("ProfileFeaturesLocal");
    for (const json::FieldInfo& field : FeaturesData::jsonRecord().fields()) {
        // Names the flag in the output of a failure, as all rounds run through the same checks.
        SCOPED_TRACE(std::string(field.name));
        FeaturesData features;
        *reinterpret_cast<bool*>(reinterpret_cast<char*>(&features) + field.offset) = true;
        run(source.saveFeatures(features));
        const auto row = files.rows("ProfileFeaturesLocal").at(0);
        // Cells are compared as text, "1" or "0". One flag stored in a wrong column fails twice:
        // at the column that stayed 0 and at the one that became 1.
        for (const std::string& column : columns) EXPECT_EQ(row.at(column), column == field.name ? "1" : "0") << column;
        EXPECT_EQ(run(source.getFeatures()), features);
    }
    // The two stretches the record and the table order differently.
    EXPECT_EQ(columns.at(30), "isInvoicesEnabled");
    // These positions are part of the table's layout. Code that matched fields to columns by
    // position would mix up flags here.
    EXPECT_EQ(columns.at(27), "isMultipleAssetsPerWorkOrderEnabled");
}

TEST_F(UserSource, EveryPermissionFlagRoundTripsOnItsOwn) {
    // The column of each flag whose name differs from its column's.
    const std::map<std::string, std::string> renamed = {
        {"isEnableCreateWorkOrderEnabled", "isEnableCreateWorkOrder"},
        {"isEnableSiteAuditEnabled", "isEnableSiteAudit"},
        {"isSiteAuditEnabled", "isSiteAudit"},
        {"isCreateWorkOrderEnabled", "isCreateWorkOrder"},
        {"isViewWorkOrderEnabled", "isViewWorkOrder"},
        {"isEditWorkOrderEnabled", "isEditWorkOrder"},
        {"isWorkOrderStatusChangeEnabled", "isWorkOrderStatusChange"},
        {"isChangeableNteEnabled", "isChangeableNte"},
        {"isMaskMoneyEnabled", "isMaskMoney"},
        {"isBadgeReviewerEnabled", "isBadgeReviewer"},
        {"isProposalProcessEnabled", "isProposalProcess"},
        {"isProposalReadEnabled", "isProposalRead"},
        {"isInvoicesProcess", "isInvoiceProcess"},
    };
    const auto columns = files.columns("ProfilePermissionsLocal");
    for (const json::FieldInfo& field : UserPermissionsData::jsonRecord().fields()) {
        SCOPED_TRACE(std::string(field.name));
        // A flag missing from the map is expected in the column of its own name, so just the
        // differing names are listed.
        const auto found = renamed.find(std::string(field.name));
        const std::string expectedColumn = found == renamed.end() ? std::string(field.name) : found->second;
        UserPermissionsData permissions;
        *reinterpret_cast<bool*>(reinterpret_cast<char*>(&permissions) + field.offset) = true;
        run(source.savePermissions(permissions));
        const auto row = files.rows("ProfilePermissionsLocal").at(0);
        // For isInvoicesProcess the column isInvoiceProcess must hold "1" and every other column
        // "0".
        for (const std::string& column : columns) EXPECT_EQ(row.at(column), column == expectedColumn ? "1" : "0") << column;
        EXPECT_EQ(run(source.getPermissions()), permissions);
    }
}

// The three settings families behave alike; each is told by a small adapter.
namespace {
// Gives the typed tests one interface to a settings family: make builds a record, save, get and
// deleteAll forward to the methods of that family, and kTable names its table for raw checks. A
// new family needs these same members and an entry in Families.
struct AppFamily {
    using Data = AppSettingsData;
    static Data make(std::int32_t id, bool flag) {
        // The history days are the negated id, so make(3, true) holds -3, and one message is empty
        // but present. Both must come back unchanged, or the equality checks fail.
        return {.setupId = id, .isHidePriority = flag, .daysOfHistoryToDisplay = -id, .confirmationMessage = ""};
    }
    static Task<void> save(UserLocalDataSource& s, std::vector<Data> d, bool clear) {
        return s.saveAppSettings(std::move(d), clear);
    }
    static Task<std::optional<Data>> get(UserLocalDataSource& s, std::int32_t id) { return s.getAppSettingsById(id); }
    static Task<void> deleteAll(UserLocalDataSource& s) { return s.deleteAllAppSettings(); }
    static constexpr const char* kTable = "AppSettingsLocal";
};
// The adapter for the confirm settings. One flag is on in each record, so a record made with false
// still differs from a default one in more than its id.
struct ConfirmFamily {
    using Data = AppConfirmSettingsData;
    static Data make(std::int32_t id, bool flag) { return {.setupId = id, .isRequirePo = flag, .isEditWeatherType = true}; }
    static Task<void> save(UserLocalDataSource& s, std::vector<Data> d, bool clear) {
        return s.saveAppConfirmSettings(std::move(d), clear);
    }
    static Task<std::optional<Data>> get(UserLocalDataSource& s, std::int32_t id) {
        return s.getAppConfirmSettingsById(id);
    }
    static Task<void> deleteAll(UserLocalDataSource& s) { return s.deleteAllAppConfirmSettings(); }
    static constexpr const char* kTable = "AppConfirmSettingsLocal";
};
// The adapter for the note settings. Email masking is on in each record, and phone masking is the
// flag by which two versions of a setup are told apart.
struct NoteFamily {
    using Data = NoteSettingsData;
    static Data make(std::int32_t id, bool flag) { return {.setupId = id, .isMaskEmail = true, .isMaskPhone = flag}; }
    static Task<void> save(UserLocalDataSource& s, std::vector<Data> d, bool clear) {
        return s.saveNoteSettings(std::move(d), clear);
    }
    static Task<std::optional<Data>> get(UserLocalDataSource& s, std::int32_t id) { return s.getNoteSettingsById(id); }
    static Task<void> deleteAll(UserLocalDataSource& s) { return s.deleteAllNoteSettings(); }
    static constexpr const char* kTable = "NoteSettingsLocal";
};

// The body is empty because the fixture adds nothing to UserSource; the template exists so that
// one test can be run for several families.
template <class Family>
class SettingsFamily : public UserSource {};
using Families = ::testing::Types<AppFamily, ConfirmFamily, NoteFamily>;
// Each TYPED_TEST of this suite runs once per family, with the family as TypeParam.
TYPED_TEST_SUITE(SettingsFamily, Families);
}  // namespace

TYPED_TEST(SettingsFamily, SavesAddOrReplaceRowsBySetupId) {
    using F = TypeParam;
    // The base class depends on the type parameter, so inherited members are not found without
    // this->; the reference keeps the calls below short.
    auto& source = this->source;
    this->run(F::save(source, {F::make(1, false), F::make(2, false)}, false));
    // Saves setup 1 again without clearing: its row is replaced, and row 2, not in the list,
    // stays.
    this->run(F::save(source, {F::make(1, true)}, false));
    EXPECT_EQ(this->run(F::get(source, 1)), F::make(1, true));
    EXPECT_EQ(this->run(F::get(source, 2)), F::make(2, false));

    // The later of two records of one setup is what remains.
    this->run(F::save(source, {F::make(3, true), F::make(3, false)}, false));
    EXPECT_EQ(this->run(F::get(source, 3)), F::make(3, false));

    this->run(F::save(source, {}, false));
    // The three are setups 1, 2 and 3; the duplicates of 1 and 3 added no rows.
    EXPECT_EQ(this->files.rows(F::kTable).size(), 3u) << "an empty list without clearing changes nothing";

    // With clearing on, the list is the complete new content: setups 2 and 3 disappear although
    // nothing names them.
    this->run(F::save(source, {F::make(1, false)}, true));
    EXPECT_EQ(this->files.rows(F::kTable).size(), 1u) << "clearing first leaves only the saved rows";
    EXPECT_EQ(this->run(F::get(source, 2)), std::nullopt);

    // An empty list with clearing is a way to delete everything, in contrast to the empty list
    // without it above.
    this->run(F::save(source, {}, true));
    EXPECT_TRUE(this->files.rows(F::kTable).empty());

    // The table is empty at this point, so a row is saved first to give deleteAll something to
    // remove.
    this->run(F::save(source, {F::make(4, true)}, false));
    this->run(F::deleteAll(source));
    EXPECT_EQ(this->run(F::get(source, 4)), std::nullopt);
}

TYPED_TEST(SettingsFamily, AFailedSaveChangesNothing) {
    using F = TypeParam;
    auto& source = this->source;
    this->run(F::save(source, {F::make(1, false), F::make(2, false)}, false));
    // The trigger refuses id 9 alone, so the clearing and the insert of setup 1 get through before
    // the save fails, and both have to be rolled back.
    this->files.exec(std::string("CREATE TRIGGER refuse BEFORE INSERT ON ") + F::kTable +
                     " WHEN NEW.id = 9 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_ANY_THROW(this->run(F::save(source, {F::make(1, true), F::make(9, true)}, true)));
    // The refused save carried true for setup 1; reading false shows that its insert was undone.
    EXPECT_EQ(this->run(F::get(source, 1)), F::make(1, false));
    // Setup 2 was not in the refused list, so it exists because the clearing was undone too.
    EXPECT_EQ(this->run(F::get(source, 2)), F::make(2, false));
}

TEST_F(UserSource, AbsentAndEmptyMessagesStayApart) {
    run(source.saveAppSettings({{.setupId = 1, .confirmationMessage = "", .customDuplicateMessage = std::nullopt}},
                               false));
    const auto read = run(source.getAppSettingsById(1));
    // ASSERT ends the test here if there is no row, as the lines below dereference the result.
    ASSERT_TRUE(read);
    // An empty text is a value and an absent one is not: storing either as the other would change
    // what the reader gets.
    EXPECT_EQ(read->confirmationMessage, std::optional<std::string>(""));
    EXPECT_EQ(read->customDuplicateMessage, std::nullopt);
}

TEST_F(UserSource, FeedbackSettingsAreStoredAsStrictJson) {
    using Value = FeedbackDashboardSettingsData::FeedbackValueData;
    const FeedbackDashboardSettingsData settings{.enableFeedback = true, .categoriesToExclude = {Value{12, ""}}};
    run(source.setUserFeedbackDashboardSettings(settings));
    // Values equal to their defaults are left out: the empty text of the entry with id 12 and the
    // unset optional-question flag do not appear. The exact text is compared, so the order of the
    // fields counts as well.
    EXPECT_EQ(store->text("KEY_USER_FEEDBACK_DASHBOARD_SETTINGS"), R"({"enableFeedback":true,"categoriesToExclude":[{"id":12}]})");
    EXPECT_EQ(run(source.getFeedbackDashboardSettings()), settings);
    EXPECT_FALSE(run(source.isQuestionOptional()));

    run(source.setUserFeedbackDashboardSettings({.answeringCustomQuestionOptional = true}));
    EXPECT_TRUE(run(source.isQuestionOptional()));
    run(source.setUserFeedbackDashboardSettings({}));
    // Saving the defaults writes an empty object and does not remove the key.
    EXPECT_EQ(store->text("KEY_USER_FEEDBACK_DASHBOARD_SETTINGS"), "{}");
    EXPECT_EQ(run(source.getFeedbackDashboardSettings()), FeedbackDashboardSettingsData{});

    run(source.setChildFeedbackDashboardSettings({.enableFeedback = true, .answeringCustomQuestionOptional = true}));
    EXPECT_EQ(store->text("KEY_CHILD_USER_FEEDBACK_DASHBOARD_SETTINGS"),
              R"({"enableFeedback":true,"answeringCustomQuestionOptional":true})");
    // The child's record has both flags on and is kept under a key of its own; if the keys were
    // shared, this read and the next would show it.
    EXPECT_EQ(run(source.getFeedbackDashboardSettings()), FeedbackDashboardSettingsData{})
        << "the child's settings are not the user's";
    EXPECT_FALSE(run(source.isQuestionOptional()));

    // Turns the optional-question flag on first, so the false below shows that the delete reset
    // it.
    run(source.setUserFeedbackDashboardSettings({.answeringCustomQuestionOptional = true}));
    run(source.deleteFeedbackDashboardSettings());
    EXPECT_EQ(run(source.getFeedbackDashboardSettings()), FeedbackDashboardSettingsData{});
    EXPECT_FALSE(run(source.isQuestionOptional()));
    EXPECT_TRUE(store->text("KEY_CHILD_USER_FEEDBACK_DASHBOARD_SETTINGS")) << "only the user's keys go";

    // A stored text the strict reader refuses fails every read until it is replaced.
    store->putString("KEY_USER_FEEDBACK_DASHBOARD_SETTINGS", R"({"enableFeedback":true,"extra":1})");
    EXPECT_THROW(run(source.getFeedbackDashboardSettings()), json::JsonDecodingException);
    // The second read shows that the first neither removed the text nor fell back to the defaults
    // for later calls.
    EXPECT_THROW(run(source.getFeedbackDashboardSettings()), json::JsonDecodingException);
    // Deleting does not depend on the text being readable, so it is a way out of this state.
    run(source.deleteFeedbackDashboardSettings());
    EXPECT_EQ(run(source.getFeedbackDashboardSettings()), FeedbackDashboardSettingsData{});
}

TEST_F(UserSource, DashboardIdIsReadAsAnInteger) {
    store->putString("userDashboardId", "42");
    EXPECT_EQ(run(source.getDashboardId()), 42);
    store->putString("userDashboardId", "-7");
    EXPECT_EQ(run(source.getDashboardId()), -7);
    // An empty text, a number with letters after it and one above the 32-bit maximum of
    // 2147483647. Each gives 0: "12x" is not cut to 12 and the large number does not wrap around.
    for (const char* unusable : {"", "12x", "99999999999"}) {
        store->putString("userDashboardId", unusable);
        EXPECT_EQ(run(source.getDashboardId()), 0) << unusable;
    }
    run(source.deleteDashboardId());
    // The key itself is gone, which getDashboardId could not show, since it also gives 0 for the
    // unusable text left by the loop.
    EXPECT_EQ(store->text("userDashboardId"), std::nullopt);
}

}  // namespace user_local_data_source_test
