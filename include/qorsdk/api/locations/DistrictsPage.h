#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/core/LinkedSet.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One page of district names, each name once, in the order of its first occurrence.
struct DistrictsPage {
    LinkedSet<std::string> districts{};
    std::int32_t page = 0;  // the page number the service reports
    bool hasNext = false;   // the service reports further pages
    QORSDK_RECORD(DistrictsPage)
};

}  // namespace qorsdk
