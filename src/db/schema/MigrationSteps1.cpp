// Migration steps 1 to 20.
#include "db/schema/MigrationSteps.h"
#include "db/schema/TableDefinition.h"

namespace qorsdk::schema {

// Picks the statements by step number and builds them anew on each call. Tables are made from the
// current definitions in TableDefinition.h, so a step has to leave out each column that a later
// step adds. Otherwise that later ALTER TABLE would stop on a duplicate column name.
std::vector<std::string> migrationSteps1To20(int step) {
    switch (step) {
        case 1:
            // The drop comes first because a plain CREATE TABLE fails on an existing table, and
            // the stored feature rows go with it. Only the first 39 columns are created here:
            // steps 2 to 48 append another 21 one by one, so new columns belong at the end of the
            // definition.
            return {createTableSql(kInvoiceFilterLocal), "DROP TABLE ProfileFeaturesLocal",
                    createTablePrefixSql(kProfileFeaturesLocal, 39)};
        case 2:
            // SQLite accepts a NOT NULL column in ADD COLUMN only with a non-null default, which
            // the existing rows then read.
            return {"ALTER TABLE ProfileFeaturesLocal ADD COLUMN isHideExcludedCategories INTEGER NOT NULL DEFAULT 0",
                    "ALTER TABLE ProfileLocal ADD COLUMN isInvoicesTaxValidation INTEGER NOT NULL DEFAULT 0"};
        case 3:
            // A new file calls this column isClosedLocationsEnabled. The repair in Schema.cpp
            // looks for the name used here and renames it.
            return {"ALTER TABLE ProfileFeaturesLocal ADD COLUMN isClosedLocations INTEGER NOT NULL DEFAULT 0"};
        case 4:
            // The location table is created whole, since no later step alters it.
            return {
                "ALTER TABLE ProfileFeaturesLocal ADD COLUMN isNotificationForCompletedWOEnabled INTEGER NOT NULL DEFAULT 0",
                createTableSql(kLocationNotificationLocal)};
        case 5:
            return {createTableSql(kStoreLocationLocal)};
        case 6:
            // The names in braces are the columns that later steps add. For AuditInfoLocal, step
            // 14 adds city, state, zip and country, step 21 isDataChange, step 25 address and step
            // 26 storeId. A column added to one of these definitions by a new step must be listed
            // here too.
            return {
                createTableSql(kAuditInfoLocal, {"city", "state", "zip", "country", "isDataChange", "address", "storeId"}),
                createTableSql(kAuditAreaLocal),
                createTableSql(kAuditCheckListLocal, {"serverId"}),
                createTableSql(kAuditCheckItemLocal, {"quantityId", "serverId", "existedWorkOrders"}),
                createTableSql(kAuditCheckItemTemplateLocal),
                createTableSql(kAuditCheckListTemplateLocal),
                createTableSql(kCheckItemCommentLocal, {"serverId"}),
                createTableSql(kCommentAttachmentLocal, {"serverId", "url", "urlResized"}),
                createTableSql(kSiteAuditStatisticItemLocal),
                createTableSql(kSiteAuditWorkOrderTemplateLocal, {"weatherTypeName", "selection", "recallWorkOrderSelection",
                                                                  "glCode", "providerEmails", "workOrderNumber"}),
                createTableSql(kSiteAuditWorkOrderAdditionalFieldLocal),
                createTableSql(kSiteAuditWorkOrderContactInfoLocal),
                createTableSql(kSiteAuditWorkOrderIssueRequestInfoLocal),
                createTableSql(kWorkOrderAttachmentLocal, {"url", "urlResized"}),
            };
        case 7:
            return {"ALTER TABLE CheckItemCommentLocal ADD COLUMN serverId INTEGER DEFAULT NULL"};
        case 8:
            return {"ALTER TABLE SiteAuditWorkOrderTemplateLocal ADD COLUMN weatherTypeName TEXT DEFAULT NULL"};
        case 9:
            // Without a default, rows that exist at this step hold NULL until repair() puts the
            // empty text there. The same goes for recallWorkOrderSelection in step 10, both texts
            // of step 15 and workOrderNumber in step 16.
            return {"ALTER TABLE SiteAuditWorkOrderTemplateLocal ADD COLUMN selection TEXT"};
        case 10:
            return {"ALTER TABLE CommentAttachmentLocal ADD COLUMN serverId INTEGER DEFAULT NULL",
                    "ALTER TABLE SiteAuditWorkOrderTemplateLocal ADD COLUMN recallWorkOrderSelection TEXT",
                    createTableSql(kSiteAuditWorkOrderTroubleshootingFieldLocal)};
        case 11:
            // Creates the first 8 columns of AppConfirmSettingsLocal; step 34 appends the others.
            // The six INTEGER columns added to AppSettingsLocal are nullable and are later filled
            // with 0 by repair(), while confirmationMessage may stay NULL.
            return {
                createTablePrefixSql(kAppConfirmSettingsLocal, 8),
                "ALTER TABLE AppSettingsLocal ADD COLUMN isTurnOffDescription INTEGER",
                "ALTER TABLE AppSettingsLocal ADD COLUMN isEnableLocationNotes INTEGER",
                "ALTER TABLE AppSettingsLocal ADD COLUMN isShowPrivateStoreNotes INTEGER",
                "ALTER TABLE AppSettingsLocal ADD COLUMN isAlwaysShowLocationNotes INTEGER",
                "ALTER TABLE AppSettingsLocal ADD COLUMN isHidePriority INTEGER",
                "ALTER TABLE AppSettingsLocal ADD COLUMN daysOfHistoryToDisplay INTEGER",
                "ALTER TABLE AppSettingsLocal ADD COLUMN confirmationMessage TEXT",
                "ALTER TABLE ProfileFeaturesLocal ADD COLUMN isDashboardSettings2Mobile INTEGER NOT NULL DEFAULT 0",
            };
        case 12:
            return {
                "ALTER TABLE ProfileFeaturesLocal ADD COLUMN isLocalizationAddressFormatV1Enabled INTEGER NOT NULL DEFAULT 0"};
        case 13:
            return {"ALTER TABLE ProfileFeaturesLocal ADD COLUMN isCurrencyCodeSupportV1Enabled INTEGER NOT NULL DEFAULT 0"};
        case 14:
            return {"ALTER TABLE AuditInfoLocal ADD COLUMN city TEXT", "ALTER TABLE AuditInfoLocal ADD COLUMN state TEXT",
                    "ALTER TABLE AuditInfoLocal ADD COLUMN zip TEXT", "ALTER TABLE AuditInfoLocal ADD COLUMN country TEXT"};
        case 15:
            return {"ALTER TABLE SiteAuditWorkOrderTemplateLocal ADD COLUMN glCode TEXT",
                    "ALTER TABLE SiteAuditWorkOrderTemplateLocal ADD COLUMN providerEmails TEXT",
                    createTableSql(kSiteAuditAdditionalApprovalCodeLocal)};
        case 16:
            return {"ALTER TABLE SiteAuditWorkOrderTemplateLocal ADD COLUMN workOrderNumber TEXT"};
        case 17:
            return {"ALTER TABLE ProfileFeaturesLocal ADD COLUMN isSitePlanningAddYearEnabled INTEGER NOT NULL DEFAULT 0"};
        case 18:
            return {"ALTER TABLE ProfileFeaturesLocal ADD COLUMN isDateFormatMobileEnabled INTEGER NOT NULL DEFAULT 0"};
        case 19:
            return {"ALTER TABLE ProfileFeaturesLocal ADD COLUMN isQORMobileRadiusMeasure INTEGER NOT NULL DEFAULT 0"};
        case 20:
            // Replaces the table instead of altering it, so stored profiles are lost, as is the
            // column that step 2 added. The full definition fits because no later step alters
            // ProfileLocal.
            return {"DROP TABLE ProfileLocal", createTableSql(kProfileLocal)};
        default:
            // A number outside 1 to 20 gives an empty list, so migrate() runs nothing for it.
            return {};
    }
}

}  // namespace qorsdk::schema
