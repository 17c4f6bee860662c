// Field tables of the notification subscription bodies and of the subscription answer.
#include "data/core/remote/models/notifications/NotificationEmailSettingsRemoteParams.h"
#include "data/core/remote/models/notifications/NotificationPushSettingsRemoteParams.h"
#include "data/core/remote/models/notifications/NotificationRulesRemoteParams.h"
#include "data/core/remote/models/notifications/NotificationSettingsRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;
// Builds the key tables for the e-mail and push subscription bodies, for the rules they carry, and
// for the subscription answer with its own rule type. The request records are named under
// "params.notifications." and the answer records under "response.notifications.", which the two
// macros supply. Both macros join adjacent string literals, so their argument has to be a literal:
// PARAMS("NotificationRulesRemoteParams") yields one constant string.
#define PARAMS(Name) "com.velmora.qorsdk.data.core.remote.models.params.notifications." Name
#define RESPONSE(Name) "com.velmora.qorsdk.data.core.remote.models.response.notifications." Name

const j::RecordInfo& NotificationRulesRemoteParams::RulesRemoteParams::jsonRecord() {
    using T = NotificationRulesRemoteParams::RulesRemoteParams;
    // A single rule as the request sends it; the answer has its own rule type with the same two
    // keys.
    static const auto info = j::record<T>(PARAMS("NotificationRulesRemoteParams.RulesRemoteParams"),
                                          j::required(&T::field, "field", "Field"),
                                          j::required(&T::value, "value", "Value"));
    return info;
}

const j::RecordInfo& NotificationRulesRemoteParams::jsonRecord() {
    using T = NotificationRulesRemoteParams;
    // This wrapper adds a level to the request, so its rules sit at "NotificationRules", then
    // "Rules".
    static const auto info =
        j::record<T>(PARAMS("NotificationRulesRemoteParams"), j::required(&T::rules, "rules", "Rules"));
    return info;
}

const j::RecordInfo& NotificationEmailSettingsRemoteParams::jsonRecord() {
    using T = NotificationEmailSettingsRemoteParams;
    // The rules are the one nullable field; a subscription without them leaves the key out instead
    // of writing null.
    static const auto info = j::record<T>(PARAMS("NotificationEmailSettingsRemoteParams"),
                                          j::required(&T::notificationType, "notificationType", "NotificationType"),
                                          j::required(&T::languageCode, "languageCode", "LanguageCode"),
                                          j::nullable(&T::notificationRules, "notificationRules", "NotificationRules"));
    return info;
}

const j::RecordInfo& NotificationPushSettingsRemoteParams::jsonRecord() {
    using T = NotificationPushSettingsRemoteParams;
    // Shares notificationType and notificationRules with the e-mail body but has no languageCode;
    // the device fields and the application take its place.
    static const auto info = j::record<T>(PARAMS("NotificationPushSettingsRemoteParams"),
                                          j::required(&T::deviceToken, "deviceToken", "DeviceToken"),
                                          j::required(&T::deviceType, "deviceType", "DeviceType"),
                                          j::required(&T::notificationType, "notificationType", "NotificationType"),
                                          j::required(&T::application, "application", "Application"),
                                          j::nullable(&T::notificationRules, "notificationRules", "NotificationRules"));
    return info;
}

const j::RecordInfo& NotificationSettingsRemote::NotificationRulesRemote::jsonRecord() {
    using T = NotificationSettingsRemote::NotificationRulesRemote;
    // Has the same keys as the request's rule, yet is registered under the response name, so the
    // two tables can change independently.
    static const auto info = j::record<T>(RESPONSE("NotificationSettingsRemote.NotificationRulesRemote"),
                                          j::required(&T::field, "field", "Field"),
                                          j::required(&T::value, "value", "Value"));
    return info;
}

const j::RecordInfo& NotificationSettingsRemote::jsonRecord() {
    using T = NotificationSettingsRemote;
    // The member isEnabled reads from the key "Enabled", without the prefix. "Rules" sits directly
    // in the answer here, not inside a "NotificationRules" object as in the requests, and it is
    // required while email and name may be null.
    static const auto info = j::record<T>(RESPONSE("NotificationSettingsRemote"),
                                          j::required(&T::id, "id", "Id"),
                                          j::nullable(&T::email, "email", "Email"),
                                          j::required(&T::isEnabled, "isEnabled", "Enabled"),
                                          j::nullable(&T::name, "name", "Name"),
                                          j::required(&T::rules, "rules", "Rules"));
    return info;
}

}  // namespace qorsdk::remote

#undef PARAMS
#undef RESPONSE
