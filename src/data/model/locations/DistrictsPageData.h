#pragma once
// One page of district names.
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk {

struct DistrictsPageData {
    std::int32_t page = 0;
    std::int32_t totalPage = 0;  // the number of pages
    std::vector<std::string> districts{};
    QORSDK_RECORD(DistrictsPageData)
};

}  // namespace qorsdk
