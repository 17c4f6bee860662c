#pragma once
#include <vector>

#include "data/core/remote/models/proposal/ProposalRemote.h"
#include "data/model/proposal/ProposalData.h"

namespace qorsdk {

/// Proposals of the answer into records, in order: an absent text becomes "", an absent work
/// order 0. Dates and statuses are carried as the service wrote them.
class ProposalRemoteMapper {
public:
    ProposalData map(const remote::ProposalRemote& remote) const;
    std::vector<ProposalData> map(const std::vector<remote::ProposalRemote>& remote) const;
};

}  // namespace qorsdk
