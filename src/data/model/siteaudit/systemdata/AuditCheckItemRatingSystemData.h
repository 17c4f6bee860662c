#pragma once
#include <array>
#include <cstdint>

#include "qorsdk/core/ValueTraits.h"

namespace qorsdk {

/// The rating systems as the offline store and the server keep them: each entry's code `value`
/// is its position in declaration order.
enum class AuditCheckItemRatingSystemData : std::int32_t {
    UNKNOWN = 0,
    PASS_FAIL = 1,
    NUMERIC = 2,
    WEIGHTED = 3,
    PERCENTAGE = 4,
};

inline const auto& enumNames(AuditCheckItemRatingSystemData) {
    using E = AuditCheckItemRatingSystemData;
    static constexpr EnumName<E> names[] = {
        {E::UNKNOWN, "UNKNOWN"}, {E::PASS_FAIL, "PASS_FAIL"}, {E::NUMERIC, "NUMERIC"},
        {E::WEIGHTED, "WEIGHTED"}, {E::PERCENTAGE, "PERCENTAGE"},
    };
    return names;
}

/// Every entry in declaration order.
inline constexpr std::array<AuditCheckItemRatingSystemData, 5> values(AuditCheckItemRatingSystemData) noexcept {
    using E = AuditCheckItemRatingSystemData;
    return {E::UNKNOWN, E::PASS_FAIL, E::NUMERIC, E::WEIGHTED, E::PERCENTAGE};
}

/// The entry's code.
inline constexpr std::int32_t value(AuditCheckItemRatingSystemData entry) noexcept {
    return static_cast<std::int32_t>(entry);
}

}  // namespace qorsdk
