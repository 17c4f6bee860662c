#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The quantity of a statistic item.
struct StatisticItemQuantity {
    std::int32_t id = 0;  // its key in the offline store
    std::int32_t serverId = 0;
    std::int32_t statisticItemId = 0;
    std::string auditCheckItemId{};
    std::string currency{};  // the quantity's unit
    std::int32_t value = 0;
    QORSDK_RECORD(StatisticItemQuantity)
};

}  // namespace qorsdk
