#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The quantity of an earlier result.
struct StatisticItemQuantityData {
    std::int32_t id = 0;  // the key of the stored row
    std::int32_t serverId = 0;
    std::int32_t statisticItemId = 0;  // the earlier result it belongs to
    std::string auditCheckItemId{};    // the current check item
    std::string currency{};            // the unit of the value
    std::int32_t value = 0;
    QORSDK_RECORD(StatisticItemQuantityData)
};

}  // namespace qorsdk
