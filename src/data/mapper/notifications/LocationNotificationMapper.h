#pragma once
#include "db/notifications/LocationNotificationLocal.h"
#include "qorsdk/api/notifications/LocationNotification.h"

namespace qorsdk {

/// A saved location notification to its table row and back: the six fields copied.
class LocationNotificationMapper {
public:
    LocationNotificationLocal map(const LocationNotification& notification) const;
    LocationNotification map(const LocationNotificationLocal& row) const;
};

}  // namespace qorsdk
