/*
 * Passes the location-notification calls on to the table's queries. Both writes run inside the
 * coroutine without suspending, so they are done when the task completes; the subscription turns a
 * query into a stream.
 */
#include "data/core/local/notifications/NotificationSettingsLocalDataSourceImpl.h"

namespace qorsdk {

NotificationSettingsLocalDataSourceImpl::NotificationSettingsLocalDataSourceImpl(LocationNotificationQueries& queries)
    : queries_(queries) {}

Task<void> NotificationSettingsLocalDataSourceImpl::deleteLocationNotification(std::int32_t userId,
                                                                               std::int32_t locationId) {
    // The underscore is there because `delete` is a C++ keyword.
    queries_.delete_(userId, locationId);
    co_return;
}

Task<void> NotificationSettingsLocalDataSourceImpl::insertLocationNotification(LocationNotificationLocal notification) {
    queries_.insert(notification);
    co_return;
}

Flow<std::vector<LocationNotificationLocal>> NotificationSettingsLocalDataSourceImpl::subscribeLocationNotifications(
    std::int32_t userId) {
    return queries_.getAllNotifications(userId).asFlow();
}

}  // namespace qorsdk
