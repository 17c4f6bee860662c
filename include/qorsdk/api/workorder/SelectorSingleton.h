#pragma once
// The field-less variant of a selector family: one shared value, equal to itself only (its
// type is its identity), shown and hashed by the variant's short name.
#include <cstdint>
#include <string>
#include <string_view>

#include "qorsdk/core/ValueTraits.h"

namespace qorsdk::detail {

/// Base of a field-less variant `Self`, which declares `static constexpr std::string_view kName`.
template <class Self>
struct SelectorSingleton {
    /// The one instance; every value of `Self` equals it.
    static const Self& shared() noexcept {
        static const Self instance{};
        return instance;
    }
    friend bool operator==(const Self&, const Self&) noexcept { return true; }
    std::int32_t hashCode() const noexcept { return hashText(Self::kName); }
    std::string toString() const { return std::string(Self::kName); }
};

}  // namespace qorsdk::detail
