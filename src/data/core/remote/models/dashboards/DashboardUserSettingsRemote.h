#pragma once
// The answer of the general-setup request ("/dashboardsettings/setupgeneral/<subscriber>/<setup>"):
// the dashboard setup id of a subscriber.
#include <cstdint>
#include <optional>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "SetupId" is optional: an empty answer reads with the setup id null.
struct DashboardUserSettingsRemote {
    std::optional<std::int32_t> setupId{};
    QORSDK_RECORD(DashboardUserSettingsRemote)
};

}  // namespace qorsdk::remote
