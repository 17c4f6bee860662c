#pragma once
#include <memory>
#include <string>

#include "data/core/providers/UrlProvider.h"
#include "data/core/remote/errors/HttpExceptionMapper.h"
#include "data/datasources/remote/auth/AuthRemoteDataSource.h"
#include "data/datasources/settings/AuthSettings.h"
#include "data/mapper/account/AccessTokenMapper.h"
#include "qorsdk/http/HttpClient.h"

namespace qorsdk {

/// Each exchange reads its address when the request is built, sends one request through the
/// shared client and maps any failure on the way exactly once. The form exchanges send a
/// standard form body: every name and value percent-encoded, so no value can add or change a
/// field.
class AuthRemoteDataSourceImpl final : public AuthRemoteDataSource {
public:
    AuthRemoteDataSourceImpl(std::shared_ptr<UrlProvider> urlProvider, std::shared_ptr<http::HttpClient> client,
                             std::shared_ptr<HttpExceptionMapper> httpExceptionMapper,
                             std::shared_ptr<AccessTokenMapper> accessTokenMapper,
                             std::shared_ptr<AuthSettings> authSettings);

    Task<std::string> getSso(std::string ssoId) override;
    Task<AccessTokenData> retrieveAccessToken(FormFields form, std::string userAgent, std::string authorization) override;
    Task<AccessTokenData> retrieveChildSubscriberJwtToken(std::string subsidiaryId, std::string userAgent) override;
    Task<AccessTokenData> retrieveJwtToken(std::string userId, std::string password, std::string authorization) override;
    Task<AccessTokenData> retrieveJwtToken(FormFields form, std::string userAgent, std::string authorization) override;
    Task<AccessTokenData> retrieveJwtTokenForMobileAccessCode(std::string clientIdentifier, std::string accessCode,
                                                              std::string userType, std::string authorization) override;
    Task<void> ssoClientRegistration(std::string invitationKey, std::string clientIdentifier,
                                     std::string clientDescription) override;

private:
    std::shared_ptr<UrlProvider> urlProvider_;
    std::shared_ptr<http::HttpClient> client_;
    std::shared_ptr<HttpExceptionMapper> httpExceptionMapper_;
    std::shared_ptr<AccessTokenMapper> accessTokenMapper_;
    std::shared_ptr<AuthSettings> authSettings_;
};

}  // namespace qorsdk
