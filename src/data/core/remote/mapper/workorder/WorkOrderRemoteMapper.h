#pragma once
#include "data/core/remote/models/workorder/WorkOrderRemote.h"
#include "data/model/workorder/WorkOrderData.h"

namespace qorsdk {

/// Turns a work order of the details or list answer into its data record. Holds no state.
class WorkOrderRemoteMapper {
public:
    /// Missing texts become "", numbers 0 and flags false; the four blocks are always built,
    /// from defaults when the answer lacks them. The not-to-exceed price and taxes stay absent
    /// when the answer has none.
    WorkOrderData map(const remote::WorkOrderRemote& remote) const;
    /// The same, with the texts moved out of `remote`.
    WorkOrderData map(remote::WorkOrderRemote&& remote) const;
};

}  // namespace qorsdk
