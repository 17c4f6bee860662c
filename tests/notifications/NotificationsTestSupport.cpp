/*
 * Builds notification data sources and a repository for tests, on one HTTP stack whose constructor
 * step points it at the loopback server and signs it in. The factories hand that stack's client
 * and URL settings to whatever they make, so objects from one instance talk to the same server. A
 * repository gets a fresh pair of sources of its own, plus the caller's database for saved
 * notifications.
 */
#include "NotificationsTestSupport.h"

#include "data/core/local/notifications/NotificationSettingsLocalDataSourceImpl.h"
#include "providers/ExceptionsProviderImpl.h"

namespace qorsdk::test {

namespace {

// Takes only the error code mapper from the stack; the exceptions provider is new on each call, so
// two sources share no mapper.
std::shared_ptr<const HttpExceptionMapper> exceptionMapper(const HttpStack& stack) {
    return std::make_shared<const HttpExceptionMapper>(stack.errorCodeMapper,
                                                       std::make_shared<const ExceptionsProviderImpl>());
}

}  // namespace

NotificationsHttp::NotificationsHttp(bool enableLogging) : stack(enableLogging) {
    stack.useServerAsBase();
    stack.signIn();
}

std::shared_ptr<NotificationEmailDataSourceImpl> NotificationsHttp::makeEmail() const {
    return std::make_shared<NotificationEmailDataSourceImpl>(
        stack.client, exceptionMapper(stack), std::make_shared<NotificationSettingsDelegateImpl>(stack.urlSettings));
}

std::shared_ptr<NotificationPushDataSourceImpl> NotificationsHttp::makePush() const {
    return std::make_shared<NotificationPushDataSourceImpl>(
        stack.client, exceptionMapper(stack), std::make_shared<NotificationSettingsDelegateImpl>(stack.urlSettings));
}

std::shared_ptr<NotificationSettingsRepositoryImpl> NotificationsHttp::makeRepository(QorSdkDatabase& db) const {
    // One rules mapper serves both the email and the push parameter mappers.
    auto rules = std::make_shared<const NotificationRulesParamsMapper>();
    return std::make_shared<NotificationSettingsRepositoryImpl>(
        makeEmail(), makePush(),
        std::make_shared<NotificationSettingsLocalDataSourceImpl>(db.queries<LocationNotificationQueries>()),
        std::make_shared<const LocationNotificationMapper>(),
        std::make_shared<const NotificationEmailSettingsParamsMapper>(rules),
        std::make_shared<const NotificationsPushParamsMapper>(rules), std::make_shared<const NotificationSettingsMapper>());
}

}  // namespace qorsdk::test
