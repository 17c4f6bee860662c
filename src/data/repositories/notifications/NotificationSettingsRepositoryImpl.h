/*
 * Declares the repository that puts email, push and locally stored notification settings behind
 * one domain interface. One-off operations are tasks to be awaited, while stored location
 * notifications come as a flow that the caller subscribes to. The data sources and mappers are
 * shared pointers handed in once, and no method replaces them.
 */
#pragma once
#include <memory>

#include "data/core/remote/notifications/NotificationEmailDataSource.h"
#include "data/core/remote/notifications/NotificationPushDataSource.h"
#include "data/datasources/local/notifications/NotificationSettingsLocalDataSource.h"
#include "data/mapper/notifications/LocationNotificationMapper.h"
#include "data/mapper/notifications/NotificationEmailSettingsParamsMapper.h"
#include "data/mapper/notifications/NotificationSettingsMapper.h"
#include "data/mapper/notifications/NotificationsPushParamsMapper.h"
#include "domain/repository/NotificationSettingsRepository.h"

namespace qorsdk {

/// Each operation is one call of one data source, with the requests turned into bodies and
/// the answers into public entries. Keeps nothing: the table is the only state.
class NotificationSettingsRepositoryImpl final : public NotificationSettingsRepository {
public:
    // None of the pointers is checked before use, so all of them must be non-null.
    NotificationSettingsRepositoryImpl(std::shared_ptr<NotificationEmailDataSource> emailDataSource,
                                       std::shared_ptr<NotificationPushDataSource> pushDataSource,
                                       std::shared_ptr<NotificationSettingsLocalDataSource> localDataSource,
                                       std::shared_ptr<const LocationNotificationMapper> locationNotificationMapper,
                                       std::shared_ptr<const NotificationEmailSettingsParamsMapper> emailParamsMapper,
                                       std::shared_ptr<const NotificationsPushParamsMapper> pushParamsMapper,
                                       std::shared_ptr<const NotificationSettingsMapper> settingsMapper);

    Task<void> deleteLocationNotification(std::int32_t userId, std::int32_t locationId) override;
    Task<std::vector<NotificationSettings>> getEmailNotificationSettings(std::int32_t locationId) override;
    // Parameters are taken by value because these are coroutines: the frame keeps its own copy,
    // which stays valid after the caller's temporaries are gone.
    Task<std::vector<NotificationSettings>> getPushNotificationSettings(std::int32_t locationId,
                                                                       std::string deviceToken) override;
    Task<void> saveLocationNotification(LocationNotification notification) override;
    // The returned flow may be used after the repository is destroyed, because it holds its own
    // reference to the mapper it needs.
    Flow<std::vector<LocationNotification>> subscribeLocationNotifications(std::int32_t userId) override;
    Task<void> subscribeToEmailNotifications(NotificationEmailSettingsParams params) override;
    Task<void> subscribeToPushNotifications(NotificationPushSettingsParams params) override;
    // The id may be absent; the location and the type are then what is left to describe the
    // subscription.
    Task<void> unsubscribeFromEmailNotifications(std::optional<std::int32_t> notificationId, std::int32_t locationId,
                                                 std::string notificationType) override;
    Task<void> unsubscribeFromPushNotifications(NotificationsUnsubscribePushParams params) override;
    Task<void> unsubscribeFromPushes(std::string deviceToken) override;

private:
    // Shared by the email and push queries, whose sources answer with the same remote entry type.
    std::vector<NotificationSettings> mapAll(const std::vector<remote::NotificationSettingsRemote>& answer) const;

    std::shared_ptr<NotificationEmailDataSource> emailDataSource_;
    std::shared_ptr<NotificationPushDataSource> pushDataSource_;
    std::shared_ptr<NotificationSettingsLocalDataSource> localDataSource_;
    // Works in both directions: domain to row when saving, row to domain when observing. It is
    // shared ownership that lets the flow keep it.
    std::shared_ptr<const LocationNotificationMapper> locationNotificationMapper_;
    std::shared_ptr<const NotificationEmailSettingsParamsMapper> emailParamsMapper_;
    std::shared_ptr<const NotificationsPushParamsMapper> pushParamsMapper_;
    std::shared_ptr<const NotificationSettingsMapper> settingsMapper_;
};

}  // namespace qorsdk
