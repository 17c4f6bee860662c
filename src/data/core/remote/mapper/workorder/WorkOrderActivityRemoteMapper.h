#pragma once
#include "data/core/remote/models/reference/WorkOrderActivitiesRemote.h"
#include "data/model/workorder/WorkOrderActivityData.h"

namespace qorsdk {

/// Turns a work activity into its data record. Holds no state.
class WorkOrderActivityRemoteMapper {
public:
    /// Missing texts become "", numbers 0 and flags false; the user is built only when the
    /// answer has one.
    WorkOrderActivityData map(const remote::WorkOrderActivityRemote& remote) const;
};

}  // namespace qorsdk
