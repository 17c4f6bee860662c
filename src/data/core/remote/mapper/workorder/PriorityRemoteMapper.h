#pragma once
#include "data/core/remote/models/reference/PrioritiesRemote.h"
#include "data/model/workorder/PriorityData.h"

namespace qorsdk {

/// Turns a priority of the priorities answer into its data record. Holds no state.
class PriorityRemoteMapper {
public:
    /// Missing texts become "", numbers 0 and flags false; the location and trade keys are
    /// not carried over.
    PriorityData map(const remote::PriorityRemote& remote) const;
};

}  // namespace qorsdk
