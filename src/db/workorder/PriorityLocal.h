#pragma once
// A work-order priority of the reference list.
#include <cstdint>
#include <string>

#include "db/RowRecord.h"

namespace qorsdk {

struct PriorityLocal {
    std::int32_t id = 0;        // local row id, never handed out twice
    std::int32_t serverId = 0;  // the service's id; several rows may hold the same one
    std::int32_t subscriberId = 0;
    std::string title{};
    std::string eta{};
    bool isSkipNights = false;
    bool isSkipWeekends = false;
    QORSDK_ROW_RECORD(PriorityLocal)
};

}  // namespace qorsdk
