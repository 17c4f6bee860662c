#pragma once
#include "data/model/workorder/WorkOrderStatusData.h"
#include "qorsdk/api/workorder/SdkWorkOrderStatus.h"

namespace qorsdk {

/// Turns a work-order status into its public form. Holds no state.
class WorkOrderStatusMapper {
public:
    /// Copies every field; the extended statuses and constraints keep their order, nothing is
    /// filtered or merged.
    SdkWorkOrderStatus map(const WorkOrderStatusData& data) const;
};

}  // namespace qorsdk
