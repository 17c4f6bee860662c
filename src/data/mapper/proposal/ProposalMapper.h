#pragma once
#include <vector>

#include "data/model/proposal/ProposalData.h"
#include "qorsdk/api/workorder/Proposal.h"

namespace qorsdk {

/// Proposal records into the public model, field for field and in order.
class ProposalMapper {
public:
    Proposal map(const ProposalData& data) const;
    std::vector<Proposal> map(const std::vector<ProposalData>& data) const;
};

}  // namespace qorsdk
