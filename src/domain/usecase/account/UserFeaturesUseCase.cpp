/*
 * Turns one FeatureParams entry into a yes or no. execute gathers the feature switches and user
 * settings, with default records standing in for absent ones, and isFeatureEnabled picks the
 * answer: directly from a field of either record, from a role asked of the role use case, or from
 * a helper. The helpers that need these records get the copies execute read, so one call judges
 * one pair of records, while roles, account and permissions are fetched later and only for the
 * entries that need them.
 */
#include "domain/usecase/account/UserFeaturesUseCase.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace qorsdk {

UserFeaturesUseCase::UserFeaturesUseCase(std::shared_ptr<UserRepository> userRepository,
                                         std::shared_ptr<UserRoleUseCase> userRoleUseCase,
                                         std::shared_ptr<GetDefaultUserFeaturesUseCase> getDefaultUserFeaturesUseCase,
                                         std::shared_ptr<GetDefaultUserSettingsUseCase> getDefaultUserSettingsUseCase,
                                         std::shared_ptr<GetDefaultPermissionsUseCase> getDefaultPermissionsUseCase)
    : userRepository_(std::move(userRepository)), userRoleUseCase_(std::move(userRoleUseCase)),
      getDefaultUserFeaturesUseCase_(std::move(getDefaultUserFeaturesUseCase)),
      getDefaultUserSettingsUseCase_(std::move(getDefaultUserSettingsUseCase)),
      getDefaultPermissionsUseCase_(std::move(getDefaultPermissionsUseCase)) {}

Task<bool> UserFeaturesUseCase::execute(FeatureParams params) {
    // A default is fetched only when the stored record is absent, here and for the settings below,
    // so both optionals hold a value by the time they are dereferenced.
    std::optional<Features> features = co_await userRepository_->getFeatures();
    if (!features) features = co_await getDefaultUserFeaturesUseCase_->invoke(Unit{});
    std::optional<UserSettings> settings = co_await userRepository_->getUserSettings();
    if (!settings) settings = co_await getDefaultUserSettingsUseCase_->invoke(Unit{});
    co_return co_await isFeatureEnabled(params, *features, *settings);
}

// The records are taken by value, so the coroutine frame owns its copies and they stay valid
// across the awaits inside.
Task<bool> UserFeaturesUseCase::isFeatureEnabled(FeatureParams params, Features features, UserSettings settings) {
    using F = FeatureParams;
    // There is no default label: each case returns, so only a value matching no case gets past the
    // switch. A new entry needs its own case here, or asking for it throws.
    switch (params) {
        case F::UNIVERSAL: co_return co_await isUniversal();
        case F::MLI: co_return settings.isMliUser;
        case F::ACCOUNT_PAYABLE_MANAGER: co_return settings.isAccountPayableManager;
        case F::MLP_INFO: co_return settings.isMlpUser;
        case F::DASHBOARD: co_return settings.isDashboard;
        // The bare switch; PROPOSALS_FUNCTIONALITY below also weighs the user's permissions.
        case F::PROPOSALS: co_return features.isProposalsEnabled;
        case F::ALERTS: co_return features.isNotificationEnabled;
        case F::DECISION_ENGINE: co_return features.isDecisionEngineEnabled;
        case F::FEEDBACK: co_return features.isFeedbackEnabled;
        case F::ASSET_TAGGING: co_return features.isAssetTaggingEnabled;
        case F::CREATE_WO_BY_ASSET_TAG: co_return features.isCreateWObyAssetTagEnabled;
        // Either switch is enough: with the email report off and site planning on the answer is
        // true.
        case F::SEND_AUDIT: co_return features.isSiteAuditEmailReportEnabled || features.isSitePlanningEnabled;
        case F::PROPOSALS_APPROVE_REASON: co_return features.isProposalApproveReasonEnabled;
        case F::VIDEO_CAPABILITY: co_return features.isVideoCapabilityEnabled;
        case F::DECISION_TREE_DASH: co_return features.isDecisionTreeDashEnabled;
        case F::PROPOSALS_ASSIGN_REASON: co_return features.isProposalAssignReasonEnabled;
        case F::PROVIDER_FEEDBACK: co_return features.isProviderFeedbackEnabled;
        case F::SHOW_REVIEWS_COUNTER: co_return features.isShowReviewsCounterEnabled;
        case F::INVENTORY_MANAGEMENT: co_return features.isInventoryManagementEnabled;
        case F::EULA_LOGIN: co_return co_await isEulaLogin(features, settings);
        case F::SHOW_ASSIGNED_TECHNICIANS: co_return features.isShowAssignedTechniciansEnabled;
        case F::APP_TUTORIAL: co_return features.isAppTutorialEnabled;
        case F::SITE_PLANNING_V2: co_return features.isSitePlanningV2Enabled;
        case F::DO_NOT_DISPATCH: co_return features.isDoNotDispatchEnabled;
        case F::FEEDBACK_CUSTOM_QUESTIONS: co_return features.isFeedbackCustomQuestionsEnabled;
        case F::BADGE_SCANNING: co_return features.isBadgeScanningEnabled;
        case F::WEATHER_TYPE: co_return features.isShowWeatherTypeEnabled;
        case F::BADGE: co_return co_await isBadge(features);
        case F::CHECK_LIST_ASSET_TASKS: co_return features.isChecklistAssetTasksEnabled;
        case F::PROPOSALS_FUNCTIONALITY: co_return co_await isProposalsEnabled(features, settings);
        case F::IGNORE_ASSET_TYPE_ID: co_return features.isIgnoreAssetTypeIdEnabled;
        // Answered by role alone; the feature switches and settings passed in have no say.
        case F::POWER_USER_LIGHT: co_return co_await userRoleUseCase_->invoke(UserRoles::POWER_USER_LIGHT);
        // Asks for the EULA_LOGIN role, which is separate from the EULA_LOGIN feature entry above
        // that goes through isEulaLogin.
        case F::EULA_SIGN_OFF: co_return co_await userRoleUseCase_->invoke(UserRoles::EULA_LOGIN);
        case F::ASSET_FIRST_MOBILE: co_return features.isAssetFirstMobileEnabled;
        case F::INVOICES: co_return features.isInvoicesEnabled;
        case F::INVOICE_APPROVAL_COMMENT: co_return features.isInvoiceApprovalCommentEnabled;
        case F::INVOICE_ADD_EDIT_GL_CODE: co_return features.isInvoiceMultiLineGLCodeEnabled;
        case F::INVOICE_REJECT_NOTIFICATION: co_return features.isInvoiceRejectNotificationEnabled;
        case F::INVOICE_SUPPORT_INTELLIGENCE: co_return features.isInvoiceSupportIntelligenceEnabled;
        case F::INVOICE_ON_OFF_SHORE: co_return features.isOnOffShoreInvoiceItemsEnabled;
        case F::INVOICE_PROPOSAL_HISTORY: co_return features.isProposalHistoryInvDetailsEnabled;
        case F::MULTIPLE_ASSETS_PER_WORK_ORDER: co_return features.isMultipleAssetsPerWorkOrderEnabled;
        case F::QO_MOBILE_VALIDATE_MULTIPLE_ASSET_PM_ONLY: co_return features.isDiZizevaValidateMultipleAssetPmOnlyEnabled;
        // A role decides here, whereas ASSET_INVENTORY_V2 below is a plain feature switch.
        case F::ASSET_INVENTORY: co_return co_await userRoleUseCase_->invoke(UserRoles::ASSET_INVENTORY);
        // The server switches site planning off, not on.
        case F::SITE_PLANNING: co_return !features.isHideSiteAuditEnabled;
        case F::HIDE_EXCLUDED_CATEGORIES: co_return features.isHideExcludedCategories;
        case F::QOR_CLOSED_LOCATIONS: co_return features.isClosedLocationsEnabled;
        case F::NOTIFICATION_FOR_COMPLETED_WO_ENABLED: co_return features.isNotificationForCompletedWOEnabled;
        case F::DASHBOARD_SETTINGS_2_MOBILE: co_return features.isDashboardSettings2Mobile;
        case F::LOCALIZATION_ADDRESS_FORMAT_V1: co_return features.isLocalizationAddressFormatV1Enabled;
        case F::CURRENCY_CODE_SUPPORT_V1: co_return features.isCurrencyCodeSupportV1Enabled;
        case F::SITE_PLANNING_ADD_YEAR: co_return features.isSitePlanningAddYear;
        case F::DATE_FORMAT_MOBILE: co_return features.isDateFormatMobileEnabled;
        case F::SITE_AUDIT_EDITOR: co_return co_await userRoleUseCase_->invoke(UserRoles::SITE_AUDIT_EDITOR);
        case F::QOR_MOBILE_RADIUS_MEASURE: co_return features.isQORMobileRadiusMeasure;
        case F::MOBILE_PHONE_FORMAT: co_return features.isMobilePhoneFormat;
        case F::DECIMAL_SEPARATOR_V2: co_return features.isDecimalSeparatorV2;
        case F::PINNED_NOTES: co_return features.isPinnedNotes;
        case F::LOCATION_NAME_TO_LOCATION_ID: co_return features.isNameToLocationId;
        case F::NO_PHONE_WHEN_WO_CREATED: co_return features.isNoPhoneWhenWoCreated;
        case F::LIMIT_STATUSES_BY_TRADE: co_return features.limitStatusesByTrade;
        case F::ASSET_INVENTORY_V2: co_return features.isAssetInventoryV2Enabled;
        case F::DASHBOARD_FEEDBACK_FILTERS: co_return features.isDashboardFeedbackFilters;
        case F::SITE_AUDIT_STATUS: co_return features.isSiteAuditStatus;
        case F::ASSET_STANDARD_TYPES_BRANDS: co_return features.isAssetStandardTypesBrands;
        case F::INVOICE_REJECTION_REASON: co_return features.isInvoiceRejectionReason;
        case F::SITE_AUDIT_V2: co_return features.isSiteAuditV2Enabled;
    }
    // Reached by a number cast to FeatureParams that has no matching case; the message carries
    // that number.
    throw std::invalid_argument("No feature switch has the value " + std::to_string(static_cast<int>(params)));
}

// No default stands in for the account, unlike the records read in execute, so a failure of
// getAccount passes straight through to the caller.
Task<bool> UserFeaturesUseCase::isUniversal() {
    const Account account = co_await userRepository_->getAccount();
    co_return account.isUniversal;
}

// The switch tested is the site-access-rules one; isBadgeScanningEnabled belongs to the separate
// BADGE_SCANNING entry and plays no part.
Task<bool> UserFeaturesUseCase::isBadge(Features features) {
    const bool hasRole = co_await userRoleUseCase_->invoke(UserRoles::BADGE);
    co_return hasRole && features.isSiteAccessRulesAdministrationEnabled;
}

Task<bool> UserFeaturesUseCase::isProposalsEnabled(Features features, UserSettings settings) {
    // Only this entry needs the permissions, so they are read here rather than in execute.
    std::optional<UserPermissions> permissions = co_await userRepository_->getPermissions();
    if (!permissions) permissions = co_await getDefaultPermissionsUseCase_->invoke(Unit{});
    // The isProposalEnabled permission counts only for dashboard users: with isDashboard false
    // this is true whatever the permission says, with isDashboard true it equals the permission.
    const bool enabledForUser = !settings.isDashboard || permissions->isProposalEnabled;
    // For example, switch on, dashboard user, isProposalEnabled on, read off and process on gives
    // true; turning isProposalEnabled off gives false although process is still on.
    co_return features.isProposalsEnabled && enabledForUser &&
        (permissions->isProposalRead || permissions->isProposalProcess);
}

// With the switch on and no super-admin role, the answer is true while the settings say unsigned
// and false once they say signed. A super admin gets false in both cases.
Task<bool> UserFeaturesUseCase::isEulaLogin(Features features, UserSettings settings) {
    const bool eulaUnsigned = !settings.isEulaSigned;
    // The role is fetched into a local before the test, so the lookup happens, and can fail, even
    // when the switch is off.
    const bool superAdmin = co_await userRoleUseCase_->invoke(UserRoles::SUPER_ADMIN);
    co_return features.isEulaLoginEnabled && !superAdmin && eulaUnsigned;
}

}  // namespace qorsdk
