// The query classes of the user's tables over a real database file.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "LoopHelpers.h"
#include "SchemaHistory.h"
#include "UserSourceFixture.h"
#include "UserTestSupport.h"
#include "db/DatabaseException.h"
#include "db/user/AccountQueries.h"
#include "db/user/AppConfirmSettingsQueries.h"
#include "db/user/AppSettingsQueries.h"
#include "db/user/NoteSettingsQueries.h"
#include "db/user/ProfileFeaturesQueries.h"
#include "db/user/ProfilePermissionsQueries.h"
#include "db/user/ProfileQueries.h"
#include "qorsdk/core/QoFlow.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace user_tables_test {

using namespace qorsdk;
using test::Watch;

namespace {

// Splits at commas and trims spaces, but no other white space. An empty list gives no names. An
// item made of spaces alone is not allowed: first would be npos and substr would throw.
std::vector<std::string> splitNames(std::string_view list) {
    std::vector<std::string> names;
    std::string name;
    std::istringstream in{std::string(list)};
    while (std::getline(in, name, ',')) {
        const auto first = name.find_first_not_of(' ');
        // For " roles " first is 1 and the last letter sits at 5, so 5 - 1 + 1 = 5 characters are
        // kept.
        names.push_back(name.substr(first, name.find_last_not_of(' ') - first + 1));
    }
    return names;
}

/// The columns a statement names: the select list, or the INSERT's column list.
std::vector<std::string> namedColumns(const Statement& statement) {
    const std::string_view sql = statement.sql();
    // "SELECT " is 7 characters long. In "SELECT id, roles FROM T" the " FROM" starts at 16, so 16
    // - 7 = 9 characters remain: "id, roles". The search needs a space before FROM, not a line
    // break.
    if (sql.starts_with("SELECT ")) return splitNames(sql.substr(7, sql.find(" FROM") - 7));
    // The first pair of parentheses is the column list; the one after VALUES comes later and is
    // never reached.
    const auto open = sql.find('(');
    return splitNames(sql.substr(open + 1, sql.find(')') - open - 1));
}

class UserTables : public ::testing::Test {
protected:
    // Has to come before the references below, which are initialised from it and point at query
    // objects obtained through it.
    test::UserDatabase files;
    ProfileQueries& profile = files.queries<ProfileQueries>();
    AccountQueries& account = files.queries<AccountQueries>();
    ProfileFeaturesQueries& features = files.queries<ProfileFeaturesQueries>();
    ProfilePermissionsQueries& permissions = files.queries<ProfilePermissionsQueries>();
    AppSettingsQueries& appSettings = files.queries<AppSettingsQueries>();
    AppConfirmSettingsQueries& confirmSettings = files.queries<AppConfirmSettingsQueries>();
    NoteSettingsQueries& noteSettings = files.queries<NoteSettingsQueries>();

    // The roles are out of order, so a read that sorted them would fail the comparison. The
    // quotes, the backslash and the accented letters put the text encoding of the dashboards to
    // work, and the flags are mixed so that two swapped columns can show up.
    const ProfileLocal user{.id = 5,
                            .roles = {3, 1, 2},
                            .dashboards = {{7, "Main \"one\""}, {8, "Été\\Nord"}},
                            .isDashboard = true,
                            .isUniversalUser = false,
                            .proposalLimit = 1234.56f,
                            .proposalCurrencyId = 840,
                            .isAccountPayableManager = true,
                            .isMlpUser = false,
                            .eulaSigned = true,
                            .subscriberId = 77,
                            .defaultQoUserSetupId = 812,
                            .isMliUser = false,
                            .isInvoicesTaxValidation = true};
};

}  // namespace

// Compares the column lists written in the statements with those of the actual tables. A column
// added, renamed or moved on one side only fails here, before it turns into a value read from the
// wrong position.
TEST_F(UserTables, StatementsNameTheTableColumnsInTableOrder) {
    const struct {
        const Statement& statement;
        std::string table;
        std::size_t skip;  // leading columns the statement leaves out
    } cases[] = {
        {ProfileQueries::kGetUser, "ProfileLocal", 0},
        {ProfileQueries::kInsertUser, "ProfileLocal", 0},
        {AccountQueries::kGetAccount, "AccountLocal", 0},
        {AccountQueries::kInsertAccount, "AccountLocal", 0},
        {ProfileFeaturesQueries::kGetFeatures, "ProfileFeaturesLocal", 0},
        {ProfileFeaturesQueries::kInsertFeatures, "ProfileFeaturesLocal", 0},
        {ProfilePermissionsQueries::kGetPermissions, "ProfilePermissionsLocal", 0},
        {ProfilePermissionsQueries::kInsertPermissions, "ProfilePermissionsLocal", 0},
        {AppSettingsQueries::kGetAppSettings, "AppSettingsLocal", 0},
        {AppSettingsQueries::kGetAppSettingsById, "AppSettingsLocal", 0},
        {AppSettingsQueries::kInsertAppSettings, "AppSettingsLocal", 0},
        {AppConfirmSettingsQueries::kGetAppConfirmSettings, "AppConfirmSettingsLocal", 0},
        {AppConfirmSettingsQueries::kGetAppConfirmSettingsById, "AppConfirmSettingsLocal", 0},
        {AppConfirmSettingsQueries::kInsertAppConfirmSettings, "AppConfirmSettingsLocal", 0},
        {NoteSettingsQueries::kGetNoteSettings, "NoteSettingsLocal", 0},
        {NoteSettingsQueries::kGetNoteSettingsById, "NoteSettingsLocal", 0},
        {NoteSettingsQueries::kInsertNoteSettings, "NoteSettingsLocal", 0},
    };
    for (const auto& c : cases) {
        // Names the statement in any failure, since all cases share the same expectations.
        SCOPED_TRACE(std::string(c.statement.sql()));
        // Comparing vectors checks the order as well as the names.
        EXPECT_EQ(namedColumns(c.statement), files.columns(c.table));
        if (c.statement.sql().starts_with("INSERT")) {
            // The column list alone would not reveal a missing bind position. An insert needs one
            // placeholder per column, so the one for ProfilePermissionsLocal needs 20.
            const auto placeholders = std::count(c.statement.sql().begin(), c.statement.sql().end(), '?');
            EXPECT_EQ(static_cast<std::size_t>(placeholders), files.columns(c.table).size());
        }
    }
    // The exact text is pinned, line breaks included. It has no WHERE clause, so it applies to
    // every row of the table.
    EXPECT_EQ(ProfileQueries::kUpdateInvoicesSettings.sql(),
              "UPDATE ProfileLocal\nSET isMliUser = ?,\n    isInvoicesTaxValidation = ?");
    // These totals change with the schema: a new column in either table means a new number here,
    // along with its entry in the statements and the record.
    EXPECT_EQ(files.columns("ProfileFeaturesLocal").size(), 60u);
    EXPECT_EQ(files.columns("ProfilePermissionsLocal").size(), 20u);
}

TEST_F(UserTables, AProfileRowReadsBackAsWritten) {
    profile.insertUser(user);
    // The whole record is compared, and its text form is printed when the rows differ.
    EXPECT_EQ(profile.getUser().executeAsOne(), user) << profile.getUser().executeAsOne().toString();
    EXPECT_EQ(profile.getUserId().executeAsOne(), 5);
    EXPECT_EQ(profile.getSubscriberId().executeAsOne(), 77);

    // Looks at the stored text itself. A round trip alone would still pass if writing and reading
    // shared the same mistake, yet files already on disk would no longer be readable.
    const auto stored = files.rows("ProfileLocal").at(0);
    EXPECT_EQ(stored.at("roles"), "[3,1,2]");
    // In this raw string the backslashes are part of the stored text: a quote is stored as \", a
    // single backslash is doubled, and the accented letter is stored as it is.
    EXPECT_EQ(stored.at("dashboards"), R"([{"id":7,"name":"Main \"one\""},{"id":8,"name":"Été\\Nord"}])");
    EXPECT_EQ(stored.at("eulaSigned"), "1");
    EXPECT_EQ(stored.at("isMlpUser"), "0");

    // The mapper form hands the fourteen column values over in column order.
    const auto summary = profile.getUser([](std::int32_t id, const std::vector<std::int32_t>& roles, const auto&... rest) {
        // The id and the roles are taken by name and the other columns fall into the pack, so 14 -
        // 2 = 12 values are counted there.
        return std::to_string(id) + "/" + std::to_string(roles.size()) + "/" + std::to_string(sizeof...(rest));
    });
    // Id 5, three roles, twelve remaining columns.
    EXPECT_EQ(summary.executeAsOne(), "5/3/12");
}

TEST_F(UserTables, ProfileEdgeValues) {
    // Empty lists are stored as the adapters' empty arrays.
    profile.insertUser(ProfileLocal{.id = 1});
    EXPECT_EQ(files.rows("ProfileLocal").at(0).at("roles"), "[]");
    EXPECT_EQ(files.rows("ProfileLocal").at(0).at("dashboards"), "[]");
    // Fields left out of the initialiser take the record's defaults, and those survive the round
    // trip too.
    EXPECT_EQ(profile.getUser().executeAsOne(), ProfileLocal{.id = 1});

    // A real with more precision than a float reads back rounded to 32 bits; a flag holding 2
    // reads false; a 64-bit integer yields its low 32 bits.
    files.exec("UPDATE ProfileLocal SET proposalLimit = 0.1, isDashboard = 2, subscriberId = 4294967297");
    const ProfileLocal read = profile.getUser().executeAsOne();
    // The column holds 0.1 as a 64-bit real, which differs from 0.1f; the two match only after the
    // value is narrowed to a float.
    EXPECT_EQ(read.proposalLimit, 0.1f);
    EXPECT_FALSE(read.isDashboard);
    // 4294967297 is 2^32 + 1, so the low 32 bits hold 1.
    EXPECT_EQ(read.subscriberId, 1);

    // Text that is not the adapter's format makes the read fail.
    files.exec("UPDATE ProfileLocal SET dashboards = '[{\"id\":1}]'");
    // The text is well-formed JSON, but its entry has no name. Only the failure is required, not a
    // particular exception type.
    EXPECT_ANY_THROW(profile.getUser().executeAsOne());
}

TEST_F(UserTables, InsertReplacesTheSameIdAndAddsAnother) {
    profile.insertUser(user);
    auto changed = user;
    changed.subscriberId = 78;
    profile.insertUser(changed);
    // The second insert carries the same id 5, so the list holds one row, with subscriber 78
    // instead of 77.
    EXPECT_EQ(profile.getUser().executeAsList(), std::vector<ProfileLocal>{changed});

    changed.id = 6;
    profile.insertUser(changed);
    EXPECT_EQ(profile.getUser().executeAsList().size(), 2u) << "the writer's delete is what keeps one row";
    // executeAsOneOrNull accepts an empty result, but two rows are an error rather than a choice
    // of the first.
    EXPECT_THROW(profile.getUser().executeAsOneOrNull(), DatabaseException);

    // Two identical rows are both kept, so a writer that wants a single row has to delete before
    // it inserts.
    features.insertFeatures({});
    features.insertFeatures({});
    EXPECT_EQ(features.getFeatures().executeAsList().size(), 2u) << "the table has no key";
    EXPECT_THROW(features.getFeatures().executeAsOneOrNull(), DatabaseException);
}

TEST_F(UserTables, UpdateInvoicesSettingsChangesBothFlagsOfEveryRowAndNothingElse) {
    {
        // On an empty table it changes nothing and still notifies.
        Watch<std::vector<ProfileLocal>> watch(profile.getUser().asFlow());
        profile.updateInvoicesSettings(true, true);
        // The watch collected one empty list when it was built, so the second value can only come
        // from the update.
        ASSERT_TRUE(test::runUntil([&] { return watch.values.size() == 2; }));
        EXPECT_TRUE(watch.values.back().empty());
    }
    // The watch above ended with its block, so the inserts from here on are not observed.
    auto second = user;
    second.id = 6;
    profile.insertUser(user);
    profile.insertUser(second);
    // Both values are the opposite of what the rows hold (false and true), so a flag the update
    // missed would show.
    profile.updateInvoicesSettings(true, false);
    for (const ProfileLocal& row : profile.getUser().executeAsList()) {
        // Rows are matched by id, so the test does not depend on the order in which they come
        // back.
        auto expected = row.id == 5 ? user : second;
        expected.isMliUser = true;
        expected.isInvoicesTaxValidation = false;
        EXPECT_EQ(row, expected);
    }
}

TEST_F(UserTables, DeletesNotifyTheirReadersEvenOnEmptyTables) {
    // Each watch returns after its first value, the empty list, so every stream is listening
    // before the first delete runs.
    Watch<std::vector<ProfileLocal>> profiles(profile.getUser().asFlow());
    Watch<std::vector<AccountLocal>> accounts(account.getAccount().asFlow());
    Watch<std::vector<ProfileFeaturesLocal>> featureRows(features.getFeatures().asFlow());
    Watch<std::vector<ProfilePermissionsLocal>> permissionRows(permissions.getPermissions().asFlow());
    Watch<std::vector<NoteSettingsLocal>> notes(noteSettings.getNoteSettings().asFlow());

    profile.deleteUser();
    account.deleteAll();
    features.deleteFeatures();
    permissions.deletePermissions();
    noteSettings.deleteAll();
    // Two values per stream: the initial list and one more after the delete, although no row was
    // removed.
    ASSERT_TRUE(test::runUntil([&] {
        return profiles.values.size() == 2 && accounts.values.size() == 2 && featureRows.values.size() == 2 &&
               permissionRows.values.size() == 2 && notes.values.size() == 2;
    }));

    appSettings.insertAppSettings({.id = 1});  // another table: the note settings stay quiet
    // A notification that should not come cannot be waited for, so pending work is run out first
    // and the count is checked afterwards.
    test::drain();
    EXPECT_EQ(notes.values.size(), 2u);
}

TEST_F(UserTables, FlagsAndAccountRowsReadBackAsWritten) {
    ProfileFeaturesLocal allFeatures;
    ProfilePermissionsLocal allPermissions;
    // columns() gives references to the fields, and the fold sets each of them. The cast is valid
    // because the records themselves are not const. A flag added to columns() is covered without a
    // change here, while a column that is not a bool would not compile.
    std::apply([](auto&... flags) { ((const_cast<bool&>(flags) = true), ...); }, allFeatures.columns());
    std::apply([](auto&... flags) { ((const_cast<bool&>(flags) = true), ...); }, allPermissions.columns());
    // One round has every flag set and the other has none, so a column stuck at either value fails
    // in one of them.
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        const ProfileFeaturesLocal f = on ? allFeatures : ProfileFeaturesLocal{};
        const ProfilePermissionsLocal p = on ? allPermissions : ProfilePermissionsLocal{};
        // The features table keeps duplicates, so without this delete the second round would find
        // two rows.
        features.deleteFeatures();
        features.insertFeatures(f);
        permissions.deletePermissions();
        permissions.insertPermissions(p);
        EXPECT_EQ(features.getFeatures().executeAsOne(), f);
        EXPECT_EQ(permissions.getPermissions().executeAsOne(), p);
    }

    // The mapper forms take the flags in column order.
    features.deleteFeatures();
    features.insertFeatures(ProfileFeaturesLocal{.isInvoicesEnabled = true});
    const auto positions = features.getFeatures([](auto... flags) {
        std::vector<int> on;
        // Columns are counted from 1. The comma fold runs left to right and both branches advance
        // the counter, so the list ends up with the positions of the flags that are set.
        int column = 1;
        ((flags ? on.push_back(column++) : void(column++)), ...);
        return on;
    });
    // isInvoicesEnabled is the 31st column. A mapper fed in another order would report a different
    // position.
    EXPECT_EQ(positions.executeAsOne(), std::vector<int>{31});

    // A stored 2 reads as false.
    files.exec("UPDATE ProfileFeaturesLocal SET isInvoicesEnabled = 2");
    EXPECT_EQ(features.getFeatures().executeAsOne(), ProfileFeaturesLocal{});

    account.insertAccount({.id = 7, .isUniversalUser = true});
    EXPECT_EQ(account.getAccount().executeAsOne(), (AccountLocal{7, true}));
    // The sign carries the flag: 7 if it arrives as true, -7 if it is lost.
    EXPECT_EQ(account.getAccount([](std::int32_t id, bool universal) { return universal ? id : -id; }).executeAsOne(), 7);
}

TEST_F(UserTables, SettingsRowsByIdReplaceAndTexts) {
    // An id that is not there gives nullopt rather than an exception.
    EXPECT_EQ(appSettings.getAppSettingsById(7).executeAsOneOrNull(), std::nullopt);

    // One text is empty and the other is absent, and the day count is negative; all three have to
    // come back unchanged.
    const AppSettingsLocal first{.id = 1,
                                 .isTurnOffDescription = true,
                                 .daysOfHistoryToDisplay = -30,
                                 .confirmationMessage = "",
                                 .customDuplicateMessage = std::nullopt,
                                 .showProviderPhoneNumber = true};
    appSettings.insertAppSettings(first);
    appSettings.insertAppSettings({.id = 2, .confirmationMessage = "Thanks"});
    EXPECT_EQ(appSettings.getAppSettingsById(1).executeAsOne(), first);
    // The raw row tells the two apart: the absent text is a database NULL, shown here as "NULL",
    // while the empty one stays an empty string.
    EXPECT_EQ(files.rows("AppSettingsLocal").at(0).at("customDuplicateMessage"), "NULL");
    EXPECT_EQ(files.rows("AppSettingsLocal").at(0).at("confirmationMessage"), "");

    auto replaced = first;
    replaced.isHidePriority = true;
    replaced.confirmationMessage = "New";
    // The id is 1 again, so this overwrites the first row and the table stays at two, ids 1 and 2.
    appSettings.insertAppSettings(replaced);
    EXPECT_EQ(appSettings.getAppSettingsById(1).executeAsList(), std::vector<AppSettingsLocal>{replaced});
    EXPECT_EQ(appSettings.getAppSettings().executeAsList().size(), 2u);

    const AppConfirmSettingsLocal confirm{.id = 3, .isShowRecipients = true, .isEditWeatherType = true};
    confirmSettings.insertAppConfirmSettings(confirm);
    EXPECT_EQ(confirmSettings.getAppConfirmSettingsById(3).executeAsOne(), confirm);
    EXPECT_EQ(files.rows("AppConfirmSettingsLocal").at(0).at("isEditWeatherType"), "1");

    noteSettings.insertNoteSettings({.id = 4, .isMaskEmail = true});
    EXPECT_EQ(files.rows("NoteSettingsLocal").at(0).at("isMaskEmail"), "1");
    EXPECT_EQ(files.rows("NoteSettingsLocal").at(0).at("isMaskMoney"), "0");
    // The row now differs from the inserted one only in this 2. As it reads back as false, the
    // record below still equals what was inserted.
    files.exec("UPDATE NoteSettingsLocal SET isMaskMoney = 2");
    EXPECT_EQ(noteSettings.getNoteSettingsById(4).executeAsOne(), (NoteSettingsLocal{.id = 4, .isMaskEmail = true}));

    noteSettings.deleteAll();
    EXPECT_TRUE(noteSettings.getNoteSettings().executeAsList().empty());
}

// Pins the text form: two spaces before each field, flags as true or false, and an absent text as
// null.
TEST(UserRowRecords, TextFormListsOneFieldPerLine) {
    EXPECT_EQ((AccountLocal{7, true}).toString(), "AccountLocal [\n  id: 7\n  isUniversalUser: true\n]");
    const AppSettingsLocal settings{.id = 2, .daysOfHistoryToDisplay = 5, .confirmationMessage = "Hi"};
    EXPECT_EQ(settings.toString(),
              "AppSettingsLocal [\n  id: 2\n  isAssetFirstWorkOrderCreation: false\n  isTurnOffDescription: false\n"
              "  isEnableLocationNotes: false\n  isShowPrivateStoreNotes: false\n  isAlwaysShowLocationNotes: false\n"
              "  isHidePriority: false\n  daysOfHistoryToDisplay: 5\n  confirmationMessage: Hi\n"
              "  customDuplicateMessage: null\n  showProviderPhoneNumber: false\n]");
    const ProfileLocal profile{.id = 1, .roles = {2, 3}, .dashboards = {{4, "Main"}}, .proposalLimit = 1.5f};
    // Only the beginning is compared, up to the lists: roles in brackets, and each dashboard with
    // its id and name.
    EXPECT_TRUE(profile.toString().starts_with(
        "ProfileLocal [\n  id: 1\n  roles: [2, 3]\n  dashboards: [DashboardDataLocal(id=4, name=Main)]\n"))
        << profile.toString();
    EXPECT_EQ(profile, profile);
    EXPECT_NE(profile, ProfileLocal{});
    // A copy equals its source, so it has to give the same hash as well.
    EXPECT_EQ(profile.hashCode(), ProfileLocal(profile).hashCode());
}

TEST(UpgradedUserTables, ReadAndWriteLikeNewOnes) {
    // A file of version 10: the features table still names its 41st column isClosedLocations
    // and lacks the columns added later; it holds one row with every flag it has set.
    test::UserDatabase files([](const std::filesystem::path& file) {
        // The old layout is filled through a plain SQLite connection, which closes when this
        // callback returns. The query classes used further down expect the current columns and
        // would not fit it.
        test::buildFileAtVersion(file, 10);
        SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
        for (const char* table : {"ProfileFeaturesLocal", "ProfilePermissionsLocal"}) {
            std::string columns, values;
            // The names come from the old table itself, so the insert fits the columns that
            // version had, under the names they had then.
            SQLite::Statement info(db, std::string("SELECT name FROM pragma_table_info('") + table + "')");
            while (info.executeStep()) {
                // The separator is left out on the first pass. Two columns a and b give "a, b" and
                // "1, 1", which makes the statement INSERT INTO T(a, b) VALUES (1, 1).
                columns += (columns.empty() ? "" : ", ") + info.getColumn(0).getString();
                values += values.empty() ? "1" : ", 1";
            }
            db.exec(std::string("INSERT INTO ") + table + "(" + columns + ") VALUES (" + values + ")");
        }
    });
    auto& features = files.queries<ProfileFeaturesQueries>();
    auto& permissions = files.queries<ProfilePermissionsQueries>();

    const ProfileFeaturesLocal upgraded = features.getFeatures().executeAsOne();
    EXPECT_TRUE(upgraded.isInvoicesWOAssignee);
    // This flag was written under the old name isClosedLocations, so reading true shows that the
    // upgrade carried the value over to the renamed column.
    EXPECT_TRUE(upgraded.isClosedLocationsEnabled);
    EXPECT_FALSE(upgraded.isSiteAuditV2Enabled) << "a column added by the upgrade reads false";
    EXPECT_TRUE(permissions.getPermissions().executeAsOne().isInvoicesFullControl);

    ProfileFeaturesLocal saved;
    saved.isClosedLocationsEnabled = true;
    saved.isSiteAuditV2Enabled = true;
    // The delete comes first because the features table has no key: the row carried over from the
    // old file would otherwise remain beside the new one.
    features.transaction([&] {
        features.deleteFeatures();
        features.insertFeatures(saved);
    });
    // Covers the renamed and the added column on the write side, where a value bound to the wrong
    // position would come back under another flag.
    EXPECT_EQ(features.getFeatures().executeAsOne(), saved);
}

}  // namespace user_tables_test
