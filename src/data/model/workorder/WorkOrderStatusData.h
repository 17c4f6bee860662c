#pragma once
#include <string>
#include <vector>

#include "data/model/workorder/WorkOrderStatusConstraintsData.h"
#include "data/model/workorder/WorkOrderStatusExtendedData.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One status a work order can take.
struct WorkOrderStatusData {
    std::string id{};
    std::string name{};
    std::vector<std::string> extended{};  // the extended statuses named by text
    std::vector<WorkOrderStatusExtendedData> extendedStatuses{};
    std::vector<WorkOrderStatusConstraintsData> constraints{};
    QORSDK_RECORD(WorkOrderStatusData)
};

}  // namespace qorsdk
