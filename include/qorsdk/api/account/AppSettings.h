#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The application settings of one dashboard setup. The defaults are the settings that apply
/// when none are stored.
struct AppSettings {
    bool isAssetFirstWorkOrderCreation = false;
    bool isTurnOffDescription = false;
    bool isEnableLocationNotes = false;
    bool isShowPrivateStoreNotes = false;
    bool isAlwaysShowLocationNotes = false;
    bool isHidePriority = false;
    std::int32_t daysOfHistoryToDisplay = 0;
    std::optional<std::string> confirmationMessage{};
    std::optional<std::string> customDuplicateMessage{};  // the message for a duplicate request
    bool showProviderPhoneNumber = true;
    QORSDK_RECORD(AppSettings)
};

}  // namespace qorsdk
