#pragma once
// The proposals linked to a work order, from the service.
#include <cstdint>
#include <vector>

#include "data/model/proposal/ProposalData.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class ProposalRemoteDataSource {
public:
    virtual ~ProposalRemoteDataSource() = default;

    /// The proposals of work order `workOrderId`, in the service's order.
    virtual Task<std::vector<ProposalData>> getProposalByWorkOrderId(std::int32_t workOrderId) = 0;
};

}  // namespace qorsdk
