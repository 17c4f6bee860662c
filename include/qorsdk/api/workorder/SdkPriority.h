#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One work-order priority of a subscriber.
struct SdkPriority {
    std::int32_t id = 0;
    std::int32_t subscriberId = 0;
    std::string title{};  // the priority's name
    std::string eta{};    // expected time of arrival as the service words it
    bool isSkipNights = false;
    bool isSkipWeekends = false;
    QORSDK_RECORD(SdkPriority)
};

}  // namespace qorsdk
