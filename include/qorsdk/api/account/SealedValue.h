#pragma once
// A value of a closed family of records: exactly one of the listed variants, compared by
// variant and then by value, hashed and shown as the variant it holds.
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "qorsdk/core/ValueTraits.h"

namespace qorsdk::detail {

template <class... V>
class SealedValue {
public:
    using Variant = std::variant<V...>;

    template <class T>
        requires(std::is_same_v<std::remove_cvref_t<T>, V> || ...)
    SealedValue(T&& value) : value_(std::forward<T>(value)) {}

    template <class T>
    bool is() const noexcept {
        return std::holds_alternative<T>(value_);
    }
    /// The held variant when it is a T, else null.
    template <class T>
    const T* getIf() const noexcept {
        return std::get_if<T>(&value_);
    }
    /// The held T; throws std::bad_variant_access when another variant is held.
    template <class T>
    const T& get() const {
        return std::get<T>(value_);
    }
    const Variant& variant() const noexcept { return value_; }

    bool operator==(const SealedValue& other) const noexcept { return value_ == other.value_; }
    std::int32_t hashCode() const noexcept {
        return std::visit([](const auto& v) { return hashOf(v); }, value_);
    }
    std::string toString() const {
        return std::visit([](const auto& v) { return textOf(v); }, value_);
    }

private:
    Variant value_;
};

}  // namespace qorsdk::detail
