#pragma once
// The application settings of one dashboard setup (table AppSettingsLocal): one row per setup id.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "db/RowRecord.h"

namespace qorsdk {

struct AppSettingsLocal {
    std::int32_t id = 0;  // the setup id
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
    QORSDK_ROW_RECORD(AppSettingsLocal)

    /// The column values in column order.
    auto columns() const {
        return std::tie(id, isAssetFirstWorkOrderCreation, isTurnOffDescription, isEnableLocationNotes,
                        isShowPrivateStoreNotes, isAlwaysShowLocationNotes, isHidePriority, daysOfHistoryToDisplay,
                        confirmationMessage, customDuplicateMessage, showProviderPhoneNumber);
    }
};

}  // namespace qorsdk
