#pragma once
// A check item of a check list (table AuditCheckItemLocal). `score` is -1 while nobody has
// rated the item and -2 when it is rated not applicable or unlisted.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/core/local/adapters/ColumnAdapter.h"
#include "db/siteaudit/SiteAuditTableQueries.h"

#define QORSDK_AUDIT_CHECK_ITEM_COLUMNS(X, SEP)                                                           \
    X(checkItemId) SEP() X(auditCheckListId) SEP() X(name) SEP() X(description) SEP() X(date) SEP()     \
    X(impact) SEP() X(isUnlisted) SEP() X(ratingSystem) SEP() X(passThreshold) SEP() X(score) SEP()     \
    X(range) SEP() X(sortOrder) SEP() X(quantity) SEP() X(quantityId) SEP() X(serverId) SEP() X(existedWorkOrders)

namespace qorsdk {

struct AuditCheckItemLocal {
    using Quantity = std::pair<std::string, std::int32_t>;

    /// The column adapters of `range`, `quantity` and `existedWorkOrders`.
    struct Adapter {
        std::shared_ptr<const ColumnAdapter<std::vector<std::int32_t>>> rangeAdapter;
        std::shared_ptr<const ColumnAdapter<Quantity>> quantityAdapter;
        std::shared_ptr<const ColumnAdapter<std::vector<std::int32_t>>> existedWorkOrdersAdapter;
    };

    std::string checkItemId{};  // composed by the caller
    std::string auditCheckListId{};
    std::string name{};
    std::string description{};
    std::string date{};
    std::string impact{};
    bool isUnlisted = false;
    std::int32_t ratingSystem = 0;
    std::int32_t passThreshold = 0;
    std::int32_t score = 0;
    std::vector<std::int32_t> range{};  // one JSON text in the table
    std::int32_t sortOrder = 0;
    std::optional<Quantity> quantity{};  // one JSON text in the table, NULL when absent
    std::int32_t quantityId = 0;
    std::int32_t serverId = 0;
    std::optional<std::vector<std::int32_t>> existedWorkOrders{};  // as `quantity`
    QORSDK_ROW_RECORD(AuditCheckItemLocal)
    QORSDK_ROW_COLUMNS(QORSDK_AUDIT_CHECK_ITEM_COLUMNS)
};

}  // namespace qorsdk
