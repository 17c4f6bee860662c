#pragma once
// A selector of the work-order list filters: whether the list is narrowed to invoiced or to not invoiced
// work orders.
#include <cstdint>
#include <string>
#include <string_view>

#include "qorsdk/api/account/SealedValue.h"
#include "qorsdk/api/workorder/SelectorSingleton.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// Invoiced or not.
struct WorkOrderInvoicedStatusParamsAll : detail::SelectorSingleton<WorkOrderInvoicedStatusParamsAll> {
    static constexpr std::string_view kName = "All";
};

/// Only invoiced work orders (true) or only those not invoiced (false).
struct WorkOrderInvoicedStatusParamsInvoiced {
    bool isInvoiced = false;
    QORSDK_RECORD(WorkOrderInvoicedStatusParamsInvoiced)
};

/// Whether the list is narrowed to invoiced or to not invoiced work orders.
class WorkOrderInvoicedStatusParams
    : public detail::SealedValue<WorkOrderInvoicedStatusParamsAll, WorkOrderInvoicedStatusParamsInvoiced> {
public:
    using All = WorkOrderInvoicedStatusParamsAll;
    using Invoiced = WorkOrderInvoicedStatusParamsInvoiced;
    using SealedValue::SealedValue;
};

}  // namespace qorsdk
