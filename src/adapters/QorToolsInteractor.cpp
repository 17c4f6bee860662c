/*
 * Moves the host's base addresses into a closure that calls the feature's setupUrls, with
 * completion reported as Unit.
 */
#include "qorsdk/adapters/QorToolsInteractor.h"

#include "qorsdk/core/Wrappers.h"

namespace qorsdk {

void QorToolsInteractor::setupUrls(ConfigurationBaseUrlsParams baseUrls, QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, baseUrls = std::move(baseUrls)] { return feature->setupUrls(baseUrls); });
}

}  // namespace qorsdk
