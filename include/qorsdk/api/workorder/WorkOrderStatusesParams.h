#pragma once
// A selector of the work-order list filters: which statuses (primary or extended, by the field that holds
// it) the list is narrowed to.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qorsdk/api/account/SealedValue.h"
#include "qorsdk/api/workorder/SelectorSingleton.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// Every status: adds no status entry.
struct WorkOrderStatusesParamsAll : detail::SelectorSingleton<WorkOrderStatusesParamsAll> {
    static constexpr std::string_view kName = "All";
};

/// The statuses with these titles, one status entry each.
struct WorkOrderStatusesParamsStatuses {
    std::vector<std::string> titles{};
    QORSDK_RECORD(WorkOrderStatusesParamsStatuses)
};

/// Which statuses (primary or extended, by the field that holds it) the list is narrowed to.
class WorkOrderStatusesParams
    : public detail::SealedValue<WorkOrderStatusesParamsAll, WorkOrderStatusesParamsStatuses> {
public:
    using All = WorkOrderStatusesParamsAll;
    using Statuses = WorkOrderStatusesParamsStatuses;
    using SealedValue::SealedValue;
};

}  // namespace qorsdk
