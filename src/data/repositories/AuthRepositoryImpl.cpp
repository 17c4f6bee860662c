/*
 * Exchanges credentials for tokens and keeps the resulting session in the settings store. A
 * sign-in awaits the remote source, then hands the answer and its kind to store(), which maps it
 * and starts a session; if the request throws, the store is left as it was. The child exchange and
 * the two ways back from it use switchSession instead, which also takes a subscriber id. session()
 * gives the snapshot that restoreSession() later takes back.
 */
#include "data/repositories/AuthRepositoryImpl.h"

#include <utility>

#include "data/core/local/token/RenewedTokenSet.h"
#include "data/core/settings/NotSignedInException.h"
#include "domain/exceptions/MissingParentTokenException.h"

namespace qorsdk {

AuthRepositoryImpl::AuthRepositoryImpl(std::shared_ptr<AuthRemoteDataSource> authRemoteDataSource,
                                       std::shared_ptr<AuthSettings> authSettings,
                                       std::shared_ptr<UserTokenLocalMapper> userTokenLocalMapper)
    : authRemoteDataSource_(std::move(authRemoteDataSource)), authSettings_(std::move(authSettings)),
      userTokenLocalMapper_(std::move(userTokenLocalMapper)) {}

bool AuthRepositoryImpl::isAuthorized() const { return authSettings_->isAuthorized(); }

void AuthRepositoryImpl::setIsAuthorized(bool value) { authSettings_->setIsAuthorized(value); }

// Shared last step of the sign-ins. The caller names the kind, since it depends on which request
// was made, and the mapper turns both into the stored form.
void AuthRepositoryImpl::store(const AccessTokenData& answer, AccessTokenType kind) {
    authSettings_->startSession(userTokenLocalMapper_->map(answer, kind));
}

Task<void> AuthRepositoryImpl::authMobileAccessCodeWithJwtToken(std::string clientIdentifier, std::string accessCode,
                                                                std::string userType, std::string authorization) {
    const AccessTokenData answer = co_await authRemoteDataSource_->retrieveJwtTokenForMobileAccessCode(
        std::move(clientIdentifier), std::move(accessCode), std::move(userType), std::move(authorization));
    store(answer, AccessTokenType::JWT);
}

Task<void> AuthRepositoryImpl::authWithAccessToken(FormFields form, std::string userAgent, std::string authorization) {
    const AccessTokenData answer =
        co_await authRemoteDataSource_->retrieveAccessToken(std::move(form), std::move(userAgent), std::move(authorization));
    store(answer, AccessTokenType::BEARER);
}

Task<void> AuthRepositoryImpl::authWithChildSubscriberJwtToken(std::string subsidiaryId, std::string userAgent) {
    // The exchange is authorized with the universal account's own token: without one it could
    // only send an empty credential and store what came back over the session.
    if (authSettings_->accessToken().parentUserToken.empty()) throw MissingParentTokenException();
    // subsidiaryId is passed without a move because switchSession needs it again after the answer;
    // the coroutine holds its own copy across the wait.
    const AccessTokenData answer =
        co_await authRemoteDataSource_->retrieveChildSubscriberJwtToken(subsidiaryId, std::move(userAgent));
    authSettings_->switchSession(userTokenLocalMapper_->map(answer, AccessTokenType::JWT_CHILD_SUBSCRIBER),
                                 subsidiaryId);
}

Task<void> AuthRepositoryImpl::authWithJwtToken(std::string userId, std::string password, std::string authorization) {
    const AccessTokenData answer =
        co_await authRemoteDataSource_->retrieveJwtToken(std::move(userId), std::move(password), std::move(authorization));
    store(answer, AccessTokenType::JWT);
}

Task<void> AuthRepositoryImpl::authWithJwtToken(FormFields form, std::string userAgent, std::string authorization) {
    const AccessTokenData answer =
        co_await authRemoteDataSource_->retrieveJwtToken(std::move(form), std::move(userAgent), std::move(authorization));
    store(answer, AccessTokenType::JWT);
}

Task<void> AuthRepositoryImpl::clear() {
    authSettings_->clear();
    co_return;
}

Task<std::string> AuthRepositoryImpl::getToken() { co_return authSettings_->accessToken().currentUserToken; }

// Copies the parent token, its type and its refresh token over the current ones: a session with
// current C and parent P ends with P in both places. The other fields and the subscriber id carry
// over, because the copy starts from the stored session.
Task<void> AuthRepositoryImpl::replaceTokenForUniversalUser() {
    const AccessTokenLocal stored = authSettings_->accessToken();
    AccessTokenLocal parent = stored;
    parent.currentUserToken = stored.parentUserToken;
    parent.currentUserTokenType = stored.parentUserTokenType;
    parent.currentUserRefreshToken = stored.parentUserRefreshToken;
    authSettings_->switchSession(parent, authSettings_->currentSubscriberId());
    co_return;
}

// Pairs the tokens with the subscriber id they belong to, so that both can be put back together.
StoredSession AuthRepositoryImpl::session() const {
    return StoredSession{authSettings_->accessToken(), authSettings_->currentSubscriberId()};
}

void AuthRepositoryImpl::restoreSession(const StoredSession& previous) {
    AccessTokenLocal stored;
    try {
        // Only this read is guarded: a failure of the switch below still reaches the caller.
        stored = authSettings_->accessToken();
    } catch (const NotSignedInException&) {
        return;  // signed out meanwhile: the sign-out stands
    }
    // The snapshot is not written back as it stands, since the stored tokens can have been renewed
    // after it was taken; it is first combined with what the store holds now.
    authSettings_->switchSession(previousWithRenewedParent(previous.token, stored), previous.currentSubscriberId);
}

}  // namespace qorsdk
