#pragma once
// A saved invoice filter as the table InvoiceFilterLocal stores it; the six lists are JSON
// texts written and read by the column adapters of the holder.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/core/local/adapters/ColumnAdapter.h"
#include "db/RowRecord.h"

namespace qorsdk {

struct InvoiceFilterLocal {
    /// The column adapters of the six list columns, in column order.
    struct Adapter {
        std::shared_ptr<const ColumnAdapter<std::vector<std::string>>> statusesAdapter;
        std::shared_ptr<const ColumnAdapter<std::vector<std::string>>> assignedToAdapter;
        std::shared_ptr<const ColumnAdapter<std::vector<std::string>>> districtsAdapter;
        std::shared_ptr<const ColumnAdapter<std::vector<std::int32_t>>> tradesAdapter;
        std::shared_ptr<const ColumnAdapter<std::vector<std::int32_t>>> providersAdapter;
        std::shared_ptr<const ColumnAdapter<std::vector<std::int32_t>>> categoriesAdapter;
    };

    std::int32_t id = 0;  // the table's row key
    bool isDefault = false;
    std::string name{};
    std::int32_t monthsAgo = 0;
    std::string minAmount{};
    std::string maxAmount{};
    std::string sortBy{};
    std::vector<std::string> statuses{};
    std::vector<std::string> assignedTo{};
    std::vector<std::string> districts{};
    std::vector<std::int32_t> trades{};
    std::vector<std::int32_t> providers{};
    std::vector<std::int32_t> categories{};
    QORSDK_ROW_RECORD(InvoiceFilterLocal)
};

/// The result of "MAX(id)": null on an empty table.
struct GetMaxFilterId {
    std::optional<std::int64_t> MAX{};
    QORSDK_ROW_RECORD(GetMaxFilterId)
};

}  // namespace qorsdk
