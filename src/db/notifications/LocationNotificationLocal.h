#pragma once
// The push-notification choices for one location. The table's key is the location alone, so
// it holds one user's choices per location: saving a location for another user replaces them.
#include <cstdint>
#include <string>

#include "db/RowRecord.h"

namespace qorsdk {

struct LocationNotificationLocal {
    std::int32_t locationId = 0;
    std::int32_t userId = 0;
    std::string locationName{};
    bool isCheckInPushEnabled = false;
    bool isCheckOutPushEnabled = false;
    bool isForCompletedOnly = false;  // notify only for completed work orders
    QORSDK_ROW_RECORD(LocationNotificationLocal)
};

}  // namespace qorsdk
