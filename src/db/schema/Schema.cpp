/*
 * Brings a database file to the current schema by one of two ways: create() builds an empty file
 * directly, while migrate() replays numbered steps on an older one. Because some steps leave a
 * different column name or NULLs behind, needsRepair() and repair() close the gap after the steps
 * have run. The indexes are handled apart from the version number, through lacksIndexes() and
 * createIndexes(). The functions keep no state of their own between calls; everything they decide
 * comes from the arguments and the open database.
 */
#include "db/schema/Schema.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>

#include "db/schema/MigrationSteps.h"
#include "db/schema/TableDefinition.h"

namespace qorsdk::schema {

namespace {
// The order in which a new file creates its tables.
const TableDef* const kCreationOrder[] = {
    &kStoreLocationLocal,
    &kProfileLocal,
    &kAuditCheckListTemplateLocal,
    &kSearchHistoryItemLocal,
    &kCheckItemCommentLocal,
    &kSiteAuditWorkOrderIssueRequestInfoLocal,
    &kSiteAuditWorkOrderTroubleshootingFieldLocal,
    &kWorkOrderAttachmentLocal,
    &kSiteAuditAdditionalApprovalCodeLocal,
    &kSiteAuditWorkOrderTemplateLocal,
    &kSiteAuditWorkOrderAdditionalFieldLocal,
    &kSiteAuditWorkOrderContactInfoLocal,
    &kAuditCheckListLocal,
    &kStatisticItemWorkOrderAttachmentLocal,
    &kStatisticItemQuantityLocal,
    &kStatisticItemCommentAttachmentLocal,
    &kStatisticItemCommentLocal,
    &kStatisticItemWorkOrderLocal,
    &kAuditCheckItemTemplateLocal,
    &kAuditCheckItemLocal,
    &kSiteAuditStatisticItemLocal,
    &kAuditInfoLocal,
    &kCommentAttachmentLocal,
    &kAuditAreaLocal,
    &kCategoryLocal,
    &kWeatherTypeLocal,
    &kPriorityLocal,
    &kTradeLocal,
    &kProviderLocal,
    &kAppConfirmSettingsLocal,
    &kProfileFeaturesLocal,
    &kProfilePermissionsLocal,
    &kNoteSettingsLocal,
    &kAppSettingsLocal,
    &kLocationNotificationLocal,
    &kSubscriberLocal,
    &kAccountLocal,
    &kInvoiceFilterLocal,
};

// Step N leads from version N to N + 1, so version 49 is reached by step 48.
constexpr int kLastStep = kVersion - 1;

// Columns that a step added without NOT NULL (or without a value for older rows) although a
// new file declares them NOT NULL: rows older than the step hold NULL there.
constexpr const char* kHasOldColumnName =
    "SELECT EXISTS(SELECT 1 FROM pragma_table_info('ProfileFeaturesLocal') WHERE name = 'isClosedLocations')";
// Names columns that step 11 adds, so preparing this query fails on a file that has not passed
// that step.
constexpr const char* kHasNullSettings =
    "SELECT EXISTS(SELECT 1 FROM AppSettingsLocal WHERE isTurnOffDescription IS NULL OR isEnableLocationNotes IS NULL"
    " OR isShowPrivateStoreNotes IS NULL OR isAlwaysShowLocationNotes IS NULL OR isHidePriority IS NULL"
    " OR daysOfHistoryToDisplay IS NULL)";
constexpr const char* kHasNullTemplateTexts =
    "SELECT EXISTS(SELECT 1 FROM SiteAuditWorkOrderTemplateLocal WHERE selection IS NULL"
    " OR recallWorkOrderSelection IS NULL OR glCode IS NULL OR providerEmails IS NULL OR workOrderNumber IS NULL)";
// Covers the same eleven columns as the two NULL queries above; a column added to one side belongs
// on the other too. The WHERE clauses keep real values and make a second run harmless.
constexpr const char* kFillNulls[] = {
    "UPDATE AppSettingsLocal SET isTurnOffDescription = 0 WHERE isTurnOffDescription IS NULL",
    "UPDATE AppSettingsLocal SET isEnableLocationNotes = 0 WHERE isEnableLocationNotes IS NULL",
    "UPDATE AppSettingsLocal SET isShowPrivateStoreNotes = 0 WHERE isShowPrivateStoreNotes IS NULL",
    "UPDATE AppSettingsLocal SET isAlwaysShowLocationNotes = 0 WHERE isAlwaysShowLocationNotes IS NULL",
    "UPDATE AppSettingsLocal SET isHidePriority = 0 WHERE isHidePriority IS NULL",
    "UPDATE AppSettingsLocal SET daysOfHistoryToDisplay = 0 WHERE daysOfHistoryToDisplay IS NULL",
    "UPDATE SiteAuditWorkOrderTemplateLocal SET selection = '' WHERE selection IS NULL",
    "UPDATE SiteAuditWorkOrderTemplateLocal SET recallWorkOrderSelection = '' WHERE recallWorkOrderSelection IS NULL",
    "UPDATE SiteAuditWorkOrderTemplateLocal SET glCode = '' WHERE glCode IS NULL",
    "UPDATE SiteAuditWorkOrderTemplateLocal SET providerEmails = '' WHERE providerEmails IS NULL",
    "UPDATE SiteAuditWorkOrderTemplateLocal SET workOrderNumber = '' WHERE workOrderNumber IS NULL",
};

// Expects a query that yields a row, as SELECT EXISTS does with 0 or 1; execAndGet throws when
// there is none.
bool holds(SQLite::Database& db, const char* query) { return db.execAndGet(query).getInt() != 0; }
}  // namespace

void create(SQLite::Database& db) {
    // Plain CREATE TABLE throws on a table that exists, so the file must not hold these tables
    // yet.
    for (const TableDef* table : kCreationOrder) db.exec(createTableSql(*table));
    // Comes last because an index can only be created on an existing table.
    createIndexes(db);
}

std::vector<std::string> migrationStep(int step) {
    return step <= 20 ? migrationSteps1To20(step) : migrationSteps21To48(step);
}

// Opens no transaction and does not store the new version. If a statement throws, the earlier ones
// stay in effect unless the caller's transaction rolls them back.
void migrate(SQLite::Database& db, int oldVersion, int newVersion) {
    // Both ends are clamped: versions 0 to 49 run steps 1 to 48, 47 to 49 runs steps 47 and 48,
    // and 49 to 49 runs none.
    const int last = std::min(newVersion - 1, kLastStep);
    for (int step = std::max(oldVersion, 1); step <= last; ++step) {
        for (const auto& statement : migrationStep(step)) db.exec(statement);
    }
}

// Call it after migrate(), since the NULL queries need the columns of steps 9 to 16.
bool needsRepair(SQLite::Database& db) {
    return holds(db, kHasOldColumnName) || holds(db, kHasNullSettings) || holds(db, kHasNullTemplateTexts);
}

void repair(SQLite::Database& db) {
    // The check is needed because RENAME COLUMN fails once the old name is gone. The stored values
    // survive the renaming.
    if (holds(db, kHasOldColumnName)) {
        db.exec("ALTER TABLE ProfileFeaturesLocal RENAME COLUMN isClosedLocations TO isClosedLocationsEnabled");
    }
    for (const char* statement : kFillNulls) db.exec(statement);
}

void createIndexes(SQLite::Database& db) {
    for (const IndexDef& index : kSiteAuditIndexes) db.exec(createIndexIfNotExistsSql(index));
}

// Compares names only, and stops at the first one missing.
bool lacksIndexes(SQLite::Database& db) {
    SQLite::Statement exists(db, "SELECT EXISTS(SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?)");
    for (const IndexDef& index : kSiteAuditIndexes) {
        exists.bind(1, indexName(index));
        if (!exists.executeStep() || exists.getColumn(0).getInt() == 0) return true;
        // SQLite refuses to bind a new value to a statement that has been stepped until it is
        // reset.
        exists.reset();
    }
    return false;
}

}  // namespace qorsdk::schema
