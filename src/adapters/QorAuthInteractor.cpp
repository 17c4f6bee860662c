/*
 * Turns sign-in requests into callback-style calls: each method packs its arguments and a copy of
 * feature_ into a lambda and hands that, with scope_ and the callback, to wrapResult. Arguments
 * are passed on unchecked, and no method keeps state between calls.
 */
#include "qorsdk/adapters/QorAuthInteractor.h"

#include "qorsdk/core/Wrappers.h"

namespace qorsdk {

void QorAuthInteractor::authWithUserId(std::string userId, std::string password, QoCallback<Unit> callback) {
    // The lambda captures feature_ and not this, so running it reads no member of the interactor.
    // Both texts are moved into it because the parameters end with this call.
    wrapResult(scope_, std::move(callback),
               [feature = feature_, userId = std::move(userId), password = std::move(password)] {
                   return feature->authWithUserId(userId, password);
               });
}

void QorAuthInteractor::authWithAuthenticationCode(std::string authenticationCode, std::string redirectUri,
                                                   QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, code = std::move(authenticationCode), redirectUri = std::move(redirectUri)] {
                   return feature->authWithAuthenticationCode(code, redirectUri);
               });
}

void QorAuthInteractor::authWithClientId(QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_] { return feature->authWithClientId(); });
}

void QorAuthInteractor::authClientIdWithJwtToken(QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_] { return feature->authClientIdWithJwtToken(); });
}

// The callback receives an SsoAuthState here, where the other methods deliver Unit.
void QorAuthInteractor::authWithSSOId(std::string ssoId, QoCallback<SsoAuthState> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, ssoId = std::move(ssoId)] { return feature->authWithSSOId(ssoId); });
}

void QorAuthInteractor::updateAuthToken(std::string token, QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, token = std::move(token)] { return feature->changeAuthorizationToken(token); });
}

}  // namespace qorsdk
