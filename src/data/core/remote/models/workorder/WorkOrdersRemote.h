#pragma once
// One page of the filtered work-order list: the work orders and the server's counts.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/core/remote/models/workorder/WorkOrderRemote.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

struct WorkOrdersRemote {
    std::optional<std::vector<WorkOrderRemote>> items{};
    std::optional<std::int32_t> itemsCount{};
    std::optional<std::int32_t> page{};
    std::optional<std::int32_t> pageSize{};
    std::optional<std::int32_t> pagesCount{};
    QORSDK_RECORD(WorkOrdersRemote)
};

}  // namespace qorsdk::remote
