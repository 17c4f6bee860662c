#pragma once
#include "data/core/remote/models/user/UserPermissionsRemote.h"
#include "data/model/account/UserPermissionsData.h"

namespace qorsdk {

/// Copies the twenty permission switches one to one; a missing switch is off.
class UserPermissionsRemoteMapper {
public:
    UserPermissionsData map(const remote::UserPermissionsRemote& remote) const;
};

}  // namespace qorsdk
