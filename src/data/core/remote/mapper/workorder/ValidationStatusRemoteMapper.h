#pragma once
#include "data/core/remote/models/reference/ValidationStatusRemote.h"
#include "data/model/workorder/ValidationStatusData.h"

namespace qorsdk {

/// Turns the asset-validation status of one work order into its data record. Holds no state.
class ValidationStatusRemoteMapper {
public:
    /// Missing texts become "", numbers 0 and lists empty; every asset gets a reason record,
    /// (0, "") when the answer gives none.
    ValidationStatusData map(const remote::ValidationStatusRemote& remote) const;
};

}  // namespace qorsdk
