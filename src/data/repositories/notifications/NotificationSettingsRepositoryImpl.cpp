/*
 * Routes notification settings calls to one of three sources: email and push subscriptions go to
 * their remote sources, and per-location notifications go to the local one. Requests pass through
 * a mapper on the way out, and setting lists from both remote sources return through the shared
 * mapAll. Local notifications are observed as a stream rather than fetched, so reading them means
 * subscribing. Nothing links the sources: changing a remote subscription does not touch the local
 * entries.
 */
#include "data/repositories/notifications/NotificationSettingsRepositoryImpl.h"

#include <utility>

namespace qorsdk {

NotificationSettingsRepositoryImpl::NotificationSettingsRepositoryImpl(
    std::shared_ptr<NotificationEmailDataSource> emailDataSource,
    std::shared_ptr<NotificationPushDataSource> pushDataSource,
    std::shared_ptr<NotificationSettingsLocalDataSource> localDataSource,
    std::shared_ptr<const LocationNotificationMapper> locationNotificationMapper,
    std::shared_ptr<const NotificationEmailSettingsParamsMapper> emailParamsMapper,
    std::shared_ptr<const NotificationsPushParamsMapper> pushParamsMapper,
    std::shared_ptr<const NotificationSettingsMapper> settingsMapper)
    : emailDataSource_(std::move(emailDataSource)), pushDataSource_(std::move(pushDataSource)),
      localDataSource_(std::move(localDataSource)), locationNotificationMapper_(std::move(locationNotificationMapper)),
      emailParamsMapper_(std::move(emailParamsMapper)), pushParamsMapper_(std::move(pushParamsMapper)),
      settingsMapper_(std::move(settingsMapper)) {}

// Converts entry by entry, keeping the order and the count; an empty answer gives an empty vector.
std::vector<NotificationSettings> NotificationSettingsRepositoryImpl::mapAll(
    const std::vector<remote::NotificationSettingsRemote>& answer) const {
    std::vector<NotificationSettings> settings;
    settings.reserve(answer.size());
    for (const auto& entry : answer) settings.push_back(settingsMapper_->map(entry));
    return settings;
}

Task<void> NotificationSettingsRepositoryImpl::deleteLocationNotification(std::int32_t userId,
                                                                          std::int32_t locationId) {
    // Only the local entry for this user and location goes; the email and push subscriptions at
    // the service are left as they are.
    co_await localDataSource_->deleteLocationNotification(userId, locationId);
}

Task<std::vector<NotificationSettings>> NotificationSettingsRepositoryImpl::getEmailNotificationSettings(
    std::int32_t locationId) {
    // The answer is held in a local so that it outlives the mapping, which takes it by reference.
    const auto answer = co_await emailDataSource_->getEmailNotificationSettings(locationId);
    co_return mapAll(answer);
}

Task<std::vector<NotificationSettings>> NotificationSettingsRepositoryImpl::getPushNotificationSettings(
    std::int32_t locationId, std::string deviceToken) {
    // The device token takes part in the query, so the settings are asked for one device at one
    // location, whereas the email query needs the location alone.
    const auto answer = co_await pushDataSource_->getPushNotificationSettings(locationId, std::move(deviceToken));
    co_return mapAll(answer);
}

Task<void> NotificationSettingsRepositoryImpl::saveLocationNotification(LocationNotification notification) {
    // The domain object is converted to its local form before the insert is started; the mapper is
    // the same one that reads rows back in subscribeLocationNotifications.
    co_await localDataSource_->insertLocationNotification(locationNotificationMapper_->map(notification));
}

// A plain function, not a coroutine: it returns the stream at once, and the lambda runs on the row
// lists the stream delivers. The lambda captures no this, so it must not use other members of the
// repository.
Flow<std::vector<LocationNotification>> NotificationSettingsRepositoryImpl::subscribeLocationNotifications(
    std::int32_t userId) {
    // The stream keeps the mapper alive: it may outlive this repository.
    return localDataSource_->subscribeLocationNotifications(userId).map(
        [mapper = locationNotificationMapper_](const std::vector<LocationNotificationLocal>& rows) {
            // Each delivered list is mapped afresh in full, so subscribers receive complete lists
            // and not changes. No rows give an empty vector.
            std::vector<LocationNotification> notifications;
            notifications.reserve(rows.size());
            for (const auto& row : rows) notifications.push_back(mapper->map(row));
            return notifications;
        });
}

Task<void> NotificationSettingsRepositoryImpl::subscribeToEmailNotifications(NotificationEmailSettingsParams params) {
    // The location id is passed on its own beside the mapped body. The params are read twice in
    // one call and therefore not moved.
    co_await emailDataSource_->subscribeToEmailNotifications(params.locationId, emailParamsMapper_->map(params));
}

Task<void> NotificationSettingsRepositoryImpl::subscribeToPushNotifications(NotificationPushSettingsParams params) {
    // As with email, the id travels beside the body, and params stays unmoved because both
    // arguments read it.
    co_await pushDataSource_->subscribeToPushNotifications(params.locationId, pushParamsMapper_->map(params));
}

Task<void> NotificationSettingsRepositoryImpl::unsubscribeFromEmailNotifications(
    std::optional<std::int32_t> notificationId, std::int32_t locationId, std::string notificationType) {
    // The optional id is forwarded as it is, so an absent id reaches the data source as absent;
    // this layer does not demand one.
    co_await emailDataSource_->unsubscribeFromEmailNotifications(notificationId, locationId,
                                                                 std::move(notificationType));
}

Task<void> NotificationSettingsRepositoryImpl::unsubscribeFromPushNotifications(
    NotificationsUnsubscribePushParams params) {
    // Converted by hand here instead of through a mapper. Designated initializers must follow the
    // declaration order of the target struct, so a reordering of its fields has to be repeated
    // here.
    NotificationsUnsubscribePushDataParams data{.locationId = params.locationId,
                                                .deviceToken = std::move(params.deviceToken),
                                                .deviceType = std::move(params.deviceType),
                                                .notificationType = std::move(params.notificationType),
                                                .application = std::move(params.application),
                                                .notificationId = params.notificationId};
    co_await pushDataSource_->unsubscribeFromPushNotifications(std::move(data));
}

Task<void> NotificationSettingsRepositoryImpl::unsubscribeFromPushes(std::string deviceToken) {
    // Takes only the token, with no location or type to narrow the request, unlike
    // unsubscribeFromPushNotifications.
    co_await pushDataSource_->unsubscribeFromPushes(std::move(deviceToken));
}

}  // namespace qorsdk
