#pragma once
// A selector of the work-order list filters: which providers, by id, the list is narrowed to.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qorsdk/api/account/SealedValue.h"
#include "qorsdk/api/workorder/SelectorSingleton.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// Every provider.
struct WorkOrderProvidersParamsAll : detail::SelectorSingleton<WorkOrderProvidersParamsAll> {
    static constexpr std::string_view kName = "All";
};

/// The providers with these ids.
struct WorkOrderProvidersParamsProviders {
    std::vector<std::int32_t> ids{};
    QORSDK_RECORD(WorkOrderProvidersParamsProviders)
};

/// Which providers, by id, the list is narrowed to.
class WorkOrderProvidersParams
    : public detail::SealedValue<WorkOrderProvidersParamsAll, WorkOrderProvidersParamsProviders> {
public:
    using All = WorkOrderProvidersParamsAll;
    using Providers = WorkOrderProvidersParamsProviders;
    using SealedValue::SealedValue;
};

}  // namespace qorsdk
