#pragma once
// A selector of the work-order list filters: a range of not-to-exceed amounts the list is narrowed to.
#include <cstdint>
#include <string>
#include <string_view>

#include "qorsdk/api/account/SealedValue.h"
#include "qorsdk/api/workorder/SelectorSingleton.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// Any amount.
struct WorkOrderNotToExceedAmountNone : detail::SelectorSingleton<WorkOrderNotToExceedAmountNone> {
    static constexpr std::string_view kName = "None";
};

/// Amounts from `valueFrom` to `valueTo`, both sent as they are.
struct WorkOrderNotToExceedAmountData {
    std::int32_t valueFrom = 0;
    std::int32_t valueTo = 0;
    QORSDK_RECORD(WorkOrderNotToExceedAmountData)
};

/// A range of not-to-exceed amounts the list is narrowed to.
class WorkOrderNotToExceedAmount
    : public detail::SealedValue<WorkOrderNotToExceedAmountNone, WorkOrderNotToExceedAmountData> {
public:
    using None = WorkOrderNotToExceedAmountNone;
    using Data = WorkOrderNotToExceedAmountData;
    using SealedValue::SealedValue;
};

}  // namespace qorsdk
