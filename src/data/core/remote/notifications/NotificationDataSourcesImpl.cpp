/*
 * Turns each email or push notification call into one HTTP request: the delegate supplies the URL,
 * the method adds its query or body, and the client sends it with the exception mapper at hand.
 * Reading gives back a list of settings, while subscribing and unsubscribing return no value. Both
 * classes keep the same three collaborators in `remote_`. A request has to be complete before it
 * is moved into the call that sends it.
 */
#include "data/core/remote/notifications/NotificationDataSourcesImpl.h"

#include <utility>

#include "data/core/remote/RemoteCall.h"
#include "http/TrafficLog.h"

namespace qorsdk {

namespace {

using http::HttpMethod;
using RemoteSettingsList = std::vector<remote::NotificationSettingsRemote>;

/// Adds "id" when the subscription's id is known: present and not 0.
void addNotificationId(RemoteRequest& request, std::optional<std::int32_t> notificationId) {
    // An id of 17 adds id=17 behind the parameters already in the query; null and 0 add nothing,
    // and the service sees only the other parameters.
    if (notificationId && *notificationId != 0) request.query.emplace_back("id", std::to_string(*notificationId));
}

}  // namespace

// The data source shares ownership of its three collaborators; moving the pointers in spares an
// extra reference count change.
NotificationEmailDataSourceImpl::NotificationEmailDataSourceImpl(
    std::shared_ptr<http::HttpClient> client, std::shared_ptr<const HttpExceptionMapper> exceptionMapper,
    std::shared_ptr<const NotificationSettingsDelegate> delegate)
    : remote_{std::move(client), std::move(exceptionMapper), std::move(delegate)} {}

Task<RemoteSettingsList> NotificationEmailDataSourceImpl::getEmailNotificationSettings(std::int32_t locationId) {
    // This is a coroutine that reaches `remote_` through `this`, so the data source has to stay
    // alive while the body runs.
    RemoteRequest request{.method = HttpMethod::Get, .url = remote_.delegate->provideEmailNotifications(locationId)};
    co_return co_await receiveMapped<RemoteSettingsList>(remote_.client, remote_.exceptionMapper, std::move(request));
}

Task<void> NotificationEmailDataSourceImpl::subscribeToEmailNotifications(
    std::int32_t locationId, remote::NotificationEmailSettingsRemoteParams params) {
    // `params` is taken by value and so lives in the coroutine's frame; the caller's own object
    // may be gone by the time the body is built.
    RemoteRequest request{.method = HttpMethod::Post,
                          .url = remote_.delegate->provideEmailSubscription(locationId),
                          .body = http::jsonBody(params)};
    co_await sendMapped(remote_.client, remote_.exceptionMapper, std::move(request));
}

Task<void> NotificationEmailDataSourceImpl::unsubscribeFromEmailNotifications(std::optional<std::int32_t> notificationId,
                                                                              std::int32_t locationId,
                                                                              std::string notificationType) {
    RemoteRequest request{.method = HttpMethod::Delete,
                          .url = remote_.delegate->provideUnsubscribeEmail(locationId),
                          .query = {{"notificationType", std::move(notificationType)}}};
    // Runs after the initializer, so "id" follows "notificationType", and before the move below,
    // which hands the request away.
    addNotificationId(request, notificationId);
    co_await sendMapped(remote_.client, remote_.exceptionMapper, std::move(request));
}

NotificationPushDataSourceImpl::NotificationPushDataSourceImpl(
    std::shared_ptr<http::HttpClient> client, std::shared_ptr<const HttpExceptionMapper> exceptionMapper,
    std::shared_ptr<const NotificationSettingsDelegate> delegate)
    : remote_{std::move(client), std::move(exceptionMapper), std::move(delegate)} {}

Task<RemoteSettingsList> NotificationPushDataSourceImpl::getPushNotificationSettings(std::int32_t locationId,
                                                                          std::string deviceToken) {
    RemoteRequest request{.method = HttpMethod::Get,
                          .url = remote_.delegate->providePushNotifications(locationId),
                          .query = {{"deviceToken", std::move(deviceToken)}}};
    co_return co_await receiveMapped<RemoteSettingsList>(remote_.client, remote_.exceptionMapper, std::move(request));
}

Task<void> NotificationPushDataSourceImpl::subscribeToPushNotifications(
    std::int32_t locationId, remote::NotificationPushSettingsRemoteParams params) {
    RemoteRequest request{.method = HttpMethod::Post,
                          .url = remote_.delegate->providePushSubscription(locationId),
                          .body = http::jsonBody(params)};
    // Must be set before the request is moved into the sending call.
    request.attributes->put(http::secretBody(), true);  // the body holds the device token
    co_await sendMapped(remote_.client, remote_.exceptionMapper, std::move(request));
}

Task<void> NotificationPushDataSourceImpl::unsubscribeFromPushNotifications(NotificationsUnsubscribePushDataParams params) {
    RemoteRequest request{.method = HttpMethod::Delete,
                          .url = remote_.delegate->provideUnsubscribePush(params.locationId),
                          .query = {{"deviceToken", std::move(params.deviceToken)},
                                    {"deviceType", std::move(params.deviceType)},
                                    {"notificationType", std::move(params.notificationType)},
                                    {"application", std::move(params.application)}}};
    // Only the four texts were moved out of `params`, so `notificationId` still holds its value
    // here.
    addNotificationId(request, params.notificationId);
    co_await sendMapped(remote_.client, remote_.exceptionMapper, std::move(request));
}

// Sends the device token alone, with no location, type or id, whereas
// `unsubscribeFromPushNotifications` names one notification type at one location.
Task<void> NotificationPushDataSourceImpl::unsubscribeFromPushes(std::string deviceToken) {
    RemoteRequest request{.method = HttpMethod::Delete,
                          .url = remote_.delegate->providePushNotificationUnsubscribe(),
                          .query = {{"deviceToken", std::move(deviceToken)}}};
    co_await sendMapped(remote_.client, remote_.exceptionMapper, std::move(request));
}

}  // namespace qorsdk
