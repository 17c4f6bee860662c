#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The feedback given on a work order, as the feedback list answer carries it.
struct FeedbackData {
    std::int32_t id = 0;
    std::string comment{};
    std::string date{};  // the date of the feedback
    std::int32_t starScore = 0;
    std::int32_t userId = 0;  // the user who gave it
    std::string userName{};
    std::int32_t workOrderId = 0;
    QORSDK_RECORD(FeedbackData)
};

}  // namespace qorsdk
