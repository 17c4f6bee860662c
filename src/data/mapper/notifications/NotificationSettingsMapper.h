#pragma once
#include "data/core/remote/models/notifications/NotificationSettingsRemote.h"
#include "qorsdk/api/notifications/NotificationSettings.h"

namespace qorsdk {

/// One subscription of the service's answer as the public settings entry:
/// - the event from the first rule whose field is exactly "CheckinAction", its value looked up
///   ignoring case; `CHECK_IN` without such a rule or when the value names no event;
/// - `PUSH` when the e-mail is absent, empty or blank, `EMAIL` otherwise;
/// - completed-only when the first rule whose field is exactly "WorkOrderStatus" has the value
///   "COMPLETED", ignoring case.
class NotificationSettingsMapper {
public:
    NotificationSettings map(const remote::NotificationSettingsRemote& remote) const;
};

}  // namespace qorsdk
