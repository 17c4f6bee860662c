#pragma once
// A provider name of the reference list.
#include <cstdint>
#include <string>

#include "db/RowRecord.h"

namespace qorsdk {

struct ProviderLocal {
    std::int32_t id = 0;        // local row id, never handed out twice
    std::int32_t serverId = 0;  // the service's id; several rows may hold the same one
    std::string title{};
    QORSDK_ROW_RECORD(ProviderLocal)
};

}  // namespace qorsdk
