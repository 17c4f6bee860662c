#pragma once
// The host's facade of the proposals of a work order.
#include <cstdint>
#include <vector>

#include "qorsdk/adapters/QorFacade.h"
#include "qorsdk/api/QorProposal.h"

namespace qorsdk {

class QorProposalInteractor final : public QorFacade<QorProposal> {
public:
    using QorFacade::QorFacade;

    void getProposalByWorkOrderId(std::int32_t workOrderId, QoCallback<std::vector<Proposal>> callback);
};

}  // namespace qorsdk
