#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The application settings of one dashboard setup.
struct AppSettingsData {
    std::int32_t setupId = 0;  // the key of the record
    bool isAssetFirstWorkOrderCreation = false;
    bool isTurnOffDescription = false;
    bool isEnableLocationNotes = false;
    bool isShowPrivateStoreNotes = false;
    bool isAlwaysShowLocationNotes = false;
    bool isHidePriority = false;
    std::int32_t daysOfHistoryToDisplay = 0;
    std::optional<std::string> confirmationMessage{};
    std::optional<std::string> customDuplicateMessage{};
    bool showProviderPhoneNumber = false;
    QORSDK_RECORD(AppSettingsData)
};

}  // namespace qorsdk
