#pragma once
// A category of the reference list (the library keeps categories in memory; this table is for the host).
#include <cstdint>
#include <string>

#include "db/RowRecord.h"

namespace qorsdk {

struct CategoryLocal {
    std::int32_t id = 0;        // local row id, never handed out twice
    std::int32_t serverId = 0;  // the service's id; several rows may hold the same one
    std::int32_t subscriberId = 0;
    std::string title{};
    std::int32_t primaryCategoryId = 0;
    std::string primaryCategoryTitle{};
    QORSDK_ROW_RECORD(CategoryLocal)
};

}  // namespace qorsdk
