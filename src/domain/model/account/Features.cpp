// Field tables of the signed-in user's feature switches and permissions.
#include "domain/model/account/Features.h"
#include "domain/model/account/UserPermissions.h"

namespace qorsdk {

namespace j = json;
// Expands against whatever T the enclosing function declares, which lets one macro serve both
// tables: F(isMaskMoney) in the permissions table means &UserPermissions::isMaskMoney. The #undef
// at the end keeps this short name from reaching code after it.
#define F(member) j::plain(&T::member, #member)

// Returns a reference to a single table that lives until the program's statics are destroyed, so
// callers may hold on to it without copying.
const j::RecordInfo& Features::jsonRecord() {
    using T = Features;
    // Names follow the members letter for letter and share no common pattern: limitStatusesByTrade
    // has no "is" prefix, isHideExcludedCategories has no "Enabled" suffix, and
    // isCreateWObyAssetTagEnabled keeps its mixed capitals. Tidying a member's spelling would
    // alter the string passed to j::plain too.
    static const auto info = j::record<T>("com.velmora.qorsdk.domain.logic.user.model.Features",
        F(isProposalsEnabled),
        F(isNotificationEnabled),
        F(isDecisionEngineEnabled),
        F(isFeedbackEnabled),
        F(isAssetTaggingEnabled),
        F(isCreateWObyAssetTagEnabled),
        F(isSiteAuditEmailReportEnabled),
        F(isSitePlanningEnabled),
        F(isProposalApproveReasonEnabled),
        F(isVideoCapabilityEnabled),
        F(isDecisionTreeDashEnabled),
        F(isProposalAssignReasonEnabled),
        F(isProviderFeedbackEnabled),
        F(isShowReviewsCounterEnabled),
        F(isInventoryManagementEnabled),
        F(isEulaLoginEnabled),
        F(isShowAssignedTechniciansEnabled),
        F(isAppTutorialEnabled),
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
        F(isMultipleAssetsPerWorkOrderEnabled),
        F(isDiZizevaValidateMultipleAssetPmOnlyEnabled),
        F(isHideSiteAuditEnabled),
        F(isHideExcludedCategories),
        F(isClosedLocationsEnabled),
        F(isNotificationForCompletedWOEnabled),
        F(isDashboardSettings2Mobile),
        F(isLocalizationAddressFormatV1Enabled),
        F(isCurrencyCodeSupportV1Enabled),
        F(isSitePlanningAddYear),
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

// Independent of the switches above: each function has its own static, so asking for this table
// does not build the other.
const j::RecordInfo& UserPermissions::jsonRecord() {
    using T = UserPermissions;
    // Several names differ only slightly, such as isInvoiceRead and isInvoicesReadAll, or
    // isReportsRead and isReportsReadEdit. Each is a separate member with its own entry, so a
    // mistyped name that happens to match another member would still compile.
    static const auto info = j::record<T>("com.velmora.qorsdk.domain.logic.user.model.UserPermissions",
        F(isEnableCreateWorkOrder),
        F(isEnableSiteAudit),
        F(isEditWorkOrder),
        F(isWorkOrderStatusChange),
        F(isChangeableNte),
        F(isMaskMoney),
        F(isProposalProcess),
        F(isProposalEnabled),
        F(isProposalRead),
        F(isReportsReadEdit),
        F(isReportsRead),
        F(isInvoiceRead),
        F(isInvoiceCreate),
        F(isInvoicesReadAll),
        F(isInvoicesProcess),
        F(isInvoicesFullControl));
    return info;
}

#undef F

}  // namespace qorsdk
