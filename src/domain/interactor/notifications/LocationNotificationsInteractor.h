#pragma once
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "domain/model/notifications/NotificationRule.h"
#include "domain/repository/NotificationSettingsRepository.h"
#include "domain/exceptions/InternalErrorCode.h"
#include "domain/interactor/notifications/SignedInResult.h"
#include "domain/repository/UserRepository.h"
#include "domain/usecase/account/UserFeaturesUseCase.h"
#include "exceptions/FailureMapper.h"
#include "qorsdk/api/QorNotifications.h"
#include "qorsdk/api/notifications/SubscriptionEvent.h"

namespace qorsdk {

class ChildScope;

/// Keeps a location's subscriptions on the service and the user's saved choices on the device
/// in step. A change of settings becomes one task per changed entry, all started at once;
/// a subscription refused with the internal code 503, and an unsubscription refused with 502,
/// count as done. Keeps no state between calls; must outlive the tasks it returns.
class LocationNotificationsInteractor final : public QorNotifications {
public:
    /// `failureMapper` is the general mapper.
    LocationNotificationsInteractor(std::shared_ptr<UserFeaturesUseCase> userFeaturesUseCase,
                                    std::shared_ptr<NotificationSettingsRepository> repository,
                                    std::shared_ptr<UserRepository> userRepository,
                                    std::shared_ptr<const FailureMapper> failureMapper);

    Task<Result<Unit>> deleteLocationNotification(DeviceParams deviceParams) override;
    Task<Result<std::vector<NotificationSettings>>> getNotificationSettings(std::int32_t locationId,
                                                                            std::string deviceToken) override;
    Task<bool> isNotificationForCompletedWOEnabled() override;
    Task<Result<Unit>> onRefreshToken(DeviceParams deviceParams) override;
    Task<Result<Unit>> saveLocationNotification(std::int32_t locationId, std::string locationName,
                                                bool isCheckInPushEnabled, bool isCheckOutPushEnabled,
                                                bool isForCompletedOnly) override;
    /// Reads the stored user at once (never waits for one): raises
    /// UserFeatureException::AuthorizedUserOnlyException when none is stored.
    Task<Flow<std::vector<LocationNotification>>> subscribeLocationNotifications() override;
    Task<Result<Unit>> updateNotificationSettings(DeviceParams deviceParams, std::vector<NotificationSettings> oldValues,
                                                  std::vector<NotificationSettings> updateParams) override;

    /// One changed entry and what the service has to do for it.
    struct Change {
        NotificationSettings entry;
        const SubscriptionEvent* event;
    };

private:
    /// The frame of the guarded operations over `body`.
    template <class T>
    auto guarded(Task<T> body) {
        return signedInResult(std::move(body), userRepository_.get(), failureMapper_.get());
    }

    // The operations' own steps, run inside the frame.
    Task<std::vector<NotificationSettings>> readSettings(std::int32_t locationId, std::string deviceToken);
    Task<std::vector<NotificationSettings>> readBoth(ChildScope& scope, std::int32_t locationId, std::string deviceToken);
    Task<void> update(DeviceParams deviceParams, std::vector<NotificationSettings> oldValues,
                      std::vector<NotificationSettings> updateParams);
    Task<std::vector<Result<Unit>>> runChanges(ChildScope& scope, DeviceParams deviceParams, std::vector<Change> changes);
    Task<void> deleteEverywhere(DeviceParams deviceParams);
    Task<void> saveForUser(LocationNotification notification);
    Task<void> refreshSaved(DeviceParams deviceParams);
    Task<Unit> resubscribeAll(ChildScope& scope, DeviceParams deviceParams, std::vector<LocationNotification> saved);

    /// The task of one change: the event's operation for the entry's channel.
    Task<Result<Unit>> onUpdateSubscriptionAsync(NotificationSettings entry, const SubscriptionEvent* event,
                                                 DeviceParams deviceParams);
    Task<Result<Unit>> subscribeToEmailNotifications(DeviceParams deviceParams, NotificationSettings entry);
    Task<Result<Unit>> unsubscribeFromEmailNotifications(DeviceParams deviceParams, NotificationSettings entry);
    Task<Result<Unit>> updateEmailSubscription(DeviceParams deviceParams, NotificationSettings entry);
    Task<Result<Unit>> subscribeToPushNotifications(DeviceParams deviceParams, NotificationSettings entry);
    Task<Result<Unit>> unsubscribeFromPushNotifications(DeviceParams deviceParams, NotificationSettings entry);
    Task<Result<Unit>> updatePushSubscription(DeviceParams deviceParams, NotificationSettings entry);
    /// The result of `unsubscribe` when it failed (`subscribe` then never runs), else that of
    /// `subscribe`.
    Task<Result<Unit>> unsubscribeThenSubscribe(Task<Result<Unit>> unsubscribe, Task<Result<Unit>> subscribe);
    /// `call` in the guarded frame; a refusal of the service with `internalCode` counts as done.
    Task<Result<Unit>> tolerant(Task<void> call, InternalErrorCode internalCode);
    Task<void> sendEmailSubscription(DeviceParams deviceParams, NotificationSettings entry);
    Task<void> sendEmailUnsubscription(DeviceParams deviceParams, NotificationSettings entry);
    Task<void> sendPushSubscription(DeviceParams deviceParams, NotificationSettings entry);
    Task<void> sendPushUnsubscription(DeviceParams deviceParams, NotificationSettings entry);
    /// The completed-work-orders rule for a check-out entry that asks for it while the switch
    /// is on; none otherwise. The switch is read only for such entries.
    Task<std::optional<std::vector<NotificationRule>>> getRulesForCompletedWO(NotificationSettings entry);

    std::shared_ptr<UserFeaturesUseCase> userFeaturesUseCase_;
    std::shared_ptr<NotificationSettingsRepository> repository_;
    std::shared_ptr<UserRepository> userRepository_;
    std::shared_ptr<const FailureMapper> failureMapper_;
};

}  // namespace qorsdk
