#pragma once
// A selector of the work-order list filters: which work orders, by id, the list is narrowed to.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qorsdk/api/account/SealedValue.h"
#include "qorsdk/api/workorder/SelectorSingleton.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// Every work order.
struct WorkOrderIdsParamsAll : detail::SelectorSingleton<WorkOrderIdsParamsAll> {
    static constexpr std::string_view kName = "All";
};

/// The work orders with these ids.
struct WorkOrderIdsParamsIds {
    std::vector<std::int32_t> ids{};
    QORSDK_RECORD(WorkOrderIdsParamsIds)
};

/// Which work orders, by id, the list is narrowed to.
class WorkOrderIdsParams
    : public detail::SealedValue<WorkOrderIdsParamsAll, WorkOrderIdsParamsIds> {
public:
    using All = WorkOrderIdsParamsAll;
    using Ids = WorkOrderIdsParamsIds;
    using SealedValue::SealedValue;
};

}  // namespace qorsdk
