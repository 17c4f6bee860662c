#pragma once
#include "data/model/account/UserData.h"
#include "domain/model/account/UserSettings.h"

namespace qorsdk {

/// Cuts a profile down to the user settings the domain logic reads.
class UserSettingsMapper {
public:
    UserSettings map(const UserData& data) const;
};

}  // namespace qorsdk
