#pragma once
// One proposal of a work order: an element of the bare array that the proposals lookup answers.
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "ID" is required; the other keys read as null when absent.
struct ProposalRemote {
    std::int32_t id = 0;
    std::optional<std::string> proposalNumber{};
    std::optional<std::string> createdDate{};  // "CreatedDateDto", the service's own date text
    std::optional<std::string> status{};
    std::optional<std::int32_t> workOrderId{};  // "WorkOrder"
    QORSDK_RECORD(ProposalRemote)
};

}  // namespace qorsdk::remote
