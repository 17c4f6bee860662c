#pragma once
// The proposals linked to a work order.
#include <cstdint>
#include <vector>

#include "qorsdk/api/workorder/Proposal.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class QorProposal {
public:
    virtual ~QorProposal() = default;

    /// From the service at every call, in its order. Fails with
    /// UserFeatureException::AuthorizedUserOnlyException when nobody is signed in, before any
    /// request; every failure is raised as an `SdkException`.
    virtual Task<std::vector<Proposal>> getProposalByWorkOrderId(std::int32_t workOrderId) = 0;
};

}  // namespace qorsdk
