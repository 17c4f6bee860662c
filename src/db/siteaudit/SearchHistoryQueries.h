#pragma once
// Statements of the table SearchHistoryItemLocal: each user's searches, kept apart by `userId`.
#include <cstdint>
#include <optional>
#include <string>

#include "db/siteaudit/SearchHistoryItemLocal.h"

namespace qorsdk {

class SearchHistoryQueries : public SiteAuditTableQueries {
public:
    static constexpr Statement kGetByUserId =
        QORSDK_SELECT_ROWS(QORSDK_SEARCH_HISTORY_ITEM_COLUMNS, "SearchHistoryItemLocal", " WHERE userId == ?");
    static constexpr Statement kInsert = QORSDK_INSERT_ROW(QORSDK_SEARCH_HISTORY_ITEM_COLUMNS, "SearchHistoryItemLocal");
    static constexpr Statement kDelete{"DELETE FROM SearchHistoryItemLocal WHERE id == ?", "SearchHistoryItemLocal"};

    using SiteAuditTableQueries::SiteAuditTableQueries;

    /// Every search of `userId`, in no set order.
    QORSDK_SITE_AUDIT_SELECT(SearchHistoryItemLocal, getByUserId, "SearchHistory:getByUserId", kGetByUserId,
                             (std::int64_t userId), userId)
    /// Stores a search; without `id` the database gives it a number above every id the table
    /// ever held, with the id of a stored row it replaces that row.
    void insert(std::optional<std::int64_t> id, std::int64_t userId, const std::string& startDate,
                const std::string& text) const {
        execute(kInsert, id, userId, startDate, text);
    }
    /// Deletes the search `id`. (`delete` is a keyword.)
    void delete_(std::int64_t id) const { execute(kDelete, id); }
};

}  // namespace qorsdk
