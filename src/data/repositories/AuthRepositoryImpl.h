/*
 * Declares the token exchanges and the operations on the stored session. The exchanges use all
 * three collaborators in turn, remote source, mapper and settings, while the other methods need
 * the settings alone. The child exchange builds on a session that is already stored, so a sign-in
 * has to come first.
 */
#pragma once
#include <memory>

#include "data/datasources/remote/auth/AuthRemoteDataSource.h"
#include "data/datasources/settings/AuthSettings.h"
#include "data/mapper/account/UserTokenLocalMapper.h"
#include "domain/repository/AuthRepository.h"

namespace qorsdk {

/// Keeps nothing in memory: each exchange stores its answer in the settings store right
/// after it arrives, and every read goes to the store.
class AuthRepositoryImpl final : public AuthRepository {
public:
    AuthRepositoryImpl(std::shared_ptr<AuthRemoteDataSource> authRemoteDataSource,
                       std::shared_ptr<AuthSettings> authSettings,
                       std::shared_ptr<UserTokenLocalMapper> userTokenLocalMapper);

    bool isAuthorized() const override;
    void setIsAuthorized(bool value) override;

    Task<void> authMobileAccessCodeWithJwtToken(std::string clientIdentifier, std::string accessCode,
                                                std::string userType, std::string authorization) override;
    Task<void> authWithAccessToken(FormFields form, std::string userAgent, std::string authorization) override;
    // Throws MissingParentTokenException before any request goes out when the stored parent token
    // is empty.
    Task<void> authWithChildSubscriberJwtToken(std::string subsidiaryId, std::string userAgent) override;
    Task<void> authWithJwtToken(std::string userId, std::string password, std::string authorization) override;
    Task<void> authWithJwtToken(FormFields form, std::string userAgent, std::string authorization) override;

    Task<void> clear() override;
    Task<std::string> getToken() override;
    Task<void> replaceTokenForUniversalUser() override;
    StoredSession session() const override;
    // Does nothing when no session is stored, so it can't bring one back after a sign-out.
    void restoreSession(const StoredSession& previous) override;

private:
    // Starts a new session; the child exchange bypasses it because it switches the existing one.
    void store(const AccessTokenData& answer, AccessTokenType kind);

    std::shared_ptr<AuthRemoteDataSource> authRemoteDataSource_;
    std::shared_ptr<AuthSettings> authSettings_;
    std::shared_ptr<UserTokenLocalMapper> userTokenLocalMapper_;
};

}  // namespace qorsdk
