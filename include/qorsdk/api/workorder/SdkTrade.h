#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One trade.
struct SdkTrade {
    std::int32_t id = 0;
    std::string title{};  // the trade's name
    std::int32_t subscriberId = 0;
    QORSDK_RECORD(SdkTrade)
};

}  // namespace qorsdk
