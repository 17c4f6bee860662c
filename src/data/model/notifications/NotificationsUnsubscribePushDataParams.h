#pragma once
// The arguments of one push-notification unsubscribe.
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

struct NotificationsUnsubscribePushDataParams {
    std::int32_t locationId = 0;
    std::string deviceToken{};  // the device's push token
    std::string deviceType{};
    std::string notificationType{};
    std::string application{};
    std::optional<std::int32_t> notificationId{};  // when the host gives one
    QORSDK_RECORD(NotificationsUnsubscribePushDataParams)
};

}  // namespace qorsdk
