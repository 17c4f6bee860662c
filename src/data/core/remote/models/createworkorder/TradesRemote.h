#pragma once
// The answer of the trades lookup: trade id to trade name, in the order of the answer's object
// (member names are the ids' decimal texts).
#include <cstdint>
#include <string>

#include "qorsdk/core/LinkedMap.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "Trades" is required and may not be null; no name in it may be null.
struct TradesRemote {
    LinkedMap<std::int32_t, std::string> trades{};
    QORSDK_RECORD(TradesRemote)
};

}  // namespace qorsdk::remote
