#pragma once
#include "data/core/remote/models/createworkorder/ApprovalCodesRemote.h"
#include "data/model/createworkorder/ApprovalCodesData.h"

namespace qorsdk {

/// The approval-code answer into its data record, every list in the answer's order: an absent
/// or null text becomes "", a number 0, a flag false and a list empty.
class ApprovalCodesRemoteMapper {
public:
    ApprovalCodesData map(const remote::ApprovalCodesRemote& remote) const;
};

}  // namespace qorsdk
