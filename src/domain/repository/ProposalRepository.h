#pragma once
// The proposals linked to a work order.
#include <cstdint>
#include <vector>

#include "qorsdk/api/workorder/Proposal.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class ProposalRepository {
public:
    virtual ~ProposalRepository() = default;

    /// From the service at every call, in its order.
    virtual Task<std::vector<Proposal>> getProposalByWorkOrderId(std::int32_t workOrderId) = 0;
};

}  // namespace qorsdk
