#pragma once
// One page of the location search. Every key is required.
#include <cstdint>
#include <vector>

#include "data/core/remote/models/locations/LocationRemote.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

struct LocationMainRemote {
    std::vector<LocationRemote> locations{};
    std::int32_t page = 0;        // the page this answer holds
    std::int32_t totalPages = 0;  // the pages of the whole result
    QORSDK_RECORD(LocationMainRemote)
};

}  // namespace qorsdk::remote
