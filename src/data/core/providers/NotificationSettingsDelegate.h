/*
 * Declares the interface for notification-settings addresses and its implementation over shared
 * URL settings. E-mail and push have parallel sets of methods. Those with a locationId return an
 * address for that one location, and those without return an address that names no location.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "data/datasources/settings/UrlSettings.h"

namespace qorsdk {

/// The e-mail and push notification-settings addresses. Every address is the stored qoAuthorizedUrl followed by a fixed path, built
/// at the moment of the call.
class NotificationSettingsDelegate {
public:
    // Lets an implementation be deleted through a pointer to this interface.
    virtual ~NotificationSettingsDelegate() = default;

    virtual std::string provideEmailNotification() const = 0;
    // The id is written into the path in decimal without a range check, so zero or a negative
    // number also yields an address.
    virtual std::string provideEmailNotifications(std::int32_t locationId) const = 0;
    virtual std::string provideEmailSubscription(std::int32_t locationId) const = 0;
    virtual std::string providePushNotification() const = 0;
    // Unlike the two unsubscribe methods further down, this one takes no location.
    virtual std::string providePushNotificationUnsubscribe() const = 0;
    virtual std::string providePushNotifications(std::int32_t locationId) const = 0;
    virtual std::string providePushSubscription(std::int32_t locationId) const = 0;
    virtual std::string provideUnsubscribeEmail(std::int32_t locationId) const = 0;
    virtual std::string provideUnsubscribePush(std::int32_t locationId) const = 0;
};

class NotificationSettingsDelegateImpl final : public NotificationSettingsDelegate {
public:
    explicit NotificationSettingsDelegateImpl(std::shared_ptr<UrlSettings> settings);

    std::string provideEmailNotification() const override;
    std::string provideEmailNotifications(std::int32_t locationId) const override;
    std::string provideEmailSubscription(std::int32_t locationId) const override;
    std::string providePushNotification() const override;
    std::string providePushNotificationUnsubscribe() const override;
    std::string providePushNotifications(std::int32_t locationId) const override;
    std::string providePushSubscription(std::int32_t locationId) const override;
    std::string provideUnsubscribeEmail(std::int32_t locationId) const override;
    std::string provideUnsubscribePush(std::int32_t locationId) const override;

private:
    // Held jointly with other owners; the base address is read from it anew in each call, so no
    // address is kept here.
    std::shared_ptr<UrlSettings> settings_;
};

}  // namespace qorsdk
