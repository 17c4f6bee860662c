/*
 * Ties the six fields of a location's notification choices to the JSON keys they are read and
 * written under.
 */
#include "db/notifications/LocationNotificationLocal.h"

namespace qorsdk {

const json::RecordInfo& LocationNotificationLocal::jsonRecord() {
    using T = LocationNotificationLocal;
    namespace j = json;
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const auto info = j::record<T>("com.velmora.qorsdk.db.notifications.LocationNotificationLocal",
        j::plain(&T::locationId, "locationId"),
        j::plain(&T::userId, "userId"),
        j::plain(&T::locationName, "locationName"),
        j::plain(&T::isCheckInPushEnabled, "isCheckInPushEnabled"),
        j::plain(&T::isCheckOutPushEnabled, "isCheckOutPushEnabled"),
        j::plain(&T::isForCompletedOnly, "isForCompletedOnly"));
    return info;
}

}  // namespace qorsdk
