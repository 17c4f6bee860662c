#pragma once
// One search a user made (table SearchHistoryItemLocal); the database numbers it.
#include <cstdint>
#include <string>

#include "db/siteaudit/SiteAuditTableQueries.h"

#define QORSDK_SEARCH_HISTORY_ITEM_COLUMNS(X, SEP) X(id) SEP() X(userId) SEP() X(startDate) SEP() X(text)

namespace qorsdk {

struct SearchHistoryItemLocal {
    std::int64_t id = 0;
    std::int64_t userId = 0;
    std::string startDate{};  // the moment of the search, as the caller gave it
    std::string text{};
    QORSDK_ROW_RECORD(SearchHistoryItemLocal)
    QORSDK_ROW_COLUMNS(QORSDK_SEARCH_HISTORY_ITEM_COLUMNS)
};

}  // namespace qorsdk
