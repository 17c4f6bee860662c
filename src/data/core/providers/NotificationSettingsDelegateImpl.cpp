/*
 * Builds notification addresses in two ways. Methods without a location join a fixed path to the
 * base with appendPath. Methods with one let emailNotifications or pushNotifications build the
 * part up to the id, then add the action as plain text. E-mail paths start with
 * "/users/current/locations" and push paths with "/locations".
 */
#include "data/core/providers/NotificationSettingsDelegate.h"

#include "data/core/providers/UrlPaths.h"

namespace qorsdk {

NotificationSettingsDelegateImpl::NotificationSettingsDelegateImpl(std::shared_ptr<UrlSettings> settings) : settings_(std::move(settings)) {}

std::string NotificationSettingsDelegateImpl::provideEmailNotification() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/users/current/locations");
}

// For location 42 the part after the base is "/users/current/locations/42/email".
std::string NotificationSettingsDelegateImpl::provideEmailNotifications(std::int32_t locationId) const {
    return emailNotifications(settings_->qoAuthorizedUrl(), locationId) + "/email";
}

std::string NotificationSettingsDelegateImpl::provideEmailSubscription(std::int32_t locationId) const {
    return emailNotifications(settings_->qoAuthorizedUrl(), locationId) + "/subscribe";
}

std::string NotificationSettingsDelegateImpl::providePushNotification() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/locations");
}

// Sits directly below the base, with neither "/locations" nor an id in it.
std::string NotificationSettingsDelegateImpl::providePushNotificationUnsubscribe() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/unsubscribe");
}

// For location 42 the part after the base is "/locations/42/push".
std::string NotificationSettingsDelegateImpl::providePushNotifications(std::int32_t locationId) const {
    return pushNotifications(settings_->qoAuthorizedUrl(), locationId) + "/push";
}

std::string NotificationSettingsDelegateImpl::providePushSubscription(std::int32_t locationId) const {
    return pushNotifications(settings_->qoAuthorizedUrl(), locationId) + "/subscribe";
}

std::string NotificationSettingsDelegateImpl::provideUnsubscribeEmail(std::int32_t locationId) const {
    return emailNotifications(settings_->qoAuthorizedUrl(), locationId) + "/unsubscribe";
}

std::string NotificationSettingsDelegateImpl::provideUnsubscribePush(std::int32_t locationId) const {
    return pushNotifications(settings_->qoAuthorizedUrl(), locationId) + "/unsubscribe";
}

}  // namespace qorsdk
