#pragma once
// A trade of the reference list.
#include <cstdint>
#include <string>

#include "db/RowRecord.h"

namespace qorsdk {

struct TradeLocal {
    std::int32_t id = 0;        // local row id, never handed out twice
    std::int32_t serverId = 0;  // the service's id; several rows may hold the same one
    std::string title{};
    std::int32_t subscriberId = 0;
    QORSDK_ROW_RECORD(TradeLocal)
};

}  // namespace qorsdk
