#pragma once
// One dashboard setup of the signed-in user: an element of the profile answer's "Dashboards".
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "SetupId" (the property `id`) is required and may not be null; "Name" is optional.
struct DashboardRemote {
    std::int32_t id = 0;
    std::optional<std::string> name{};
    QORSDK_RECORD(DashboardRemote)
};

}  // namespace qorsdk::remote
