#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One push unsubscription request. Unlike the subscription request it carries the platform,
/// the event and the application as their service texts.
struct NotificationsUnsubscribePushParams {
    std::int32_t locationId = 0;
    std::string deviceToken{};
    std::string deviceType{};        // the `type` text of a DeviceType
    std::string notificationType{};  // the `type` text of a NotificationType
    std::string application{};       // the `type` text of an Application
    std::optional<std::int32_t> notificationId{};  // the service's id of the subscription, when known
    QORSDK_RECORD(NotificationsUnsubscribePushParams)
};

}  // namespace qorsdk
