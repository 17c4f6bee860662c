#pragma once
// A device's push subscriptions of a location on the service.
#include <cstdint>
#include <string>
#include <vector>

#include "data/core/remote/models/notifications/NotificationPushSettingsRemoteParams.h"
#include "data/core/remote/models/notifications/NotificationSettingsRemote.h"
#include "data/model/notifications/NotificationsUnsubscribePushDataParams.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Every operation sends one request and raises what HttpExceptionMapper makes of any failure.
class NotificationPushDataSource {
public:
    virtual ~NotificationPushDataSource() = default;

    /// The subscriptions in the answer's order.
    virtual Task<std::vector<remote::NotificationSettingsRemote>> getPushNotificationSettings(std::int32_t locationId,
                                                                                             std::string deviceToken) = 0;
    virtual Task<void> subscribeToPushNotifications(std::int32_t locationId,
                                                    remote::NotificationPushSettingsRemoteParams params) = 0;
    virtual Task<void> unsubscribeFromPushNotifications(NotificationsUnsubscribePushDataParams params) = 0;
    /// Takes the device off every push subscription.
    virtual Task<void> unsubscribeFromPushes(std::string deviceToken) = 0;
};

}  // namespace qorsdk
