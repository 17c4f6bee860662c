#pragma once
// A proposal linked to a work order.
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

struct ProposalData {
    std::int32_t id = 0;
    std::string proposalNumber{};
    std::string createdDate{};
    std::string status{};
    std::int32_t workOrderId = 0;
    QORSDK_RECORD(ProposalData)
};

}  // namespace qorsdk
