/*
 * Supplies the single rule value, whose service text is spelled exactly like its entry name.
 */
#pragma once
#include <cstdint>

#include "qorsdk/api/notifications/ServerTextEnum.h"

namespace qorsdk {

struct NotificationRuleValueEntries {
    enum Entry : std::uint8_t { COMPLETED };
};

/// The value of a subscription rule: `COMPLETED` "COMPLETED".
class NotificationRuleValue final
    : public NotificationRuleValueEntries,
      public detail::ServerTextEnum<NotificationRuleValue, NotificationRuleValueEntries::Entry, 1> {
public:
    using ServerTextEnum::ServerTextEnum;
    // Both columns are needed although equal: name() and toString() read the first, type() the
    // second.
    static constexpr detail::ServerText kTexts[1] = {{"COMPLETED", "COMPLETED"}};
};

}  // namespace qorsdk
