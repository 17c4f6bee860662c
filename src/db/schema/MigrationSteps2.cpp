// Migration steps 21 to 48.
#include "db/schema/MigrationSteps.h"
#include "db/schema/TableDefinition.h"

namespace qorsdk::schema {

// Continues the numbering of migrationSteps1To20 under the same rule: a table created here leaves
// out the columns that a later step adds to it.
std::vector<std::string> migrationSteps21To48(int step) {
    switch (step) {
        case 21:
            // Both attachment tables start without fileName, which step 35 adds, and without
            // urlResized, which step 46 adds. The four ALTER statements supply columns that step 6
            // left out, and rows already stored read 0 in them.
            return {
                createTableSql(kUploadWorkOrderLocal),
                createTableSql(kStatisticItemWorkOrderAttachmentLocal, {"urlResized", "fileName"}),
                createTableSql(kStatisticItemWorkOrderLocal),
                createTableSql(kStatisticItemQuantityLocal),
                createTableSql(kStatisticItemCommentAttachmentLocal, {"urlResized", "fileName"}),
                createTableSql(kStatisticItemCommentLocal),
                createTableSql(kSearchHistoryItemLocal),
                "ALTER TABLE AuditInfoLocal ADD COLUMN isDataChange INTEGER NOT NULL DEFAULT 0",
                "ALTER TABLE AuditCheckListLocal ADD COLUMN serverId INTEGER NOT NULL DEFAULT 0",
                "ALTER TABLE AuditCheckItemLocal ADD COLUMN quantityId INTEGER NOT NULL DEFAULT 0",
                "ALTER TABLE AuditCheckItemLocal ADD COLUMN serverId INTEGER NOT NULL DEFAULT 0",
            };
        case 22:
            // Step 6 left these two columns out of CommentAttachmentLocal. Rows stored before this
            // step hold NULL in both, and repair() does not touch them.
            return {"ALTER TABLE CommentAttachmentLocal ADD COLUMN url TEXT",
                    "ALTER TABLE CommentAttachmentLocal ADD COLUMN urlResized TEXT"};
        case 23:
            return {createTableSql(kWeatherTypeLocal)};
        case 24:
            // Adds only url; urlResized follows in step 47, which is why step 6 leaves out both.
            return {"ALTER TABLE WorkOrderAttachmentLocal ADD COLUMN url TEXT"};
        case 25:
            return {"ALTER TABLE AuditInfoLocal ADD COLUMN address TEXT"};
        case 26:
            return {"ALTER TABLE AuditInfoLocal ADD COLUMN storeId TEXT"};
        case 27:
            return {"ALTER TABLE ProfileFeaturesLocal ADD COLUMN isMobilePhoneFormat INTEGER NOT NULL DEFAULT 0"};
        case 28:
            // Removes the table that step 21 created, together with its rows. Its definition is
            // still needed although a new file never creates the table, because a file at version
            // 21 or older passes through both steps.
            return {"DROP TABLE UploadWorkOrderLocal", "ALTER TABLE AuditCheckItemLocal ADD COLUMN existedWorkOrders TEXT"};
        case 29:
            return {"ALTER TABLE AppSettingsLocal ADD COLUMN customDuplicateMessage TEXT"};
        case 30:
            return {"ALTER TABLE ProfileFeaturesLocal ADD COLUMN isDecimalSeparatorV2 INTEGER NOT NULL DEFAULT 0"};
        case 31:
            // No step creates ProfilePermissionsLocal, so the file must already have it when this
            // runs. Existing rows start with all four permissions at 0.
            return {"ALTER TABLE ProfilePermissionsLocal ADD COLUMN isReportsReadEdit INTEGER NOT NULL DEFAULT 0",
                    "ALTER TABLE ProfilePermissionsLocal ADD COLUMN isReportsRead INTEGER NOT NULL DEFAULT 0",
                    "ALTER TABLE ProfilePermissionsLocal ADD COLUMN isInvoiceRead INTEGER NOT NULL DEFAULT 0",
                    "ALTER TABLE ProfilePermissionsLocal ADD COLUMN isInvoiceCreate INTEGER NOT NULL DEFAULT 0"};
        case 32:
            // The one added flag whose default is 1: settings rows stored before this step read it
            // as on, whereas the other added flags with a default start at 0.
            return {"ALTER TABLE AppSettingsLocal ADD COLUMN showProviderPhoneNumber INTEGER NOT NULL DEFAULT 1"};
        case 33:
            return {"ALTER TABLE ProfileFeaturesLocal ADD COLUMN isPinnedNotes INTEGER NOT NULL DEFAULT 0"};
        case 34:
            // Appends 14 columns to the 8 that step 11 created, which makes 22. A file that starts
            // at version 12 or later has the narrow table already, so the columns have to come by
            // ALTER TABLE and not through a wider prefix in step 11.
            return {
                "ALTER TABLE AppConfirmSettingsLocal ADD COLUMN isChangeableCategory INTEGER NOT NULL DEFAULT 0",
                "ALTER TABLE AppConfirmSettingsLocal ADD COLUMN isChangeablePriority INTEGER NOT NULL DEFAULT 0",
                "ALTER TABLE AppConfirmSettingsLocal ADD COLUMN isChangeablePrioritySetDefault INTEGER NOT NULL DEFAULT 0",
                "ALTER TABLE AppConfirmSettingsLocal ADD COLUMN isChangeableNte INTEGER NOT NULL DEFAULT 0",
                "ALTER TABLE AppConfirmSettingsLocal ADD COLUMN isAllowChangeableCurrency INTEGER NOT NULL DEFAULT 0",
                "ALTER TABLE AppConfirmSettingsLocal ADD COLUMN isChangeableScheduledDate INTEGER NOT NULL DEFAULT 0",
                "ALTER TABLE AppConfirmSettingsLocal ADD COLUMN isChangeableProvider INTEGER NOT NULL DEFAULT 0",
                "ALTER TABLE AppConfirmSettingsLocal ADD COLUMN isCreateLinkedRequest INTEGER NOT NULL DEFAULT 0",
                "ALTER TABLE AppConfirmSettingsLocal ADD COLUMN isAvoidDispatching INTEGER NOT NULL DEFAULT 0",
                "ALTER TABLE AppConfirmSettingsLocal ADD COLUMN isEnablePo INTEGER NOT NULL DEFAULT 0",
                "ALTER TABLE AppConfirmSettingsLocal ADD COLUMN isRequirePo INTEGER NOT NULL DEFAULT 0",
                "ALTER TABLE AppConfirmSettingsLocal ADD COLUMN isEnableLabels INTEGER NOT NULL DEFAULT 0",
                "ALTER TABLE AppConfirmSettingsLocal ADD COLUMN isLabelsAsSelectOnly INTEGER NOT NULL DEFAULT 0",
                "ALTER TABLE AppConfirmSettingsLocal ADD COLUMN isEditWeatherType INTEGER NOT NULL DEFAULT 0",
            };
        case 35:
            // Nullable and without a default, so attachments stored earlier have NULL as their
            // file name.
            return {"ALTER TABLE StatisticItemCommentAttachmentLocal ADD COLUMN fileName TEXT",
                    "ALTER TABLE StatisticItemWorkOrderAttachmentLocal ADD COLUMN fileName TEXT"};
        case 36:
            // Plain CREATE TABLE, which fails if one of the tables is already there; step 38
            // repeats the four in a form that tolerates them.
            return {createTableSql(kTradeLocal), createTableSql(kProviderLocal), createTableSql(kCategoryLocal),
                    createTableSql(kPriorityLocal)};
        case 37:
            return {createTableSql(kNoteSettingsLocal)};
        case 38:
            // Covers the five tables of steps 36 and 37 again. After those steps it changes
            // nothing, while a version 38 file that lacks one of the tables gets it here. A table
            // that exists keeps its rows and its columns, even if they differ from the definition.
            return {createTableIfNotExistsSql(kTradeLocal), createTableIfNotExistsSql(kProviderLocal),
                    createTableIfNotExistsSql(kCategoryLocal), createTableIfNotExistsSql(kPriorityLocal),
                    createTableIfNotExistsSql(kNoteSettingsLocal)};
        case 39:
            // Two columns in one step: the statements run in list order, and ADD COLUMN puts each
            // new column after the existing ones.
            return {"ALTER TABLE ProfileFeaturesLocal ADD COLUMN isNameToLocationId INTEGER NOT NULL DEFAULT 0",
                    "ALTER TABLE ProfileFeaturesLocal ADD COLUMN isNoPhoneWhenWoCreated INTEGER NOT NULL DEFAULT 0"};
        case 40:
            return {"ALTER TABLE ProfileFeaturesLocal ADD COLUMN limitStatusesByTrade INTEGER NOT NULL DEFAULT 0"};
        case 41:
            return {"ALTER TABLE ProfileFeaturesLocal ADD COLUMN isAssetInventoryV2Enabled INTEGER NOT NULL DEFAULT 0"};
        case 42:
            return {"ALTER TABLE ProfileFeaturesLocal ADD COLUMN isDashboardFeedbackFilters INTEGER NOT NULL DEFAULT 0"};
        case 43:
            return {"ALTER TABLE ProfileFeaturesLocal ADD COLUMN isSiteAuditStatus INTEGER NOT NULL DEFAULT 0"};
        case 44:
            return {"ALTER TABLE ProfileFeaturesLocal ADD COLUMN isAssetStandardTypesBrands INTEGER NOT NULL DEFAULT 0"};
        case 45:
            return {"ALTER TABLE ProfileFeaturesLocal ADD COLUMN isInvoiceRejectionReason INTEGER NOT NULL DEFAULT 0"};
        case 46:
            // NOT NULL with a default gives the older rows a value at once, so these columns need
            // no entry among the NULL checks and fills in Schema.cpp. The same holds for step 47.
            return {"ALTER TABLE StatisticItemCommentAttachmentLocal ADD COLUMN urlResized TEXT NOT NULL DEFAULT \"\"",
                    "ALTER TABLE StatisticItemWorkOrderAttachmentLocal ADD COLUMN urlResized TEXT NOT NULL DEFAULT \"\""};
        case 47:
            return {"ALTER TABLE WorkOrderAttachmentLocal ADD COLUMN urlResized TEXT NOT NULL DEFAULT \"\""};
        case 48:
            // The last step, from version 48 to 49. A further step needs a case here and a higher
            // kVersion, because migrate() stops at kVersion - 1.
            return {"ALTER TABLE ProfileFeaturesLocal ADD COLUMN isSiteAuditV2Enabled INTEGER NOT NULL DEFAULT 0"};
        default:
            // Numbers below 21 or above 48 give an empty list and therefore change nothing.
            return {};
    }
}

}  // namespace qorsdk::schema
