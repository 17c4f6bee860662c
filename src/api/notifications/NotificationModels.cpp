// The notification models' tables (equality, hash and text form), the lookup of a notification
// type by its service text and the three subscription events.
#include "domain/model/notifications/NotificationEmailSettingsParams.h"
#include "domain/model/notifications/NotificationPushSettingsParams.h"
#include "domain/model/notifications/NotificationsUnsubscribePushParams.h"
#include "qorsdk/api/notifications/DeviceParams.h"
#include "qorsdk/api/notifications/LocationNotification.h"
#include "qorsdk/api/notifications/NotificationSettings.h"
#include "qorsdk/api/notifications/SubscriptionEvent.h"
#include "tools/TextCase.h"

namespace qorsdk {

namespace j = json;
// Describes the notification models and request parameters to the json layer, finds a notification
// type by its text and supplies one shared object for each of the three subscription events.
// Tables and event objects alike are function-local statics, created on first use and returned by
// reference.
#define F(member) j::plain(&T::member, #member)
#define MODEL(Name) "com.velmora.qorsdk.api.features.notifications.model." Name
// Adds "params." to the path that MODEL gives. The choice goes by record, not by the ending of its
// name: DeviceParams uses MODEL, NotificationRule uses PARAMS.
#define PARAMS(Name) "com.velmora.qorsdk.api.features.notifications.model.params." Name

// Ignores letter case and returns the first match in the order of values(). Text that matches no
// entry gives an empty optional, so callers must test the result before using it.
std::optional<NotificationType> NotificationType::getNotificationType(std::string_view type) noexcept {
    for (const NotificationType entry : values())
        if (equalsIgnoringCase(entry.type(), type)) return entry;
    return std::nullopt;
}

// Hashes the object's identity, not its content, so two separate Subscribe objects are not
// expected to hash alike. Using shared() keeps the hash the same from call to call.
std::int32_t SubscriptionEvent::hashCode() const noexcept { return identityHashCode(this); }

const SubscriptionEvent::Subscribe& SubscriptionEvent::Subscribe::shared() noexcept {
    // A const object without an initialiser compiles only if the class can be default-constructed
    // as const, so a new member without a default value could break this line.
    static const Subscribe instance;
    return instance;
}

const SubscriptionEvent::Update& SubscriptionEvent::Update::shared() noexcept {
    static const Update instance;
    return instance;
}

const SubscriptionEvent::Delete& SubscriptionEvent::Delete::shared() noexcept {
    static const Delete instance;
    return instance;
}

const j::RecordInfo& DeviceParams::jsonRecord() {
    using T = DeviceParams;
    static const auto info =
        j::record<T>(MODEL("DeviceParams"), F(locationId), F(deviceToken), F(deviceType), F(application), F(languageCode));
    return info;
}

const j::RecordInfo& LocationNotification::jsonRecord() {
    using T = LocationNotification;
    static const auto info = j::record<T>(MODEL("LocationNotification"), F(locationId), F(userId), F(locationName),
                                          F(isCheckInPushEnabled), F(isCheckOutPushEnabled), F(isForCompletedOnly));
    return info;
}

const j::RecordInfo& NotificationSettings::jsonRecord() {
    using T = NotificationSettings;
    // The flag is isForCompletedWOOnly here but isForCompletedOnly in LocationNotification; the
    // names cannot be exchanged, since F needs the exact member.
    static const auto info = j::record<T>(MODEL("NotificationSettings"), F(id), F(isEnabled), F(notificationType),
                                          F(subscriptionType), F(isForCompletedWOOnly));
    return info;
}

const j::RecordInfo& NotificationRule::jsonRecord() {
    using T = NotificationRule;
    static const auto info = j::record<T>(PARAMS("NotificationRule"), F(key), F(value));
    return info;
}

const j::RecordInfo& NotificationEmailSettingsParams::jsonRecord() {
    using T = NotificationEmailSettingsParams;
    // The email form carries a languageCode and none of the device fields that both push forms
    // have.
    static const auto info = j::record<T>(PARAMS("NotificationEmailSettingsParams"), F(locationId),
                                          F(notificationType), F(languageCode), F(notificationRules));
    return info;
}

const j::RecordInfo& NotificationPushSettingsParams::jsonRecord() {
    using T = NotificationPushSettingsParams;
    static const auto info =
        j::record<T>(PARAMS("NotificationPushSettingsParams"), F(locationId), F(deviceToken), F(deviceType),
                     F(notificationType), F(application), F(notificationRules));
    return info;
}

const j::RecordInfo& NotificationsUnsubscribePushParams::jsonRecord() {
    using T = NotificationsUnsubscribePushParams;
    // Shares its first five fields with NotificationPushSettingsParams, then ends with
    // notificationId where that one has notificationRules.
    static const auto info =
        j::record<T>(PARAMS("NotificationsUnsubscribePushParams"), F(locationId), F(deviceToken), F(deviceType),
                     F(notificationType), F(application), F(notificationId));
    return info;
}

}  // namespace qorsdk

#undef F
#undef MODEL
#undef PARAMS
