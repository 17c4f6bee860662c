/*
 * Turns one hand-written set of schema facts into two views: the SQL that builds a database file
 * at an older version, and the columns and keys that a new file is expected to have. history()
 * parses compact column specs into Table and Column records on its first call and keeps them for
 * the life of the process. Step N leads from version N to N + 1, so a file at version V has been
 * through the steps below V. The index and nullability lists are written out separately, so a
 * change in history() may need a matching change there.
 */
#include "SchemaHistory.h"

#include <SQLiteCpp/Database.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace qorsdk::test {

namespace {

// One column, described twice: the type and the flags give its definition in a new file, while
// alterDefinition and oldName give what an upgraded file has instead. The two can differ, as for
// selection, which is NOT NULL in a new file but plain TEXT where step 9 added it.
struct Column {
    std::string name;
    std::string type;
    // Speaks for the new file only. In an upgraded file, the nullability of an added column comes
    // from the text of alterDefinition.
    bool notNull = false;
    // Set by the PK mark alone. A key declared as a table constraint leaves it false, and
    // freshColumns makes up for that.
    bool pk = false;
    bool autoincrement = false;
    int addedBy = 0;          // the step that adds it; 0 when the creating statement has it
    std::string alterDefinition;  // its definition in that step's ALTER TABLE
    std::string oldName;      // the name the step gives it, where that differs
};

// One life of a table. A table that a step drops and creates again has two records under the same
// name, as ProfileLocal does at step 20, so a name alone does not pick a record; the current one
// is that with droppedBy 0.
struct Table {
    std::string name;
    int createdBy;  // the step that creates it; 0 when a version-1 file holds it already
    int droppedBy;  // the step that drops it; 0 when none does
    std::vector<Column> columns;
    // Copied word for word to the end of CREATE TABLE, as SQLite takes table constraints only
    // after the columns. freshColumns and expectedForeignKeys also search this text, so its
    // wording and spacing matter.
    std::vector<std::string> constraints;
};

// Strips spaces only, not tabs or line breaks. Empty or all-blank text gives an empty string; for
// "  a b " the bounds are b = 2 and e = 4, so the 3 characters "a b" are kept.
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    const auto e = s.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// "name TYPE [NN] [PK] [AI] [~oldName] [@step alter definition]", columns separated by ";".
std::vector<Column> parse(const std::string& spec) {
    std::vector<Column> columns;
    std::stringstream all(spec);
    for (std::string item; std::getline(all, item, ';');) {
        item = trim(item);
        // A closing ";" leaves an empty item or none at all, so specs may end in ";" and be joined
        // by plain concatenation.
        if (item.empty()) continue;
        Column c;
        std::string head = item;
        // What stands before "@" describes the new file, what stands after it the ALTER TABLE.
        // "url TEXT @24 TEXT" gives the head "url TEXT ", addedBy 24 and alterDefinition "TEXT".
        const auto at = item.find('@');
        if (at != std::string::npos) {
            head = item.substr(0, at);
            std::string tail = item.substr(at + 1);
            const auto blank = tail.find(' ');
            // The step number must follow "@" directly, then a blank and the definition. std::stoi
            // throws when there is no number to read.
            c.addedBy = std::stoi(tail.substr(0, blank));
            c.alterDefinition = trim(tail.substr(blank + 1));
        }
        std::stringstream tokens(head);
        // Name and type are taken by position, so the type must be a single word and marks can
        // only come after it.
        tokens >> c.name >> c.type;
        // The marks may come in any order. An unknown one throws, which also catches a ";"
        // forgotten between two joined specs: "closeDate TEXT NN" followed by "notes TEXT NN"
        // would give the token "NNnotes".
        for (std::string t; tokens >> t;) {
            if (t == "NN") c.notNull = true;
            else if (t == "PK") c.pk = true;
            else if (t == "AI") c.autoincrement = true;
            else if (t[0] == '~') c.oldName = t.substr(1);
            else throw std::logic_error("bad column token " + t);
        }
        columns.push_back(c);
    }
    return columns;
}

// history() copies these two strings on its first call, so that call must not come from the static
// initialisation of another source file, which may run before they are constructed.
const std::string kToCheckItem =
    "FOREIGN KEY (auditCheckItemId) REFERENCES AuditCheckItemLocal(checkItemId) ON DELETE CASCADE";
const std::string kToTemplate =
    "FOREIGN KEY (workOrderTemplateId) REFERENCES SiteAuditWorkOrderTemplateLocal(id) ON DELETE CASCADE";

// Makes the column spec of ProfileFeaturesLocal, whose columns are all INTEGER NOT NULL in a new
// file. Without withAdded it holds just the 39 first names, for the table as a version-1 file has
// it; with it, the columns of later steps follow.
std::string featureColumns(bool withAdded) {
    static const char* const kFirst39[] = {
        "isProposalsEnabled", "isAlertsEnabled", "isDecisionEngineEnabled", "isFeedbackEnabled",
        "isAssetTaggingEnabled", "isCreateWObyAssetTagEnabled", "isSiteAuditEmailReportEnabled",
        "isProposalApproveReasonEnabled", "isVideoCapabilityEnabled", "isDecisionTreeDashEnabled",
        "isProposalAssignReasonEnabled", "isProviderFeedbackEnabled", "isShowReviewsCounterEnabled",
        "isInventoryManagementEnabled", "isEulaLoginEnabled", "isSitePlanningEnabled",
        "isShowAssignedTechniciansEnabled", "isShowInAppTutorialEnabled", "isSitePlanningV2Enabled",
        "isDoNotDispatchEnabled", "isFeedbackCustomQuestionsEnabled", "isBadgeScanningEnabled",
        "isShowWeatherTypeEnabled", "isSiteAccessRulesAdministrationEnabled", "isChecklistAssetTasksEnabled",
        "isIgnoreAssetTypeIdEnabled", "isAssetFirstMobileEnabled", "isMultipleAssetsPerWorkOrderEnabled",
        "isDiZizevaValidateMultipleAssetPmOnlyEnabled", "isHideSiteAuditEnabled", "isInvoicesEnabled",
        "isInvoiceApprovalCommentEnabled", "isInvoiceMultiLineGLCodeEnabled", "isInvoiceRejectNotificationEnabled",
        "isInvoiceSupportIntelligenceEnabled", "isOnOffShoreInvoiceItemsEnabled", "isProposalHistoryInvDetailsEnabled",
        "isMLIReturnButtonForOpenInvoice", "isInvoicesWOAssignee"};
    // Each name is paired with the step that adds it. A name may carry " ~oldName" after one
    // blank; the loop below splits at that blank.
    static const std::pair<const char*, int> kAdded[] = {
        {"isHideExcludedCategories", 2}, {"isClosedLocationsEnabled ~isClosedLocations", 3},
        {"isNotificationForCompletedWOEnabled", 4}, {"isDashboardSettings2Mobile", 11},
        {"isLocalizationAddressFormatV1Enabled", 12}, {"isCurrencyCodeSupportV1Enabled", 13},
        {"isSitePlanningAddYearEnabled", 17}, {"isDateFormatMobileEnabled", 18}, {"isQORMobileRadiusMeasure", 19},
        {"isMobilePhoneFormat", 27}, {"isDecimalSeparatorV2", 30}, {"isPinnedNotes", 33},
        {"isNameToLocationId", 39}, {"isNoPhoneWhenWoCreated", 39}, {"limitStatusesByTrade", 40},
        {"isAssetInventoryV2Enabled", 41}, {"isDashboardFeedbackFilters", 42}, {"isSiteAuditStatus", 43},
        {"isAssetStandardTypesBrands", 44}, {"isInvoiceRejectionReason", 45}, {"isSiteAuditV2Enabled", 48}};
    std::string spec;
    for (const char* name : kFirst39) spec += std::string(name) + " INTEGER NN;";
    if (withAdded) {
        for (const auto& [name, step] : kAdded) {
            std::string n = name;
            std::string old;
            // parse expects the type right after the name, so the old name has to move behind it.
            // The step 3 entry becomes "isClosedLocationsEnabled INTEGER NN ~isClosedLocations @3
            // INTEGER NOT NULL DEFAULT 0;": a new file has the first name, a built file from
            // version 4 on the second.
            if (const auto blank = n.find(' '); blank != std::string::npos) {
                old = " " + n.substr(blank + 1);
                n = n.substr(0, blank);
            }
            spec += n + " INTEGER NN" + old + " @" + std::to_string(step) + " INTEGER NOT NULL DEFAULT 0;";
        }
    }
    return spec;
}

// Holds the records in the order in which tables are created, which freshTableOrder and
// buildFileAtVersion both follow; moving an entry changes their results. The vector is built once
// and never altered, so references and pointers into it stay valid.
const std::vector<Table>& history() {
    static const std::vector<Table> tables = [] {
        std::vector<Table> t;
        // Parses the spec at once, so a malformed one throws out of the first call of history().
        // The static is then not initialised, and the next call tries again and fails the same
        // way.
        auto add = [&](std::string name, int created, int dropped, const std::string& spec,
                       std::vector<std::string> constraints = {}) {
            t.push_back(Table{std::move(name), created, dropped, parse(spec), std::move(constraints)});
        };
        // Joined into the middle of a longer spec, so the ";" at its end must stay.
        const std::string storeTexts = "address1 TEXT NN; address2 TEXT NN; city TEXT NN; state TEXT NN; region TEXT NN;"
                                       "district TEXT NN; zip TEXT NN; country TEXT NN; phone TEXT NN; contact TEXT NN;"
                                       "openDate TEXT NN; closeDate TEXT NN;";
        add("StoreLocationLocal", 5, 0,
            "featureKey TEXT NN PK; id INTEGER NN; subscriberId INTEGER NN; storeId TEXT NN; name TEXT NN;"
            "latitude REAL NN; longitude REAL NN;" + storeTexts + "notes TEXT NN; distance REAL NN");
        const std::string profile =
            "id INTEGER NN PK; roles TEXT NN; dashboards TEXT NN; isDashboard INTEGER NN; isUniversalUser INTEGER NN;"
            "proposalLimit REAL NN; proposalCurrencyId INTEGER NN; isAccountPayableManager INTEGER NN;"
            "isMlpUser INTEGER NN; eulaSigned INTEGER NN; subscriberId INTEGER NN; defaultQoUserSetupId INTEGER NN;"
            "isMliUser INTEGER NN;";
        // Step 20 drops this table and creates it anew. By existsAt a file at version 20 still has
        // this record and a file at 21 has the next one, never both. The last column is missing at
        // versions 1 and 2, as step 2 has not yet run there.
        add("ProfileLocal", 0, 20, profile + "isInvoicesTaxValidation INTEGER NN @2 INTEGER NOT NULL DEFAULT 0");
        // Here the last column belongs to the creating statement, so it has no DEFAULT, unlike the
        // one that step 2 added to the earlier table.
        add("ProfileLocal", 20, 0, profile + "isInvoicesTaxValidation INTEGER NN");
        // The one table here whose key is a table constraint instead of a PK mark on the column.
        add("AuditCheckListTemplateLocal", 6, 0,
            "id INTEGER NN; auditInfoTemplateId INTEGER NN; name TEXT NN; sortOrder INTEGER NN", {"PRIMARY KEY (id)"});
        add("SearchHistoryItemLocal", 21, 0, "id INTEGER NN PK AI; userId INTEGER NN; startDate TEXT NN; text TEXT NN");
        add("CheckItemCommentLocal", 6, 0,
            "id INTEGER PK AI; auditCheckItemId TEXT NN; date TEXT NN; userName TEXT NN; description TEXT;"
            "isPersistent INTEGER NN; serverId INTEGER @7 INTEGER DEFAULT NULL",
            {kToCheckItem});
        add("SiteAuditWorkOrderIssueRequestInfoLocal", 6, 0,
            "id INTEGER NN PK AI; workOrderTemplateId INTEGER NN; areaId INTEGER NN; problemType TEXT NN;"
            "equipmentType TEXT NN; extendedAreaName TEXT NN",
            {kToTemplate});
        // Shared by three tables that differ in name and creating step only; a change here reaches
        // all of them.
        const std::string nameValue = "id INTEGER PK AI; workOrderTemplateId INTEGER NN; name TEXT NN; value TEXT NN";
        add("SiteAuditWorkOrderTroubleshootingFieldLocal", 10, 0, nameValue, {kToTemplate});
        // urlResized goes the other way from most differences: it may be null in a new file but is
        // NOT NULL where step 47 added it. It therefore stands in nullabilityDifferences.
        add("WorkOrderAttachmentLocal", 6, 0,
            "id INTEGER PK AI; workOrderTemplateId INTEGER NN; woAttachmentId TEXT NN; name TEXT NN; path TEXT NN;"
            "remoteName TEXT NN; description TEXT NN; mimeType TEXT NN; isPosted INTEGER NN; url TEXT @24 TEXT;"
            "urlResized TEXT @47 TEXT NOT NULL DEFAULT \"\"",
            {kToTemplate});
        add("SiteAuditAdditionalApprovalCodeLocal", 15, 0, nameValue, {kToTemplate});
        // The five columns from selection to workOrderNumber are NOT NULL in a new file and
        // nullable where steps 9 to 16 added them. The parent table named in the constraint comes
        // later in this list, which SQLite allows, as it does not look for the parent when it
        // creates a table.
        add("SiteAuditWorkOrderTemplateLocal", 6, 0,
            "id INTEGER NN PK; serverId INTEGER NN; auditCheckItemId TEXT NN; assetId INTEGER; purchaseNumber TEXT;"
            "description TEXT NN; scheduledDate TEXT NN; priority TEXT NN; callerName TEXT NN; problemCode TEXT NN;"
            "callDate TEXT NN; comment TEXT NN; nte REAL NN; currencyId INTEGER NN; problemSource TEXT NN;"
            "primaryValue TEXT NN; extended TEXT NN; category TEXT NN; setupId INTEGER; weatherTypeId INTEGER;"
            "weatherTypeName TEXT @8 TEXT DEFAULT NULL; selection TEXT NN @9 TEXT;"
            "recallWorkOrderSelection TEXT NN @10 TEXT; glCode TEXT NN @15 TEXT; providerEmails TEXT NN @15 TEXT;"
            "workOrderNumber TEXT NN @16 TEXT",
            {kToCheckItem});
        add("SiteAuditWorkOrderAdditionalFieldLocal", 6, 0, nameValue, {kToTemplate});
        add("SiteAuditWorkOrderContactInfoLocal", 6, 0,
            "id INTEGER NN PK AI; workOrderTemplateId INTEGER NN; locationId INTEGER NN; providerId INTEGER NN;"
            "tradeName TEXT NN",
            {kToTemplate});
        add("AuditCheckListLocal", 6, 0,
            "checkListId TEXT NN PK; auditAreaId TEXT NN; name TEXT NN; isCustom INTEGER NN; isUnlisted INTEGER NN;"
            "sortOrder INTEGER NN; serverId INTEGER NN @21 INTEGER NOT NULL DEFAULT 0",
            {"FOREIGN KEY (auditAreaId) REFERENCES AuditAreaLocal(auditAreaId) ON DELETE CASCADE"});
        // Shared by the two statistic attachment tables. urlResized stands before fileName
        // although its step is later (46 against 35), so a new file and a built one at version 47
        // or above have these two in opposite order.
        const std::string statisticAttachment =
            "remoteName TEXT NN; url TEXT NN; urlResized TEXT NN @46 TEXT NOT NULL DEFAULT \"\"; fileName TEXT @35 TEXT";
        add("StatisticItemWorkOrderAttachmentLocal", 21, 0,
            "id INTEGER NN PK; serverId INTEGER NN; statisticWoId INTEGER NN;" + statisticAttachment,
            {"FOREIGN KEY (statisticWoId) REFERENCES StatisticItemWorkOrderLocal(id) ON DELETE CASCADE"});
        add("StatisticItemQuantityLocal", 21, 0,
            "id INTEGER NN PK; serverId INTEGER NN; statisticItemId INTEGER NN; auditCheckItemId TEXT NN;"
            "currency TEXT NN; value INTEGER NN",
            {kToCheckItem});
        add("StatisticItemCommentAttachmentLocal", 21, 0,
            "id INTEGER NN PK; serverId INTEGER NN; statisticCommentId INTEGER NN;" + statisticAttachment,
            {"FOREIGN KEY (statisticCommentId) REFERENCES StatisticItemCommentLocal(id) ON DELETE CASCADE"});
        add("StatisticItemCommentLocal", 21, 0,
            "id INTEGER NN PK; serverId INTEGER NN; statisticItemId INTEGER NN; auditCheckItemId TEXT NN;"
            "date TEXT NN; description TEXT NN",
            {kToCheckItem});
        add("StatisticItemWorkOrderLocal", 21, 0,
            "id INTEGER NN PK; serverId INTEGER NN; statisticItemId INTEGER NN; auditCheckItemId TEXT NN;"
            "description TEXT NN; priority TEXT NN; scheduleDate TEXT NN; problemCode TEXT NN",
            {kToCheckItem});
        add("AuditCheckItemTemplateLocal", 6, 0,
            "id TEXT NN PK; auditInfoTemplateId INTEGER NN; auditCheckListTemplateId INTEGER NN; name TEXT NN;"
            "description TEXT NN; ratingSystem INTEGER NN; passThreshold INTEGER NN; range TEXT NN");
        add("AuditCheckItemLocal", 6, 0,
            "checkItemId TEXT NN PK; auditCheckListId TEXT NN; name TEXT NN; description TEXT NN; date TEXT NN;"
            "impact TEXT NN; isUnlisted INTEGER NN; ratingSystem INTEGER NN; passThreshold INTEGER NN;"
            "score INTEGER NN; range TEXT NN; sortOrder INTEGER NN; quantity TEXT;"
            "quantityId INTEGER NN @21 INTEGER NOT NULL DEFAULT 0; serverId INTEGER NN @21 INTEGER NOT NULL DEFAULT 0;"
            "existedWorkOrders TEXT @28 TEXT",
            {"FOREIGN KEY (auditCheckListId) REFERENCES AuditCheckListLocal(checkListId) ON DELETE CASCADE"});
        add("SiteAuditStatisticItemLocal", 6, 0,
            "id INTEGER NN PK; auditCheckItemId TEXT NN; date TEXT NN; status INTEGER NN; statusNumeric INTEGER NN;"
            "isUseNumericRatingSystem INTEGER NN; workOrderCount INTEGER NN; commentsCount INTEGER NN;"
            "attachmentsCount INTEGER NN; quantityCount INTEGER NN; score INTEGER NN; system INTEGER NN; range TEXT NN",
            {kToCheckItem});
        add("AuditInfoLocal", 6, 0,
            "auditInfoId INTEGER NN PK; serverId INTEGER NN; userId INTEGER NN; templateId INTEGER NN;"
            "templateName TEXT NN; locationId INTEGER NN; locationName TEXT NN; startDate TEXT NN; timeZone TEXT NN;"
            "endDate TEXT; isSendEmail INTEGER NN; emails TEXT NN; city TEXT @14 TEXT; state TEXT @14 TEXT;"
            "zip TEXT @14 TEXT; country TEXT @14 TEXT; isDataChange INTEGER NN @21 INTEGER NOT NULL DEFAULT 0;"
            "address TEXT @25 TEXT; storeId TEXT @26 TEXT");
        add("CommentAttachmentLocal", 6, 0,
            "id INTEGER PK AI; commentId INTEGER NN; fileName TEXT NN; filePath TEXT NN; mimeType TEXT NN;"
            "remoteName TEXT NN; isPosted INTEGER NN; serverId INTEGER @10 INTEGER DEFAULT NULL; url TEXT @22 TEXT;"
            "urlResized TEXT @22 TEXT",
            {"FOREIGN KEY (commentId) REFERENCES CheckItemCommentLocal(id) ON DELETE CASCADE"});
        add("AuditAreaLocal", 6, 0,
            "auditAreaId TEXT NN PK; auditInfoId INTEGER NN; serverId INTEGER NN; name TEXT NN; sortOrder INTEGER NN",
            {"FOREIGN KEY (auditInfoId) REFERENCES AuditInfoLocal(auditInfoId) ON DELETE CASCADE"});
        add("CategoryLocal", 36, 0,
            "id INTEGER NN PK AI; serverId INTEGER NN; subscriberId INTEGER NN; title TEXT NN;"
            "primaryCategoryId INTEGER NN; primaryCategoryTitle TEXT NN");
        add("WeatherTypeLocal", 23, 0, "id INTEGER NN PK AI; serverId INTEGER NN; title TEXT NN");
        add("PriorityLocal", 36, 0,
            "id INTEGER NN PK AI; serverId INTEGER NN; subscriberId INTEGER NN; title TEXT NN; eta TEXT NN;"
            "isSkipNights INTEGER NN; isSkipWeekends INTEGER NN");
        add("TradeLocal", 36, 0, "id INTEGER NN PK AI; serverId INTEGER NN; title TEXT NN; subscriberId INTEGER NN");
        add("ProviderLocal", 36, 0, "id INTEGER NN PK AI; serverId INTEGER NN; title TEXT NN");
        // The columns up to isEnableWo come with the table at step 11. The loop below appends
        // those that step 34 adds, relying on the ";" at the end here.
        std::string confirm = "id INTEGER NN PK; isShowRecipients INTEGER NN; isAddCopyRecipient INTEGER NN;"
                              "isDeleteCopyRecipients INTEGER NN; isEmptyProviderEmailNotification INTEGER NN;"
                              "isEnableAdditionalCodes INTEGER NN; isChangeableGlCode INTEGER NN; isEnableWo INTEGER NN;";
        for (const char* name : {"isChangeableCategory", "isChangeablePriority", "isChangeablePrioritySetDefault",
                                 "isChangeableNte", "isAllowChangeableCurrency", "isChangeableScheduledDate",
                                 "isChangeableProvider", "isCreateLinkedRequest", "isAvoidDispatching", "isEnablePo",
                                 "isRequirePo", "isEnableLabels", "isLabelsAsSelectOnly", "isEditWeatherType"}) {
            confirm += std::string(name) + " INTEGER NN @34 INTEGER NOT NULL DEFAULT 0;";
        }
        add("AppConfirmSettingsLocal", 11, 0, confirm);
        // Two records again, this time replaced by step 1: a version-1 file has the 39 columns,
        // and from version 2 on the second record applies, which gains its further columns from
        // step 2 onwards.
        add("ProfileFeaturesLocal", 0, 1, featureColumns(false));
        add("ProfileFeaturesLocal", 1, 0, featureColumns(true));
        std::string permissions;
        for (const char* name : {"isEnableCreateWorkOrder", "isEnableSiteAudit", "isSiteAudit", "isCreateWorkOrder",
                                 "isViewWorkOrder", "isEditWorkOrder", "isWorkOrderStatusChange", "isChangeableNte",
                                 "isMaskMoney", "isBadgeReviewer", "isProposalProcess", "isProposalRead",
                                 "isProposalEnabled", "isInvoiceProcess", "isInvoicesReadAll", "isInvoicesFullControl"}) {
            permissions += std::string(name) + " INTEGER NN;";
        }
        // These four come with step 31, so they appear in files from version 32 on, after the
        // sixteen above.
        for (const char* name : {"isReportsReadEdit", "isReportsRead", "isInvoiceRead", "isInvoiceCreate"}) {
            permissions += std::string(name) + " INTEGER NN @31 INTEGER NOT NULL DEFAULT 0;";
        }
        add("ProfilePermissionsLocal", 0, 0, permissions);
        add("NoteSettingsLocal", 37, 0,
            "id INTEGER NN PK; isMaskMoney INTEGER NN; isMaskPhone INTEGER NN; isMaskEmail INTEGER NN");
        // The six "INTEGER NN @11 INTEGER" columns are NOT NULL in a new file only; a file built
        // at version 12 or above has them nullable. Such a pair of definitions needs an entry in
        // nullabilityDifferences.
        add("AppSettingsLocal", 0, 0,
            "id INTEGER NN PK; isAssetFirstWorkOrderCreation INTEGER NN;"
            "isTurnOffDescription INTEGER NN @11 INTEGER; isEnableLocationNotes INTEGER NN @11 INTEGER;"
            "isShowPrivateStoreNotes INTEGER NN @11 INTEGER; isAlwaysShowLocationNotes INTEGER NN @11 INTEGER;"
            "isHidePriority INTEGER NN @11 INTEGER; daysOfHistoryToDisplay INTEGER NN @11 INTEGER;"
            "confirmationMessage TEXT @11 TEXT; customDuplicateMessage TEXT @29 TEXT;"
            "showProviderPhoneNumber INTEGER NN @32 INTEGER NOT NULL DEFAULT 1");
        add("LocationNotificationLocal", 4, 0,
            "locationId INTEGER NN PK; userId INTEGER NN; locationName TEXT NN; isCheckInPushEnabled INTEGER NN;"
            "isCheckOutPushEnabled INTEGER NN; isForCompletedOnly INTEGER NN");
        add("SubscriberLocal", 0, 0, "id INTEGER NN PK; name TEXT NN; description TEXT NN; isCurrent INTEGER NN");
        add("AccountLocal", 0, 0, "id INTEGER NN PK; isUniversalUser INTEGER NN");
        add("InvoiceFilterLocal", 1, 0,
            "id INTEGER NN PK; isDefault INTEGER NN; name TEXT NN; monthsAgo INTEGER NN; minAmount TEXT NN;"
            "maxAmount TEXT NN; sortBy TEXT NN; statuses TEXT NN; assignedTo TEXT NN; districts TEXT NN;"
            "trades TEXT NN; providers TEXT NN; categories TEXT NN");
        // Created by step 21 and dropped by step 28, so it exists at versions 22 to 28. New files
        // never have it, and freshTable throws for its name.
        add("UploadWorkOrderLocal", 21, 28,
            "id INTEGER NN PK; workOrderId INTEGER NN; auditCheckItemId TEXT NN; tradeId INTEGER NN;"
            "priority TEXT NN; trade TEXT NN; description TEXT NN; category TEXT NN; problemCode TEXT NN",
            {kToCheckItem});
        return t;
    }();
    return tables;
}

// Both bounds follow from step N running between versions N and N + 1. With createdBy 21 and
// droppedBy 28, version 21 gives 21 < 21, false; 22 and 28 give true; 29 fails on 29 <= 28.
bool existsAt(const Table& t, int version) { return t.createdBy < version && (t.droppedBy == 0 || version <= t.droppedBy); }

// Skips dropped records, so for ProfileLocal it returns the one created by step 20 and not the
// first of that name. A name without a current record throws instead of yielding an empty table,
// which a comparison could mistake for a result.
const Table& freshTable(const std::string& name) {
    for (const auto& t : history()) {
        if (t.name == name && t.droppedBy == 0) return t;
    }
    throw std::logic_error("no table " + name);
}

// Builds the definition used in a creating statement; alterDefinition has no part in it. The order
// is fixed by SQLite's grammar, where AUTOINCREMENT must follow PRIMARY KEY: "id INTEGER NN PK AI"
// gives "INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT".
std::string freshDefinition(const Column& c) {
    std::string d = c.type;
    if (c.notNull) d += " NOT NULL";
    if (c.pk) d += " PRIMARY KEY";
    if (c.autoincrement) d += " AUTOINCREMENT";
    return d;
}

}  // namespace

// Takes the order from history(). A table that was dropped and created again is listed once, at
// the place of its current record.
std::vector<std::string> freshTableOrder() {
    std::vector<std::string> names;
    for (const auto& t : history()) {
        if (t.droppedBy == 0) names.push_back(t.name);
    }
    return names;
}

// Lists the columns in the order of the spec, with current names and new-file nullability,
// whatever step added them. buildFileAtVersion orders added columns by step, so the positions need
// not agree with those of an upgraded file. Throws for a table that new files lack.
std::vector<ColumnInfo> freshColumns(const std::string& table) {
    const Table& t = freshTable(table);
    // Only this exact text is recognised; a table constraint naming another column, or several,
    // would leave its key columns marked 0.
    const bool tablePrimaryKey =
        std::find(t.constraints.begin(), t.constraints.end(), "PRIMARY KEY (id)") != t.constraints.end();
    std::vector<ColumnInfo> columns;
    for (const auto& c : t.columns) {
        const bool pk = c.pk || (tablePrimaryKey && c.name == "id");
        // The key is given as 1 or 0, as SQLite's table_info numbers key columns from 1 and these
        // tables have at most one.
        columns.push_back(ColumnInfo{c.name, c.type, c.notNull, "", pk ? 1 : 0});
    }
    return columns;
}

// Reads the keys back out of the constraint text, so the SQL that builds a file and the
// expectation cannot drift apart. A table without foreign keys gives an empty list; an unknown one
// throws.
std::vector<ForeignKeyInfo> expectedForeignKeys(const std::string& table) {
    std::vector<ForeignKeyInfo> keys;
    for (const auto& constraint : freshTable(table).constraints) {
        // rfind with position 0 tests for a prefix, which passes over "PRIMARY KEY (id)".
        if (constraint.rfind("FOREIGN KEY (", 0) != 0) continue;
        // FOREIGN KEY (from) REFERENCES parent(to) ON DELETE CASCADE
        const auto fromEnd = constraint.find(')');
        // 13 is the length of "FOREIGN KEY (" and the 11 below that of "REFERENCES ". From
        // kToTemplate this takes "workOrderTemplateId", then the parent
        // "SiteAuditWorkOrderTemplateLocal" and its column "id".
        const std::string from = constraint.substr(13, fromEnd - 13);
        const auto parentBegin = constraint.find("REFERENCES ") + 11;
        const auto open = constraint.find('(', parentBegin);
        const auto close = constraint.find(')', open);
        // The action is not read from the text but set to CASCADE, so a constraint with another ON
        // DELETE clause would be reported wrongly unless this changes too.
        keys.push_back(ForeignKeyInfo{from, constraint.substr(parentBegin, open - parentBegin),
                                      constraint.substr(open + 1, close - open - 1), "CASCADE"});
    }
    return keys;
}

// Written out by hand, not derived from history(). Where an entry spans two lines, the literals
// join into one string: the second must begin with a blank, and a comma between them would make
// two entries.
std::vector<std::string> expectedIndexes() {
    std::vector<std::string> indexes = {
        "index_AuditInfoLocal_userId ON AuditInfoLocal(userId)",
        "index_AuditInfoLocal_locationId_templateId ON AuditInfoLocal(locationId, templateId)",
        "index_AuditAreaLocal_auditInfoId ON AuditAreaLocal(auditInfoId)",
        "index_AuditCheckListLocal_auditAreaId ON AuditCheckListLocal(auditAreaId)",
        "index_AuditCheckItemLocal_auditCheckListId ON AuditCheckItemLocal(auditCheckListId)",
        "index_CheckItemCommentLocal_auditCheckItemId ON CheckItemCommentLocal(auditCheckItemId)",
        "index_CommentAttachmentLocal_commentId ON CommentAttachmentLocal(commentId)",
        "index_SiteAuditStatisticItemLocal_auditCheckItemId ON SiteAuditStatisticItemLocal(auditCheckItemId)",
        "index_StatisticItemCommentLocal_auditCheckItemId ON StatisticItemCommentLocal(auditCheckItemId)",
        "index_StatisticItemCommentLocal_statisticItemId ON StatisticItemCommentLocal(statisticItemId)",
        "index_StatisticItemCommentAttachmentLocal_statisticCommentId"
        " ON StatisticItemCommentAttachmentLocal(statisticCommentId)",
        "index_StatisticItemQuantityLocal_auditCheckItemId ON StatisticItemQuantityLocal(auditCheckItemId)",
        "index_StatisticItemQuantityLocal_statisticItemId ON StatisticItemQuantityLocal(statisticItemId)",
        "index_StatisticItemWorkOrderLocal_auditCheckItemId ON StatisticItemWorkOrderLocal(auditCheckItemId)",
        "index_StatisticItemWorkOrderLocal_statisticItemId ON StatisticItemWorkOrderLocal(statisticItemId)",
        "index_StatisticItemWorkOrderAttachmentLocal_statisticWoId"
        " ON StatisticItemWorkOrderAttachmentLocal(statisticWoId)",
        "index_SiteAuditWorkOrderTemplateLocal_auditCheckItemId ON SiteAuditWorkOrderTemplateLocal(auditCheckItemId)",
        "index_SiteAuditWorkOrderIssueRequestInfoLocal_workOrderTemplateId"
        " ON SiteAuditWorkOrderIssueRequestInfoLocal(workOrderTemplateId)",
        "index_SiteAuditWorkOrderTroubleshootingFieldLocal_workOrderTemplateId"
        " ON SiteAuditWorkOrderTroubleshootingFieldLocal(workOrderTemplateId)",
        "index_SiteAuditAdditionalApprovalCodeLocal_workOrderTemplateId"
        " ON SiteAuditAdditionalApprovalCodeLocal(workOrderTemplateId)",
        "index_SiteAuditWorkOrderAdditionalFieldLocal_workOrderTemplateId"
        " ON SiteAuditWorkOrderAdditionalFieldLocal(workOrderTemplateId)",
        "index_SiteAuditWorkOrderContactInfoLocal_workOrderTemplateId"
        " ON SiteAuditWorkOrderContactInfoLocal(workOrderTemplateId)",
        "index_WorkOrderAttachmentLocal_workOrderTemplateId ON WorkOrderAttachmentLocal(workOrderTemplateId)",
        "index_AuditCheckListTemplateLocal_auditInfoTemplateId ON AuditCheckListTemplateLocal(auditInfoTemplateId)",
        "index_AuditCheckItemTemplateLocal_auditInfoTemplateId ON AuditCheckItemTemplateLocal(auditInfoTemplateId)",
        "index_AuditCheckItemTemplateLocal_auditCheckListTemplateId"
        " ON AuditCheckItemTemplateLocal(auditCheckListTemplateId)",
        "index_SearchHistoryItemLocal_userId ON SearchHistoryItemLocal(userId)",
    };
    // The list above is grouped by subject; sorting makes the result independent of where an entry
    // is put.
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

// The file should be new: an existing one is opened and not emptied, so creating a table it
// already has would throw. Columns that came by ALTER TABLE are written straight into CREATE
// TABLE, which gives the same layout without replaying the steps.
void buildFileAtVersion(const std::filesystem::path& file, int version) {
    SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // Tables and version number are committed together. If a statement throws, the connection
    // closes with the transaction open and SQLite rolls it back, so no half-built schema stays
    // behind.
    db.exec("BEGIN");
    for (const auto& t : history()) {
        if (!existsAt(t, version)) continue;
        std::vector<std::string> lines;
        for (const auto& c : t.columns) {
            // The columns of the creating statement come first, in the order of the spec, with
            // their new-file definitions.
            if (c.addedBy == 0) lines.push_back(c.name + " " + freshDefinition(c));
        }
        std::vector<const Column*> added;
        for (const auto& c : t.columns) {
            // A column of step N is there only from version N + 1: at version 24 the url of step
            // 24 is still missing, at 25 it is present.
            if (c.addedBy != 0 && c.addedBy < version) added.push_back(&c);
        }
        // ALTER TABLE ADD COLUMN appends at the end, so the order is that of the steps and not of
        // the spec. The sort must be stable, as columns added by the same step, such as the four
        // of step 14 in AuditInfoLocal, have to keep their written order.
        std::stable_sort(added.begin(), added.end(), [](const Column* a, const Column* b) { return a->addedBy < b->addedBy; });
        // An upgraded file keeps the name and definition its step gave, even where a new file has
        // others.
        for (const Column* c : added) lines.push_back((c->oldName.empty() ? c->name : c->oldName) + " " + c->alterDefinition);
        for (const auto& constraint : t.constraints) lines.push_back(constraint);
        std::string sql = "CREATE TABLE " + t.name + "(";
        for (std::size_t i = 0; i < lines.size(); ++i) sql += (i ? ", " : "") + lines[i];
        db.exec(sql + ")");
    }
    db.exec("PRAGMA user_version = " + std::to_string(version));
    db.exec("COMMIT");
}

// Must match the specs in history() whose NN mark disagrees with the text after "@". In the first
// eleven the new file is stricter; in urlResized the upgraded one is. A comparison of nullability
// has to leave these out.
const std::vector<std::string>& nullabilityDifferences() {
    static const std::vector<std::string> columns = {
        "AppSettingsLocal.isTurnOffDescription",
        "AppSettingsLocal.isEnableLocationNotes",
        "AppSettingsLocal.isShowPrivateStoreNotes",
        "AppSettingsLocal.isAlwaysShowLocationNotes",
        "AppSettingsLocal.isHidePriority",
        "AppSettingsLocal.daysOfHistoryToDisplay",
        "SiteAuditWorkOrderTemplateLocal.selection",
        "SiteAuditWorkOrderTemplateLocal.recallWorkOrderSelection",
        "SiteAuditWorkOrderTemplateLocal.glCode",
        "SiteAuditWorkOrderTemplateLocal.providerEmails",
        "SiteAuditWorkOrderTemplateLocal.workOrderNumber",
        "WorkOrderAttachmentLocal.urlResized",
    };
    return columns;
}

}  // namespace qorsdk::test
