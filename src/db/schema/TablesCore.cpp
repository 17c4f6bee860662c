// Tables of the profile, settings, reference lists, store locations, location
// notifications and invoice filters.
#include "db/schema/TableDefinition.h"

namespace qorsdk::schema {

namespace {

// The key is featureKey, not id, so two rows may hold the same id and a lookup by id can find more
// than one. Columns such as storeId and zip are TEXT so that leading zeros survive: "02134" stays
// as it is, where an INTEGER column would store 2134. No column accepts NULL, so a store without a
// second address line or a closing date still needs some text there, such as an empty string.
constexpr ColumnDef kStoreLocationColumns[] = {
    {"featureKey", "TEXT NOT NULL PRIMARY KEY"},
    {"id", "INTEGER NOT NULL"},
    {"subscriberId", "INTEGER NOT NULL"},
    {"storeId", "TEXT NOT NULL"},
    {"name", "TEXT NOT NULL"},
    {"latitude", "REAL NOT NULL"},
    {"longitude", "REAL NOT NULL"},
    {"address1", "TEXT NOT NULL"},
    {"address2", "TEXT NOT NULL"},
    {"city", "TEXT NOT NULL"},
    {"state", "TEXT NOT NULL"},
    {"region", "TEXT NOT NULL"},
    {"district", "TEXT NOT NULL"},
    {"zip", "TEXT NOT NULL"},
    {"country", "TEXT NOT NULL"},
    {"phone", "TEXT NOT NULL"},
    {"contact", "TEXT NOT NULL"},
    {"openDate", "TEXT NOT NULL"},
    {"closeDate", "TEXT NOT NULL"},
    {"notes", "TEXT NOT NULL"},
    {"distance", "REAL NOT NULL"},
};

// A single INTEGER primary key makes id an alias of SQLite's rowid, so a second row with the same
// id is a conflict, not another profile. The roles and dashboards columns are one TEXT value each,
// so a list has to be packed into a string by the writer and unpacked in the same way by the
// reader.
constexpr ColumnDef kProfileColumns[] = {
    {"id", "INTEGER NOT NULL PRIMARY KEY"},
    {"roles", "TEXT NOT NULL"},
    {"dashboards", "TEXT NOT NULL"},
    {"isDashboard", "INTEGER NOT NULL"},
    {"isUniversalUser", "INTEGER NOT NULL"},
    {"proposalLimit", "REAL NOT NULL"},
    {"proposalCurrencyId", "INTEGER NOT NULL"},
    {"isAccountPayableManager", "INTEGER NOT NULL"},
    {"isMlpUser", "INTEGER NOT NULL"},
    {"eulaSigned", "INTEGER NOT NULL"},
    {"subscriberId", "INTEGER NOT NULL"},
    {"defaultQoUserSetupId", "INTEGER NOT NULL"},
    {"isMliUser", "INTEGER NOT NULL"},
    {"isInvoicesTaxValidation", "INTEGER NOT NULL"},
};

// The key is a local number that SQLite hands out, and AUTOINCREMENT keeps it from reusing the
// number of a deleted row. The serverId column has no UNIQUE constraint: the same one can be
// stored for two subscribers, but storing a list twice also doubles its rows unless the old ones
// are deleted first. Code must not mix up the two ids, since both are plain integers.
constexpr ColumnDef kCategoryColumns[] = {
    {"id", "INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT"},
    {"serverId", "INTEGER NOT NULL"},
    {"subscriberId", "INTEGER NOT NULL"},
    {"title", "TEXT NOT NULL"},
    {"primaryCategoryId", "INTEGER NOT NULL"},
    {"primaryCategoryTitle", "TEXT NOT NULL"},
};

// There is no subscriberId here, unlike in the categories, priorities and trades, so the rows
// can't be told apart by subscriber and one list serves the whole file.
constexpr ColumnDef kWeatherTypeColumns[] = {
    {"id", "INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT"},
    {"serverId", "INTEGER NOT NULL"},
    {"title", "TEXT NOT NULL"},
};

// The eta column is TEXT, so SQL compares and sorts it as a string, not as a number or a duration.
// The two skip flags are integers because SQLite has no boolean type of its own.
constexpr ColumnDef kPriorityColumns[] = {
    {"id", "INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT"},
    {"serverId", "INTEGER NOT NULL"},
    {"subscriberId", "INTEGER NOT NULL"},
    {"title", "TEXT NOT NULL"},
    {"eta", "TEXT NOT NULL"},
    {"isSkipNights", "INTEGER NOT NULL"},
    {"isSkipWeekends", "INTEGER NOT NULL"},
};

// Here subscriberId comes after title, while in the categories and priorities it comes before. An
// insert or a read by position therefore can't be copied from one of these tables to another; name
// the columns instead.
constexpr ColumnDef kTradeColumns[] = {
    {"id", "INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT"},
    {"serverId", "INTEGER NOT NULL"},
    {"title", "TEXT NOT NULL"},
    {"subscriberId", "INTEGER NOT NULL"},
};

// As with the weather types, rows carry no subscriber, and a repeated serverId is not refused.
constexpr ColumnDef kProviderColumns[] = {
    {"id", "INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT"},
    {"serverId", "INTEGER NOT NULL"},
    {"title", "TEXT NOT NULL"},
};

// The two spaces in the definition of id mean the same to SQL as one, but SQLite keeps the text of
// CREATE TABLE as it was given. Tidying them would make a new file's stored schema text differ
// from that of an existing file, which matters wherever the two are compared as text.
constexpr ColumnDef kAppConfirmSettingsColumns[] = {
    {"id", "INTEGER  NOT NULL PRIMARY KEY"},
    {"isShowRecipients", "INTEGER NOT NULL"},
    {"isAddCopyRecipient", "INTEGER NOT NULL"},
    {"isDeleteCopyRecipients", "INTEGER NOT NULL"},
    {"isEmptyProviderEmailNotification", "INTEGER NOT NULL"},
    {"isEnableAdditionalCodes", "INTEGER NOT NULL"},
    {"isChangeableGlCode", "INTEGER NOT NULL"},
    {"isEnableWo", "INTEGER NOT NULL"},
    {"isChangeableCategory", "INTEGER NOT NULL"},
    {"isChangeablePriority", "INTEGER NOT NULL"},
    {"isChangeablePrioritySetDefault", "INTEGER NOT NULL"},
    {"isChangeableNte", "INTEGER NOT NULL"},
    {"isAllowChangeableCurrency", "INTEGER NOT NULL"},
    {"isChangeableScheduledDate", "INTEGER NOT NULL"},
    {"isChangeableProvider", "INTEGER NOT NULL"},
    {"isCreateLinkedRequest", "INTEGER NOT NULL"},
    {"isAvoidDispatching", "INTEGER NOT NULL"},
    {"isEnablePo", "INTEGER NOT NULL"},
    {"isRequirePo", "INTEGER NOT NULL"},
    {"isEnableLabels", "INTEGER NOT NULL"},
    {"isLabelsAsSelectOnly", "INTEGER NOT NULL"},
    {"isEditWeatherType", "INTEGER NOT NULL"},
};

// No column is a key, so the table accepts any number of rows and INSERT OR REPLACE adds a row
// instead of replacing one. To keep a single set of flags, the old row has to be deleted before
// the new one is written. As each flag is NOT NULL without a default, an insert must give a value
// for every column. Adding a flag to an existing file by ALTER TABLE needs a DEFAULT in that
// statement, because SQLite refuses a NOT NULL column without one.
constexpr ColumnDef kProfileFeaturesColumns[] = {
    {"isProposalsEnabled", "INTEGER NOT NULL"},
    {"isAlertsEnabled", "INTEGER NOT NULL"},
    {"isDecisionEngineEnabled", "INTEGER NOT NULL"},
    {"isFeedbackEnabled", "INTEGER NOT NULL"},
    {"isAssetTaggingEnabled", "INTEGER NOT NULL"},
    {"isCreateWObyAssetTagEnabled", "INTEGER NOT NULL"},
    {"isSiteAuditEmailReportEnabled", "INTEGER NOT NULL"},
    {"isProposalApproveReasonEnabled", "INTEGER NOT NULL"},
    {"isVideoCapabilityEnabled", "INTEGER NOT NULL"},
    {"isDecisionTreeDashEnabled", "INTEGER NOT NULL"},
    {"isProposalAssignReasonEnabled", "INTEGER NOT NULL"},
    {"isProviderFeedbackEnabled", "INTEGER NOT NULL"},
    {"isShowReviewsCounterEnabled", "INTEGER NOT NULL"},
    {"isInventoryManagementEnabled", "INTEGER NOT NULL"},
    {"isEulaLoginEnabled", "INTEGER NOT NULL"},
    {"isSitePlanningEnabled", "INTEGER NOT NULL"},
    {"isShowAssignedTechniciansEnabled", "INTEGER NOT NULL"},
    {"isShowInAppTutorialEnabled", "INTEGER NOT NULL"},
    {"isSitePlanningV2Enabled", "INTEGER NOT NULL"},
    {"isDoNotDispatchEnabled", "INTEGER NOT NULL"},
    {"isFeedbackCustomQuestionsEnabled", "INTEGER NOT NULL"},
    {"isBadgeScanningEnabled", "INTEGER NOT NULL"},
    {"isShowWeatherTypeEnabled", "INTEGER NOT NULL"},
    {"isSiteAccessRulesAdministrationEnabled", "INTEGER NOT NULL"},
    {"isChecklistAssetTasksEnabled", "INTEGER NOT NULL"},
    {"isIgnoreAssetTypeIdEnabled", "INTEGER NOT NULL"},
    {"isAssetFirstMobileEnabled", "INTEGER NOT NULL"},
    {"isMultipleAssetsPerWorkOrderEnabled", "INTEGER NOT NULL"},
    {"isDiZizevaValidateMultipleAssetPmOnlyEnabled", "INTEGER NOT NULL"},
    {"isHideSiteAuditEnabled", "INTEGER NOT NULL"},
    {"isInvoicesEnabled", "INTEGER NOT NULL"},
    {"isInvoiceApprovalCommentEnabled", "INTEGER NOT NULL"},
    {"isInvoiceMultiLineGLCodeEnabled", "INTEGER NOT NULL"},
    {"isInvoiceRejectNotificationEnabled", "INTEGER NOT NULL"},
    {"isInvoiceSupportIntelligenceEnabled", "INTEGER NOT NULL"},
    {"isOnOffShoreInvoiceItemsEnabled", "INTEGER NOT NULL"},
    {"isProposalHistoryInvDetailsEnabled", "INTEGER NOT NULL"},
    {"isMLIReturnButtonForOpenInvoice", "INTEGER NOT NULL"},
    {"isInvoicesWOAssignee", "INTEGER NOT NULL"},
    {"isHideExcludedCategories", "INTEGER NOT NULL"},
    {"isClosedLocationsEnabled", "INTEGER NOT NULL"},
    {"isNotificationForCompletedWOEnabled", "INTEGER NOT NULL"},
    {"isDashboardSettings2Mobile", "INTEGER NOT NULL"},
    {"isLocalizationAddressFormatV1Enabled", "INTEGER NOT NULL"},
    {"isCurrencyCodeSupportV1Enabled", "INTEGER NOT NULL"},
    {"isSitePlanningAddYearEnabled", "INTEGER NOT NULL"},
    {"isDateFormatMobileEnabled", "INTEGER NOT NULL"},
    {"isQORMobileRadiusMeasure", "INTEGER NOT NULL"},
    {"isMobilePhoneFormat", "INTEGER NOT NULL"},
    {"isDecimalSeparatorV2", "INTEGER NOT NULL"},
    {"isPinnedNotes", "INTEGER NOT NULL"},
    {"isNameToLocationId", "INTEGER NOT NULL"},
    {"isNoPhoneWhenWoCreated", "INTEGER NOT NULL"},
    {"limitStatusesByTrade", "INTEGER NOT NULL"},
    {"isAssetInventoryV2Enabled", "INTEGER NOT NULL"},
    {"isDashboardFeedbackFilters", "INTEGER NOT NULL"},
    {"isSiteAuditStatus", "INTEGER NOT NULL"},
    {"isAssetStandardTypesBrands", "INTEGER NOT NULL"},
    {"isInvoiceRejectionReason", "INTEGER NOT NULL"},
    {"isSiteAuditV2Enabled", "INTEGER NOT NULL"},
};

// This table has no key either, so the rule of deleting before writing holds here too. The
// isChangeableNte and isMaskMoney names also occur in the confirm settings and the note settings,
// so a join must qualify them with the table's name.
constexpr ColumnDef kProfilePermissionsColumns[] = {
    {"isEnableCreateWorkOrder", "INTEGER NOT NULL"},
    {"isEnableSiteAudit", "INTEGER NOT NULL"},
    {"isSiteAudit", "INTEGER NOT NULL"},
    {"isCreateWorkOrder", "INTEGER NOT NULL"},
    {"isViewWorkOrder", "INTEGER NOT NULL"},
    {"isEditWorkOrder", "INTEGER NOT NULL"},
    {"isWorkOrderStatusChange", "INTEGER NOT NULL"},
    {"isChangeableNte", "INTEGER NOT NULL"},
    {"isMaskMoney", "INTEGER NOT NULL"},
    {"isBadgeReviewer", "INTEGER NOT NULL"},
    {"isProposalProcess", "INTEGER NOT NULL"},
    {"isProposalRead", "INTEGER NOT NULL"},
    {"isProposalEnabled", "INTEGER NOT NULL"},
    {"isInvoiceProcess", "INTEGER NOT NULL"},
    {"isInvoicesReadAll", "INTEGER NOT NULL"},
    {"isInvoicesFullControl", "INTEGER NOT NULL"},
    {"isReportsReadEdit", "INTEGER NOT NULL"},
    {"isReportsRead", "INTEGER NOT NULL"},
    {"isInvoiceRead", "INTEGER NOT NULL"},
    {"isInvoiceCreate", "INTEGER NOT NULL"},
};

// With id as the key, writing the same id again by INSERT OR REPLACE leaves one row, which the
// keyless feature and permission tables can't do.
constexpr ColumnDef kNoteSettingsColumns[] = {
    {"id", "INTEGER  NOT NULL PRIMARY KEY"},
    {"isMaskMoney", "INTEGER NOT NULL"},
    {"isMaskPhone", "INTEGER NOT NULL"},
    {"isMaskEmail", "INTEGER NOT NULL"},
};

// The two messages are the only columns here that may be NULL, so a reader must check for NULL
// before using their text. Order matters as well: createTablePrefixSql cuts by position, so a
// count of 8 ends at daysOfHistoryToDisplay and leaves out both messages and
// showProviderPhoneNumber. A column put in the middle would shift every such count after it.
constexpr ColumnDef kAppSettingsColumns[] = {
    {"id", "INTEGER  NOT NULL PRIMARY KEY"},
    {"isAssetFirstWorkOrderCreation", "INTEGER NOT NULL"},
    {"isTurnOffDescription", "INTEGER NOT NULL"},
    {"isEnableLocationNotes", "INTEGER NOT NULL"},
    {"isShowPrivateStoreNotes", "INTEGER NOT NULL"},
    {"isAlwaysShowLocationNotes", "INTEGER NOT NULL"},
    {"isHidePriority", "INTEGER NOT NULL"},
    {"daysOfHistoryToDisplay", "INTEGER NOT NULL"},
    {"confirmationMessage", "TEXT"},
    {"customDuplicateMessage", "TEXT"},
    {"showProviderPhoneNumber", "INTEGER NOT NULL"},
};

// The key is locationId alone, without userId, so a location has one row in the whole file. If
// user 1 has a row for location 7, a row of user 2 for location 7 conflicts with it and does not
// stand beside it.
constexpr ColumnDef kLocationNotificationColumns[] = {
    {"locationId", "INTEGER NOT NULL PRIMARY KEY"},
    {"userId", "INTEGER NOT NULL"},
    {"locationName", "TEXT NOT NULL"},
    {"isCheckInPushEnabled", "INTEGER NOT NULL"},
    {"isCheckOutPushEnabled", "INTEGER NOT NULL"},
    {"isForCompletedOnly", "INTEGER NOT NULL"},
};

// Nothing in the schema limits isCurrent to one row. Whoever sets it on one subscriber has to
// clear it on the others, best in the same transaction.
constexpr ColumnDef kSubscriberColumns[] = {
    {"id", "INTEGER NOT NULL PRIMARY KEY"},
    {"name", "TEXT NOT NULL"},
    {"description", "TEXT NOT NULL"},
    {"isCurrent", "INTEGER NOT NULL"},
};

// The isUniversalUser flag is also a column of the profile table, and no constraint ties the two,
// so a change to one does not reach the other.
constexpr ColumnDef kAccountColumns[] = {
    {"id", "INTEGER NOT NULL PRIMARY KEY"},
    {"isUniversalUser", "INTEGER NOT NULL"},
};

// The amounts are TEXT, so SQL compares them as strings: "100" sorts before "20". A numeric
// comparison needs a cast or has to be done outside SQL. The columns from statuses to categories
// each hold a whole selection in one string, so they can't be joined to the reference lists
// directly.
constexpr ColumnDef kInvoiceFilterColumns[] = {
    {"id", "INTEGER  NOT NULL PRIMARY KEY"},
    {"isDefault", "INTEGER NOT NULL"},
    {"name", "TEXT NOT NULL"},
    {"monthsAgo", "INTEGER NOT NULL"},
    {"minAmount", "TEXT NOT NULL"},
    {"maxAmount", "TEXT NOT NULL"},
    {"sortBy", "TEXT NOT NULL"},
    {"statuses", "TEXT NOT NULL"},
    {"assignedTo", "TEXT NOT NULL"},
    {"districts", "TEXT NOT NULL"},
    {"trades", "TEXT NOT NULL"},
    {"providers", "TEXT NOT NULL"},
    {"categories", "TEXT NOT NULL"},
};
}  // namespace

// These definitions have external linkage only because the header declares them extern first; a
// const at namespace scope is otherwise private to its file. Each holds views of the arrays above,
// not copies, which is sound because the arrays live as long as the program.
const TableDef kStoreLocationLocal{"StoreLocationLocal", kStoreLocationColumns, kNoConstraints};
const TableDef kProfileLocal{"ProfileLocal", kProfileColumns, kNoConstraints};
// The table name is part of the stored schema, so changing the string makes a different table, and
// rows already stored under the old name stay there until a migration moves them.
const TableDef kCategoryLocal{"CategoryLocal", kCategoryColumns, kNoConstraints};
const TableDef kWeatherTypeLocal{"WeatherTypeLocal", kWeatherTypeColumns, kNoConstraints};
const TableDef kPriorityLocal{"PriorityLocal", kPriorityColumns, kNoConstraints};
const TableDef kTradeLocal{"TradeLocal", kTradeColumns, kNoConstraints};
const TableDef kProviderLocal{"ProviderLocal", kProviderColumns, kNoConstraints};
const TableDef kAppConfirmSettingsLocal{"AppConfirmSettingsLocal", kAppConfirmSettingsColumns, kNoConstraints};
// Every initializer here is a constant expression, so the definitions are ready before any dynamic
// initialization and other static objects can use them.
const TableDef kProfileFeaturesLocal{"ProfileFeaturesLocal", kProfileFeaturesColumns, kNoConstraints};
const TableDef kProfilePermissionsLocal{"ProfilePermissionsLocal", kProfilePermissionsColumns, kNoConstraints};
const TableDef kNoteSettingsLocal{"NoteSettingsLocal", kNoteSettingsColumns, kNoConstraints};
const TableDef kAppSettingsLocal{"AppSettingsLocal", kAppSettingsColumns, kNoConstraints};
const TableDef kLocationNotificationLocal{"LocationNotificationLocal", kLocationNotificationColumns, kNoConstraints};
const TableDef kSubscriberLocal{"SubscriberLocal", kSubscriberColumns, kNoConstraints};
const TableDef kAccountLocal{"AccountLocal", kAccountColumns, kNoConstraints};
// The span takes its length from the array, so a column added above reaches the CREATE TABLE text
// with no count to update here.
const TableDef kInvoiceFilterLocal{"InvoiceFilterLocal", kInvoiceFilterColumns, kNoConstraints};

}  // namespace qorsdk::schema
