/*
 * Forwards the question whether the user is authorized to the feature, which answers through a
 * bool callback.
 */
#include "qorsdk/adapters/QorUnauthorizedUserInteractor.h"

#include "qorsdk/core/Wrappers.h"

namespace qorsdk {

void QorUnauthorizedUserInteractor::isAuthorized(QoCallback<bool> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_] { return feature->isAuthorized(); });
}

}  // namespace qorsdk
