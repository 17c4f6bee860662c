#pragma once
// The two exchanges that renew the session's tokens on request. Separate from the token-refresh
// plug-in of the HTTP client, which sends renewals of its own.
#include <string>

#include "data/core/remote/models/auth/AuthTokenRemote.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class RefreshTokenRemoteDataSource {
public:
    virtual ~RefreshTokenRemoteDataSource() = default;

    /// The OAuth refresh grant; `userAgent` and `authorization` are whole header values.
    virtual Task<AuthTokenRemote> refreshAccessToken(std::string refreshToken, std::string userAgent,
                                                     std::string authorization) = 0;
    /// The JWT renewal, with the device provider's user agent and client credential.
    virtual Task<AuthTokenRemote> refreshJwtToken(std::string refreshToken) = 0;
};

}  // namespace qorsdk
