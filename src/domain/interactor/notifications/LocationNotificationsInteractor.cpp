/*
 * Keeps notification subscriptions at the service and the user's saved notifications in step with
 * what the host asks for. An update compares old and new settings by key, turns each difference
 * into a subscribe, update or delete event and runs the resulting changes side by side. Deleting a
 * saved notification builds on this: it reads the current settings, switches them off through the
 * same update and only then removes the saved entry. A token refresh replays the saved
 * notifications through that update too, with nothing given as the old state.
 */
#include "domain/interactor/notifications/LocationNotificationsInteractor.h"

#include <string>
#include <unordered_map>
#include <utility>

#include "core/ChildScope.h"
#include "qorsdk/api/exceptions/SdkException.h"

namespace qorsdk {

namespace {

using SettingsList = std::vector<NotificationSettings>;
using ResponseException = SdkException::NetworkException::ResponseException;

/// The service's refusal with `internalCode` counts as done: the failure becomes a success.
/// Only a ResponseException with that internal code; its status and message are not read.
Result<Unit> tolerating(Result<Unit> result, InternalErrorCode internalCode) {
    // A success is returned untouched. For a failure, the exception is rethrown only to find out
    // its type.
    if (result.isFailure()) {
        try {
            std::rethrow_exception(result.exceptionOrNull());
        } catch (const ResponseException& refused) {
            // For example, a DATA_NOT_FOUND refusal of an unsubscription ends here as a success,
            // while the same refusal of a subscription, which tolerates BAD_REQUEST, stays a
            // failure.
            if (refused.internalCode() == code(internalCode)) return Result<Unit>::success(Unit{});
        } catch (...) {
        }
    }
    return result;
}

/// Two entries with one key describe the same subscription: the event's service text followed
/// by the channel's name ("CheckOutEMAIL").
std::string settingsKey(const NotificationSettings& entry) {
    // The id and the completed-only flag are left out of the key, so a changed flag is seen as a
    // change to the same subscription and not as a new one.
    return std::string(entry.notificationType.type()) + std::string(enumName(entry.subscriptionType));
}

/// What the service has to do for `entry` given its previous state; none when nothing changed.
const SubscriptionEvent* eventFor(const NotificationSettings* previous, const NotificationSettings& entry) {
    // A missing entry and a disabled one are treated alike: enabling either is a Subscribe, and
    // leaving it off needs no call.
    if (previous == nullptr || !previous->isEnabled) {
        // The result points to a shared event object, so the receiver must not delete it.
        if (entry.isEnabled) return &SubscriptionEvent::Subscribe::shared();
        return nullptr;
    }
    // Tested before the flag comparison, so an entry that is switched off and also has a changed
    // completed-only flag gives Delete, not Update.
    if (!entry.isEnabled) return &SubscriptionEvent::Delete::shared();
    // Enabled before and after with the flag going from false to true gives Update; equal flags
    // give no event.
    if (previous->isForCompletedWOOnly != entry.isForCompletedWOOnly) return &SubscriptionEvent::Update::shared();
    return nullptr;
}

/// The push subscriptions wanted for one saved notification: check-out, then check-in and
/// badge-scan-required, which the check-in flag drives both.
SettingsList wantedPushes(const LocationNotification& saved) {
    SettingsList wanted;
    const auto push = [&](NotificationType type) {
        // The id can stay 0 because these entries are compared with an empty old list, which leads
        // only to Subscribe, and sendPushSubscription does not send an id.
        wanted.push_back({.id = 0,
                          .isEnabled = true,
                          .notificationType = type,
                          .subscriptionType = SubscriptionType::PUSH,
                          .isForCompletedWOOnly = saved.isForCompletedOnly});
    };
    if (saved.isCheckOutPushEnabled) push(NotificationType::CHECK_OUT);
    // With both flags on the list holds three entries, with check-in alone two, and with neither
    // it is empty.
    if (saved.isCheckInPushEnabled) {
        push(NotificationType::CHECK_IN);
        push(NotificationType::BADGE_SCAN_REQUIRED);
    }
    return wanted;
}

}  // namespace

LocationNotificationsInteractor::LocationNotificationsInteractor(
    std::shared_ptr<UserFeaturesUseCase> userFeaturesUseCase, std::shared_ptr<NotificationSettingsRepository> repository,
    std::shared_ptr<UserRepository> userRepository, std::shared_ptr<const FailureMapper> failureMapper)
    : userFeaturesUseCase_(std::move(userFeaturesUseCase)), repository_(std::move(repository)),
      userRepository_(std::move(userRepository)), failureMapper_(std::move(failureMapper)) {}

// ---------------------------------------------------------------------------------------
// Reading.

Task<Result<SettingsList>> LocationNotificationsInteractor::getNotificationSettings(std::int32_t locationId,
                                                                                std::string deviceToken) {
    // The read task is only made here; guarded runs it and wraps its outcome in a Result.
    return guarded(readSettings(locationId, std::move(deviceToken)));
}

Task<SettingsList> LocationNotificationsInteractor::readSettings(std::int32_t locationId, std::string deviceToken) {
    const std::string* token = &deviceToken;  // this frame waits for the scope
    // The lambda carries just the pointer. readBoth takes the token by value, so it gets its own
    // copy when the lambda runs.
    co_return co_await withChildScope(
        [this, locationId, token](ChildScope& scope) { return readBoth(scope, locationId, *token); });
}

Task<SettingsList> LocationNotificationsInteractor::readBoth(ChildScope& scope, std::int32_t locationId,
                                                         std::string deviceToken) {
    // Both reads are started before either is awaited; the first failure cancels the other.
    auto emailRead = repository_->getEmailNotificationSettings(locationId);
    auto email = scope.async(std::move(emailRead));
    auto pushRead = repository_->getPushNotificationSettings(locationId, std::move(deviceToken));
    auto push = scope.async(std::move(pushRead));
    // Awaiting email before push fixes the order of the answer: email entries come first,
    // whichever read finishes first.
    SettingsList all = co_await email.await();
    SettingsList pushes = co_await push.await();
    all.insert(all.end(), pushes.begin(), pushes.end());
    co_return all;
}

Task<bool> LocationNotificationsInteractor::isNotificationForCompletedWOEnabled() {
    // The switch is asked for again at each call and not remembered here.
    co_return co_await userFeaturesUseCase_->invoke(FeatureParams::NOTIFICATION_FOR_COMPLETED_WO_ENABLED);
}

Task<Flow<std::vector<LocationNotification>>> LocationNotificationsInteractor::subscribeLocationNotifications() {
    // The user is read once, before the flow is made, so the flow is requested for the id known at
    // that moment.
    const User user = co_await userRepository_->getUser();
    co_return repository_->subscribeLocationNotifications(user.id);
}

// ---------------------------------------------------------------------------------------
// Changing the subscriptions.

Task<Result<Unit>> LocationNotificationsInteractor::updateNotificationSettings(DeviceParams deviceParams,
                                                                               SettingsList oldValues,
                                                                               SettingsList updateParams) {
    return guarded(update(std::move(deviceParams), std::move(oldValues), std::move(updateParams)));
}

Task<void> LocationNotificationsInteractor::update(DeviceParams deviceParams, SettingsList oldValues,
                                                   SettingsList updateParams) {
    std::unordered_map<std::string, NotificationSettings> previous;
    // When two old entries share a key, the later one replaces the earlier and is the one
    // compared.
    for (const NotificationSettings& entry : oldValues) previous.insert_or_assign(settingsKey(entry), entry);
    std::vector<Change> changes;
    for (const NotificationSettings& entry : updateParams) {
        const auto found = previous.find(settingsKey(entry));
        // Points into previous, which is no longer changed at this stage, so the pointer stays
        // valid while eventFor uses it.
        const NotificationSettings* before = found == previous.end() ? nullptr : &found->second;
        // Entries with one key are not merged on this side: two enabled entries for a key missing
        // from the old settings give two Subscribe changes.
        if (const SubscriptionEvent* event = eventFor(before, entry)) changes.push_back({entry, event});
    }
    // With nothing to change, no scope is opened and the service is not called.
    if (changes.empty()) co_return;
    const DeviceParams* device = &deviceParams;  // this frame waits for the scope
    const std::vector<Change>* work = &changes;
    // The results come back in the order of changes, which follows updateParams. That order, and
    // not the time at which a change failed, decides which failure is raised below.
    const std::vector<Result<Unit>> results = co_await withChildScope(
        [this, device, work](ChildScope& scope) { return runChanges(scope, *device, *work); });
    // The first failure in the order of the new settings; nothing is undone.
    for (const Result<Unit>& result : results)
        if (result.isFailure()) std::rethrow_exception(result.exceptionOrNull());
}

Task<std::vector<Result<Unit>>> LocationNotificationsInteractor::runChanges(ChildScope& scope, DeviceParams deviceParams,
                                                                            std::vector<Change> changes) {
    // Every task answers with a result, so none cancels its siblings: all run to their end.
    std::vector<ChildScope::Deferred<Result<Unit>>> tasks;
    tasks.reserve(changes.size());
    for (const Change& change : changes) {
        // Each task gets its own copy of the entry and the device, because the sending methods
        // move strings out of theirs while other tasks still need them.
        auto task = onUpdateSubscriptionAsync(change.entry, change.event, deviceParams);
        tasks.push_back(scope.async(std::move(task)));
    }
    std::vector<Result<Unit>> results;
    results.reserve(tasks.size());
    for (const auto& task : tasks) {
        // Awaiting one after another does not serialise the work, as all tasks were handed to the
        // scope in the loop above.
        Result<Unit> result = co_await task.await();
        results.push_back(std::move(result));
    }
    co_return results;
}

// Routes one change by event and channel. The event must not be null, as it is dereferenced at
// once. What is neither Subscribe nor Update falls through to the unsubscription, and a channel
// other than EMAIL is handled as push, so a new event or channel needs its own branch here.
Task<Result<Unit>> LocationNotificationsInteractor::onUpdateSubscriptionAsync(NotificationSettings entry,
                                                                              const SubscriptionEvent* event,
                                                                              DeviceParams deviceParams) {
    const bool email = entry.subscriptionType == SubscriptionType::EMAIL;
    if (*event == SubscriptionEvent::Subscribe::shared()) {
        if (email) co_return co_await subscribeToEmailNotifications(std::move(deviceParams), std::move(entry));
        co_return co_await subscribeToPushNotifications(std::move(deviceParams), std::move(entry));
    }
    if (*event == SubscriptionEvent::Update::shared()) {
        if (email) co_return co_await updateEmailSubscription(std::move(deviceParams), std::move(entry));
        co_return co_await updatePushSubscription(std::move(deviceParams), std::move(entry));
    }
    if (email) co_return co_await unsubscribeFromEmailNotifications(std::move(deviceParams), std::move(entry));
    co_return co_await unsubscribeFromPushNotifications(std::move(deviceParams), std::move(entry));
}

// An update is sent as an unsubscription followed by a subscription. The arguments are copied into
// both tasks, not moved, because each needs the full set.
Task<Result<Unit>> LocationNotificationsInteractor::updateEmailSubscription(DeviceParams deviceParams,
                                                                            NotificationSettings entry) {
    // Both tasks are made now; the subscription runs only after a successful unsubscription.
    return unsubscribeThenSubscribe(unsubscribeFromEmailNotifications(deviceParams, entry),
                                    subscribeToEmailNotifications(deviceParams, entry));
}

Task<Result<Unit>> LocationNotificationsInteractor::updatePushSubscription(DeviceParams deviceParams,
                                                                           NotificationSettings entry) {
    // If the service refuses the unsubscription with DATA_NOT_FOUND, tolerant has already made
    // that a success, so the subscription still follows.
    return unsubscribeThenSubscribe(unsubscribeFromPushNotifications(deviceParams, entry),
                                    subscribeToPushNotifications(deviceParams, entry));
}

// When the first step fails, its result is the answer and the second task is dropped without
// having run.
Task<Result<Unit>> LocationNotificationsInteractor::unsubscribeThenSubscribe(Task<Result<Unit>> unsubscribe,
                                                                             Task<Result<Unit>> subscribe) {
    Result<Unit> unsubscribed = co_await std::move(unsubscribe);
    if (unsubscribed.isFailure()) co_return unsubscribed;
    co_return co_await std::move(subscribe);
}

// The outcome must be a Result before the tolerated code is looked for, because tolerating
// inspects the exception stored in it.
Task<Result<Unit>> LocationNotificationsInteractor::tolerant(Task<void> call, InternalErrorCode internalCode) {
    Result<Unit> result = co_await guarded(std::move(call));
    co_return tolerating(std::move(result), internalCode);
}

Task<Result<Unit>> LocationNotificationsInteractor::subscribeToEmailNotifications(DeviceParams deviceParams,
                                                                                  NotificationSettings entry) {
    // A BAD_REQUEST refusal counts as done, so the caller cannot tell it from an accepted
    // subscription.
    return tolerant(sendEmailSubscription(std::move(deviceParams), std::move(entry)), InternalErrorCode::BAD_REQUEST);
}

Task<Result<Unit>> LocationNotificationsInteractor::unsubscribeFromEmailNotifications(DeviceParams deviceParams,
                                                                                      NotificationSettings entry) {
    // An unsubscription that finds nothing to remove leaves the wanted state and counts as done.
    return tolerant(sendEmailUnsubscription(std::move(deviceParams), std::move(entry)),
                    InternalErrorCode::DATA_NOT_FOUND);
}

Task<Result<Unit>> LocationNotificationsInteractor::subscribeToPushNotifications(DeviceParams deviceParams,
                                                                                 NotificationSettings entry) {
    return tolerant(sendPushSubscription(std::move(deviceParams), std::move(entry)), InternalErrorCode::BAD_REQUEST);
}

Task<Result<Unit>> LocationNotificationsInteractor::unsubscribeFromPushNotifications(DeviceParams deviceParams,
                                                                                     NotificationSettings entry) {
    return tolerant(sendPushUnsubscription(std::move(deviceParams), std::move(entry)),
                    InternalErrorCode::DATA_NOT_FOUND);
}

Task<void> LocationNotificationsInteractor::sendEmailSubscription(DeviceParams deviceParams,
                                                                  NotificationSettings entry) {
    // The rules are settled before anything is sent, so a failed switch read means no subscription
    // request. The entry is passed as a copy because it is read again below.
    auto rules = co_await getRulesForCompletedWO(entry);
    // Email carries the language but no device details; the push parameters carry the token,
    // device type and application instead.
    NotificationEmailSettingsParams params{.locationId = deviceParams.locationId,
                                           .notificationType = entry.notificationType,
                                           .languageCode = std::move(deviceParams.languageCode),
                                           .notificationRules = std::move(rules)};
    co_await repository_->subscribeToEmailNotifications(std::move(params));
}

Task<void> LocationNotificationsInteractor::sendEmailUnsubscription(DeviceParams deviceParams,
                                                                    NotificationSettings entry) {
    // The new entry's id: the event always carries the entry of the new settings.
    std::string notificationType(entry.notificationType.type());
    co_await repository_->unsubscribeFromEmailNotifications(entry.id, deviceParams.locationId,
                                                            std::move(notificationType));
}

Task<void> LocationNotificationsInteractor::sendPushSubscription(DeviceParams deviceParams, NotificationSettings entry) {
    auto rules = co_await getRulesForCompletedWO(entry);
    // The token is moved out of this task's own copy of the device, so the other changes running
    // at the same time keep theirs.
    NotificationPushSettingsParams params{.locationId = deviceParams.locationId,
                                          .deviceToken = std::move(deviceParams.deviceToken),
                                          .deviceType = deviceParams.deviceType,
                                          .notificationType = entry.notificationType,
                                          .application = deviceParams.application,
                                          .notificationRules = std::move(rules)};
    co_await repository_->subscribeToPushNotifications(std::move(params));
}

Task<void> LocationNotificationsInteractor::sendPushUnsubscription(DeviceParams deviceParams,
                                                                   NotificationSettings entry) {
    // Device type, notification type and application go out as their text here, while the
    // subscription passes the typed values. The entry's id goes along as well, which a
    // subscription does not send.
    NotificationsUnsubscribePushParams params{.locationId = deviceParams.locationId,
                                              .deviceToken = std::move(deviceParams.deviceToken),
                                              .deviceType = std::string(deviceParams.deviceType.type()),
                                              .notificationType = std::string(entry.notificationType.type()),
                                              .application = std::string(deviceParams.application.type()),
                                              .notificationId = entry.id};
    co_await repository_->unsubscribeFromPushNotifications(std::move(params));
}

Task<std::optional<std::vector<NotificationRule>>> LocationNotificationsInteractor::getRulesForCompletedWO(
    NotificationSettings entry) {
    // The local tests come before the switch, so a CHECK_IN entry, or one without the
    // completed-only flag, costs no feature read.
    if (!entry.isForCompletedWOOnly || entry.notificationType != NotificationType::CHECK_OUT) co_return std::nullopt;
    const bool enabled = co_await isNotificationForCompletedWOEnabled();
    // With the switch off the subscription is still sent, just without a rule.
    if (!enabled) co_return std::nullopt;
    co_return std::vector<NotificationRule>{
        {.key = NotificationRuleKey::WORK_ORDER_STATUS, .value = NotificationRuleValue::COMPLETED}};
}

// ---------------------------------------------------------------------------------------
// Saved notifications.

Task<Result<Unit>> LocationNotificationsInteractor::saveLocationNotification(std::int32_t locationId,
                                                                             std::string locationName,
                                                                             bool isCheckInPushEnabled,
                                                                             bool isCheckOutPushEnabled,
                                                                             bool isForCompletedOnly) {
    // The user id is not set here; saveForUser fills it in once the user has been read.
    return guarded(saveForUser({.locationId = locationId,
                                .locationName = std::move(locationName),
                                .isCheckInPushEnabled = isCheckInPushEnabled,
                                .isCheckOutPushEnabled = isCheckOutPushEnabled,
                                .isForCompletedOnly = isForCompletedOnly}));
}

Task<void> LocationNotificationsInteractor::saveForUser(LocationNotification notification) {
    const User user = co_await userRepository_->getUser();
    // Must be set before saving, since the saved notifications are later listed and deleted by
    // this same user id.
    notification.userId = user.id;
    co_await repository_->saveLocationNotification(std::move(notification));
}

Task<Result<Unit>> LocationNotificationsInteractor::deleteLocationNotification(DeviceParams deviceParams) {
    return guarded(deleteEverywhere(std::move(deviceParams)));
}

// The steps depend on their order: read, switch off, then remove the saved notification. A failure
// in the first two is thrown and leaves the saved notification in place, so the deletion can be
// asked for again.
Task<void> LocationNotificationsInteractor::deleteEverywhere(DeviceParams deviceParams) {
    const Result<SettingsList> current = co_await getNotificationSettings(deviceParams.locationId, deviceParams.deviceToken);
    // Raises a failed read right here. The reference stays valid because current lives to the end
    // of this coroutine.
    const SettingsList& settings = current.getOrThrow();
    // Without any settings at the service, only the saved notification is left to remove.
    if (!settings.empty()) {
        // Every enabled entry gets the event Delete; the server side goes first.
        SettingsList off;
        off.reserve(settings.size());
        // The id is kept because the unsubscription sends the one from the new entry, and these
        // copies act as the new settings.
        for (const NotificationSettings& entry : settings)
            off.push_back({.id = entry.id,
                           .isEnabled = false,
                           .notificationType = entry.notificationType,
                           .subscriptionType = entry.subscriptionType,
                           .isForCompletedWOOnly = false});
        // Both lists hold the same keys, so the settings just read serve as the old state: enabled
        // ones become Delete, and those already off cause no call.
        const Result<Unit> switchedOff = co_await updateNotificationSettings(deviceParams, settings, std::move(off));
        // Throws the first failed change, though the other changes have run to their end by then.
        switchedOff.getOrThrow();
    }
    const User user = co_await userRepository_->getUser();
    co_await repository_->deleteLocationNotification(user.id, deviceParams.locationId);
}

Task<Result<Unit>> LocationNotificationsInteractor::onRefreshToken(DeviceParams deviceParams) {
    return guarded(refreshSaved(std::move(deviceParams)));
}

Task<void> LocationNotificationsInteractor::refreshSaved(DeviceParams deviceParams) {
    const Flow<std::vector<LocationNotification>> stream = co_await subscribeLocationNotifications();
    // Takes one snapshot of the saved notifications; later values of the flow are not followed.
    const std::vector<LocationNotification> current = co_await stream.first();
    std::vector<LocationNotification> kept;
    // A notification with both flags off would yield no wanted pushes, so it is left out before
    // any task is made.
    for (const LocationNotification& saved : current)
        if (saved.isCheckInPushEnabled || saved.isCheckOutPushEnabled) kept.push_back(saved);
    if (kept.empty()) co_return;
    const DeviceParams* device = &deviceParams;  // this frame waits for the scope
    const std::vector<LocationNotification>* notifications = &kept;
    co_await withChildScope(
        [this, device, notifications](ChildScope& scope) { return resubscribeAll(scope, *device, *notifications); });
}

Task<Unit> LocationNotificationsInteractor::resubscribeAll(ChildScope& scope, DeviceParams deviceParams,
                                                           std::vector<LocationNotification> saved) {
    // One update per saved notification, all at once; their results are not looked at.
    for (const LocationNotification& notification : saved) {
        // Each notification needs its own copy because the location differs, while the token and
        // the other device fields are those given to onRefreshToken.
        DeviceParams device = deviceParams;
        device.locationId = notification.locationId;
        // The empty old list makes each wanted push a Subscribe, whatever the service already
        // holds. A notification with check-in and check-out both on leads to three subscriptions.
        auto task = updateNotificationSettings(std::move(device), SettingsList{}, wantedPushes(notification));
        // The handle is not kept; the scope holds the task, and refreshSaved waits for the scope.
        scope.async(std::move(task));
    }
    // Returned even when a resubscription ended in a failed Result, so that does not make the
    // refresh fail. Failing to read the user or the saved notifications, which happens earlier in
    // refreshSaved, does.
    co_return Unit{};
}

}  // namespace qorsdk
