#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// A proposal linked to a work order. `createdDate` and `status` are the service's texts,
/// unparsed.
struct Proposal {
    std::int32_t id = 0;
    std::string proposalNumber{};
    std::string createdDate{};
    std::string status{};
    std::int32_t workOrderId = 0;
    QORSDK_RECORD(Proposal)
};

}  // namespace qorsdk
