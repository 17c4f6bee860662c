#pragma once
// Signing a user in: SSO start, the device's own client identity (by form or by JWT), user id
// and password, and an OAuth authorization code; the client credential and the current
// access token.
#include <string>

#include "qorsdk/api/account/SsoAuthState.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Every operation runs on the caller's task on the main loop and reports a failure by raising
/// an `SdkException`.
class QorAuth {
public:
    virtual ~QorAuth() = default;

    /// Signs the device in by JWT with its device id as mobile access code.
    virtual Task<void> authClientIdWithJwtToken() = 0;
    /// Signs in with an OAuth authorization code and the redirect address it was issued for.
    virtual Task<void> authWithAuthenticationCode(std::string authenticationCode, std::string redirectUri) = 0;
    /// Signs the device in with its device id as user name and password.
    virtual Task<void> authWithClientId() = 0;
    /// Starts an SSO sign-in: the identity provider's sign-in page, or, when the id names no
    /// provider, registers this device as an SSO client with the id as invitation key.
    virtual Task<SsoAuthState> authWithSSOId(std::string ssoId) = 0;
    virtual Task<void> authWithUserId(std::string userId, std::string password) = 0;
    /// Replaces the client credential that later client-credential requests send.
    virtual Task<void> changeAuthorizationToken(std::string token) = 0;
    /// The stored current access token.
    virtual Task<std::string> getToken() = 0;
};

}  // namespace qorsdk
