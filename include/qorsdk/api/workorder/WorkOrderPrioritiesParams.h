#pragma once
// A selector of the work-order list filters: which priorities the list is narrowed to.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qorsdk/api/account/SealedValue.h"
#include "qorsdk/api/workorder/SelectorSingleton.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// Every priority.
struct WorkOrderPrioritiesParamsAll : detail::SelectorSingleton<WorkOrderPrioritiesParamsAll> {
    static constexpr std::string_view kName = "All";
};

/// The priorities with these titles.
struct WorkOrderPrioritiesParamsPriorities {
    std::vector<std::string> titles{};
    QORSDK_RECORD(WorkOrderPrioritiesParamsPriorities)
};

/// Which priorities the list is narrowed to.
class WorkOrderPrioritiesParams
    : public detail::SealedValue<WorkOrderPrioritiesParamsAll, WorkOrderPrioritiesParamsPriorities> {
public:
    using All = WorkOrderPrioritiesParamsAll;
    using Priorities = WorkOrderPrioritiesParamsPriorities;
    using SealedValue::SealedValue;
};

}  // namespace qorsdk
