#pragma once
// The signed-in user's e-mail subscriptions of a location on the service.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/core/remote/models/notifications/NotificationEmailSettingsRemoteParams.h"
#include "data/core/remote/models/notifications/NotificationSettingsRemote.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Every operation sends one request and raises what HttpExceptionMapper makes of any failure.
class NotificationEmailDataSource {
public:
    virtual ~NotificationEmailDataSource() = default;

    /// The subscriptions in the answer's order.
    virtual Task<std::vector<remote::NotificationSettingsRemote>> getEmailNotificationSettings(std::int32_t locationId) = 0;
    virtual Task<void> subscribeToEmailNotifications(std::int32_t locationId,
                                                     remote::NotificationEmailSettingsRemoteParams params) = 0;
    /// `notificationType` is the service text of a NotificationType; an absent or 0 id is not sent.
    virtual Task<void> unsubscribeFromEmailNotifications(std::optional<std::int32_t> notificationId,
                                                         std::int32_t locationId, std::string notificationType) = 0;
};

}  // namespace qorsdk
