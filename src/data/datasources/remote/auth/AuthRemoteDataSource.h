#pragma once
// The remote side of signing in: the SSO lookup, the SSO client registration and the five
// token requests. Stores nothing; every failure is raised as the HTTP failure mapping makes it.
#include <string>

#include "data/model/account/AccessTokenData.h"
#include "domain/repository/AuthRepository.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class AuthRemoteDataSource {
public:
    virtual ~AuthRemoteDataSource() = default;

    /// The SSO sign-in page address for `ssoId`.
    virtual Task<std::string> getSso(std::string ssoId) = 0;
    /// OAuth token from a form; `authorization` and `userAgent` are whole header values.
    virtual Task<AccessTokenData> retrieveAccessToken(FormFields form, std::string userAgent,
                                                      std::string authorization) = 0;
    /// JWT of a child subscriber, authorized with the stored parent token.
    virtual Task<AccessTokenData> retrieveChildSubscriberJwtToken(std::string subsidiaryId, std::string userAgent) = 0;
    /// JWT by user id and password.
    virtual Task<AccessTokenData> retrieveJwtToken(std::string userId, std::string password,
                                                   std::string authorization) = 0;
    /// JWT from a form.
    virtual Task<AccessTokenData> retrieveJwtToken(FormFields form, std::string userAgent,
                                                   std::string authorization) = 0;
    /// JWT by mobile access code; a refusal carries `clientIdentifier` as extra information.
    virtual Task<AccessTokenData> retrieveJwtTokenForMobileAccessCode(std::string clientIdentifier,
                                                                      std::string accessCode, std::string userType,
                                                                      std::string authorization) = 0;
    /// Registers this device as an SSO client; a refusal carries `clientIdentifier` as extra
    /// information.
    virtual Task<void> ssoClientRegistration(std::string invitationKey, std::string clientIdentifier,
                                             std::string clientDescription) = 0;
};

}  // namespace qorsdk
