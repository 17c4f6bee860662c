#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/model/notifications/NotificationRule.h"
#include "qorsdk/api/notifications/Application.h"
#include "qorsdk/api/notifications/DeviceType.h"
#include "qorsdk/api/notifications/NotificationType.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One push subscription request.
struct NotificationPushSettingsParams {
    std::int32_t locationId = 0;
    std::string deviceToken{};  // the device's push token
    DeviceType deviceType{};
    NotificationType notificationType{};
    Application application{};
    /// Absent or empty: no conditions.
    std::optional<std::vector<NotificationRule>> notificationRules{};
    QORSDK_RECORD(NotificationPushSettingsParams)
};

}  // namespace qorsdk
