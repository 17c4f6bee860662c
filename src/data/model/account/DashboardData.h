#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One dashboard offered to the user.
struct DashboardData {
    std::int32_t id = 0;
    std::string name{};
    QORSDK_RECORD(DashboardData)
};

}  // namespace qorsdk
