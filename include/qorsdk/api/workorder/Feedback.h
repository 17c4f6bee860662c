#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The feedback (star rating and comment) a user gave on a work order.
struct Feedback {
    std::int32_t id = 0;
    std::string comment{};
    std::string date{};  // the service's date text, unparsed
    std::int32_t starScore = 0;
    std::int32_t userId = 0;
    std::string userName{};
    std::int32_t workOrderId = 0;
    QORSDK_RECORD(Feedback)
};

}  // namespace qorsdk
