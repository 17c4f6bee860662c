#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/api/notifications/Application.h"
#include "qorsdk/api/notifications/DeviceType.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The device that asks for push notifications at one location.
struct DeviceParams {
    std::int32_t locationId = 0;
    std::string deviceToken{};  // the device's push token
    DeviceType deviceType{};
    Application application{};
    std::string languageCode{};  // the language of the e-mail subscriptions made for this device's user
    QORSDK_RECORD(DeviceParams)
};

}  // namespace qorsdk
