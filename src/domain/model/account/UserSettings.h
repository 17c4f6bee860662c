#pragma once
#include <cstdint>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The user-level switches of the signed-in user, taken from the stored profile.
struct UserSettings {
    bool isDashboard = false;
    bool isMlpUser = false;
    bool isMliUser = false;
    bool isEulaSigned = false;
    std::int32_t defaultQoUserSetupId = 0;  // the user's default dashboard setup
    bool isAccountPayableManager = false;
    QORSDK_RECORD(UserSettings)
};

}  // namespace qorsdk
