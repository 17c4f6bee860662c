/*
 * Wires the two notification features by hand. A provide call puts a RootNotificationsModule on
 * the stack, asks it for a repository and gives that repository to a new interactor together with
 * objects from the root container. The module ends with the call, while what it built lives on
 * through the shared pointers passed to the interactor. The module borrows the root container and
 * the database by reference, so the component, which owns a share of both, has to stay alive
 * during the call.
 */
#include "di/components/features/NotificationsComponent.h"

#include "data/core/local/notifications/NotificationSettingsLocalDataSourceImpl.h"
#include "data/core/remote/notifications/NotificationDataSourcesImpl.h"
#include "data/repositories/notifications/NotificationSettingsRepositoryImpl.h"
#include "db/QorSdkDatabase.h"
#include "di/components/root/RootContainer.h"
#include "domain/interactor/notifications/LocationNotificationsInteractor.h"
#include "domain/interactor/notifications/NotificationsUnsubscribeFromPushesInteractor.h"

namespace qorsdk {

namespace {

// "rootNotificationsModule" for one provide call: new sources and mappers at every lookup,
// the repository once. Every saved-notification source works on the database's one query
// object of the table, so all feature objects of one root see the same saved notifications.
struct RootNotificationsModule {
    RootNotificationsModule(RootContainer& root, QorSdkDatabase& database) : root(root), database(database) {}

    std::shared_ptr<NotificationEmailDataSource> notificationEmailDataSource() const {
        return std::make_shared<NotificationEmailDataSourceImpl>(root.httpClient(), root.httpExceptionMapper(),
                                                                 root.notificationSettingsDelegate());
    }
    std::shared_ptr<NotificationPushDataSource> notificationPushDataSource() const {
        return std::make_shared<NotificationPushDataSourceImpl>(root.httpClient(), root.httpExceptionMapper(),
                                                                root.notificationSettingsDelegate());
    }
    std::shared_ptr<NotificationSettingsLocalDataSource> notificationSettingsLocalDataSource() const {
        return std::make_shared<NotificationSettingsLocalDataSourceImpl>(database.queries<LocationNotificationQueries>());
    }
    // The rules mapper made here belongs to this push mapper alone; the e-mail mapper below makes
    // another, so the two have no instance in common.
    std::shared_ptr<const NotificationsPushParamsMapper> notificationsPushParamsMapper() const {
        return std::make_shared<const NotificationsPushParamsMapper>(std::make_shared<const NotificationRulesParamsMapper>());
    }
    std::shared_ptr<const NotificationEmailSettingsParamsMapper> notificationEmailSettingsParamsMapper() const {
        return std::make_shared<const NotificationEmailSettingsParamsMapper>(
            std::make_shared<const NotificationRulesParamsMapper>());
    }
    // Builds the repository at the first request and returns the same one afterwards. The test is
    // a plain null check without a lock, which fits a module confined to one call's stack. Unlike
    // the lookups above, it cannot be const, because it fills the field.
    std::shared_ptr<NotificationSettingsRepository> notificationSettingsRepository() {
        // C++ leaves the order in which these arguments are evaluated open, so none of the lookups
        // may come to rely on another having run first.
        if (!repository)
            repository = std::make_shared<NotificationSettingsRepositoryImpl>(
                notificationEmailDataSource(), notificationPushDataSource(), notificationSettingsLocalDataSource(),
                std::make_shared<const LocationNotificationMapper>(), notificationEmailSettingsParamsMapper(),
                notificationsPushParamsMapper(), std::make_shared<const NotificationSettingsMapper>());
        return repository;
    }

    RootContainer& root;
    QorSdkDatabase& database;
    // Null until notificationSettingsRepository() first runs. The interactor takes a share of it,
    // so the repository outlives the module.
    std::shared_ptr<NotificationSettingsRepository> repository;
};

}  // namespace

// The provide operations dereference both pointers without a check, so neither may be null.
NotificationsComponent::NotificationsComponent(std::shared_ptr<RootContainer> root,
                                               std::shared_ptr<QorSdkDatabase> database)
    : root_(std::move(root)), database_(std::move(database)) {}

std::shared_ptr<QorNotifications> NotificationsComponent::provideNotifications() {
    RootNotificationsModule module(*root_, *database_);
    return std::make_shared<LocationNotificationsInteractor>(root_->userFeaturesUseCase(),
                                                             module.notificationSettingsRepository(),
                                                             root_->userRepository(), root_->failureMapper());
}

// Wires its repository as provideNotifications does, but through a module of its own: calling both
// operations gives two feature objects with two repositories. No features use case is passed on
// here.
std::shared_ptr<QorNotificationsUnsubscribeFromPushes> NotificationsComponent::provideNotificationsUnsubscribePush() {
    RootNotificationsModule module(*root_, *database_);
    return std::make_shared<NotificationsUnsubscribeFromPushesInteractor>(module.notificationSettingsRepository(),
                                                                          root_->userRepository(), root_->failureMapper());
}

}  // namespace qorsdk
