#pragma once
#include <memory>

#include "data/datasources/remote/auth/RefreshTokenRemoteDataSource.h"
#include "data/datasources/settings/AuthSettings.h"
#include "data/mapper/account/UserTokenLocalMapper.h"
#include "domain/repository/TokenRepository.h"
#include "qorsdk/core/AsyncMutex.h"

namespace qorsdk {

/// The stored session lives in the settings store; nothing is kept here.
///
/// A renewal runs under the refresh lock that the HTTP client's token-refresh plug-in takes
/// for its own renewals, so the two never renew one session at the same time. A renewal whose
/// stored session changed while its request was out (a sign-in stored another one) discards
/// its answer; one whose session was removed meanwhile fails as a renewal without a session.
/// Like the plug-in's, a renewal of a session that runs on the universal account's own token
/// renews that token as the parent too (keepSharedTokenInStep).
class TokenRepositoryImpl final : public TokenRepository {
public:
    /// `refreshLock` must outlive the repository; by default the plug-in's process-wide lock.
    TokenRepositoryImpl(std::shared_ptr<AuthSettings> authSettings,
                        std::shared_ptr<RefreshTokenRemoteDataSource> refreshTokenRemoteDataSource,
                        std::shared_ptr<UserTokenLocalMapper> userTokenLocalMapper, AsyncMutex* refreshLock = nullptr);

    Task<QorSdkToken> getToken() override;
    Task<void> refreshToken(std::string userAgent, std::string authorization) override;
    Task<void> saveAccessToken(std::string token, std::string tokenType, std::string refreshToken) override;
    Task<void> saveJwtToken(std::string token, std::string tokenType, std::string refreshToken) override;
    Task<void> saveParentJwtToken(std::string token, std::string tokenType, std::string refreshToken,
                                  std::string parentToken, std::string parentRefreshToken,
                                  std::string parentTokenType) override;

private:
    std::shared_ptr<AuthSettings> authSettings_;
    std::shared_ptr<RefreshTokenRemoteDataSource> refreshTokenRemoteDataSource_;
    std::shared_ptr<UserTokenLocalMapper> userTokenLocalMapper_;
    AsyncMutex* refreshLock_;
};

}  // namespace qorsdk
