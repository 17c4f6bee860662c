// The notification mappers: the service's subscriptions to public entries, the subscription
// requests to their bodies, and saved location notifications to table rows and back.
#include "data/mapper/notifications/LocationNotificationMapper.h"
#include "data/mapper/notifications/NotificationEmailSettingsParamsMapper.h"
#include "data/mapper/notifications/NotificationSettingsMapper.h"
#include "data/mapper/notifications/NotificationsPushParamsMapper.h"
#include "tools/TextBlank.h"
#include "tools/TextCase.h"

namespace qorsdk {

namespace {

using Rules = std::vector<remote::NotificationSettingsRemote::NotificationRulesRemote>;

/// The value of the first rule whose field is exactly `field`.
const std::string* firstRuleValue(const Rules& rules, std::string_view field) {
    // The result points into `rules`, so it may be used only while that list lives and stays
    // unchanged. A later rule with the same field has no effect.
    for (const auto& rule : rules)
        if (rule.field == field) return &rule.value;
    // Null means that there is no such rule, which differs from a rule whose value is empty.
    return nullptr;
}

}  // namespace

NotificationSettings NotificationSettingsMapper::map(const remote::NotificationSettingsRemote& remote) const {
    // This default is what remains when no "CheckinAction" rule is found; the value_or below
    // covers the other case, a rule whose value names no event.
    NotificationType notificationType = NotificationType::CHECK_IN;
    if (const std::string* action = firstRuleValue(remote.rules, "CheckinAction"))
        notificationType = NotificationType::getNotificationType(*action).value_or(NotificationType::CHECK_IN);
    // Null when the rule is missing, which is why the pointer is tested before the comparison
    // below reads through it.
    const std::string* status = firstRuleValue(remote.rules, "WorkOrderStatus");
    const NotificationRuleValue completed = NotificationRuleValue::COMPLETED;
    // The e-mail is read only when present, as || stops at the first true operand: an absent
    // e-mail or one of two spaces gives PUSH, other text EMAIL. Likewise && keeps a null status
    // from being read: "completed" sets the completed-only flag, while a missing rule leaves it
    // false.
    return NotificationSettings{
        .id = remote.id,
        .isEnabled = remote.isEnabled,
        .notificationType = notificationType,
        .subscriptionType = !remote.email || isBlank(*remote.email) ? SubscriptionType::PUSH : SubscriptionType::EMAIL,
        .isForCompletedWOOnly = status != nullptr && equalsIgnoringCase(*status, completed.type()),
    };
}

std::optional<remote::NotificationRulesRemoteParams> NotificationRulesParamsMapper::map(
    const std::optional<std::vector<NotificationRule>>& rules) const {
    // Absent and empty lists give the same result, so a body gets no rule set rather than an empty
    // one. The presence test must stand first, since an empty optional may not be dereferenced.
    if (!rules || rules->empty()) return std::nullopt;
    remote::NotificationRulesRemoteParams body;
    body.rules.reserve(rules->size());
    // Key and value are turned into strings that the body owns. Repeated rules are neither merged
    // nor dropped: three rules in give three entries out.
    for (const NotificationRule& rule : *rules)
        body.rules.push_back({.field = std::string(rule.key.type()), .value = std::string(rule.value.type())});
    return body;
}

// The mapper must not be null, because map calls through it without a test.
NotificationEmailSettingsParamsMapper::NotificationEmailSettingsParamsMapper(
    std::shared_ptr<const NotificationRulesParamsMapper> rulesMapper)
    : rulesMapper_(std::move(rulesMapper)) {}

remote::NotificationEmailSettingsRemoteParams NotificationEmailSettingsParamsMapper::map(
    const NotificationEmailSettingsParams& params) const {
    // Absent or empty rules leave notificationRules absent, as decided by the rules mapper.
    return {.notificationType = std::string(params.notificationType.type()),
            .languageCode = params.languageCode,
            .notificationRules = rulesMapper_->map(params.notificationRules)};
}

// Takes the same type of rules mapper as the e-mail mapper, so one instance can serve both and the
// two bodies write their rules alike. It must not be null here either.
NotificationsPushParamsMapper::NotificationsPushParamsMapper(
    std::shared_ptr<const NotificationRulesParamsMapper> rulesMapper)
    : rulesMapper_(std::move(rulesMapper)) {}

remote::NotificationPushSettingsRemoteParams NotificationsPushParamsMapper::map(
    const NotificationPushSettingsParams& params) const {
    return {.deviceToken = params.deviceToken,
            .deviceType = std::string(params.deviceType.type()),
            .notificationType = std::string(params.notificationType.type()),
            .application = std::string(params.application.type()),
            .notificationRules = rulesMapper_->map(params.notificationRules)};
}

// This overload and the next must list the same fields: one left out here would be stored with its
// default and come back changed.
LocationNotificationLocal LocationNotificationMapper::map(const LocationNotification& n) const {
    return {.locationId = n.locationId,
            .userId = n.userId,
            .locationName = n.locationName,
            .isCheckInPushEnabled = n.isCheckInPushEnabled,
            .isCheckOutPushEnabled = n.isCheckOutPushEnabled,
            .isForCompletedOnly = n.isForCompletedOnly};
}

// Reads back what the overload above wrote, with no defaults or checks of its own.
LocationNotification LocationNotificationMapper::map(const LocationNotificationLocal& row) const {
    return {.locationId = row.locationId,
            .userId = row.userId,
            .locationName = row.locationName,
            .isCheckInPushEnabled = row.isCheckInPushEnabled,
            .isCheckOutPushEnabled = row.isCheckOutPushEnabled,
            .isForCompletedOnly = row.isForCompletedOnly};
}

}  // namespace qorsdk
