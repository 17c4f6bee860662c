#pragma once
// Takes a device's push token off every push subscription.
#include <string>

#include "qorsdk/core/Result.h"
#include "qorsdk/core/Task.h"
#include "qorsdk/core/Unit.h"

namespace qorsdk {

class QorNotificationsUnsubscribeFromPushes {
public:
    virtual ~QorNotificationsUnsubscribeFromPushes() = default;

    /// Needs a signed-in user (else UserFeatureException::AuthorizedUserOnlyException); the
    /// token goes out unchanged, an empty one too. Never raises but for a cancellation.
    virtual Task<Result<Unit>> unsubscribeFromPushes(std::string deviceToken) = 0;
};

}  // namespace qorsdk
