// A new database file: its version, connection settings, tables and keys, as seen through
// the library and from outside with the sqlite3 tool.
#include <SQLiteCpp/Database.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "DbTestSupport.h"
#include "SchemaHistory.h"
#include "TestQueries.h"
#include "db/DatabaseException.h"
#include "db/QorSdkDatabase.h"
#include "db/schema/Schema.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace schema_test {

using namespace qorsdk;
using qorsdk::test::sqlite3Cli;

namespace {

constexpr Statement kForeignKeysSetting{"SELECT foreign_keys FROM pragma_foreign_keys", "pragma"};
constexpr Statement kBusyTimeoutSetting{"SELECT timeout FROM pragma_busy_timeout", "pragma"};
constexpr Statement kRecursiveTriggersSetting{"SELECT recursive_triggers FROM pragma_recursive_triggers", "pragma"};
// Names a second table besides the one in the SQL, since deleting an audit also removes its areas
// through the cascade.
constexpr Statement kDeleteAudit{"DELETE FROM AuditInfoLocal WHERE auditInfoId == ?",
                                 {"AuditInfoLocal", "AuditAreaLocal"}};
constexpr Statement kInsertArea{
    "INSERT INTO AuditAreaLocal(auditAreaId, auditInfoId, serverId, name, sortOrder) VALUES (?, ?, ?, ?, ?)",
    "AuditAreaLocal"};

// Builds the query directly on the shared driver, without a query class, and expects exactly one
// row whose first column is the value.
std::int64_t setting(QorSdkDatabase& db, const Statement& statement) {
    return Query<std::int64_t>(db.sharedDriver(), statement, [](const Row& r) { return r.int64(0); }).executeAsOne();
}

// One row in each of the 19 tables under an audit, plus the three free-standing tables.
const char* const kWholeAudit = R"(
INSERT INTO AuditInfoLocal(auditInfoId, serverId, userId, templateId, templateName, locationId, locationName,
  startDate, timeZone, isSendEmail, emails, isDataChange) VALUES (1, 0, 7, 3, 'T', 9, 'L', 'd', 'z', 0, '[]', 0);
INSERT INTO AuditAreaLocal VALUES ('a1', 1, 11, 'Area', 0);
INSERT INTO AuditCheckListLocal VALUES ('c1', 'a1', 'List', 0, 0, 0, 21);
INSERT INTO AuditCheckItemLocal VALUES ('i1', 'c1', 'Item', 'd', 'date', 'low', 0, 1, 3, -1, '[1,2]', 0, NULL, 0, 31, NULL);
INSERT INTO CheckItemCommentLocal(auditCheckItemId, date, userName, description, isPersistent)
  VALUES ('i1', 'd', 'u', 'c', 1);
INSERT INTO CommentAttachmentLocal(commentId, fileName, filePath, mimeType, remoteName, isPosted)
  VALUES (1, 'f', 'p', 'm', 'r', 0);
INSERT INTO SiteAuditWorkOrderTemplateLocal VALUES (5, -1, 'i1', NULL, NULL, 'd', 's', 'p', 'c', 'pc', 'cd', 'cm',
  1.5, 1, 'ps', 'pv', 'ex', 'cat', NULL, NULL, NULL, 'sel', 'rsel', 'gl', 'pe', 'won');
INSERT INTO SiteAuditWorkOrderIssueRequestInfoLocal(workOrderTemplateId, areaId, problemType, equipmentType,
  extendedAreaName) VALUES (5, 1, 'p', 'e', 'x');
INSERT INTO SiteAuditWorkOrderTroubleshootingFieldLocal(workOrderTemplateId, name, value) VALUES (5, 'n', 'v');
INSERT INTO SiteAuditAdditionalApprovalCodeLocal(workOrderTemplateId, name, value) VALUES (5, 'n', 'v');
INSERT INTO SiteAuditWorkOrderAdditionalFieldLocal(workOrderTemplateId, name, value) VALUES (5, 'n', 'v');
INSERT INTO SiteAuditWorkOrderContactInfoLocal(workOrderTemplateId, locationId, providerId, tradeName)
  VALUES (5, 1, 2, 't');
INSERT INTO WorkOrderAttachmentLocal(workOrderTemplateId, woAttachmentId, name, path, remoteName, description,
  mimeType, isPosted) VALUES (5, 'w', 'n', 'p', 'r', 'd', 'm', 0);
INSERT INTO SiteAuditStatisticItemLocal VALUES (6, 'i1', 'd', 1, 2, 0, 0, 0, 0, 0, -1, 1, '[]');
INSERT INTO StatisticItemQuantityLocal VALUES (7, 7, 6, 'i1', 'kg', 3);
INSERT INTO StatisticItemCommentLocal VALUES (8, 8, 6, 'i1', 'd', 'text');
INSERT INTO StatisticItemCommentAttachmentLocal(id, serverId, statisticCommentId, remoteName, url, urlResized)
  VALUES (9, 9, 8, '', 'u', 'u');
INSERT INTO StatisticItemWorkOrderLocal VALUES (10, 10, 6, 'i1', 'd', 'p', 's', 'pc');
INSERT INTO StatisticItemWorkOrderAttachmentLocal(id, serverId, statisticWoId, remoteName, url, urlResized)
  VALUES (11, 11, 10, '', 'u', 'u');
INSERT INTO AuditCheckListTemplateLocal VALUES (1, 3, 'tpl', 0);
INSERT INTO AuditCheckItemTemplateLocal VALUES ('templateId=3_name=x', 3, 1, 'x', 'd', 1, 3, '[]');
INSERT INTO SearchHistoryItemLocal(userId, startDate, text) VALUES (7, 'd', 'pump');
)";

// The tables that must hold one row each after kWholeAudit and none after the audit is deleted. A
// new table under the audit needs a row there and its name here, or the cascade test will not look
// at it.
const char* const kAuditTree[] = {
    "AuditInfoLocal", "AuditAreaLocal", "AuditCheckListLocal", "AuditCheckItemLocal", "CheckItemCommentLocal",
    "CommentAttachmentLocal", "SiteAuditWorkOrderTemplateLocal", "SiteAuditWorkOrderIssueRequestInfoLocal",
    "SiteAuditWorkOrderTroubleshootingFieldLocal", "SiteAuditAdditionalApprovalCodeLocal",
    "SiteAuditWorkOrderAdditionalFieldLocal", "SiteAuditWorkOrderContactInfoLocal", "WorkOrderAttachmentLocal",
    "SiteAuditStatisticItemLocal", "StatisticItemQuantityLocal", "StatisticItemCommentLocal",
    "StatisticItemCommentAttachmentLocal", "StatisticItemWorkOrderLocal", "StatisticItemWorkOrderAttachmentLocal"};

// The fixture only works out the path and creates no database. A test either lets the library
// create the file or prepares one with the sqlite3 tool first.
class NewDatabaseFile : public ::testing::Test {
protected:
    test::TempDir dir;
    // This must be the name the library gives its file, since the tests look at it from outside.
    // It is built from dir, so it has to be declared after it.
    std::filesystem::path file = dir.file("qorsdkdatabase.db");
};

}  // namespace

TEST_F(NewDatabaseFile, IsCreatedOnFirstUseAtVersion49WithTheConnectionSettings) {
    auto db = QorSdkDatabase::inDirectory(dir.path());
    // Making the object touches no file; the connection is opened by the first query below.
    EXPECT_FALSE(db->driver().isOpen());
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is opened before the first use";

    EXPECT_EQ(db->queries<test::TradeQueries>().getAllTrades().executeAsList().size(), 0u);
    EXPECT_TRUE(db->driver().isOpen());
    // Both calls return the same object, which is why a caller may keep the reference, as a
    // fixture does.
    EXPECT_EQ(&db->queries<test::TradeQueries>(), &db->queries<test::TradeQueries>());

    EXPECT_EQ(setting(*db, kForeignKeysSetting), 1);
    EXPECT_EQ(setting(*db, kBusyTimeoutSetting), 5000);
    EXPECT_EQ(setting(*db, kRecursiveTriggersSetting), 0);

    // The version and the WAL mode are stored in the file itself, so another process can read
    // them, unlike the three settings above.
    EXPECT_EQ(sqlite3Cli(file, "PRAGMA user_version;"), std::vector<std::string>{"49"});
    EXPECT_EQ(sqlite3Cli(file, "PRAGMA journal_mode;"), std::vector<std::string>{"wal"});
}

TEST_F(NewDatabaseFile, FolderAndFilesArePrivateWhateverTheUmask) {
    struct Case {
        const char* name;
        // The modes are octal numbers: 022 takes write permission from group and others, 0 takes
        // nothing away.
        mode_t umask;
        std::optional<std::filesystem::perms> existingFolder;  // none: the folder is missing
    };
    const Case cases[] = {
        {"new folder, umask 022", 022, std::nullopt},
        {"new folder, umask 000", 0, std::nullopt},
        {"open folder 0755, umask 000", 0, std::filesystem::perms(0755)},
        {"open folder 0777, umask 022", 022, std::filesystem::perms(0777)},
    };
    // Gives the mode as four octal digits. The mask drops the file type and keeps the permission
    // and special bits, so a regular file with st_mode 0100600 reads as "0600". A path that can't
    // be examined reads as "missing", which shows up clearly in a failed comparison.
    const auto modeOf = [](const std::filesystem::path& path) -> std::string {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) return "missing";
        char text[8];
        std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(st.st_mode & 07777));
        return text;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name is part of the path, so no case finds a folder left by an earlier one.
        // Where no folder is prepared, two levels are missing, not just the last.
        const auto folder = dir.path() / c.name / "data";
        if (c.existingFolder) {
            std::filesystem::create_directories(folder);
            // create_directories is subject to the umask, so the mode under test is set in a
            // separate step.
            std::filesystem::permissions(folder, *c.existingFolder);
        }
        // The umask belongs to the whole process. It is changed only around the creation and the
        // first write, and put back before the checks, so that later cases and tests are not
        // affected.
        const mode_t previous = ::umask(c.umask);
        auto db = QorSdkDatabase::inDirectory(folder);
        // A write, not just an open, so that the log and shared-memory files exist beside the
        // database. db stays alive until the end of the loop body, because SQLite normally removes
        // both files when the last connection closes.
        db->queries<test::TradeQueries>().insertTrade(1, 1, "T", 1);
        ::umask(previous);
        EXPECT_EQ(modeOf(folder), "0700");
        for (const char* name : {"qorsdkdatabase.db", "qorsdkdatabase.db-wal", "qorsdkdatabase.db-shm"}) {
            EXPECT_EQ(modeOf(folder / name), "0600") << name;
        }
    }
}

TEST_F(NewDatabaseFile, HoldsEveryTableInOrderWithItsColumnsAndIndexesAndNothingElse) {
    // open() alone creates the schema, with no query needed.
    QorSdkDatabase::inDirectory(dir.path())->driver().open();

    // Row ids in sqlite_master follow the order of creation, so this compares the order as well as
    // the names. sqlite_sequence is left out because SQLite adds it by itself for the first
    // AUTOINCREMENT table.
    EXPECT_EQ(sqlite3Cli(file, "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence'"
                               " ORDER BY rowid;"),
              test::freshTableOrder());
    EXPECT_EQ(sqlite3Cli(file, "SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_sequence';"),
              std::vector<std::string>{"1"});
    EXPECT_EQ(sqlite3Cli(file, "SELECT count(*) FROM sqlite_master WHERE type IN ('view', 'trigger');"),
              std::vector<std::string>{"0"});

    // SQLiteCpp opens a file read-only unless told otherwise, so this look at the schema can't
    // change it.
    SQLite::Database db(file.string());
    EXPECT_EQ(test::readIndexes(db), test::expectedIndexes());
    const auto tables = test::readTables(db);
    // An assertion, because the loop below would prove little over an incomplete list of tables.
    ASSERT_EQ(tables.size(), 38u);
    for (const auto& table : tables) {
        EXPECT_EQ(test::readColumns(db, table), test::freshColumns(table)) << table;
        EXPECT_EQ(test::readForeignKeys(db, table), test::expectedForeignKeys(table)) << table;
    }
}

TEST_F(NewDatabaseFile, KeepsTheCreateStatementTextsOfTheSettingsTables) {
    QorSdkDatabase::inDirectory(dir.path())->driver().open();
    SQLite::Database db(file.string());
    // SQLite keeps the text of a CREATE TABLE statement with its line breaks and spacing. Even the
    // two spaces after the first INTEGER count, so reformatting the statement fails this test
    // although the columns stay the same.
    const std::string sql =
        db.execAndGet("SELECT sql FROM sqlite_master WHERE name = 'NoteSettingsLocal'").getString();
    EXPECT_EQ(sql,
              "CREATE TABLE NoteSettingsLocal(\nid INTEGER  NOT NULL PRIMARY KEY,\nisMaskMoney INTEGER NOT NULL,\n"
              "isMaskPhone INTEGER NOT NULL,\nisMaskEmail INTEGER NOT NULL\n)");
}

TEST_F(NewDatabaseFile, EverySiteAuditChildCascadesFromItsParent) {
    QorSdkDatabase::inDirectory(dir.path())->driver().open();
    // From outside: every child table of the audit tree declares its cascading key.
    std::vector<std::string> expected;
    // Each expected key becomes child:from->parent.to:action, the same text that the SQL below
    // puts together from the real schema.
    for (const auto& table : test::freshTableOrder()) {
        for (const auto& key : test::expectedForeignKeys(table)) {
            expected.push_back(table + ":" + key.from + "->" + key.table + "." + key.to + ":" + key.onDelete);
        }
    }
    // std::sort compares bytes, as SQLite does by default in ORDER BY, so the two lists can be
    // compared entry by entry.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected.size(), 18u) << "every table under the audit row but the audit row itself";
    EXPECT_EQ(sqlite3Cli(file,
                         "SELECT m.name || ':' || f.\"from\" || '->' || f.\"table\" || '.' || f.\"to\" || ':' ||"
                         " f.on_delete FROM sqlite_master m, pragma_foreign_key_list(m.name) f"
                         " WHERE m.type = 'table' ORDER BY 1;"),
              expected);

    // Through the library's connection: deleting the audit row empties all 19 tables of the
    // audit and leaves the templates and the search history alone.
    auto db = QorSdkDatabase::inDirectory(dir.path());
    // The tool's connection has its own foreign key setting. Turning it on makes the inserts
    // themselves fail if a row names a missing parent, so the rows must stay in parent-first
    // order.
    sqlite3Cli(file, std::string("PRAGMA foreign_keys = ON;") + kWholeAudit);
    // Without this count of 1, an insert that failed would look like a successful cascade later.
    for (const char* table : kAuditTree) {
        EXPECT_EQ(sqlite3Cli(file, std::string("SELECT count(*) FROM ") + table + ";"), std::vector<std::string>{"1"})
            << table;
    }
    // Only the audit row is named; the rest depends on foreign keys being on in this connection.
    // The longest chain in the data runs from audit 1 through a1, c1, i1, statistic item 6 and
    // comment 8 to attachment 9.
    db->driver().execute(kDeleteAudit, std::int64_t{1});
    for (const char* table : kAuditTree) {
        EXPECT_EQ(sqlite3Cli(file, std::string("SELECT count(*) FROM ") + table + ";"), std::vector<std::string>{"0"})
            << table;
    }
    // These rows must survive even though two of them carry template id 3 and one user id 7, the
    // same values as the deleted audit.
    for (const char* table : {"AuditCheckListTemplateLocal", "AuditCheckItemTemplateLocal", "SearchHistoryItemLocal"}) {
        EXPECT_EQ(sqlite3Cli(file, std::string("SELECT count(*) FROM ") + table + ";"), std::vector<std::string>{"1"})
            << table;
    }

    // And it refuses a child whose parent does not exist.
    try {
        // No audit has id 404, so the insert must throw. FAIL() leaves the test by returning, so
        // it does not end up in the catch block below.
        db->driver().execute(kInsertArea, "a2", std::int64_t{404}, 1, "Area", 0);
        FAIL() << "a row without its parent was stored";
    } catch (const DatabaseException& e) {
        // This is SQLite's extended result code. The plain constraint code would not tell a
        // missing parent from, say, a duplicate key.
        EXPECT_EQ(e.code(), SQLITE_CONSTRAINT_FOREIGNKEY);
    }
}

TEST_F(NewDatabaseFile, NewerFileIsRefusedAndLeftUntouched) {
    // Version 50 is one above what the library knows. The table made here exists only to show that
    // its content survives.
    sqlite3Cli(file, "CREATE TABLE Kept(x TEXT); INSERT INTO Kept VALUES ('from a newer release');"
                     " PRAGMA user_version = 50;");
    const std::string before = test::fileBytes(file);

    auto db = QorSdkDatabase::inDirectory(dir.path());
    // The second attempt shows that a refusal leaves nothing half open: the next use tries again
    // and fails with the same message.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            db->queries<test::TradeQueries>().getAllTrades().executeAsList();
            FAIL() << "a newer file was opened";
        } catch (const DatabaseException& e) {
            EXPECT_STREQ(e.what(), "Database version 50 newer than config version 49");
        }
        EXPECT_FALSE(db->driver().isOpen());
    }
    // The version has to be checked before the connection switches to WAL, because that switch is
    // written into the file. Equal bytes, no log file and the journal mode still at "delete" all
    // depend on that order.
    EXPECT_EQ(test::fileBytes(file), before);
    EXPECT_FALSE(std::filesystem::exists(dir.file("qorsdkdatabase.db-wal")));
    EXPECT_EQ(sqlite3Cli(file, "PRAGMA journal_mode;"), std::vector<std::string>{"delete"});
}

TEST_F(NewDatabaseFile, FailedCreationLeavesTheFileAsItWas) {
    // An unversioned file that already holds a table of the schema: creation fails on it.
    sqlite3Cli(file, "CREATE TABLE AccountLocal(id INTEGER); INSERT INTO AccountLocal VALUES (5);");
    auto db = QorSdkDatabase::inDirectory(dir.path());
    EXPECT_THROW(db->driver().open(), DatabaseException);
    EXPECT_FALSE(db->driver().isOpen());
    EXPECT_EQ(sqlite3Cli(file, "PRAGMA user_version;"), std::vector<std::string>{"0"});
    // group_concat puts all table names on one line, so a table left over from the abandoned
    // creation would appear beside AccountLocal. The version still at 0 shows that nothing was
    // marked as done.
    EXPECT_EQ(sqlite3Cli(file, "SELECT group_concat(name) FROM sqlite_master WHERE type = 'table';"),
              std::vector<std::string>{"AccountLocal"});
    EXPECT_EQ(sqlite3Cli(file, "SELECT id FROM AccountLocal;"), std::vector<std::string>{"5"});
}

}  // namespace schema_test
