#pragma once
// The shape that the invoice enumerations share: a small value class over a nested entry enum,
// so that the value property (`key` or `value`), `values()` and the lookups can be members.
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace qorsdk::detail {

/// Base of an enumeration class `Self`. `Self` declares an unscoped `enum Entry` with its entries
/// in declaration order and `static constexpr std::string_view kNames[]`, their names in that
/// order. Entries compare and order by position; the text form of an entry is its name.
template <class Self>
class InvoiceEnumBase {
public:
    /// The position in declaration order, counted from 0.
    constexpr std::int32_t ordinal() const noexcept { return ordinal_; }
    /// The entry as a value of the nested enum, for `switch`.
    constexpr auto entry() const noexcept { return static_cast<typename Self::Entry>(ordinal_); }
    /// The entry's name, "ON_HOLD" for instance.
    constexpr std::string_view name() const noexcept { return Self::kNames[ordinal_]; }

    /// Every entry in declaration order.
    static constexpr auto values() noexcept {
        std::array<Self, std::size(Self::kNames)> all{};
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = Self(static_cast<typename Self::Entry>(i));
        return all;
    }

    friend constexpr bool operator==(const Self& a, const Self& b) noexcept { return a.ordinal_ == b.ordinal_; }
    friend constexpr auto operator<=>(const Self& a, const Self& b) noexcept { return a.ordinal_ <=> b.ordinal_; }

    std::int32_t hashCode() const noexcept { return ordinal_; }
    /// The entry's name, not its value property.
    std::string toString() const { return std::string(name()); }

protected:
    constexpr explicit InvoiceEnumBase(std::uint8_t ordinal) noexcept : ordinal_(ordinal) {}

private:
    std::uint8_t ordinal_;
};

}  // namespace qorsdk::detail
