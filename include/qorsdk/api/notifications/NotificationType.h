#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "qorsdk/api/notifications/ServerTextEnum.h"

namespace qorsdk {

struct NotificationTypeEntries {
    enum Entry : std::uint8_t { CHECK_IN, CHECK_OUT, BADGE_SCAN_REQUIRED };
};

/// The event a notification is for: `CHECK_IN` "CheckIn", `CHECK_OUT` "CheckOut",
/// `BADGE_SCAN_REQUIRED` "BadgeScanRequired".
class NotificationType final : public NotificationTypeEntries,
                               public detail::ServerTextEnum<NotificationType, NotificationTypeEntries::Entry, 3> {
public:
    using ServerTextEnum::ServerTextEnum;
    static constexpr detail::ServerText kTexts[3] = {
        {"CHECK_IN", "CheckIn"}, {"CHECK_OUT", "CheckOut"}, {"BADGE_SCAN_REQUIRED", "BadgeScanRequired"}};

    /// The first entry, in declaration order, whose service text equals `type` when letter
    /// case is ignored; none otherwise. The text is not trimmed.
    static std::optional<NotificationType> getNotificationType(std::string_view type) noexcept;
};

}  // namespace qorsdk
