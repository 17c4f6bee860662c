#pragma once
// One page of district names. Every key is required; unlike the location page, the list
// comes last.
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

struct DistrictsPageRemote {
    std::int32_t page = 0;
    std::int32_t totalPages = 0;
    std::vector<std::string> districts{};  // as sent: order and repeats kept
    QORSDK_RECORD(DistrictsPageRemote)
};

}  // namespace qorsdk::remote
