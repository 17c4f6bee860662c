#pragma once
// The explicit token operations outside the sign-in flows: saving a session the host hands
// over, renewing the stored session and reading it back as the host's token pair.
#include <string>

#include "qorsdk/api/account/QorSdkToken.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class TokenRepository {
public:
    virtual ~TokenRepository() = default;

    /// The stored refresh token and the stored authorization value.
    virtual Task<QorSdkToken> getToken() = 0;
    /// Renews the stored session through the exchange of its kind and stores the answer.
    virtual Task<void> refreshToken(std::string userAgent, std::string authorization) = 0;
    /// A BEARER session without parent.
    virtual Task<void> saveAccessToken(std::string token, std::string tokenType, std::string refreshToken) = 0;
    /// A JWT session that is its own parent.
    virtual Task<void> saveJwtToken(std::string token, std::string tokenType, std::string refreshToken) = 0;
    /// A child-subscriber session with the given parent.
    virtual Task<void> saveParentJwtToken(std::string token, std::string tokenType, std::string refreshToken,
                                          std::string parentToken, std::string parentRefreshToken,
                                          std::string parentTokenType) = 0;
};

}  // namespace qorsdk
