// Field tables of the permission and feature switches.
#include "data/model/account/FeaturesData.h"
#include "data/model/account/UserPermissionsData.h"

namespace qorsdk {

namespace j = json;
// Pairs a pointer to the member with its own spelling as text, so F(isReportsRead) becomes
// j::plain(&T::isReportsRead, "isReportsRead"). Renaming a member therefore also changes the name
// recorded in the table. T is not a parameter: the enclosing function has to define it as an alias
// before using F.
#define F(member) j::plain(&T::member, #member)

// Defines the static function behind QORSDK_RECORD in UserPermissionsData. A switch added to the
// struct must be added here by hand: a wrong name in F fails to compile, but the macro cannot
// notice a member left out.
const j::RecordInfo& UserPermissionsData::jsonRecord() {
    using T = UserPermissionsData;
    // Built during the first call and kept for the rest of the program; the language makes this
    // initialisation happen once even when several threads arrive together. The class name is a
    // plain literal, so renaming the C++ struct or moving its file leaves it unchanged.
    static const auto info = j::record<T>("com.velmora.qorsdk.data.model.user.UserPermissionsData",
        F(isEnableCreateWorkOrderEnabled),
        F(isEnableSiteAuditEnabled),
        F(isSiteAuditEnabled),
        F(isCreateWorkOrderEnabled),
        F(isViewWorkOrderEnabled),
        F(isEditWorkOrderEnabled),
        F(isWorkOrderStatusChangeEnabled),
        F(isChangeableNteEnabled),
        F(isMaskMoneyEnabled),
        F(isBadgeReviewerEnabled),
        F(isProposalProcessEnabled),
        F(isProposalReadEnabled),
        F(isProposalEnabled),
        F(isReportsReadEdit),
        F(isReportsRead),
        F(isInvoiceRead),
        F(isInvoiceCreate),
        F(isInvoicesReadAll),
        F(isInvoicesProcess),
        F(isInvoicesFullControl));
    // Returning a reference is valid because info has static storage; a plain local would be gone
    // when the function returns.
    return info;
}

// Works like the permission table above, with T now standing for FeaturesData, which is why the
// same F can serve both functions.
const j::RecordInfo& FeaturesData::jsonRecord() {
    using T = FeaturesData;
    // The spellings follow no single pattern: limitStatusesByTrade has no "is" prefix and
    // isPinnedNotes no "Enabled" suffix. As F turns the spelling into the recorded name, tidying a
    // member's name would alter the record too.
    static const auto info = j::record<T>("com.velmora.qorsdk.data.model.user.FeaturesData",
        F(isProposalsEnabled),
        F(isAlertsEnabled),
        F(isDecisionEngineEnabled),
        F(isFeedbackEnabled),
        F(isAssetTaggingEnabled),
        F(isCreateWObyAssetTagEnabled),
        F(isSiteAuditEmailReportEnabled),
        F(isProposalApproveReasonEnabled),
        F(isVideoCapabilityEnabled),
        F(isDecisionTreeDashEnabled),
        F(isProposalAssignReasonEnabled),
        F(isProviderFeedbackEnabled),
        F(isShowReviewsCounterEnabled),
        F(isInventoryManagementEnabled),
        F(isEulaLoginEnabled),
        F(isSitePlanningEnabled),
        F(isShowAssignedTechniciansEnabled),
        F(isShowInAppTutorialEnabled),
        F(isSitePlanningV2Enabled),
        F(isDoNotDispatchEnabled),
        F(isFeedbackCustomQuestionsEnabled),
        F(isBadgeScanningEnabled),
        F(isShowWeatherTypeEnabled),
        F(isSiteAccessRulesAdministrationEnabled),
        F(isChecklistAssetTasksEnabled),
        F(isIgnoreAssetTypeIdEnabled),
        F(isAssetFirstMobileEnabled),
        F(isInvoicesEnabled),
        F(isInvoiceApprovalCommentEnabled),
        F(isInvoiceMultiLineGLCodeEnabled),
        F(isInvoiceRejectNotificationEnabled),
        F(isInvoiceSupportIntelligenceEnabled),
        F(isOnOffShoreInvoiceItemsEnabled),
        F(isProposalHistoryInvDetailsEnabled),
        F(isMLIReturnButtonForOpenInvoice),
        F(isInvoicesWOAssignee),
        F(isMultipleAssetsPerWorkOrderEnabled),
        F(isDiZizevaValidateMultipleAssetPmOnlyEnabled),
        F(isHideSiteAuditEnabled),
        F(isHideExcludedCategories),
        F(isClosedLocationsEnabled),
        F(isNotificationForCompletedWOEnabled),
        F(isDashboardSettings2Mobile),
        F(isLocalizationAddressFormatV1Enabled),
        F(isCurrencyCodeSupportV1Enabled),
        F(isSitePlanningAddYearEnabled),
        F(isDateFormatMobileEnabled),
        F(isQORMobileRadiusMeasure),
        F(isMobilePhoneFormat),
        F(isDecimalSeparatorV2),
        F(isPinnedNotes),
        F(isNameToLocationId),
        F(isNoPhoneWhenWoCreated),
        F(limitStatusesByTrade),
        F(isAssetInventoryV2Enabled),
        F(isDashboardFeedbackFilters),
        F(isSiteAuditStatus),
        F(isAssetStandardTypesBrands),
        F(isInvoiceRejectionReason),
        F(isSiteAuditV2Enabled));
    return info;
}

#undef F

}  // namespace qorsdk
