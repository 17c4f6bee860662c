#pragma once
#include "qorsdk/api/notifications/NotificationRuleKey.h"
#include "qorsdk/api/notifications/NotificationRuleValue.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One extra condition of a subscription. The only one the library builds is
/// `WORK_ORDER_STATUS` = `COMPLETED`: notify only for completed work orders.
struct NotificationRule {
    NotificationRuleKey key{};
    NotificationRuleValue value{};
    QORSDK_RECORD(NotificationRule)
};

}  // namespace qorsdk
