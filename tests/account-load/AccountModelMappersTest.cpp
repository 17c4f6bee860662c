// The mappers from the stored account records to the domain and public models.
#include <gtest/gtest.h>

#include "data/mapper/account/AccountMapper.h"
#include "data/mapper/account/FeaturesMapper.h"
#include "data/mapper/account/UserMapper.h"
#include "data/mapper/account/UserPermissionsMapper.h"
#include "qorsdk/json/Record.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace account_model_mappers_test {

using namespace qorsdk;

namespace {

/// A record with only the switch named `name` on, found through the record's field table.
template <class Record>
Record onlyFlag(std::string_view name) {
    // The empty braces matter: they give a plain bool member the value false, where a bare
    // declaration would leave it indeterminate, and onFlags later reads each listed field. A
    // member with its own default initializer takes that default instead, so the "only" in the
    // contract rests on the record's switches defaulting to off.
    Record record{};
    // The offset counts bytes, so the record's address goes through char* before it is added and
    // then back to bool*. The write is a bool whatever the field's declared type, so the name must
    // belong to a bool field. A name that matches no field leaves the record exactly as it
    // started.
    for (const json::FieldInfo& field : Record::jsonRecord().fields())
        if (field.name == name) *reinterpret_cast<bool*>(reinterpret_cast<char*>(&record) + field.offset) = true;
    return record;
}

/// The names of the switches that are on.
template <class Record>
std::vector<std::string> onFlags(const Record& record) {
    // Names are collected in the order of the record's field table, and they are built as
    // std::string so that they compare directly with the list from named().
    std::vector<std::string> names;
    // Each listed field is read as a bool, with no check of its type, so this helper fits only
    // records whose table holds nothing but switches. It serves the mapped results here, which
    // means those types need a jsonRecord() table as well.
    for (const json::FieldInfo& field : Record::jsonRecord().fields())
        if (*reinterpret_cast<const bool*>(reinterpret_cast<const char*>(&record) + field.offset))
            names.emplace_back(field.name);
    return names;
}

// Turns a table cell into the list onFlags should return. An empty string becomes an empty list,
// meaning no switch may be on, while "isAppTutorialEnabled" becomes a list of that one name. The
// pointer is dereferenced at once, so it must not be null.
std::vector<std::string> named(const char* name) { return *name ? std::vector<std::string>{name} : std::vector<std::string>{}; }

// Each row switches on one stored field, maps the record and compares the full list of switches
// that come out. Three rows change the name on the way: isAlertsEnabled,
// isShowInAppTutorialEnabled and isSitePlanningAddYearEnabled.
TEST(AccountModelMappers, EachStoredFeatureSwitchFeedsItsOwnSwitch) {
    // Stored switch, then the switch it feeds ("" for the two only the invoices read).
    const std::pair<const char*, const char*> table[] = {
        {"isProposalsEnabled", "isProposalsEnabled"},
        {"isAlertsEnabled", "isNotificationEnabled"},
        {"isDecisionEngineEnabled", "isDecisionEngineEnabled"},
        {"isFeedbackEnabled", "isFeedbackEnabled"},
        {"isAssetTaggingEnabled", "isAssetTaggingEnabled"},
        {"isCreateWObyAssetTagEnabled", "isCreateWObyAssetTagEnabled"},
        {"isSiteAuditEmailReportEnabled", "isSiteAuditEmailReportEnabled"},
        {"isProposalApproveReasonEnabled", "isProposalApproveReasonEnabled"},
        {"isVideoCapabilityEnabled", "isVideoCapabilityEnabled"},
        {"isDecisionTreeDashEnabled", "isDecisionTreeDashEnabled"},
        {"isProposalAssignReasonEnabled", "isProposalAssignReasonEnabled"},
        {"isProviderFeedbackEnabled", "isProviderFeedbackEnabled"},
        {"isShowReviewsCounterEnabled", "isShowReviewsCounterEnabled"},
        {"isInventoryManagementEnabled", "isInventoryManagementEnabled"},
        {"isEulaLoginEnabled", "isEulaLoginEnabled"},
        {"isSitePlanningEnabled", "isSitePlanningEnabled"},
        {"isShowAssignedTechniciansEnabled", "isShowAssignedTechniciansEnabled"},
        {"isShowInAppTutorialEnabled", "isAppTutorialEnabled"},
        {"isSitePlanningV2Enabled", "isSitePlanningV2Enabled"},
        {"isDoNotDispatchEnabled", "isDoNotDispatchEnabled"},
        {"isFeedbackCustomQuestionsEnabled", "isFeedbackCustomQuestionsEnabled"},
        {"isBadgeScanningEnabled", "isBadgeScanningEnabled"},
        {"isShowWeatherTypeEnabled", "isShowWeatherTypeEnabled"},
        {"isSiteAccessRulesAdministrationEnabled", "isSiteAccessRulesAdministrationEnabled"},
        {"isChecklistAssetTasksEnabled", "isChecklistAssetTasksEnabled"},
        {"isIgnoreAssetTypeIdEnabled", "isIgnoreAssetTypeIdEnabled"},
        {"isAssetFirstMobileEnabled", "isAssetFirstMobileEnabled"},
        {"isInvoicesEnabled", "isInvoicesEnabled"},
        {"isInvoiceApprovalCommentEnabled", "isInvoiceApprovalCommentEnabled"},
        {"isInvoiceMultiLineGLCodeEnabled", "isInvoiceMultiLineGLCodeEnabled"},
        {"isInvoiceRejectNotificationEnabled", "isInvoiceRejectNotificationEnabled"},
        {"isInvoiceSupportIntelligenceEnabled", "isInvoiceSupportIntelligenceEnabled"},
        {"isOnOffShoreInvoiceItemsEnabled", "isOnOffShoreInvoiceItemsEnabled"},
        {"isProposalHistoryInvDetailsEnabled", "isProposalHistoryInvDetailsEnabled"},
        {"isMLIReturnButtonForOpenInvoice", ""},
        {"isInvoicesWOAssignee", ""},
        {"isMultipleAssetsPerWorkOrderEnabled", "isMultipleAssetsPerWorkOrderEnabled"},
        {"isDiZizevaValidateMultipleAssetPmOnlyEnabled", "isDiZizevaValidateMultipleAssetPmOnlyEnabled"},
        {"isHideSiteAuditEnabled", "isHideSiteAuditEnabled"},
        {"isHideExcludedCategories", "isHideExcludedCategories"},
        {"isClosedLocationsEnabled", "isClosedLocationsEnabled"},
        {"isNotificationForCompletedWOEnabled", "isNotificationForCompletedWOEnabled"},
        {"isDashboardSettings2Mobile", "isDashboardSettings2Mobile"},
        {"isLocalizationAddressFormatV1Enabled", "isLocalizationAddressFormatV1Enabled"},
        {"isCurrencyCodeSupportV1Enabled", "isCurrencyCodeSupportV1Enabled"},
        {"isSitePlanningAddYearEnabled", "isSitePlanningAddYear"},
        {"isDateFormatMobileEnabled", "isDateFormatMobileEnabled"},
        {"isQORMobileRadiusMeasure", "isQORMobileRadiusMeasure"},
        {"isMobilePhoneFormat", "isMobilePhoneFormat"},
        {"isDecimalSeparatorV2", "isDecimalSeparatorV2"},
        {"isPinnedNotes", "isPinnedNotes"},
        {"isNameToLocationId", "isNameToLocationId"},
        {"isNoPhoneWhenWoCreated", "isNoPhoneWhenWoCreated"},
        {"limitStatusesByTrade", "limitStatusesByTrade"},
        {"isAssetInventoryV2Enabled", "isAssetInventoryV2Enabled"},
        {"isDashboardFeedbackFilters", "isDashboardFeedbackFilters"},
        {"isSiteAuditStatus", "isSiteAuditStatus"},
        {"isAssetStandardTypesBrands", "isAssetStandardTypesBrands"},
        {"isInvoiceRejectionReason", "isInvoiceRejectionReason"},
        {"isSiteAuditV2Enabled", "isSiteAuditV2Enabled"},
    };
    // Ties the table to the stored record: a field added to FeaturesData without a row here stops
    // the test before the loop runs. It compares counts only, so the names themselves are
    // exercised by the loop.
    ASSERT_EQ(std::size(table), FeaturesData::jsonRecord().fields().size());
    for (const auto& [stored, shown] : table) {
        // Adds the stored name to any failure in this pass of the loop. Without it, a message
        // would not say which row was being tested.
        SCOPED_TRACE(stored);
        // Comparing whole lists also catches a stored switch that turns on a second one, or a
        // result switch that is on regardless of input. For isAlertsEnabled, the mapped result
        // must list isNotificationEnabled and nothing else. EXPECT lets the loop go on, so one run
        // reports every failing row.
        EXPECT_EQ(onFlags(FeaturesMapper{}.map(onlyFlag<FeaturesData>(stored))), named(shown));
    }
    // Starts from an untouched stored record. If the mapper skipped this field and the result type
    // defaulted it to true, the check would fail.
    EXPECT_FALSE(FeaturesMapper{}.map(FeaturesData{}).isHideSiteAuditEnabled) << "stored switches, not the defaults";
}

// Of the twenty rows, sixteen name a target and four have "", meaning that the stored permission
// must turn on nothing in the result.
TEST(AccountModelMappers, SixteenPermissionsAreCarried) {
    // Take care with the similar names: isSiteAuditEnabled feeds isEnableSiteAudit, while
    // isEnableSiteAuditEnabled feeds nothing. The create work order pair works the other way
    // round, with isEnableCreateWorkOrderEnabled the one that is carried.
    const std::pair<const char*, const char*> table[] = {
        {"isEnableCreateWorkOrderEnabled", "isEnableCreateWorkOrder"},
        {"isEnableSiteAuditEnabled", ""},
        {"isSiteAuditEnabled", "isEnableSiteAudit"},
        {"isCreateWorkOrderEnabled", ""},
        {"isViewWorkOrderEnabled", ""},
        {"isEditWorkOrderEnabled", "isEditWorkOrder"},
        {"isWorkOrderStatusChangeEnabled", "isWorkOrderStatusChange"},
        {"isChangeableNteEnabled", "isChangeableNte"},
        {"isMaskMoneyEnabled", "isMaskMoney"},
        {"isBadgeReviewerEnabled", ""},
        {"isProposalProcessEnabled", "isProposalProcess"},
        {"isProposalReadEnabled", "isProposalRead"},
        {"isProposalEnabled", "isProposalEnabled"},
        {"isReportsReadEdit", "isReportsReadEdit"},
        {"isReportsRead", "isReportsRead"},
        {"isInvoiceRead", "isInvoiceRead"},
        {"isInvoiceCreate", "isInvoiceCreate"},
        {"isInvoicesReadAll", "isInvoicesReadAll"},
        {"isInvoicesProcess", "isInvoicesProcess"},
        {"isInvoicesFullControl", "isInvoicesFullControl"},
    };
    for (const auto& [stored, shown] : table) {
        SCOPED_TRACE(stored);
        EXPECT_EQ(onFlags(UserPermissionsMapper{}.map(onlyFlag<UserPermissionsData>(stored))), named(shown));
    }
}

TEST(AccountModelMappers, TheUserCarriesItsIdentityLimitsAndDashboards) {
    // The fields carry non-zero, non-empty values so that one the mapper forgets differs from a
    // zero or empty default. Dashboard 11 has an empty name to show that such an entry is kept.
    // Designated initializers must follow the declaration order of the struct.
    const UserData data{.id = 42,
                        .name = "jdoe",
                        .fullName = "Jane Doe",
                        .email = "jd@example.com",
                        .roles = {9},
                        .dashboards = {{10, "Main"}, {11, ""}},
                        .isDashboard = true,
                        .isUniversalUser = true,
                        .isMliUser = true,
                        .proposalLimit = 99.5f,
                        .proposalCurrencyId = 978,
                        .isAccountPayableManager = true,
                        .isEulaSigned = true,
                        .subscriberId = 812,
                        .defaultQoUserSetupId = 10};
    // The roles and the dashboard, universal user, MLI and EULA flags set above are not named
    // here, so any such field in User must keep its default. The limit compares exactly because
    // 99.5 has an exact float form. The parentheses around User{...} are needed, since the
    // preprocessor would otherwise split the macro's arguments at the commas inside the braces.
    EXPECT_EQ(UserMapper{}.map(data), (User{.id = 42,
                                            .name = "jdoe",
                                            .fullName = "Jane Doe",
                                            .email = "jd@example.com",
                                            .dashboards = {{10, "Main"}, {11, ""}},
                                            .isAccountPayableManager = true,
                                            .proposalLimit = 99.5f,
                                            .proposalCurrencyId = 978,
                                            .subscriberId = 812,
                                            .defaultQoUserSetupId = 10}));
    // Both members are given by position, so reordering the fields of either struct affects this
    // line.
    EXPECT_EQ(AccountMapper{}.map(AccountData{42, true}), (Account{42, true}));
}

}  // namespace

}  // namespace account_model_mappers_test
