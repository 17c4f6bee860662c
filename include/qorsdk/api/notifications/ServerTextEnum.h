#pragma once
// The shape of the notification enumerations whose entries carry the service's text: a small
// value class over an entry enum, with its name, its service text `type`, its position and
// every entry in declaration order.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qorsdk::detail {

/// The name and the service text of one entry.
struct ServerText {
    std::string_view name;
    std::string_view type;
};

/// Base of an enumeration `Self` over the entry enum `E` of `N` entries. `Self` declares
/// `static constexpr ServerText kTexts[N]`, indexed by position. Values compare by position;
/// a default-constructed value is the first entry.
template <class Self, class E, std::size_t N>
class ServerTextEnum {
public:
    constexpr ServerTextEnum() noexcept = default;
    constexpr ServerTextEnum(E entry) noexcept : entry_(entry) {}

    constexpr E entry() const noexcept { return entry_; }
    /// The position in declaration order.
    constexpr std::int32_t ordinal() const noexcept { return static_cast<std::int32_t>(entry_); }
    /// The entry's name, "IOS" for instance.
    constexpr std::string_view name() const noexcept { return Self::kTexts[index()].name; }
    /// The entry's text on the service, "iOS" for instance.
    constexpr std::string_view type() const noexcept { return Self::kTexts[index()].type; }

    /// Every entry in declaration order.
    static constexpr std::array<Self, N> values() noexcept {
        std::array<Self, N> all{};
        for (std::size_t i = 0; i < N; ++i) all[i] = Self(static_cast<E>(i));
        return all;
    }

    friend constexpr bool operator==(const ServerTextEnum& a, const ServerTextEnum& b) noexcept {
        return a.entry_ == b.entry_;
    }
    std::int32_t hashCode() const noexcept { return ordinal(); }
    /// The entry's name.
    std::string toString() const { return std::string(name()); }

private:
    constexpr std::size_t index() const noexcept { return static_cast<std::size_t>(entry_); }

    E entry_{};
};

}  // namespace qorsdk::detail
