#pragma once
#include "data/core/remote/models/user/UserProfileMainRemote.h"
#include "data/model/account/UserData.h"

namespace qorsdk {

/// Turns the profile answer into the profile record. Missing optional values become false, 0,
/// the empty text or the empty list; the invoice flags are always false (they come with the
/// invoice settings). A subscriber id that is missing or -1 gives way to the provider id (0
/// when that is missing too): a provider's user carries the provider id as subscriber id.
class UserProfileRemoteMapper {
public:
    UserData map(const remote::UserProfileMainRemote& remote) const;
};

}  // namespace qorsdk
