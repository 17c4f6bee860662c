#pragma once
#include <array>

#include "qorsdk/core/ValueTraits.h"

namespace qorsdk {

/// How a subscription notifies: by push to a device or by e-mail. No service text.
enum class SubscriptionType {
    PUSH,
    EMAIL,
};

inline const auto& enumNames(SubscriptionType) {
    static constexpr EnumName<SubscriptionType> names[] = {
        {SubscriptionType::PUSH, "PUSH"},
        {SubscriptionType::EMAIL, "EMAIL"},
    };
    return names;
}

/// Every entry in declaration order: `PUSH`, then `EMAIL`.
inline constexpr std::array<SubscriptionType, 2> values(SubscriptionType) noexcept {
    return {SubscriptionType::PUSH, SubscriptionType::EMAIL};
}

}  // namespace qorsdk
