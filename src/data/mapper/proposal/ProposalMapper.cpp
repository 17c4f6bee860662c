/*
 * Copies proposal records into the public type. The list overload calls the single one for each
 * element, so a field added there reaches both, and an empty list gives an empty list.
 */
#include "data/mapper/proposal/ProposalMapper.h"

namespace qorsdk {

Proposal ProposalMapper::map(const ProposalData& data) const {
    return {.id = data.id,
            .proposalNumber = data.proposalNumber,
            .createdDate = data.createdDate,
            .status = data.status,
            .workOrderId = data.workOrderId};
}

std::vector<Proposal> ProposalMapper::map(const std::vector<ProposalData>& data) const {
    std::vector<Proposal> out;
    out.reserve(data.size());
    for (const ProposalData& element : data) out.push_back(map(element));
    return out;
}

}  // namespace qorsdk
