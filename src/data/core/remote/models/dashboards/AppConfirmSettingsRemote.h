#pragma once
// The confirmation settings of one dashboard setup: an element of the answer to
// "/dashboardsettings/requestsetupconfirm".
#include <cstdint>
#include <optional>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "SetupId" is required; each switch is optional and null when absent (null, true and false
/// are three values).
struct AppConfirmSettingsRemote {
    std::int32_t setupId = 0;
    std::optional<bool> addCopyRecipient{};
    std::optional<bool> allowChangeableCurrency{};
    std::optional<bool> avoidDispatching{};
    std::optional<bool> changeableCategory{};
    std::optional<bool> changeableGlCode{};
    std::optional<bool> changeableNte{};
    std::optional<bool> changeablePriority{};
    std::optional<bool> changeablePrioritySetDefault{};
    std::optional<bool> changeableProvider{};
    std::optional<bool> changeableScheduledDate{};
    std::optional<bool> createLinkedRequest{};
    std::optional<bool> deleteCopyRecipients{};
    std::optional<bool> editWeatherType{};
    std::optional<bool> emptyProviderEmailNotification{};
    std::optional<bool> enableAdditionalCodes{};
    std::optional<bool> enableLabels{};
    std::optional<bool> enablePO{};
    std::optional<bool> enableWO{};
    std::optional<bool> labelsAsSelectOnly{};
    std::optional<bool> requirePO{};
    std::optional<bool> showRecipients{};
    QORSDK_RECORD(AppConfirmSettingsRemote)
};

}  // namespace qorsdk::remote
