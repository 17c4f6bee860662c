#pragma once
// The signed-in user's notifications per location: the e-mail and push subscriptions of a
// location on the service (read, change, drop, renew after a new device token), the choices
// saved on the device (save, watch) and the completed-work-orders switch.
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/api/notifications/DeviceParams.h"
#include "qorsdk/api/notifications/LocationNotification.h"
#include "qorsdk/api/notifications/NotificationSettings.h"
#include "qorsdk/core/Flow.h"
#include "qorsdk/core/Result.h"
#include "qorsdk/core/Task.h"
#include "qorsdk/core/Unit.h"

namespace qorsdk {

/// The operations that return a result need a signed-in user: without one they fail with
/// UserFeatureException::AuthorizedUserOnlyException, having done nothing. They never raise
/// (but for a cancellation): the result holds the value or an `SdkException`.
class QorNotifications {
public:
    virtual ~QorNotifications() = default;

    /// Switches the location's subscriptions off on the service, then drops the saved
    /// notification of the location.
    virtual Task<Result<Unit>> deleteLocationNotification(DeviceParams deviceParams) = 0;
    /// The e-mail subscriptions of the location followed by the push subscriptions of the
    /// device, both read at once.
    virtual Task<Result<std::vector<NotificationSettings>>> getNotificationSettings(std::int32_t locationId,
                                                                                    std::string deviceToken) = 0;
    /// The completed-work-orders switch, read anew; its failures are raised unchanged.
    virtual Task<bool> isNotificationForCompletedWOEnabled() = 0;
    /// Subscribes the saved push choices again with new device parameters; failed
    /// subscriptions are dropped.
    virtual Task<Result<Unit>> onRefreshToken(DeviceParams deviceParams) = 0;
    /// Saves the choice on the device only, for the signed-in user.
    virtual Task<Result<Unit>> saveLocationNotification(std::int32_t locationId, std::string locationName,
                                                        bool isCheckInPushEnabled, bool isCheckOutPushEnabled,
                                                        bool isForCompletedOnly) = 0;
    /// The signed-in user's saved notifications now and after every change. Raises
    /// UserFeatureException::AuthorizedUserOnlyException when no user is stored.
    virtual Task<Flow<std::vector<LocationNotification>>> subscribeLocationNotifications() = 0;
    /// Subscribes, unsubscribes or replaces each entry of `updateParams` that differs from its
    /// counterpart in `oldValues`, all at once; the first failure in the order of
    /// `updateParams` is reported, nothing is undone.
    virtual Task<Result<Unit>> updateNotificationSettings(DeviceParams deviceParams,
                                                          std::vector<NotificationSettings> oldValues,
                                                          std::vector<NotificationSettings> updateParams) = 0;
};

}  // namespace qorsdk
