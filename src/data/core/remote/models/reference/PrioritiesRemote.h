#pragma once
// The work-order priorities of one subscriber.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// One priority; only "Id" is required. The two flags are null, true or false.
struct PriorityRemote {
    std::optional<std::string> eta{};
    std::int32_t id = 0;
    std::optional<std::int32_t> locationId{};
    std::optional<std::string> name{};
    std::optional<bool> skipNights{};
    std::optional<bool> skipWeekends{};
    std::optional<std::int32_t> subscriberId{};
    std::optional<std::int32_t> tradeId{};
    std::optional<std::string> tradeName{};
    QORSDK_RECORD(PriorityRemote)
};

/// The answer envelope of the priorities request.
struct PrioritiesRemote {
    std::optional<std::vector<PriorityRemote>> items{};
    QORSDK_RECORD(PrioritiesRemote)
};

}  // namespace qorsdk::remote
