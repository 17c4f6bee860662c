#pragma once
#include "data/core/remote/models/auth/AuthTokenRemote.h"
#include "data/model/account/AccessTokenData.h"

namespace qorsdk {

/// Copies a token answer's three texts as they are.
class AccessTokenMapper {
public:
    AccessTokenData map(const AuthTokenRemote& remote) const {
        return AccessTokenData{remote.token, remote.tokenType, remote.refreshToken};
    }
};

}  // namespace qorsdk
