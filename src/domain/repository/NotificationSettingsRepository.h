#pragma once
// The e-mail and push subscriptions of a location on the service, and the signed-in user's
// saved location notifications on the device. It decides nothing: the rules, the sign-in and
// the user id are its callers'.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/model/notifications/NotificationEmailSettingsParams.h"
#include "domain/model/notifications/NotificationPushSettingsParams.h"
#include "domain/model/notifications/NotificationsUnsubscribePushParams.h"
#include "qorsdk/api/notifications/LocationNotification.h"
#include "qorsdk/api/notifications/NotificationSettings.h"
#include "qorsdk/core/Flow.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Failures reach the caller unchanged: the data sources' internal errors, the table's.
class NotificationSettingsRepository {
public:
    virtual ~NotificationSettingsRepository() = default;

    /// Deletes the saved notification of `locationId` when it belongs to `userId`.
    virtual Task<void> deleteLocationNotification(std::int32_t userId, std::int32_t locationId) = 0;
    /// In the answer's order.
    virtual Task<std::vector<NotificationSettings>> getEmailNotificationSettings(std::int32_t locationId) = 0;
    /// In the answer's order.
    virtual Task<std::vector<NotificationSettings>> getPushNotificationSettings(std::int32_t locationId,
                                                                               std::string deviceToken) = 0;
    /// Saves `notification`, replacing what its location held (for any user).
    virtual Task<void> saveLocationNotification(LocationNotification notification) = 0;
    /// The saved notifications of `userId` at every collection and after every change.
    virtual Flow<std::vector<LocationNotification>> subscribeLocationNotifications(std::int32_t userId) = 0;
    virtual Task<void> subscribeToEmailNotifications(NotificationEmailSettingsParams params) = 0;
    virtual Task<void> subscribeToPushNotifications(NotificationPushSettingsParams params) = 0;
    /// `notificationType` is the event's service text.
    virtual Task<void> unsubscribeFromEmailNotifications(std::optional<std::int32_t> notificationId,
                                                         std::int32_t locationId, std::string notificationType) = 0;
    virtual Task<void> unsubscribeFromPushNotifications(NotificationsUnsubscribePushParams params) = 0;
    virtual Task<void> unsubscribeFromPushes(std::string deviceToken) = 0;
};

}  // namespace qorsdk
