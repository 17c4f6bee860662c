// The mappers from the stored account records to the domain and public models.
#include <vector>

#include "data/mapper/account/AppConfirmSettingsMapper.h"
#include "data/mapper/account/AppSettingsMapper.h"
#include "data/mapper/account/FeaturesMapper.h"
#include "data/mapper/account/FeedbackDashboardSettingsMapper.h"
#include "data/mapper/account/UserMapper.h"
#include "data/mapper/account/UserPermissionsMapper.h"

namespace qorsdk {

// Copies out of the const record, which stays unchanged and shares nothing with the result. The
// roles, the dashboard, universal, MLI and MLP flags, the tax-validation flag and the signed-EULA
// flag of UserData are not carried over, so code that needs one of them has to read the record
// itself. subscriberId is passed on as it stands: for a profile without a real subscriber,
// UserProfileRemoteMapper has already put the provider id there.
User UserMapper::map(const UserData& data) const {
    std::vector<Dashboard> dashboards;
    // The final length is known, so one reservation spares the loop any regrowth; with no
    // dashboards the loop does not run and the user gets an empty list.
    dashboards.reserve(data.dashboards.size());
    // Order and duplicates are kept: dashboards with ids 4, 9, 4 come out as 4, 9, 4. The braces
    // are positional, so this relies on Dashboard declaring its id before its name.
    for (const DashboardData& dashboard : data.dashboards) dashboards.push_back(Dashboard{dashboard.id, dashboard.name});
    // The move hands the finished list's storage to the user instead of copying each name a second
    // time; the local list must not be read after this point.
    return User{
        .id = data.id,
        .name = data.name,
        .fullName = data.fullName,
        .email = data.email,
        .dashboards = std::move(dashboards),
        .isAccountPayableManager = data.isAccountPayableManager,
        .proposalLimit = data.proposalLimit,
        .proposalCurrencyId = data.proposalCurrencyId,
        .subscriberId = data.subscriberId,
        .defaultQoUserSetupId = data.defaultQoUserSetupId,
    };
}

// A flag-by-flag copy in which three flags change name: isAlertsEnabled becomes
// isNotificationEnabled, isShowInAppTutorialEnabled becomes isAppTutorialEnabled, and
// isSitePlanningAddYearEnabled becomes isSitePlanningAddYear. The other flags keep their names, so
// a search for one of them finds both sides. isNotificationForCompletedWOEnabled is a separate
// flag and does not follow isAlertsEnabled.
Features FeaturesMapper::map(const FeaturesData& d) const {
    // Designated initializers have to follow the declaration order of Features. A member left out
    // of the list still compiles and takes its default value, so a new feature flag needs a line
    // here or the value in the record never reaches the public model.
    return Features{
        .isProposalsEnabled = d.isProposalsEnabled,
        .isNotificationEnabled = d.isAlertsEnabled,
        .isDecisionEngineEnabled = d.isDecisionEngineEnabled,
        .isFeedbackEnabled = d.isFeedbackEnabled,
        .isAssetTaggingEnabled = d.isAssetTaggingEnabled,
        .isCreateWObyAssetTagEnabled = d.isCreateWObyAssetTagEnabled,
        .isSiteAuditEmailReportEnabled = d.isSiteAuditEmailReportEnabled,
        .isSitePlanningEnabled = d.isSitePlanningEnabled,
        .isProposalApproveReasonEnabled = d.isProposalApproveReasonEnabled,
        .isVideoCapabilityEnabled = d.isVideoCapabilityEnabled,
        .isDecisionTreeDashEnabled = d.isDecisionTreeDashEnabled,
        .isProposalAssignReasonEnabled = d.isProposalAssignReasonEnabled,
        .isProviderFeedbackEnabled = d.isProviderFeedbackEnabled,
        .isShowReviewsCounterEnabled = d.isShowReviewsCounterEnabled,
        .isInventoryManagementEnabled = d.isInventoryManagementEnabled,
        .isEulaLoginEnabled = d.isEulaLoginEnabled,
        .isShowAssignedTechniciansEnabled = d.isShowAssignedTechniciansEnabled,
        .isAppTutorialEnabled = d.isShowInAppTutorialEnabled,
        .isSitePlanningV2Enabled = d.isSitePlanningV2Enabled,
        .isDoNotDispatchEnabled = d.isDoNotDispatchEnabled,
        .isFeedbackCustomQuestionsEnabled = d.isFeedbackCustomQuestionsEnabled,
        .isBadgeScanningEnabled = d.isBadgeScanningEnabled,
        .isShowWeatherTypeEnabled = d.isShowWeatherTypeEnabled,
        .isSiteAccessRulesAdministrationEnabled = d.isSiteAccessRulesAdministrationEnabled,
        .isChecklistAssetTasksEnabled = d.isChecklistAssetTasksEnabled,
        .isIgnoreAssetTypeIdEnabled = d.isIgnoreAssetTypeIdEnabled,
        .isAssetFirstMobileEnabled = d.isAssetFirstMobileEnabled,
        .isInvoicesEnabled = d.isInvoicesEnabled,
        .isInvoiceApprovalCommentEnabled = d.isInvoiceApprovalCommentEnabled,
        .isInvoiceMultiLineGLCodeEnabled = d.isInvoiceMultiLineGLCodeEnabled,
        .isInvoiceRejectNotificationEnabled = d.isInvoiceRejectNotificationEnabled,
        .isInvoiceSupportIntelligenceEnabled = d.isInvoiceSupportIntelligenceEnabled,
        .isOnOffShoreInvoiceItemsEnabled = d.isOnOffShoreInvoiceItemsEnabled,
        .isProposalHistoryInvDetailsEnabled = d.isProposalHistoryInvDetailsEnabled,
        .isMultipleAssetsPerWorkOrderEnabled = d.isMultipleAssetsPerWorkOrderEnabled,
        .isDiZizevaValidateMultipleAssetPmOnlyEnabled = d.isDiZizevaValidateMultipleAssetPmOnlyEnabled,
        .isHideSiteAuditEnabled = d.isHideSiteAuditEnabled,
        .isHideExcludedCategories = d.isHideExcludedCategories,
        .isClosedLocationsEnabled = d.isClosedLocationsEnabled,
        .isNotificationForCompletedWOEnabled = d.isNotificationForCompletedWOEnabled,
        .isDashboardSettings2Mobile = d.isDashboardSettings2Mobile,
        .isLocalizationAddressFormatV1Enabled = d.isLocalizationAddressFormatV1Enabled,
        .isCurrencyCodeSupportV1Enabled = d.isCurrencyCodeSupportV1Enabled,
        .isSitePlanningAddYear = d.isSitePlanningAddYearEnabled,
        .isDateFormatMobileEnabled = d.isDateFormatMobileEnabled,
        .isQORMobileRadiusMeasure = d.isQORMobileRadiusMeasure,
        .isMobilePhoneFormat = d.isMobilePhoneFormat,
        .isDecimalSeparatorV2 = d.isDecimalSeparatorV2,
        .isPinnedNotes = d.isPinnedNotes,
        .isNameToLocationId = d.isNameToLocationId,
        .isNoPhoneWhenWoCreated = d.isNoPhoneWhenWoCreated,
        .limitStatusesByTrade = d.limitStatusesByTrade,
        .isAssetInventoryV2Enabled = d.isAssetInventoryV2Enabled,
        .isDashboardFeedbackFilters = d.isDashboardFeedbackFilters,
        .isSiteAuditStatus = d.isSiteAuditStatus,
        .isAssetStandardTypesBrands = d.isAssetStandardTypesBrands,
        .isInvoiceRejectionReason = d.isInvoiceRejectionReason,
        .isSiteAuditV2Enabled = d.isSiteAuditV2Enabled,
    };
}

// The record is richer than the public model: the flags for creating and viewing work orders
// (isCreateWorkOrderEnabled, isViewWorkOrderEnabled) and for badge reviewers are not passed on. No
// permission is derived from another one here; for example, isInvoicesFullControl set to true
// leaves isInvoiceRead at whatever the record holds.
UserPermissions UserPermissionsMapper::map(const UserPermissionsData& d) const {
    // The record's names mostly end in Enabled where the public ones do not, while the report and
    // invoice flags are named alike on both sides. Match by member rather than by position, since
    // isProposalProcess, isProposalEnabled and isProposalRead stand close together and share one
    // type, so a swap would compile.
    return UserPermissions{
        .isEnableCreateWorkOrder = d.isEnableCreateWorkOrderEnabled,
        .isEnableSiteAudit = d.isSiteAuditEnabled,
        .isEditWorkOrder = d.isEditWorkOrderEnabled,
        .isWorkOrderStatusChange = d.isWorkOrderStatusChangeEnabled,
        .isChangeableNte = d.isChangeableNteEnabled,
        .isMaskMoney = d.isMaskMoneyEnabled,
        .isProposalProcess = d.isProposalProcessEnabled,
        .isProposalEnabled = d.isProposalEnabled,
        .isProposalRead = d.isProposalReadEnabled,
        .isReportsReadEdit = d.isReportsReadEdit,
        .isReportsRead = d.isReportsRead,
        .isInvoiceRead = d.isInvoiceRead,
        .isInvoiceCreate = d.isInvoiceCreate,
        .isInvoicesReadAll = d.isInvoicesReadAll,
        .isInvoicesProcess = d.isInvoicesProcess,
        .isInvoicesFullControl = d.isInvoicesFullControl,
    };
}

// The setup id of the record is not copied, so the result no longer tells which setup it belongs
// to; a caller that handles several setups has to keep that link itself. Fallbacks for absent
// values were applied by AppSettingsRemoteMapper, and none are added here.
AppSettings AppSettingsMapper::map(const AppSettingsData& d) const {
    return AppSettings{
        .isAssetFirstWorkOrderCreation = d.isAssetFirstWorkOrderCreation,
        .isTurnOffDescription = d.isTurnOffDescription,
        .isEnableLocationNotes = d.isEnableLocationNotes,
        .isShowPrivateStoreNotes = d.isShowPrivateStoreNotes,
        .isAlwaysShowLocationNotes = d.isAlwaysShowLocationNotes,
        .isHidePriority = d.isHidePriority,
        .daysOfHistoryToDisplay = d.daysOfHistoryToDisplay,
        .confirmationMessage = d.confirmationMessage,
        .customDuplicateMessage = d.customDuplicateMessage,
        .showProviderPhoneNumber = d.showProviderPhoneNumber,
    };
}

// As with AppSettingsMapper, the setup id stays behind in the record and the caller keeps the
// link. The flags are copied independently: isRequirePo can be true while isEnablePo is false, and
// code that reads them has to combine the two itself.
AppConfirmSettings AppConfirmSettingsMapper::map(const AppConfirmSettingsData& d) const {
    return AppConfirmSettings{
        .isShowRecipients = d.isShowRecipients,
        .isAddCopyRecipient = d.isAddCopyRecipient,
        .isDeleteCopyRecipients = d.isDeleteCopyRecipients,
        .isEmptyProviderEmailNotification = d.isEmptyProviderEmailNotification,
        .isEnableAdditionalCodes = d.isEnableAdditionalCodes,
        .isChangeableGlCode = d.isChangeableGlCode,
        .isEnableWo = d.isEnableWo,
        .isChangeableCategory = d.isChangeableCategory,
        .isChangeablePriority = d.isChangeablePriority,
        .isChangeablePrioritySetDefault = d.isChangeablePrioritySetDefault,
        .isChangeableNte = d.isChangeableNte,
        .isAllowChangeableCurrency = d.isAllowChangeableCurrency,
        .isChangeableScheduledDate = d.isChangeableScheduledDate,
        .isChangeableProvider = d.isChangeableProvider,
        .isCreateLinkedRequest = d.isCreateLinkedRequest,
        .isAvoidDispatching = d.isAvoidDispatching,
        .isEnablePo = d.isEnablePo,
        .isRequirePo = d.isRequirePo,
        .isEnableLabels = d.isEnableLabels,
        .isLabelsAsSelectOnly = d.isLabelsAsSelectOnly,
        .isEditWeatherType = d.isEditWeatherType,
    };
}

// The two switches are copied and the three exclusion lists are rebuilt element by element. The
// lists are filled even when enableFeedback is false, so a reader has to test that flag separately
// and not infer it from empty lists.
FeedbackDashboardSettings FeedbackDashboardSettingsMapper::map(const FeedbackDashboardSettingsData& data) const {
    // One conversion serves categories, trades and priorities because the record uses the same
    // value type for the three. It captures nothing and works on its argument alone, so the calls
    // cannot affect each other.
    const auto values = [](const std::vector<FeedbackDashboardSettingsData::FeedbackValueData>& list) {
        std::vector<FeedbackDashboardSettings::FeedbackValue> out;
        out.reserve(list.size());
        // Ids and names stay paired and in the order of the record: (3, "A"), (8, "B") gives the
        // same two pairs. Nothing is filtered, so a repeated id appears twice.
        for (const auto& value : list) out.push_back({.id = value.id, .name = value.name});
        return out;
    };
    // Each call to values returns a fresh list that initializes its member directly. The three
    // lists have the same type, so a mix-up between them would compile unnoticed.
    return FeedbackDashboardSettings{
        .enableFeedback = data.enableFeedback,
        .answeringCustomQuestionOptional = data.answeringCustomQuestionOptional,
        .categoriesToExclude = values(data.categoriesToExclude),
        .tradesToExclude = values(data.tradesToExclude),
        .prioritiesToExclude = values(data.prioritiesToExclude),
    };
}

}  // namespace qorsdk
