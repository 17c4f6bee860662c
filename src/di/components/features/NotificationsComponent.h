#pragma once
// Hands out the notifications feature: per-location subscriptions and saved notifications, and
// the unsubscription of a device from every push. The root component makes the component once;
// each provide operation builds a new feature object over a new repository (the module
// "rootNotificationsModule": both notification sources, the saved-notification source over
// the database's one query object, the mappers) and the root container's shared objects.
#include <memory>

namespace qorsdk {

class QorNotifications;
class QorNotificationsUnsubscribeFromPushes;
class QorSdkDatabase;
class RootContainer;

class NotificationsComponent {
public:
    NotificationsComponent(std::shared_ptr<RootContainer> root, std::shared_ptr<QorSdkDatabase> database);

    /// A new LocationNotificationsInteractor with its own repository and UserFeaturesUseCase.
    std::shared_ptr<QorNotifications> provideNotifications();
    /// A new NotificationsUnsubscribeFromPushesInteractor with its own repository.
    std::shared_ptr<QorNotificationsUnsubscribeFromPushes> provideNotificationsUnsubscribePush();

private:
    std::shared_ptr<RootContainer> root_;
    std::shared_ptr<QorSdkDatabase> database_;
};

}  // namespace qorsdk
