#pragma once
// The work-order statuses the service offers, with their extended statuses and constraints.
// `WorkOrderStatus` is the answer envelope of the three status requests.
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// One extended status of a status; both keys are required.
struct WorkOrderStatusExtendedRemote {
    std::int32_t id = 0;
    std::string name{};
    QORSDK_RECORD(WorkOrderStatusExtendedRemote)
};

/// What a status requires; every key is optional.
struct WorkOrderStatusConstraintsRemote {
    std::string extended = "";
    bool isResolutionTextRequired = false;
    bool isShippingInfoRequired = false;
    bool isResolutionCodesRequired = false;
    bool isScheduledDateRequired = false;
    bool askForReviews = false;
    QORSDK_RECORD(WorkOrderStatusConstraintsRemote)
};

/// One status; "Id" and "Constraints" are required.
struct WorkOrderStatusRemote {
    std::string id{};
    std::string name = "";
    std::vector<std::string> extended{};
    std::vector<WorkOrderStatusExtendedRemote> extendedStatuses{};
    std::vector<WorkOrderStatusConstraintsRemote> constraints{};
    QORSDK_RECORD(WorkOrderStatusRemote)
};

/// The answer envelope: "Items" holds the statuses.
struct WorkOrderStatus {
    std::vector<WorkOrderStatusRemote> workOrderStatusRemote{};
    QORSDK_RECORD(WorkOrderStatus)
};

}  // namespace qorsdk::remote
