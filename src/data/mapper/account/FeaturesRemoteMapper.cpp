/*
 * Decides the feature switches from the list of keys a user was given. A constant table pairs a
 * member of FeaturesData with the key that turns it on and, where needed, a second key. The
 * mapping first gathers the received keys into a set, then walks the table once and writes the
 * flag of the row at hand. The rule therefore lives in the table and the loop knows no switch by
 * name. Nothing is kept between calls, and the input is only read.
 */
#include "data/mapper/account/FeaturesRemoteMapper.h"

#include <optional>
#include <string_view>
#include <unordered_set>

#include "data/core/remote/models/user/FeaturesType.h"

namespace qorsdk {

namespace {

using remote::FeaturesType;

/// One switch and the key, or the two keys, that turn it on. Every FeaturesType entry stands
/// here exactly once, in the order of the switches.
struct Switch {
    // Pointer to the member the row writes. It lets one loop assign differently named switches, so
    // a new switch takes a new row here and no new code in the mapping.
    bool FeaturesData::*flag;
    // The entry whose server text must be in the received list; the text itself comes from
    // remote::serverKey.
    FeaturesType key;
    // Empty when the first key decides alone. When set, both keys must be listed; of the rows
    // below, only the inventory one sets it.
    std::optional<FeaturesType> alsoNeeded{};
};

// Rows are filled by position: flag, key, second key. Member and key names do not always match,
// for instance isHideSiteAuditEnabled goes with MOBILE_HIDE_SITE_PLANNING and
// isAssetTaggingEnabled with CREATE_WO_BY_ASSET_TAG, so a pair cannot be derived from its names.
// The order of rows has no effect on the result as long as no flag appears twice; with a repeated
// flag the later row would overwrite the earlier one.
const Switch kSwitches[] = {
    {&FeaturesData::isProposalsEnabled, FeaturesType::PROPOSALS_ALLOW},
    {&FeaturesData::isAlertsEnabled, FeaturesType::ALERTS_ALLOW},
    {&FeaturesData::isDecisionEngineEnabled, FeaturesType::DECISION_ENGINE},
    {&FeaturesData::isFeedbackEnabled, FeaturesType::FEEDBACK_ALLOW},
    {&FeaturesData::isAssetTaggingEnabled, FeaturesType::CREATE_WO_BY_ASSET_TAG},
    {&FeaturesData::isCreateWObyAssetTagEnabled, FeaturesType::CREATE_WO_BY_ASSET_CREATE_WO_TAG},
    {&FeaturesData::isSiteAuditEmailReportEnabled, FeaturesType::SITE_AUDIT_EMAIL_REPORT},
    {&FeaturesData::isProposalApproveReasonEnabled, FeaturesType::PROPOSAL_APPROVE_REASON},
    {&FeaturesData::isVideoCapabilityEnabled, FeaturesType::VIDEO_CAPABILITY},
    {&FeaturesData::isDecisionTreeDashEnabled, FeaturesType::DECISION_TREE_DASH},
    {&FeaturesData::isProposalAssignReasonEnabled, FeaturesType::PROPOSAL_ASSIGN_REASON},
    {&FeaturesData::isProviderFeedbackEnabled, FeaturesType::PROVIDER_FEEDBACK},
    {&FeaturesData::isShowReviewsCounterEnabled, FeaturesType::SHOW_REVIEWS_COUNTER},
    {&FeaturesData::isInventoryManagementEnabled, FeaturesType::INVENTORY_MANAGEMENT, FeaturesType::QO_INVENTORY},
    {&FeaturesData::isEulaLoginEnabled, FeaturesType::EULA_LOGIN},
    {&FeaturesData::isSitePlanningEnabled, FeaturesType::SITE_PLANNING},
    {&FeaturesData::isShowAssignedTechniciansEnabled, FeaturesType::SHOW_ASSIGNED_TECHNICIANS},
    {&FeaturesData::isShowInAppTutorialEnabled, FeaturesType::SHOW_IN_APP_TUTORIAL},
    {&FeaturesData::isSitePlanningV2Enabled, FeaturesType::SITE_PLANNING_V2},
    {&FeaturesData::isDoNotDispatchEnabled, FeaturesType::DO_NOT_DISPATCH},
    {&FeaturesData::isFeedbackCustomQuestionsEnabled, FeaturesType::FEEDBACK_CUSTOM_QUESTIONS},
    {&FeaturesData::isBadgeScanningEnabled, FeaturesType::BADGE_SCANNING},
    {&FeaturesData::isShowWeatherTypeEnabled, FeaturesType::SHOW_WEATHER_TYPE},
    {&FeaturesData::isSiteAccessRulesAdministrationEnabled, FeaturesType::SITE_ACCESS_RULES_ADMINISTRATION},
    {&FeaturesData::isChecklistAssetTasksEnabled, FeaturesType::CHECKLIST_ASSET_TASKS},
    {&FeaturesData::isIgnoreAssetTypeIdEnabled, FeaturesType::IGNORE_ASSET_TYPE_ID},
    {&FeaturesData::isAssetFirstMobileEnabled, FeaturesType::ASSET_FIRST_MOBILE},
    {&FeaturesData::isInvoicesEnabled, FeaturesType::INVOICE_MOBILE},
    {&FeaturesData::isInvoiceApprovalCommentEnabled, FeaturesType::INVOICE_APPROVAL_COMMENT},
    {&FeaturesData::isInvoiceMultiLineGLCodeEnabled, FeaturesType::INVOICE_MULTILINE_GL_CODE},
    {&FeaturesData::isInvoiceRejectNotificationEnabled, FeaturesType::INVOICE_REJECT_NOTIFICATION},
    {&FeaturesData::isInvoiceSupportIntelligenceEnabled, FeaturesType::INVOICE_SUPPORT_INTELLIGENCE},
    {&FeaturesData::isOnOffShoreInvoiceItemsEnabled, FeaturesType::ON_OFF_SHORE_INVOICE_ITEMS},
    {&FeaturesData::isProposalHistoryInvDetailsEnabled, FeaturesType::PROPOSAL_HISTORY_INV_DETAILS},
    {&FeaturesData::isMLIReturnButtonForOpenInvoice, FeaturesType::MLI_RETURN_BUTTON_FOR_OPEN_INVOICE},
    {&FeaturesData::isInvoicesWOAssignee, FeaturesType::INVOICES_WO_ASSIGNEE},
    {&FeaturesData::isMultipleAssetsPerWorkOrderEnabled, FeaturesType::MULTIPLE_ASSETS_PER_WORK_ORDER},
    {&FeaturesData::isDiZizevaValidateMultipleAssetPmOnlyEnabled, FeaturesType::QO_MOBILE_VALIDATE_MULTIPLE_ASSET_PM_ONLY},
    {&FeaturesData::isHideSiteAuditEnabled, FeaturesType::MOBILE_HIDE_SITE_PLANNING},
    {&FeaturesData::isHideExcludedCategories, FeaturesType::HIDE_EXCLUDED_CATEGORIES},
    {&FeaturesData::isClosedLocationsEnabled, FeaturesType::QOR_CLOSED_LOCATIONS},
    {&FeaturesData::isNotificationForCompletedWOEnabled, FeaturesType::NOTIFICATION_FOR_COMPLETED_WO},
    {&FeaturesData::isDashboardSettings2Mobile, FeaturesType::DASHBOARD_SETTINGS_2_MOBILE},
    {&FeaturesData::isLocalizationAddressFormatV1Enabled, FeaturesType::LOCALIZATION_ADDRESS_FORMAT_V1},
    {&FeaturesData::isCurrencyCodeSupportV1Enabled, FeaturesType::CURRENCY_CODE_SUPPORT_V1},
    {&FeaturesData::isSitePlanningAddYearEnabled, FeaturesType::SITE_PLANNING_ADD_YEAR},
    {&FeaturesData::isDateFormatMobileEnabled, FeaturesType::DATE_FORMAT_MOBILE},
    {&FeaturesData::isQORMobileRadiusMeasure, FeaturesType::QOR_MOBILE_RADIUS_MEASURE},
    {&FeaturesData::isMobilePhoneFormat, FeaturesType::MOBILE_PHONE_FORMAT},
    {&FeaturesData::isDecimalSeparatorV2, FeaturesType::DECIMAL_SEPARATOR_V2},
    {&FeaturesData::isPinnedNotes, FeaturesType::PINNED_NOTES},
    {&FeaturesData::isNameToLocationId, FeaturesType::LOCATION_NAME_TO_LOCATION_ID},
    {&FeaturesData::isNoPhoneWhenWoCreated, FeaturesType::NO_PHONE_WHEN_WO_CREATED},
    {&FeaturesData::limitStatusesByTrade, FeaturesType::LIMIT_STATUSES_BY_TRADE},
    {&FeaturesData::isAssetInventoryV2Enabled, FeaturesType::ASSET_INVENTORY_V2},
    {&FeaturesData::isDashboardFeedbackFilters, FeaturesType::DASHBOARD_FEEDBACK_FILTERS},
    {&FeaturesData::isSiteAuditStatus, FeaturesType::SITE_AUDIT_STATUS},
    {&FeaturesData::isAssetStandardTypesBrands, FeaturesType::ASSET_STANDARD_TYPES_BRANDS},
    {&FeaturesData::isInvoiceRejectionReason, FeaturesType::INVOICE_REJECTION_REASON},
    {&FeaturesData::isSiteAuditV2Enabled, FeaturesType::SITE_AUDIT_V2},
};

}  // namespace

// Costs one pass over the received keys and one over the table, since the set spares a search
// through the list for each row.
FeaturesData FeaturesRemoteMapper::map(const remote::FeaturesRemote& remote) const {
    // Holds views, not copies, of the strings in remote.features. They stay valid because remote
    // outlives this call and is not changed in it.
    std::unordered_set<std::string_view> keys;
    // An absent list leaves the set empty, so the lookups below fail and the table's flags become
    // false. The loop variable has to stay a reference: a view of a per-turn copy would dangle. A
    // key sent twice is stored once, and one that no row asks for just sits in the set.
    if (remote.features)
        for (const std::string& key : *remote.features) keys.insert(key);
    // Turns an entry into its server text and looks that up whole, so a key that merely starts
    // with the text does not count.
    const auto listed = [&keys](FeaturesType type) { return keys.contains(remote::serverKey(type)); };

    // The loop assigns just the members named in the table; a member without a row would keep the
    // value FeaturesData gives it here.
    FeaturesData data;
    // The member pointer applies as data.*(s.flag). The second key is looked up only if the first
    // is listed and a second exists. With INVENTORY_MANAGEMENT listed but QO_INVENTORY not, the
    // first test is true, the second false, and the inventory switch ends up off.
    for (const Switch& s : kSwitches) data.*s.flag = listed(s.key) && (!s.alsoNeeded || listed(*s.alsoNeeded));
    return data;
}

}  // namespace qorsdk
