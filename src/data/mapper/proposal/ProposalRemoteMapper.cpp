/*
 * Replaces the absent members of service proposals with defaults, so that the records need no
 * presence checks. The list overload applies the single one to each element.
 */
#include "data/mapper/proposal/ProposalRemoteMapper.h"

namespace qorsdk {

// After mapping, a missing work order looks the same as one sent as 0.
ProposalData ProposalRemoteMapper::map(const remote::ProposalRemote& remote) const {
    return {.id = remote.id,
            .proposalNumber = remote.proposalNumber.value_or(""),
            .createdDate = remote.createdDate.value_or(""),
            .status = remote.status.value_or(""),
            .workOrderId = remote.workOrderId.value_or(0)};
}

std::vector<ProposalData> ProposalRemoteMapper::map(const std::vector<remote::ProposalRemote>& remote) const {
    std::vector<ProposalData> out;
    out.reserve(remote.size());
    for (const remote::ProposalRemote& element : remote) out.push_back(map(element));
    return out;
}

}  // namespace qorsdk
