// Upgrading files of every earlier version: the result matches a new file, rows are kept
// with the values the steps give them, and a failed upgrade leaves the file as it was.
#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <set>

#include "DbTestSupport.h"
#include "LogCapture.h"
#include "SchemaHistory.h"
#include "TestQueries.h"
#include "db/DatabaseException.h"
#include "db/QorSdkDatabase.h"
#include "db/schema/Schema.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace migration_test {

using namespace qorsdk;
using qorsdk::test::sqlite3Cli;

namespace {

using Schema = std::map<std::string, std::vector<test::ColumnInfo>>;

// Opens the file with SQLiteCpp's default read-only flags, so the file must already exist and
// nothing here can alter it. Keying by table name lets two files be compared whatever order their
// tables were created in, while the columns of a table keep the order in which they are read.
Schema readSchema(const std::filesystem::path& file) {
    SQLite::Database db(file.string());
    Schema schema;
    for (const auto& table : test::readTables(db)) schema[table] = test::readColumns(db, table);
    return schema;
}

// For these tables the position of a column is not compared; its name, type and key still are.
const std::set<std::string> kReorderedTables = {"StatisticItemCommentAttachmentLocal",
                                                "StatisticItemWorkOrderAttachmentLocal"};

// Compares an upgraded table with the new one, allowing only the differences an upgrade is
// known to leave: the order of the last two columns of the statistic attachment tables,
// the defaults of columns added by ALTER TABLE, and the NOT NULL mark of a few columns.
void expectSameColumnsAsNew(const std::string& table, const std::vector<test::ColumnInfo>& upgraded,
                            const std::vector<test::ColumnInfo>& fresh, const std::string& context) {
    // With equal counts, finding each new column by name also proves that the upgraded table has
    // no extra one. A failed ASSERT returns from this helper only, so the calling test goes on
    // with its next table.
    ASSERT_EQ(upgraded.size(), fresh.size()) << context << " " << table;
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        const auto& f = fresh[i];
        const auto it = std::find_if(upgraded.begin(), upgraded.end(), [&](const auto& u) { return u.name == f.name; });
        ASSERT_NE(it, upgraded.end()) << context << " " << table << " lacks " << f.name;
        // Position counts because an INSERT without a column list and a read by column index both
        // depend on it.
        if (!kReorderedTables.count(table)) {
            EXPECT_EQ(static_cast<std::size_t>(it - upgraded.begin()), i) << context << " " << table << "." << f.name;
        }
        EXPECT_EQ(it->type, f.type) << context << " " << table << "." << f.name;
        EXPECT_EQ(it->pk, f.pk) << context << " " << table << "." << f.name;
        // The exceptions are written as "table.column", and for those the NOT NULL mark is skipped
        // while the type and key checks above still apply.
        const auto& exceptions = test::nullabilityDifferences();
        if (std::find(exceptions.begin(), exceptions.end(), table + "." + f.name) == exceptions.end()) {
            EXPECT_EQ(it->notNull, f.notNull) << context << " " << table << "." << f.name;
        }
    }
}

class Upgrade : public ::testing::Test {
protected:
    test::TempDir dir;
    std::filesystem::path file = dir.file("qorsdkdatabase.db");

    std::shared_ptr<QorSdkDatabase> openAt(int version) {
        test::buildFileAtVersion(file, version);
        auto db = QorSdkDatabase::inDirectory(dir.path());
        db->driver().open();
        return db;
    }
};

}  // namespace

// Measures each upgraded file against two references: the schema the steps give, which must match
// exactly, and that of a new file, where the differences known to the helper are allowed. Each
// start version has a folder of its own because the library finds its file by directory and a
// fixed name.
TEST(UpgradeEveryVersion, ReachesVersion49WithTheColumnsOfANewFile) {
    test::TempDir dir;
    const auto freshDir = dir.path() / "new";
    // Nothing here creates this folder, so the test relies on the open to make both the folder and
    // the file before the schema is read.
    QorSdkDatabase::inDirectory(freshDir)->driver().open();
    const Schema fresh = readSchema(freshDir / "qorsdkdatabase.db");

    // What the steps alone make of a file, written down independently; the library also
    // gives the features column that step 3 names its new name.
    test::buildFileAtVersion(dir.file("steps.db"), 49);
    Schema byTheSteps = readSchema(dir.file("steps.db"));
    for (auto& column : byTheSteps["ProfileFeaturesLocal"]) {
        // Renaming in place keeps the column's position, which matters because the vectors
        // compared below are equal only if their order is too.
        if (column.name == "isClosedLocations") column.name = "isClosedLocationsEnabled";
    }

    for (int version = 1; version <= 48; ++version) {
        const auto folder = dir.path() / std::to_string(version);
        // The folder has to exist before the old file is built in it, as SQLite creates a missing
        // file but not a missing directory.
        std::filesystem::create_directories(folder);
        test::buildFileAtVersion(folder / "qorsdkdatabase.db", version);
        QorSdkDatabase::inDirectory(folder)->driver().open();

        const auto path = folder / "qorsdkdatabase.db";
        const std::string context = "from version " + std::to_string(version);
        EXPECT_EQ(sqlite3Cli(path, "PRAGMA user_version;"), std::vector<std::string>{"49"}) << context;
        // WAL mode is recorded in the database file itself, so a separate process can see that the
        // open switched it on.
        EXPECT_EQ(sqlite3Cli(path, "PRAGMA journal_mode;"), std::vector<std::string>{"wal"}) << context;
        const Schema upgraded = readSchema(path);
        // The loop below walks the tables of the new file and would not notice one that an upgrade
        // left behind; the fixed count does.
        ASSERT_EQ(upgraded.size(), 38u) << context;
        for (const auto& [table, columns] : fresh) {
            ASSERT_TRUE(upgraded.count(table)) << context << " lacks " << table;
            EXPECT_EQ(upgraded.at(table), byTheSteps.at(table)) << context << " " << table;
            expectSameColumnsAsNew(table, upgraded.at(table), columns, context);
        }
        SQLite::Database db(path.string());
        for (const auto& [table, columns] : fresh) {
            EXPECT_EQ(test::readForeignKeys(db, table), test::expectedForeignKeys(table)) << context << " " << table;
        }
        // The steps alone make no index, as a later test asserts for a version 49 file, so a match
        // here shows that the open adds them after an upgrade too.
        EXPECT_EQ(test::readIndexes(db), test::expectedIndexes()) << context;
    }
}

// Step n takes a file from version n to n + 1, so going from 20 to 25 runs steps 20 to 24 and not
// 25. Equal versions, or a stored version above the target, run nothing.
TEST_F(Upgrade, RunsOnlyTheStepsFromTheStoredVersion) {
    struct Case {
        int from;
        int to;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {48, 49, {48}},
        {20, 25, {20, 21, 22, 23, 24}},
        {1, 3, {1, 2}},
        {49, 49, {}},
        {50, 49, {}},
    };
    for (const auto& c : cases) {
        // All cases share one path, so the file of the case before must go first. On the first
        // pass there is none, and remove then just returns false.
        std::filesystem::remove(file);
        // The case from 50 uses a version 49 file, but migrate below still gets 50, which is the
        // number the case is about.
        test::buildFileAtVersion(file, std::min(c.from, 49));
        // Write access has to be asked for, since the default is read-only.
        SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
        std::vector<std::string> ran;
        // SQLite calls this as each statement starts, with the SQL text as the last argument. The
        // lambda must convert to a plain function pointer and so cannot capture; the list reaches
        // it through the context pointer. Registering it just before migrate keeps the earlier
        // file building out of the list.
        sqlite3_trace_v2(
            db.getHandle(), SQLITE_TRACE_STMT,
            [](unsigned, void* context, void*, void* sql) {
                static_cast<std::vector<std::string>*>(context)->push_back(static_cast<const char*>(sql));
                return 0;
            },
            &ran);
        schema::migrate(db, c.from, c.to);

        std::vector<std::string> expected;
        for (int step : c.steps) {
            for (auto& statement : schema::migrationStep(step)) expected.push_back(statement);
        }
        // Comparing the whole lists checks order as well, and requires that migrate runs nothing
        // beyond the steps on this connection, such as a BEGIN or a write of user_version.
        EXPECT_EQ(ran, expected) << "from " << c.from << " to " << c.to;
    }
    // The loop takes its expected text from migrationStep itself and so cannot notice a changed
    // statement; this pins one step to a literal.
    EXPECT_EQ(schema::migrationStep(48), std::vector<std::string>{
                                             "ALTER TABLE ProfileFeaturesLocal ADD COLUMN isSiteAuditV2Enabled INTEGER "
                                             "NOT NULL DEFAULT 0"});
}

TEST_F(Upgrade, FailedStepLeavesTheFileAtItsOldVersionWithItsRows) {
    // A version-20 file that already holds a table which step 21 creates.
    test::buildFileAtVersion(file, 20);
    // The upgrade gets through step 20 before step 21 meets the existing table. The version must
    // still be 20 afterwards, not 21, which shows that the steps are undone together and not kept
    // one by one.
    sqlite3Cli(file, "CREATE TABLE SearchHistoryItemLocal(id INTEGER); INSERT INTO SubscriberLocal VALUES (3, 'S', 'd', 1);");
    // Sorting by name makes the two listings comparable regardless of the order of the entries in
    // sqlite_master.
    const auto tablesBefore = sqlite3Cli(file, "SELECT name FROM sqlite_master ORDER BY name;");

    auto db = QorSdkDatabase::inDirectory(dir.path());
    EXPECT_THROW(db->driver().open(), DatabaseException);
    // A caller that catches the exception must not be left with a driver that counts as open on a
    // file still at the old version.
    EXPECT_FALSE(db->driver().isOpen());
    EXPECT_EQ(sqlite3Cli(file, "PRAGMA user_version;"), std::vector<std::string>{"20"});
    EXPECT_EQ(sqlite3Cli(file, "SELECT name FROM sqlite_master ORDER BY name;"), tablesBefore);
    EXPECT_EQ(sqlite3Cli(file, "SELECT id, name FROM SubscriberLocal;"), std::vector<std::string>{"3|S"});
}

TEST_F(Upgrade, KeepsRowsAndGivesAddedColumnsTheValuesANewFileWouldRead) {
    test::buildFileAtVersion(file, 1);
    // These inserts have no column lists, so the number and order of the values must fit the
    // version 1 tables exactly.
    sqlite3Cli(file,
               "INSERT INTO AppSettingsLocal VALUES (7, 1);"
               "INSERT INTO ProfilePermissionsLocal VALUES (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);"
               "INSERT INTO SubscriberLocal VALUES (3, 'S', 'd', 1);"
               "INSERT INTO AccountLocal VALUES (9, 1);"
               "INSERT INTO ProfileLocal VALUES (1, '[]', '[]', 1, 0, 2.5, 1, 0, 0, 1, 3, 4, 0);");
    QorSdkDatabase::inDirectory(dir.path())->driver().open();

    // Flags that step 11 added without a value read as false, the number of days as 0,
    // the texts stay absent and the phone switch takes its default of 1.
    EXPECT_EQ(sqlite3Cli(file, "SELECT quote(id), quote(isAssetFirstWorkOrderCreation), quote(isTurnOffDescription),"
                               " quote(isEnableLocationNotes), quote(isShowPrivateStoreNotes),"
                               " quote(isAlwaysShowLocationNotes), quote(isHidePriority), quote(daysOfHistoryToDisplay),"
                               " quote(confirmationMessage), quote(customDuplicateMessage),"
                               " quote(showProviderPhoneNumber) FROM AppSettingsLocal;"),
              std::vector<std::string>{"7|1|0|0|0|0|0|0|NULL|NULL|1"});
    // Each permission was inserted as 1, so these zeros cannot be old values that moved into the
    // wrong columns.
    EXPECT_EQ(sqlite3Cli(file, "SELECT isReportsReadEdit, isReportsRead, isInvoiceRead, isInvoiceCreate"
                               " FROM ProfilePermissionsLocal;"),
              std::vector<std::string>{"0|0|0|0"});
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the comma inside the braces.
    EXPECT_EQ(sqlite3Cli(file, "SELECT id FROM SubscriberLocal UNION ALL SELECT id FROM AccountLocal;"),
              (std::vector<std::string>{"3", "9"}));
    EXPECT_EQ(sqlite3Cli(file, "SELECT count(*) FROM ProfileLocal;"), std::vector<std::string>{"0"})
        << "step 20 drops the profile table with its rows";
}

TEST_F(Upgrade, SiteAuditRowsKeepTheirTreeAndReadLikeNewOnes) {
    test::buildFileAtVersion(file, 9);
    // SQLite leaves foreign keys off by default and the setting belongs to the connection, so it
    // is turned on for these inserts. Parents must then come first: audit 1, area a1, list c1,
    // item i1, template 5 and its attachment.
    sqlite3Cli(file,
               "PRAGMA foreign_keys = ON;"
               "INSERT INTO AuditInfoLocal VALUES (1, 0, 7, 3, 'T', 9, 'L', 'd', 'z', NULL, 0, '[]');"
               "INSERT INTO AuditAreaLocal VALUES ('a1', 1, 11, 'Area', 0);"
               "INSERT INTO AuditCheckListLocal VALUES ('c1', 'a1', 'List', 0, 0, 0);"
               "INSERT INTO AuditCheckItemLocal VALUES ('i1', 'c1', 'Item', 'd', 'date', 'low', 0, 1, 3, -1, '[1]', 0, NULL);"
               "INSERT INTO SiteAuditWorkOrderTemplateLocal VALUES (5, -1, 'i1', NULL, NULL, 'd', 's', 'p', 'c', 'pc',"
               " 'cd', 'cm', 1.5, 1, 'ps', 'pv', 'ex', 'cat', NULL, NULL, 'Rain');"
               "INSERT INTO WorkOrderAttachmentLocal(workOrderTemplateId, woAttachmentId, name, path, remoteName,"
               " description, mimeType, isPosted) VALUES (5, 'w', 'n', 'p', 'r', 'd', 'm', 1);");
    auto db = QorSdkDatabase::inDirectory(dir.path());
    db->driver().open();

    // Rain is the last value of the old row and must stay in its column, while the five texts the
    // old row did not have read as empty and not as NULL.
    EXPECT_EQ(sqlite3Cli(file, "SELECT weatherTypeName, quote(selection), quote(recallWorkOrderSelection), quote(glCode),"
                               " quote(providerEmails), quote(workOrderNumber) FROM SiteAuditWorkOrderTemplateLocal;"),
              std::vector<std::string>{"Rain|''|''|''|''|''"});
    // The insert above names neither column, so this shows what a row without them reads: an
    // absent url but an empty urlResized.
    EXPECT_EQ(sqlite3Cli(file, "SELECT quote(url), quote(urlResized) FROM WorkOrderAttachmentLocal;"),
              std::vector<std::string>{"NULL|''"});
    EXPECT_EQ(sqlite3Cli(file, "SELECT quantityId, serverId, quote(existedWorkOrders) FROM AuditCheckItemLocal;"),
              std::vector<std::string>{"0|0|NULL"});
    EXPECT_EQ(sqlite3Cli(file, "SELECT isDataChange, quote(city), quote(storeId) FROM AuditInfoLocal;"),
              std::vector<std::string>{"0|NULL|NULL"});

    static constexpr Statement kDeleteAudit{"DELETE FROM AuditInfoLocal WHERE auditInfoId == ?", "AuditInfoLocal"};
    // The delete goes through the library's connection, not the command line tool, because
    // cascades run only where foreign keys are enabled. It thus also checks that the driver
    // enables them.
    db->driver().execute(kDeleteAudit, 1);
    // Counts cannot be negative, so the sum is 0 only if all three tables are empty. They lie
    // below the areas and check lists, so the cascade must have passed through those levels.
    EXPECT_EQ(sqlite3Cli(file, "SELECT (SELECT count(*) FROM AuditCheckItemLocal) + (SELECT count(*) FROM"
                               " SiteAuditWorkOrderTemplateLocal) + (SELECT count(*) FROM WorkOrderAttachmentLocal);"),
              std::vector<std::string>{"0"})
        << "the cascade reaches rows written before the upgrade";
}

TEST_F(Upgrade, StatisticAttachmentsReadAndWriteByNameOnBothLayouts) {
    // A version-22 file with one attachment written before fileName and urlResized existed.
    test::buildFileAtVersion(file, 22);
    // The value lists follow the version 22 layout: the audit row takes 17 values here against 12
    // at version 9. The attachment has only five, ending with its url.
    sqlite3Cli(file,
               "INSERT INTO AuditInfoLocal VALUES (1, 0, 7, 3, 'T', 9, 'L', 'd', 'z', NULL, 0, '[]', NULL, NULL, NULL,"
               " NULL, 0);"
               "INSERT INTO AuditAreaLocal VALUES ('a1', 1, 11, 'Area', 0);"
               "INSERT INTO AuditCheckListLocal VALUES ('c1', 'a1', 'List', 0, 0, 0, 0);"
               "INSERT INTO AuditCheckItemLocal VALUES ('i1', 'c1', 'Item', 'd', 'date', 'low', 0, 1, 3, -1, '[1]', 0,"
               " NULL, 0, 0);"
               "INSERT INTO StatisticItemCommentLocal VALUES (8, 8, 6, 'i1', 'd', 'text');"
               "INSERT INTO StatisticItemCommentAttachmentLocal VALUES (1, 1, 8, 'old.jpg', 'http://u/1');");
    auto upgraded = QorSdkDatabase::inDirectory(dir.path());
    upgraded->driver().open();
    const auto& queries = upgraded->queries<test::StatisticCommentAttachmentQueries>();
    // This fixes the order an upgrade leaves, with fileName before urlResized. A new file has
    // these two the other way round, so a query relying on position would swap them on one of the
    // layouts.
    EXPECT_EQ(sqlite3Cli(file, "SELECT group_concat(name) FROM pragma_table_info('StatisticItemCommentAttachmentLocal');"),
              std::vector<std::string>{"id,serverId,statisticCommentId,remoteName,url,fileName,urlResized"});

    // The old row must read with an empty urlResized and no fileName, though neither was ever
    // written.
    const test::StatisticAttachmentRow old{1, 1, 8, "old.jpg", "http://u/1", "", std::nullopt};
    EXPECT_EQ(queries.getByCommentId(8).executeAsList(), std::vector<test::StatisticAttachmentRow>{old});

    // The same writes on a new file and on the upgraded one read back the same rows.
    test::TempDir freshDir;
    auto fresh = QorSdkDatabase::inDirectory(freshDir.path());
    static constexpr Statement kInsertParents{
        "INSERT INTO AuditInfoLocal(auditInfoId, serverId, userId, templateId, templateName, locationId, locationName,"
        " startDate, timeZone, isSendEmail, emails, isDataChange) VALUES (1, 0, 7, 3, 'T', 9, 'L', 'd', 'z', 0, '[]', 0)",
        "AuditInfoLocal"};
    // The new database is never opened explicitly. This first use has to create the file and its
    // tables before the command line tool can insert into them.
    fresh->driver().execute(kInsertParents);
    sqlite3Cli(freshDir.file("qorsdkdatabase.db"),
               "INSERT INTO AuditAreaLocal VALUES ('a1', 1, 11, 'Area', 0);"
               "INSERT INTO AuditCheckListLocal VALUES ('c1', 'a1', 'List', 0, 0, 0, 0);"
               "INSERT INTO AuditCheckItemLocal VALUES ('i1', 'c1', 'Item', 'd', 'date', 'low', 0, 1, 3, -1, '[1]', 0,"
               " NULL, 0, 0, NULL);"
               "INSERT INTO StatisticItemCommentLocal VALUES (8, 8, 6, 'i1', 'd', 'text');");
    // The file names cover absent, filled and empty, since an absent name must not come back as an
    // empty one. Row 3 has different text in urlResized and fileName, so a swap of the two would
    // show.
    const std::vector<test::StatisticAttachmentRow> rows = {
        {2, 2, 8, "", "http://u/2", "http://u/2s", std::nullopt},
        {3, 3, 8, "", "http://u/3", "http://u/3s", std::string("photo.jpg")},
        {4, 4, 8, "", "", "", std::string("")},
    };
    for (const auto& row : rows) {
        queries.insert(row);
        fresh->queries<test::StatisticCommentAttachmentQueries>().insert(row);
    }
    auto expected = rows;
    // Only the upgraded file holds the row from before, and it is expected ahead of the three new
    // ones.
    expected.insert(expected.begin(), old);
    EXPECT_EQ(queries.getByCommentId(8).executeAsList(), expected);
    EXPECT_EQ(fresh->queries<test::StatisticCommentAttachmentQueries>().getByCommentId(8).executeAsList(), rows);
}

TEST_F(Upgrade, FileUpgradedByAnEarlierReleaseIsRepairedOnOpen) {
    // Version 49 as the steps alone leave it, with a row from before step 11.
    test::buildFileAtVersion(file, 49);
    sqlite3Cli(file, "INSERT INTO AppSettingsLocal(id, isAssetFirstWorkOrderCreation) VALUES (7, 1);");
    // Confirms that there is something to repair: the column has no default, so a row that omits
    // it holds NULL until the library opens the file.
    EXPECT_EQ(sqlite3Cli(file, "SELECT quote(isHidePriority) FROM AppSettingsLocal;"), std::vector<std::string>{"NULL"});

    // The stored version is already 49, so no step runs; the repair has to happen in the open
    // itself, whatever the version.
    QorSdkDatabase::inDirectory(dir.path())->driver().open();
    EXPECT_EQ(sqlite3Cli(file, "PRAGMA user_version;"), std::vector<std::string>{"49"});
    EXPECT_EQ(sqlite3Cli(file, "SELECT quote(isHidePriority), showProviderPhoneNumber FROM AppSettingsLocal;"),
              std::vector<std::string>{"0|1"});
    EXPECT_EQ(sqlite3Cli(file, "SELECT count(*) FROM pragma_table_info('ProfileFeaturesLocal')"
                               " WHERE name = 'isClosedLocationsEnabled';"),
              std::vector<std::string>{"1"});
}

TEST_F(Upgrade, AFileOfThisVersionWithoutTheIndexesGetsThemAtItsOpenWithItsRowsAsTheyWere) {
    // Version 49 as an earlier release made or upgraded it: no index.
    test::buildFileAtVersion(file, 49);
    sqlite3Cli(file,
               "INSERT INTO AuditInfoLocal VALUES (1, 0, 7, 3, 'T', 9, 'L', 'd', 'z', NULL, 0, '[]', NULL, NULL, NULL,"
               " NULL, 0, NULL, NULL);"
               "INSERT INTO AuditAreaLocal VALUES ('a1', 1, 11, 'Area', 0);"
               "INSERT INTO SearchHistoryItemLocal(userId, startDate, text) VALUES (7, 'd', 'pump');");
    // Selecting every column lets the later comparison notice any changed value, not just a
    // missing row.
    const auto rowsBefore = sqlite3Cli(file, "SELECT * FROM AuditInfoLocal; SELECT * FROM AuditAreaLocal;"
                                             " SELECT * FROM SearchHistoryItemLocal;");
    {
        // The inner block closes this connection before the library opens the file. The ASSERT
        // stops the test if indexes are already there, because finding them later would then prove
        // nothing.
        SQLite::Database before(file.string());
        ASSERT_TRUE(test::readIndexes(before).empty());
    }

    QorSdkDatabase::inDirectory(dir.path())->driver().open();
    SQLite::Database opened(file.string());
    EXPECT_EQ(test::readIndexes(opened), test::expectedIndexes());
    EXPECT_EQ(sqlite3Cli(file, "PRAGMA user_version;"), std::vector<std::string>{"49"});
    EXPECT_EQ(sqlite3Cli(file, "SELECT * FROM AuditInfoLocal; SELECT * FROM AuditAreaLocal;"
                               " SELECT * FROM SearchHistoryItemLocal;"),
              rowsBefore);
}

TEST_F(Upgrade, IndexesThatCannotBeMadeLeaveNoneAndTheFileUsable) {
    // A table holds the name of the last index: its CREATE INDEX fails, and the indexes made
    // before it in the same transaction go back with it.
    test::buildFileAtVersion(file, 49);
    // In SQLite tables and indexes share one set of names, so an index cannot be created under the
    // name of an existing table.
    sqlite3Cli(file, "CREATE TABLE index_SearchHistoryItemLocal_userId(x);"
                     "INSERT INTO SubscriberLocal VALUES (3, 'S', 'd', 1);");
    test::LogCapture log;

    auto db = QorSdkDatabase::inDirectory(dir.path());
    // Unlike a failed step, which makes the open throw, failed indexes are only logged: the data
    // can be read and written without them.
    EXPECT_NO_THROW(db->driver().open());
    EXPECT_TRUE(log.contains("The indexes could not be added"));
    SQLite::Database opened(file.string());
    EXPECT_TRUE(test::readIndexes(opened).empty());
    EXPECT_EQ(sqlite3Cli(file, "SELECT id, name FROM SubscriberLocal;"), std::vector<std::string>{"3|S"});
    // A write and a read through the same driver show that the failed index transaction does not
    // block later work.
    db->queries<test::TradeQueries>().insertTrade(1, 2, "Plumbing", 3);
    EXPECT_EQ(db->queries<test::TradeQueries>().getAllTrades().executeAsList().size(), 1u);
}

}  // namespace migration_test
