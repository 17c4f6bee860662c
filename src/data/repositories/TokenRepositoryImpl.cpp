/*
 * Reads, renews and replaces the stored session. The three save methods start a session from given
 * tokens and differ in the kind they record and in what they put in the parent fields.
 * refreshToken works on whatever session is stored: it takes the lock, notes the session, awaits
 * the renewal, and writes the result only if the session is still the same.
 */
#include "data/repositories/TokenRepositoryImpl.h"

#include <utility>

#include "data/core/local/token/RenewedTokenSet.h"
#include "data/core/remote/feature/AuthRefreshTokenFeature.h"

namespace qorsdk {

TokenRepositoryImpl::TokenRepositoryImpl(std::shared_ptr<AuthSettings> authSettings,
                                         std::shared_ptr<RefreshTokenRemoteDataSource> refreshTokenRemoteDataSource,
                                         std::shared_ptr<UserTokenLocalMapper> userTokenLocalMapper,
                                         AsyncMutex* refreshLock)
    : authSettings_(std::move(authSettings)), refreshTokenRemoteDataSource_(std::move(refreshTokenRemoteDataSource)),
      userTokenLocalMapper_(std::move(userTokenLocalMapper)),
      refreshLock_(refreshLock ? refreshLock : &AuthRefreshTokenFeature::refreshLock()) {}

Task<QorSdkToken> TokenRepositoryImpl::getToken() {
    QorSdkToken pair;
    // The pair's token is the refresh token, not the current access token.
    pair.token = authSettings_->refreshToken();
    pair.authorization = authSettings_->authorization();
    co_return pair;
}

Task<void> TokenRepositoryImpl::refreshToken(std::string userAgent, std::string authorization) {
    // Taken before the reads below and held until the coroutine ends, request included. A second
    // caller therefore waits and then reads the tokens the first one stored, instead of sending a
    // refresh token that was already used.
    AsyncMutex::Guard guard = co_await refreshLock_->lock();
    const AccessTokenLocal stored = authSettings_->accessToken();
    const std::string storedRefreshToken = authSettings_->refreshToken();
    AuthTokenRemote answer;
    // Only BEARER sessions use the user agent and authorization; both JWT kinds are renewed with
    // the refresh token alone.
    if (stored.localTokenType == AccessTokenType::BEARER) {
        answer = co_await refreshTokenRemoteDataSource_->refreshAccessToken(storedRefreshToken, std::move(userAgent),
                                                                           std::move(authorization));
    } else {
        answer = co_await refreshTokenRemoteDataSource_->refreshJwtToken(storedRefreshToken);
    }
    // Read again after the answer: nothing suspends from here to the write, and every task runs
    // on the main loop, so no other write comes between them.
    const AccessTokenLocal now = authSettings_->accessToken();
    // Compares the whole session: if A was stored at the start and a sign-in put B there during
    // the request, the answer for A is dropped and B stays.
    if (now != stored) co_return;  // another session was stored meanwhile: it wins
    const AccessTokenData data{answer.token, answer.tokenType, answer.refreshToken};
    // A session on the universal account's own token keeps the renewed token as its parent too:
    // the next switch to a child subscriber is authorized with it.
    authSettings_->updateAccessToken(keepSharedTokenInStep(now, userTokenLocalMapper_->map(data, now.localTokenType),
                                                           RenewedToken::Current));
}

// Leaves the parent fields empty, so a switch to a child subscriber from this session fails with
// MissingParentTokenException.
Task<void> TokenRepositoryImpl::saveAccessToken(std::string token, std::string tokenType, std::string refreshToken) {
    authSettings_->startSession(AccessTokenLocal{
        .currentUserToken = std::move(token),
        .currentUserTokenType = std::move(tokenType),
        .currentUserRefreshToken = std::move(refreshToken),
        .localTokenType = AccessTokenType::BEARER,
        .parentUserToken = "",
        .parentUserRefreshToken = "",
        .parentUserTokenType = "",
    });
    co_return;
}

// The session's own token is also its parent, which lets a later switch to a child subscriber be
// authorized. Each text is used twice, so it is copied; moving it into the first field would leave
// the parent field without its value.
Task<void> TokenRepositoryImpl::saveJwtToken(std::string token, std::string tokenType, std::string refreshToken) {
    authSettings_->startSession(AccessTokenLocal{
        .currentUserToken = token,
        .currentUserTokenType = tokenType,
        .currentUserRefreshToken = refreshToken,
        .localTokenType = AccessTokenType::JWT,
        .parentUserToken = token,
        .parentUserRefreshToken = refreshToken,
        .parentUserTokenType = tokenType,
    });
    co_return;
}

// Mind the order of the texts: the current ones come as token, type, refresh token, but the parent
// ones as token, refresh token, type. A mix-up would compile.
Task<void> TokenRepositoryImpl::saveParentJwtToken(std::string token, std::string tokenType, std::string refreshToken,
                                                   std::string parentToken, std::string parentRefreshToken,
                                                   std::string parentTokenType) {
    authSettings_->startSession(AccessTokenLocal{
        .currentUserToken = std::move(token),
        .currentUserTokenType = std::move(tokenType),
        .currentUserRefreshToken = std::move(refreshToken),
        .localTokenType = AccessTokenType::JWT_CHILD_SUBSCRIBER,
        .parentUserToken = std::move(parentToken),
        .parentUserRefreshToken = std::move(parentRefreshToken),
        .parentUserTokenType = std::move(parentTokenType),
    });
    co_return;
}

}  // namespace qorsdk
