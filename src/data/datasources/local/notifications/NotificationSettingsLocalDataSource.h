#pragma once
// The saved push-notification choices per location.
#include <cstdint>
#include <vector>

#include "db/notifications/LocationNotificationLocal.h"
#include "qorsdk/core/Flow.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class NotificationSettingsLocalDataSource {
public:
    virtual ~NotificationSettingsLocalDataSource() = default;

    /// Deletes the choices for `locationId` when they belong to `userId`.
    virtual Task<void> deleteLocationNotification(std::int32_t userId, std::int32_t locationId) = 0;
    /// Saves `notification`, replacing what was saved for its location (for any user).
    virtual Task<void> insertLocationNotification(LocationNotificationLocal notification) = 0;
    /// The rows of `userId` at once and after every write to the table.
    virtual Flow<std::vector<LocationNotificationLocal>> subscribeLocationNotifications(std::int32_t userId) = 0;
};

}  // namespace qorsdk
