#pragma once
#include <array>
#include <cstdint>

#include "qorsdk/core/ValueTraits.h"

namespace qorsdk {

/// The statuses of a check item, for the host. Each entry's `value` is its position in
/// declaration order.
enum class AuditCheckItemStatus : std::int32_t {
    UNTOUCHED = 0,
    NUMERIC1 = 1,
    NUMERIC2 = 2,
    NUMERIC3 = 3,
    NUMERIC4 = 4,
    NUMERIC5 = 5,
    CHECKED = 6,
    FAIL = 7,
    NA = 8,
    GREAT = 9,
    NUMERIC = 10,
    PERCENTAGE = 11,
};

inline const auto& enumNames(AuditCheckItemStatus) {
    using E = AuditCheckItemStatus;
    static constexpr EnumName<E> names[] = {
        {E::UNTOUCHED, "UNTOUCHED"}, {E::NUMERIC1, "NUMERIC1"}, {E::NUMERIC2, "NUMERIC2"},
        {E::NUMERIC3, "NUMERIC3"},   {E::NUMERIC4, "NUMERIC4"}, {E::NUMERIC5, "NUMERIC5"},
        {E::CHECKED, "CHECKED"},     {E::FAIL, "FAIL"},         {E::NA, "NA"},
        {E::GREAT, "GREAT"},         {E::NUMERIC, "NUMERIC"},   {E::PERCENTAGE, "PERCENTAGE"},
    };
    return names;
}

/// Every entry in declaration order.
inline constexpr std::array<AuditCheckItemStatus, 12> values(AuditCheckItemStatus) noexcept {
    using E = AuditCheckItemStatus;
    return {E::UNTOUCHED, E::NUMERIC1, E::NUMERIC2, E::NUMERIC3, E::NUMERIC4, E::NUMERIC5,
            E::CHECKED,   E::FAIL,     E::NA,       E::GREAT,    E::NUMERIC,  E::PERCENTAGE};
}

/// The entry's id.
inline constexpr std::int32_t value(AuditCheckItemStatus entry) noexcept { return static_cast<std::int32_t>(entry); }

/// The first entry whose `value` is `value`, and `UNTOUCHED` for any other id.
AuditCheckItemStatus findAuditCheckItemStatus(std::int32_t value) noexcept;

}  // namespace qorsdk
