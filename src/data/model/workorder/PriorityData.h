#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// A priority of the subscriber, as the work-order endpoints and the local priority table give it.
struct PriorityData {
    std::int32_t id = 0;
    std::int32_t subscriberId = 0;
    std::string title{};
    std::string eta{};           // expected time of arrival, as the server writes it
    bool isSkipNights = false;   // nights do not count when the due time is computed
    bool isSkipWeekends = false; // nor do weekends
    QORSDK_RECORD(PriorityData)
};

}  // namespace qorsdk
