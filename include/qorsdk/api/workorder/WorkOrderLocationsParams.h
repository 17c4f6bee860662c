#pragma once
// A selector of the work-order list filters: which locations and stores the list is narrowed to.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qorsdk/api/account/SealedValue.h"
#include "qorsdk/api/workorder/SelectorSingleton.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// Every location.
struct WorkOrderLocationsParamsAll : detail::SelectorSingleton<WorkOrderLocationsParamsAll> {
    static constexpr std::string_view kName = "All";
};

/// These location ids and store identifiers.
struct WorkOrderLocationsParamsLocations {
    std::vector<std::int32_t> locationIds{};
    std::vector<std::string> storeIds{};
    QORSDK_RECORD(WorkOrderLocationsParamsLocations)
};

/// Which locations and stores the list is narrowed to.
class WorkOrderLocationsParams
    : public detail::SealedValue<WorkOrderLocationsParamsAll, WorkOrderLocationsParamsLocations> {
public:
    using All = WorkOrderLocationsParamsAll;
    using Locations = WorkOrderLocationsParamsLocations;
    using SealedValue::SealedValue;
};

}  // namespace qorsdk
