#pragma once
#include <array>
#include <cstdint>

#include "qorsdk/core/ValueTraits.h"

namespace qorsdk {

/// How a check item is rated. Each entry's `value` (the id stored and sent for it) is its
/// position in declaration order.
enum class AuditCheckItemRatingSystem : std::int32_t {
    UNKNOWN = 0,
    PASS_FAIL = 1,
    NUMERIC = 2,
    WEIGHTED = 3,
    PERCENTAGE = 4,
};

inline const auto& enumNames(AuditCheckItemRatingSystem) {
    using E = AuditCheckItemRatingSystem;
    static constexpr EnumName<E> names[] = {
        {E::UNKNOWN, "UNKNOWN"}, {E::PASS_FAIL, "PASS_FAIL"}, {E::NUMERIC, "NUMERIC"},
        {E::WEIGHTED, "WEIGHTED"}, {E::PERCENTAGE, "PERCENTAGE"},
    };
    return names;
}

/// Every entry in declaration order.
inline constexpr std::array<AuditCheckItemRatingSystem, 5> values(AuditCheckItemRatingSystem) noexcept {
    using E = AuditCheckItemRatingSystem;
    return {E::UNKNOWN, E::PASS_FAIL, E::NUMERIC, E::WEIGHTED, E::PERCENTAGE};
}

/// The entry's id.
inline constexpr std::int32_t value(AuditCheckItemRatingSystem entry) noexcept { return static_cast<std::int32_t>(entry); }

/// The first entry whose `value` is `value`, and `UNKNOWN` for any other id. Every stored or
/// received rating-system id becomes an entry through this rule.
AuditCheckItemRatingSystem findAuditCheckItemRatingSystem(std::int32_t value) noexcept;

}  // namespace qorsdk
