#pragma once
// The host's facade of the per-location notifications: the e-mail and push subscriptions of a
// location, the saved choices of location notifications and their stream, and the
// completed-work-orders switch.
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/adapters/QorFacade.h"
#include "qorsdk/api/QorNotifications.h"
#include "qorsdk/core/QoFlow.h"

namespace qorsdk {

/// Every failure the feature reports, AuthorizedUserOnlyException while nobody is signed in
/// among them, reaches the callback as a failed QoResult holding that very object. Operations
/// without a value answer with the unit object.
class QorNotificationsInteractor final : public QorFacade<QorNotifications> {
public:
    using QorFacade::QorFacade;

    /// A success holding the switch's value, or the failure of reading it.
    void isNotificationForCompletedWOEnabled(QoCallback<bool> callback);
    /// Calls `callback` once with a new stream of the signed-in user's saved notifications:
    /// each watch or collection starts with the current list. When no user is stored, the
    /// stream's collection fails at once with AuthorizedUserOnlyException.
    void subscribeLocationNotifications(std::function<void(QoFlow<std::vector<LocationNotification>>)> callback);
    void deleteLocationNotification(DeviceParams deviceParams, QoCallback<Unit> callback);
    void saveLocationNotification(std::int32_t locationId, std::string locationName, bool isCheckInPushEnabled,
                                  bool isCheckOutPushEnabled, bool isForCompletedOnly, QoCallback<Unit> callback);
    void getNotificationSettings(std::int32_t locationId, std::string deviceToken,
                                 QoCallback<std::vector<NotificationSettings>> callback);
    void updateNotificationSettings(DeviceParams deviceParams, std::vector<NotificationSettings> oldValues,
                                    std::vector<NotificationSettings> updateParams, QoCallback<Unit> callback);
    void onRefreshToken(DeviceParams deviceParams, QoCallback<Unit> callback);
};

}  // namespace qorsdk
