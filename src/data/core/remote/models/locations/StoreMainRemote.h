#pragma once
// The answer of the lookup by store identifier. Every key is required.
#include <cstdint>
#include <vector>

#include "data/core/remote/models/locations/LocationRemote.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

struct StoreMainRemote {
    std::vector<LocationRemote> locations{};
    std::int32_t totalCount = 0;  // as the service reports it; not compared with the list
    QORSDK_RECORD(StoreMainRemote)
};

}  // namespace qorsdk::remote
