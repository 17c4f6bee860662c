#pragma once
// A selector of the work-order list filters: which trades the list is narrowed to.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qorsdk/api/account/SealedValue.h"
#include "qorsdk/api/workorder/SelectorSingleton.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// Every trade.
struct WorkOrderTradesParamsAll : detail::SelectorSingleton<WorkOrderTradesParamsAll> {
    static constexpr std::string_view kName = "All";
};

/// The trades with these titles; the flag asks the service for a full-text search.
struct WorkOrderTradesParamsTrades {
    std::vector<std::string> titles{};
    bool isUseFullTextSearch = false;
    QORSDK_RECORD(WorkOrderTradesParamsTrades)
};

/// Which trades the list is narrowed to.
class WorkOrderTradesParams
    : public detail::SealedValue<WorkOrderTradesParamsAll, WorkOrderTradesParamsTrades> {
public:
    using All = WorkOrderTradesParamsAll;
    using Trades = WorkOrderTradesParamsTrades;
    using SealedValue::SealedValue;
};

}  // namespace qorsdk
