/*
 * Builds the table that ties each member of the settings record to its JSON key and hands out that
 * same table on every call. An entry holds a member pointer, a property name and a key. The setup
 * id is the one required entry; the others go through a local macro that makes them nullable with
 * null as the default.
 */
#include "data/core/remote/models/dashboards/AppSettingsRemote.h"

namespace qorsdk::remote {

namespace j = json;
// #member turns the argument into the property name: O(hidePriority, "HidePriority") becomes
// &T::hidePriority, "hidePriority" and the key. T is resolved where the macro is used, so the
// function must declare its alias first.
#define O(member, key) j::nullableDefaultNull(&T::member, #member, key)

const j::RecordInfo& AppSettingsRemote::jsonRecord() {
    using T = AppSettingsRemote;
    // A function-local static is built on the first call and lives until the program ends, so the
    // returned reference stays valid.
    static const auto info = j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.user.dashboards.AppSettingsRemote",
        j::required(&T::setupId, "setupId", "SetupId"),
        O(assetFirstWorkOrderCreation, "AssetFirstWorkOrderCreation"),
        O(allowAttachments, "AllowAttachments"),
        O(alwaysShowLocationNotes, "AlwaysShowLocationNotes"),
        O(confirmationMessage, "ConfirmationMessage"),
        O(daysOfHistoryToDisplay, "DaysOfHistoryToDisplay"),
        O(enableEquipment, "EnableEquipment"),
        O(enableEquipmentReplacementFlag, "EnableEquipmentReplacementFlag"),
        O(enableIssueListKeywordSearch, "EnableIssueListKeywordSearch"),
        O(enableLocationNotes, "EnableLocationNotes"),
        O(enableRequestWizard, "EnableRequestWizard"),
        O(enableRequestWizardMobile, "EnableRequestWizardMobile"),
        O(excludedTradesOpenDup, "ExcludedTradesOpenDup"),
        O(hideGPSRadius, "HideGPSRadius"),
        O(hidePriority, "HidePriority"),
        O(nteToZeroForRecalls, "NteToZeroForRecalls"),
        O(sendAlertToFM, "SendAlertToFM"),
        O(setOriginalVendorForRecalls, "SetOriginalVendorForRecalls"),
        O(showLastServiceCall, "ShowLastServiceCall"),
        O(showPrivateStoreNotes, "ShowPrivateStoreNotes"),
        O(showProviderPhoneNumber, "ShowProviderPhoneNumber"),
        O(showStoreWarrantyStr, "ShowStoreWarrantyStr"),
        O(skipTroubleshootingStep, "SkipTroubleshootingStep"),
        O(storeWarrantyMessage, "StoreWarrantyMessage"),
        O(turnOffDescription, "TurnOffDescription"),
        O(customDuplicateMessage, "DuplicateMessage"));
    return info;
}

#undef O

}  // namespace qorsdk::remote
