#pragma once
// The host's facade of signing in: every sign-in variant and the client credential.
#include <string>

#include "qorsdk/adapters/QorFacade.h"
#include "qorsdk/api/QorAuth.h"

namespace qorsdk {

class QorAuthInteractor final : public QorFacade<QorAuth> {
public:
    using QorFacade::QorFacade;

    /// Signs in with the user's id and password and loads the user's profile.
    void authWithUserId(std::string userId, std::string password, QoCallback<Unit> callback);
    /// Signs in with an authorization code and the redirect address it was issued for, and
    /// loads the profile.
    void authWithAuthenticationCode(std::string authenticationCode, std::string redirectUri, QoCallback<Unit> callback);
    /// Signs in with the device's identifier as user name and password, and loads the profile.
    void authWithClientId(QoCallback<Unit> callback);
    /// Signs in with the device's identifier as mobile access code, and loads the profile.
    void authClientIdWithJwtToken(QoCallback<Unit> callback);
    /// Starts single sign-on: the sign-on page's address, or the news that this device was
    /// registered with the id as its access code.
    void authWithSSOId(std::string ssoId, QoCallback<SsoAuthState> callback);
    /// Replaces the client credential of the client-credential requests.
    void updateAuthToken(std::string token, QoCallback<Unit> callback);
};

}  // namespace qorsdk
