#pragma once
// A weather type of the reference list.
#include <cstdint>
#include <string>

#include "db/RowRecord.h"

namespace qorsdk {

struct WeatherTypeLocal {
    std::int32_t id = 0;        // local row id, never handed out twice
    std::int32_t serverId = 0;  // the service's id; several rows may hold the same one
    std::string title{};
    QORSDK_ROW_RECORD(WeatherTypeLocal)
};

}  // namespace qorsdk
