#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// A trade of the subscriber, as the work-order endpoints and the local trade table give it.
struct TradeData {
    std::int32_t id = 0;
    std::string title{};
    std::int32_t subscriberId = 0;
    QORSDK_RECORD(TradeData)
};

}  // namespace qorsdk
