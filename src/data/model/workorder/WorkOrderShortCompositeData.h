#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/model/workorder/WorkOrderData.h"
#include "qorsdk/api/workorder/Feedback.h"
#include "qorsdk/api/workorder/ValidationStatus.h"
#include "qorsdk/api/workorder/WorkOrderLocation.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One page of the work-order list with its side data.
struct WorkOrderShortCompositeData {
    std::vector<WorkOrderData> workOrders{};
    std::map<std::int32_t, WorkOrderLocation> locations{};  // by location id
    std::vector<ValidationStatus> validationStatuses{};
    std::vector<Feedback> feedbacks{};
    std::map<std::int32_t, std::string> providers{};  // provider id to name
    QORSDK_RECORD(WorkOrderShortCompositeData)
};

}  // namespace qorsdk
