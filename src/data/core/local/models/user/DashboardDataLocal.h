#pragma once
// One of the signed-in user's dashboards, as the profile table stores it (JSON in `dashboards`).
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

struct DashboardDataLocal {
    std::int32_t id = 0;
    std::string name{};
    QORSDK_RECORD(DashboardDataLocal)
};

}  // namespace qorsdk
