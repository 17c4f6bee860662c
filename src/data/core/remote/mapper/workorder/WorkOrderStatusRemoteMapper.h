#pragma once
#include "data/core/remote/models/reference/WorkOrderStatus.h"
#include "data/model/workorder/WorkOrderStatusData.h"

namespace qorsdk {

/// Turns a work-order status with its extended statuses and constraints into its data record.
/// Holds no state.
class WorkOrderStatusRemoteMapper {
public:
    /// Copies every field; lists keep their order.
    WorkOrderStatusData map(const remote::WorkOrderStatusRemote& remote) const;
};

}  // namespace qorsdk
