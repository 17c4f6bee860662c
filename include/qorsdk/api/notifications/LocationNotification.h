#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// A notification choice of the signed-in user for one location, as the device keeps it.
struct LocationNotification {
    std::int32_t locationId = 0;
    std::int32_t userId = 0;
    std::string locationName{};
    bool isCheckInPushEnabled = false;   // also drives the badge-scan-required pushes
    bool isCheckOutPushEnabled = false;
    bool isForCompletedOnly = false;     // only for completed work orders
    QORSDK_RECORD(LocationNotification)
};

}  // namespace qorsdk
