/*
 * Offers reading and refreshing the token as two separate calls to the feature; the facade itself
 * stores no token and never refreshes on its own.
 */
#include "qorsdk/adapters/QorTokenInteractor.h"

#include "qorsdk/core/Wrappers.h"

namespace qorsdk {

void QorTokenInteractor::getToken(QoCallback<QorSdkToken> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_] { return feature->getToken(); });
}

void QorTokenInteractor::refreshToken(QoCallback<QorSdkToken> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_] { return feature->refreshToken(); });
}

}  // namespace qorsdk
