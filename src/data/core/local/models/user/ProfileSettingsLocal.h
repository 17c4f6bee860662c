#pragma once
// The user's names and e-mail address as the profile settings keep them.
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
