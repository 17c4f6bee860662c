#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "qorsdk/core/ValueTraits.h"

namespace qorsdk {

/// The unit of a check item's quantity, for the host. Each entry carries its text `value`.
enum class QuantityUnit {
    QUANTITY,  // "Quantity"
    CURRENCY,  // "Dollars"
};

inline const auto& enumNames(QuantityUnit) {
    static constexpr EnumName<QuantityUnit> names[] = {
        {QuantityUnit::QUANTITY, "QUANTITY"},
        {QuantityUnit::CURRENCY, "CURRENCY"},
    };
    return names;
}

/// Every entry in declaration order.
inline constexpr std::array<QuantityUnit, 2> values(QuantityUnit) noexcept {
    return {QuantityUnit::QUANTITY, QuantityUnit::CURRENCY};
}

/// The entry's text: "Quantity" or "Dollars".
inline constexpr std::string_view value(QuantityUnit entry) noexcept {
    return entry == QuantityUnit::CURRENCY ? "Dollars" : "Quantity";
}

/// The entry whose `value` equals `value` exactly (case-sensitive, nothing trimmed), and
/// `QUANTITY` for any other text and for no text.
QuantityUnit findByValue(std::optional<std::string_view> value) noexcept;

}  // namespace qorsdk
