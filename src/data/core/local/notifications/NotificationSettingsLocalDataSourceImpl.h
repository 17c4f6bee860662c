/*
 * Declares the database-backed source of location notifications: two writes, and a stream of one
 * user's rows.
 */
#pragma once
#include "data/datasources/local/notifications/NotificationSettingsLocalDataSource.h"
#include "db/notifications/LocationNotificationQueries.h"

namespace qorsdk {

class NotificationSettingsLocalDataSourceImpl final : public NotificationSettingsLocalDataSource {
public:
    explicit NotificationSettingsLocalDataSourceImpl(LocationNotificationQueries& queries);

    Task<void> deleteLocationNotification(std::int32_t userId, std::int32_t locationId) override;
    Task<void> insertLocationNotification(LocationNotificationLocal notification) override;
    Flow<std::vector<LocationNotificationLocal>> subscribeLocationNotifications(std::int32_t userId) override;

private:
    // Held by reference and not owned: the queries must outlive this object and its unfinished
    // tasks.
    LocationNotificationQueries& queries_;
};

}  // namespace qorsdk
