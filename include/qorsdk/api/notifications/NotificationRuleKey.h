/*
 * Ties the single rule field to its service text, using the table lookups inherited from
 * ServerTextEnum.
 */
#pragma once
#include <cstdint>

#include "qorsdk/api/notifications/ServerTextEnum.h"

namespace qorsdk {

struct NotificationRuleKeyEntries {
    enum Entry : std::uint8_t { WORK_ORDER_STATUS };
};

/// The field of a subscription rule: `WORK_ORDER_STATUS` "WorkOrderStatus".
class NotificationRuleKey final
    : public NotificationRuleKeyEntries,
      public detail::ServerTextEnum<NotificationRuleKey, NotificationRuleKeyEntries::Entry, 1> {
public:
    using ServerTextEnum::ServerTextEnum;
    // Rows must follow the order of Entry, since the ordinal is the index: 0 makes type() return
    // "WorkOrderStatus".
    static constexpr detail::ServerText kTexts[1] = {{"WORK_ORDER_STATUS", "WorkOrderStatus"}};
};

}  // namespace qorsdk
