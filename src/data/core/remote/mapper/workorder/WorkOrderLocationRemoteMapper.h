#pragma once
#include "data/core/remote/models/reference/WorkOrderLocationsRemote.h"
#include "data/model/workorder/WorkOrderLocationData.h"

namespace qorsdk {

/// Turns a location of the bulk-locations answer into its data record. Holds no state.
class WorkOrderLocationRemoteMapper {
public:
    /// Missing texts become "" and a missing opened flag false.
    WorkOrderLocationData map(const remote::WorkOrderLocationsRemote::Location& remote) const;
};

}  // namespace qorsdk
