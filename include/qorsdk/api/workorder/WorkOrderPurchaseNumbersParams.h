#pragma once
// A selector of the work-order list filters: which purchase-order numbers the list is narrowed to.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qorsdk/api/account/SealedValue.h"
#include "qorsdk/api/workorder/SelectorSingleton.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// Every purchase-order number.
struct WorkOrderPurchaseNumbersParamsAll : detail::SelectorSingleton<WorkOrderPurchaseNumbersParamsAll> {
    static constexpr std::string_view kName = "All";
};

/// These purchase-order numbers.
struct WorkOrderPurchaseNumbersParamsPurchaseNumbers {
    std::vector<std::string> titles{};
    QORSDK_RECORD(WorkOrderPurchaseNumbersParamsPurchaseNumbers)
};

/// Which purchase-order numbers the list is narrowed to.
class WorkOrderPurchaseNumbersParams
    : public detail::SealedValue<WorkOrderPurchaseNumbersParamsAll, WorkOrderPurchaseNumbersParamsPurchaseNumbers> {
public:
    using All = WorkOrderPurchaseNumbersParamsAll;
    using PurchaseNumbers = WorkOrderPurchaseNumbersParamsPurchaseNumbers;
    using SealedValue::SealedValue;
};

}  // namespace qorsdk
