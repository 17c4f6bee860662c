#pragma once
#include "data/model/account/UserData.h"
#include "qorsdk/api/account/User.h"

namespace qorsdk {

/// The stored profile as the host's user: identity, names, limits, subscriber and dashboards
/// are copied; roles, the universal flag and the other user switches stay behind.
class UserMapper {
public:
    User map(const UserData& data) const;
};

}  // namespace qorsdk
