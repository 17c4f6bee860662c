#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One entry of a user's site-audit search history.
struct SearchHistoryItemData {
    std::int64_t id = 0;  // the key in the offline store
    std::int64_t userId = 0;
    std::string date{};  // ISO-8601; entries are ordered by it, newest first
    std::string text{};
    QORSDK_RECORD(SearchHistoryItemData)
};

}  // namespace qorsdk
