#pragma once
// The host's facade that takes a device's push token off every push subscription.
#include <string>

#include "qorsdk/adapters/QorFacade.h"
#include "qorsdk/api/QorNotificationsUnsubscribeFromPushes.h"

namespace qorsdk {

class QorNotificationsUnsubscribePush final : public QorFacade<QorNotificationsUnsubscribeFromPushes> {
public:
    using QorFacade::QorFacade;

    /// A success holding the unit object, or the failure (AuthorizedUserOnlyException while
    /// nobody is signed in).
    void unsubscribeFromPushes(std::string deviceToken, QoCallback<Unit> callback);
};

}  // namespace qorsdk
