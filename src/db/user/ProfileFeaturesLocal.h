/*
 * Defines the record for a row of feature flags from a single column list. The list macro is
 * expanded with different X and SEP arguments to produce the struct members, the tuple of values,
 * the SQL names and placeholders, the row reader and the JSON field table. Because these all
 * follow the same sequence, adding or moving an entry changes them together. The database table
 * must still have a column for each listed name.
 */
#pragma once
// The feature switches of the signed-in user's subscriber (table ProfileFeaturesLocal): one
// row of sixty flags, or none.
#include <tuple>

#include "db/RowRecord.h"

/// The sixty columns of ProfileFeaturesLocal in column order: X(column) for each, SEP()
/// between two. FeaturesData names its flags like the columns, in another order.
#define QORSDK_PROFILE_FEATURES_COLUMNS(X, SEP) \
    X(isProposalsEnabled) SEP() \
    X(isAlertsEnabled) SEP() \
    X(isDecisionEngineEnabled) SEP() \
    X(isFeedbackEnabled) SEP() \
    X(isAssetTaggingEnabled) SEP() \
    X(isCreateWObyAssetTagEnabled) SEP() \
    X(isSiteAuditEmailReportEnabled) SEP() \
    X(isProposalApproveReasonEnabled) SEP() \
    X(isVideoCapabilityEnabled) SEP() \
    X(isDecisionTreeDashEnabled) SEP() \
    X(isProposalAssignReasonEnabled) SEP() \
    X(isProviderFeedbackEnabled) SEP() \
    X(isShowReviewsCounterEnabled) SEP() \
    X(isInventoryManagementEnabled) SEP() \
    X(isEulaLoginEnabled) SEP() \
    X(isSitePlanningEnabled) SEP() \
    X(isShowAssignedTechniciansEnabled) SEP() \
    X(isShowInAppTutorialEnabled) SEP() \
    X(isSitePlanningV2Enabled) SEP() \
    X(isDoNotDispatchEnabled) SEP() \
    X(isFeedbackCustomQuestionsEnabled) SEP() \
    X(isBadgeScanningEnabled) SEP() \
    X(isShowWeatherTypeEnabled) SEP() \
    X(isSiteAccessRulesAdministrationEnabled) SEP() \
    X(isChecklistAssetTasksEnabled) SEP() \
    X(isIgnoreAssetTypeIdEnabled) SEP() \
    X(isAssetFirstMobileEnabled) SEP() \
    X(isMultipleAssetsPerWorkOrderEnabled) SEP() \
    X(isDiZizevaValidateMultipleAssetPmOnlyEnabled) SEP() \
    X(isHideSiteAuditEnabled) SEP() \
    X(isInvoicesEnabled) SEP() \
    X(isInvoiceApprovalCommentEnabled) SEP() \
    X(isInvoiceMultiLineGLCodeEnabled) SEP() \
    X(isInvoiceRejectNotificationEnabled) SEP() \
    X(isInvoiceSupportIntelligenceEnabled) SEP() \
    X(isOnOffShoreInvoiceItemsEnabled) SEP() \
    X(isProposalHistoryInvDetailsEnabled) SEP() \
    X(isMLIReturnButtonForOpenInvoice) SEP() \
    X(isInvoicesWOAssignee) SEP() \
    X(isHideExcludedCategories) SEP() \
    X(isClosedLocationsEnabled) SEP() \
    X(isNotificationForCompletedWOEnabled) SEP() \
    X(isDashboardSettings2Mobile) SEP() \
    X(isLocalizationAddressFormatV1Enabled) SEP() \
    X(isCurrencyCodeSupportV1Enabled) SEP() \
    X(isSitePlanningAddYearEnabled) SEP() \
    X(isDateFormatMobileEnabled) SEP() \
    X(isQORMobileRadiusMeasure) SEP() \
    X(isMobilePhoneFormat) SEP() \
    X(isDecimalSeparatorV2) SEP() \
    X(isPinnedNotes) SEP() \
    X(isNameToLocationId) SEP() \
    X(isNoPhoneWhenWoCreated) SEP() \
    X(limitStatusesByTrade) SEP() \
    X(isAssetInventoryV2Enabled) SEP() \
    X(isDashboardFeedbackFilters) SEP() \
    X(isSiteAuditStatus) SEP() \
    X(isAssetStandardTypesBrands) SEP() \
    X(isInvoiceRejectionReason) SEP() \
    X(isSiteAuditV2Enabled)

namespace qorsdk {

// A default-constructed record has every flag off. columns() returns references to the members,
// not copies, so the tuple must not outlive the record. Moving an entry in the list also moves the
// matching argument of mappers given to getFeatures; as the flags are all bool, such a mapper
// would still compile.
struct ProfileFeaturesLocal {
// Turns one list entry into a member: X(isProposalsEnabled) becomes "bool isProposalsEnabled =
// false;". The semicolon belongs to this macro, so the list needs no separator text here.
#define QORSDK_FEATURE_MEMBER(column) bool column = false;
    // The member name is also the SQL column name and the JSON field name, so renaming an entry
    // changes the stored and serialized names too.
    QORSDK_PROFILE_FEATURES_COLUMNS(QORSDK_FEATURE_MEMBER, QORSDK_SQL_NOTHING)
#undef QORSDK_FEATURE_MEMBER
    QORSDK_ROW_RECORD(ProfileFeaturesLocal)

    /// The column values in column order.
#define QORSDK_COLUMN_VALUE(column, ...) column
    auto columns() const { return std::tie(QORSDK_PROFILE_FEATURES_COLUMNS(QORSDK_COLUMN_VALUE, QORSDK_SQL_COMMA)); }
#undef QORSDK_COLUMN_VALUE
};

}  // namespace qorsdk
