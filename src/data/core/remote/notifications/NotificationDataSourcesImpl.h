#pragma once
// The e-mail and push notification sources over the shared client. Each operation sends one
// request at the address the delegate gives at the moment of the call; the two reads decode
// the answer as a list of subscriptions, the five writes complete on any success answer.
#include <memory>

#include "data/core/providers/NotificationSettingsDelegate.h"
#include "data/core/remote/errors/HttpExceptionMapper.h"
#include "data/core/remote/notifications/NotificationEmailDataSource.h"
#include "data/core/remote/notifications/NotificationPushDataSource.h"
#include "qorsdk/http/HttpClient.h"

namespace qorsdk {

namespace detail {

/// What both sources hold: the shared client, the failure mapping and the addresses.
struct NotificationRemote {
    std::shared_ptr<http::HttpClient> client;
    std::shared_ptr<const HttpExceptionMapper> exceptionMapper;
    std::shared_ptr<const NotificationSettingsDelegate> delegate;
};

}  // namespace detail

class NotificationEmailDataSourceImpl final : public NotificationEmailDataSource {
public:
    NotificationEmailDataSourceImpl(std::shared_ptr<http::HttpClient> client,
                                    std::shared_ptr<const HttpExceptionMapper> exceptionMapper,
                                    std::shared_ptr<const NotificationSettingsDelegate> delegate);

    Task<std::vector<remote::NotificationSettingsRemote>> getEmailNotificationSettings(std::int32_t locationId) override;
    Task<void> subscribeToEmailNotifications(std::int32_t locationId,
                                             remote::NotificationEmailSettingsRemoteParams params) override;
    Task<void> unsubscribeFromEmailNotifications(std::optional<std::int32_t> notificationId, std::int32_t locationId,
                                                 std::string notificationType) override;

private:
    detail::NotificationRemote remote_;
};

/// The device token goes out as a query value (which the traffic log redacts) and in the
/// subscription body, whose request is marked so that the log leaves the body out.
class NotificationPushDataSourceImpl final : public NotificationPushDataSource {
public:
    NotificationPushDataSourceImpl(std::shared_ptr<http::HttpClient> client,
                                   std::shared_ptr<const HttpExceptionMapper> exceptionMapper,
                                   std::shared_ptr<const NotificationSettingsDelegate> delegate);

    Task<std::vector<remote::NotificationSettingsRemote>> getPushNotificationSettings(std::int32_t locationId,
                                                                                     std::string deviceToken) override;
    Task<void> subscribeToPushNotifications(std::int32_t locationId,
                                            remote::NotificationPushSettingsRemoteParams params) override;
    Task<void> unsubscribeFromPushNotifications(NotificationsUnsubscribePushDataParams params) override;
    Task<void> unsubscribeFromPushes(std::string deviceToken) override;

private:
    detail::NotificationRemote remote_;
};

}  // namespace qorsdk
