#pragma once
// A selector of the work-order list filters: which work-order numbers the list is narrowed to.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qorsdk/api/account/SealedValue.h"
#include "qorsdk/api/workorder/SelectorSingleton.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// Every work-order number.
struct WorkOrderNumbersParamsAll : detail::SelectorSingleton<WorkOrderNumbersParamsAll> {
    static constexpr std::string_view kName = "All";
};

/// These work-order numbers.
struct WorkOrderNumbersParamsWorkOrderNumbers {
    std::vector<std::string> titles{};
    QORSDK_RECORD(WorkOrderNumbersParamsWorkOrderNumbers)
};

/// Which work-order numbers the list is narrowed to.
class WorkOrderNumbersParams
    : public detail::SealedValue<WorkOrderNumbersParamsAll, WorkOrderNumbersParamsWorkOrderNumbers> {
public:
    using All = WorkOrderNumbersParamsAll;
    using WorkOrderNumbers = WorkOrderNumbersParamsWorkOrderNumbers;
    using SealedValue::SealedValue;
};

}  // namespace qorsdk
