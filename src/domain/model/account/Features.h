/*
 * Gathers the per-user feature switches into one value record of independent flags. Each flag has
 * its own initializer, so a freshly made Features already holds the complete fallback set, and
 * filling in one switch leaves the rest at their defaults. ChildUserRepository::finishLoadProfile
 * does not rely on that fallback: it fails when no switches are pending.
 */
#pragma once
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The feature switches of the signed-in user. The defaults are the switches that apply when
/// none are stored: all off except isHideSiteAuditEnabled.
struct Features {
    bool isProposalsEnabled = false;
    bool isNotificationEnabled = false;
    bool isDecisionEngineEnabled = false;
    bool isFeedbackEnabled = false;
    bool isAssetTaggingEnabled = false;
    bool isCreateWObyAssetTagEnabled = false;
    bool isSiteAuditEmailReportEnabled = false;
    bool isSitePlanningEnabled = false;
    bool isProposalApproveReasonEnabled = false;
    bool isVideoCapabilityEnabled = false;
    bool isDecisionTreeDashEnabled = false;
    bool isProposalAssignReasonEnabled = false;
    bool isProviderFeedbackEnabled = false;
    bool isShowReviewsCounterEnabled = false;
    bool isInventoryManagementEnabled = false;
    bool isEulaLoginEnabled = false;
    bool isShowAssignedTechniciansEnabled = false;
    bool isAppTutorialEnabled = false;
    // Separate from isSitePlanningEnabled: setting this one leaves the other as it was, so a
    // reader that needs both must test both.
    bool isSitePlanningV2Enabled = false;
    bool isDoNotDispatchEnabled = false;
    bool isFeedbackCustomQuestionsEnabled = false;
    bool isBadgeScanningEnabled = false;
    bool isShowWeatherTypeEnabled = false;
    bool isSiteAccessRulesAdministrationEnabled = false;
    bool isChecklistAssetTasksEnabled = false;
    bool isIgnoreAssetTypeIdEnabled = false;
    bool isAssetFirstMobileEnabled = false;
    bool isInvoicesEnabled = false;
    bool isInvoiceApprovalCommentEnabled = false;
    bool isInvoiceMultiLineGLCodeEnabled = false;
    bool isInvoiceRejectNotificationEnabled = false;
    bool isInvoiceSupportIntelligenceEnabled = false;
    bool isOnOffShoreInvoiceItemsEnabled = false;
    bool isProposalHistoryInvDetailsEnabled = false;
    bool isMultipleAssetsPerWorkOrderEnabled = false;
    bool isDiZizevaValidateMultipleAssetPmOnlyEnabled = false;
    // The one switch that starts true: with nothing stored, it reads as on. Changing this
    // initializer changes the result for every user without stored switches.
    bool isHideSiteAuditEnabled = true;
    // Starts false although it is also a hide switch, so the two differ when nothing is stored.
    bool isHideExcludedCategories = false;
    bool isClosedLocationsEnabled = false;
    bool isNotificationForCompletedWOEnabled = false;
    bool isDashboardSettings2Mobile = false;
    bool isLocalizationAddressFormatV1Enabled = false;
    bool isCurrencyCodeSupportV1Enabled = false;
    bool isSitePlanningAddYear = false;
    bool isDateFormatMobileEnabled = false;
    bool isQORMobileRadiusMeasure = false;
    bool isMobilePhoneFormat = false;
    bool isDecimalSeparatorV2 = false;
    bool isPinnedNotes = false;
    bool isNameToLocationId = false;
    bool isNoPhoneWhenWoCreated = false;
    bool limitStatusesByTrade = false;
    bool isAssetInventoryV2Enabled = false;
    bool isDashboardFeedbackFilters = false;
    bool isSiteAuditStatus = false;
    bool isAssetStandardTypesBrands = false;
    bool isInvoiceRejectionReason = false;
    bool isSiteAuditV2Enabled = false;
    // The same macro declares jsonRecord() in the invoice records, whose definitions list the
    // members one by one. Adding a field to such a struct does not add it to that list.
    QORSDK_RECORD(Features)
};

}  // namespace qorsdk
