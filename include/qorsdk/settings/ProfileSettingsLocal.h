#pragma once
// The signed-in user's user name, full name and e-mail address, as the profile settings keep
// them in the settings store.
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

struct ProfileSettingsLocal {
    std::string name{};
    std::string fullName{};
    std::string email{};
    QORSDK_RECORD(ProfileSettingsLocal)
};

}  // namespace qorsdk
