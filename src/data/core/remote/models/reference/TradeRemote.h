#pragma once
// One trade as the trade list lists it; the answer is a bare array of these.
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Only "Id" is required; an empty name and a subscriber 0 differ from null and are written.
struct TradeRemote {
    std::int32_t id = 0;
    std::optional<std::string> name{};
    std::optional<std::int32_t> subscriberId{};
    QORSDK_RECORD(TradeRemote)
};

}  // namespace qorsdk::remote
