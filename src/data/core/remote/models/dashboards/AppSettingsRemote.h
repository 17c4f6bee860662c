#pragma once
// The application settings of one dashboard setup: an element of the answer to
// "/dashboardsettings/requestsetup".
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "SetupId" is required; every other key is optional and null when absent. The duplicate
/// message is read from "DuplicateMessage"; "ShowStoreWarrantyStr" holds a text, not a flag.
struct AppSettingsRemote {
    std::int32_t setupId = 0;
    std::optional<bool> assetFirstWorkOrderCreation{};
    std::optional<bool> allowAttachments{};
    std::optional<bool> alwaysShowLocationNotes{};
    std::optional<std::string> confirmationMessage{};
    std::optional<std::int32_t> daysOfHistoryToDisplay{};
    std::optional<bool> enableEquipment{};
    std::optional<bool> enableEquipmentReplacementFlag{};
    std::optional<bool> enableIssueListKeywordSearch{};
    std::optional<bool> enableLocationNotes{};
    std::optional<bool> enableRequestWizard{};
    std::optional<bool> enableRequestWizardMobile{};
    std::optional<std::vector<std::string>> excludedTradesOpenDup{};
    std::optional<bool> hideGPSRadius{};
    std::optional<bool> hidePriority{};
    std::optional<bool> nteToZeroForRecalls{};
    std::optional<bool> sendAlertToFM{};
    std::optional<bool> setOriginalVendorForRecalls{};
    std::optional<bool> showLastServiceCall{};
    std::optional<bool> showPrivateStoreNotes{};
    std::optional<bool> showProviderPhoneNumber{};
    std::optional<std::string> showStoreWarrantyStr{};
    std::optional<bool> skipTroubleshootingStep{};
    std::optional<std::string> storeWarrantyMessage{};
    std::optional<bool> turnOffDescription{};
    std::optional<std::string> customDuplicateMessage{};
    QORSDK_RECORD(AppSettingsRemote)
};

}  // namespace qorsdk::remote
