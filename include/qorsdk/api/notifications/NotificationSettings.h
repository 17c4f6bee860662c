#pragma once
#include <cstdint>

#include "qorsdk/api/notifications/NotificationType.h"
#include "qorsdk/api/notifications/SubscriptionType.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One e-mail or push subscription of a location as the service reports it. Shown as
/// "NotificationSettings(id=1, isEnabled=true, notificationType=CHECK_OUT, subscriptionType=EMAIL,
/// isForCompletedWOOnly=false)".
struct NotificationSettings {
    std::int32_t id = 0;  // the subscription's id at the service
    bool isEnabled = false;
    NotificationType notificationType{};
    SubscriptionType subscriptionType = SubscriptionType::PUSH;
    bool isForCompletedWOOnly = false;  // only for work orders in the completed status
    QORSDK_RECORD(NotificationSettings)
};

}  // namespace qorsdk
