/*
 * Hands the host's migration parameters to the feature, moved into a closure that wrapResult
 * receives with the callback.
 */
#include "qorsdk/adapters/QorMigrationInteractor.h"

#include "qorsdk/core/Wrappers.h"

namespace qorsdk {

void QorMigrationInteractor::migration(ConfigurationMigrationParams params, QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, params = std::move(params)] { return feature->migration(params); });
}

}  // namespace qorsdk
