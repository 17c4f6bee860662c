#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One saved search of a user.
struct SearchHistoryItem {
    std::int64_t userId = 0;
    std::string date{};  // an ISO-8601 date-time
    std::string text{};  // what was searched for
    QORSDK_RECORD(SearchHistoryItem)
};

}  // namespace qorsdk
