#pragma once
// Hash and text form of the values that results and records hold, with the rules every
// record of the library uses: 31-fold hashes in wrapping 32-bit arithmetic, text hashed over
// its UTF-16 units, booleans as 1/0, floats by bit pattern (NaN canonical). Equality of floats
// is by bit pattern too (NaN equals NaN, 0.0 differs from -0.0), see valuesEqual.
#include <bit>
#include <cmath>
#include <concepts>
#include <iterator>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "qorsdk/core/Unit.h"

namespace qorsdk {

/// Hash of a UTF-8 text over its UTF-16 code units (invalid bytes count as U+FFFD).
std::int32_t hashText(std::string_view utf8) noexcept;

/// Hash of an object's identity (its address), stable while the object lives: the hash of
/// records that equal only themselves. Never negative.
std::int32_t identityHashCode(const void* object) noexcept;

/// Wrapping 31-fold combination step: h * 31 + v.
constexpr std::int32_t hashStep(std::int32_t h, std::int32_t v) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(h) * 31u + static_cast<std::uint32_t>(v));
}

/// Shortest text that reads back to the same float / double ("250.0", "0.1", "NaN").
std::string floatText(float v);
std::string doubleText(double v);

/// One constant of an enum with names: the name its text form shows and the name it has on
/// the wire (empty when it is the same as `name`). An enum declares its constants once with a
/// function found by argument-dependent lookup, in the enum's own namespace:
///
///     enum class Kind { Open, Closed };
///     inline const auto& enumNames(Kind) {
///         static constexpr qorsdk::EnumName<Kind> names[] = {{Kind::Open, "Open", "OPEN"},
///                                                             {Kind::Closed, "Closed", "CLOSED"}};
///         return names;
///     }
template <class E>
struct EnumName {
    E value;
    std::string_view name;
    std::string_view serialName = {};
    constexpr std::string_view serial() const noexcept { return serialName.empty() ? name : serialName; }
};

template <class E>
concept HasEnumNames = std::is_enum_v<E> && requires(E e) {
    { *std::begin(enumNames(e)) } -> std::convertible_to<const EnumName<E>&>;
};

/// The name of an enum constant as its text form shows it; empty when it is not declared.
template <HasEnumNames E>
std::string_view enumName(E value) noexcept {
    for (const EnumName<E>& entry : enumNames(value))
        if (entry.value == value) return entry.name;
    return {};
}

template <class T>
concept HasHashCode = requires(const T& t) {
    { t.hashCode() } -> std::convertible_to<std::int32_t>;
};
template <class T>
concept HasToString = requires(const T& t) {
    { t.toString() } -> std::convertible_to<std::string>;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class T>
struct IsPair : std::false_type {};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type {};

template <class T>
std::int32_t hashOf(const T& v) noexcept;
template <class T>
std::string textOf(const T& v);
template <class T>
bool valuesEqual(const T& a, const T& b) noexcept;

template <class T>
std::int32_t hashOf(const T& v) noexcept {
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        return hashText(v);
    } else if constexpr (std::is_same_v<T, bool>) {
        return v ? 1 : 0;
    } else if constexpr (std::is_same_v<T, float>) {
        return std::isnan(v) ? 0x7fc00000 : static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(v));
    } else if constexpr (std::is_same_v<T, double>) {
        const std::uint64_t bits = std::isnan(v) ? 0x7ff8000000000000ull : std::bit_cast<std::uint64_t>(v);
        return static_cast<std::int32_t>(bits ^ (bits >> 32));
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        const auto bits = static_cast<std::uint64_t>(v);
        return static_cast<std::int32_t>(bits ^ (bits >> 32));
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<std::int32_t>(v);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int32_t>(v);
    } else if constexpr (IsOptional<T>::value) {
        return v ? hashOf(*v) : 0;
    } else if constexpr (IsSharedPtr<T>::value) {
        return v ? hashOf(*v) : 0;
    } else if constexpr (IsVector<T>::value) {
        std::int32_t h = 1;
        for (const auto& e : v) h = hashStep(h, hashOf(e));
        return h;
    } else if constexpr (IsPair<T>::value) {
        return hashStep(hashOf(v.first), hashOf(v.second));
    } else if constexpr (IsMap<T>::value) {
        std::int32_t h = 0;
        for (const auto& [k, e] : v)
            h = static_cast<std::int32_t>(static_cast<std::uint32_t>(h) +
                                          static_cast<std::uint32_t>(hashOf(k) ^ hashOf(e)));
        return h;
    } else if constexpr (std::is_same_v<T, Unit>) {
        return 0;
    } else if constexpr (HasHashCode<T>) {
        return v.hashCode();
    } else {
        static_assert(sizeof(T) == 0, "no hash rule for this type");
    }
}

template <class T>
std::string textOf(const T& v) {
    if constexpr (std::is_same_v<T, std::string>) {
        return v;
    } else if constexpr (std::is_same_v<T, std::string_view>) {
        return std::string(v);
    } else if constexpr (std::is_same_v<T, bool>) {
        return v ? "true" : "false";
    } else if constexpr (std::is_same_v<T, float>) {
        return floatText(v);
    } else if constexpr (std::is_same_v<T, double>) {
        return doubleText(v);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(v);
    } else if constexpr (HasEnumNames<T>) {
        return std::string(enumName(v));
    } else if constexpr (IsOptional<T>::value) {
        return v ? textOf(*v) : std::string("null");
    } else if constexpr (IsSharedPtr<T>::value) {
        return v ? textOf(*v) : std::string("null");
    } else if constexpr (IsVector<T>::value) {
        std::string out = "[";
        bool first = true;
        for (const auto& e : v) {
            if (!first) out += ", ";
            first = false;
            out += textOf(e);
        }
        return out + "]";
    } else if constexpr (IsPair<T>::value) {
        return "(" + textOf(v.first) + ", " + textOf(v.second) + ")";
    } else if constexpr (IsMap<T>::value) {
        std::string out = "{";
        bool first = true;
        for (const auto& [k, e] : v) {
            if (!first) out += ", ";
            first = false;
            out += textOf(k) + "=" + textOf(e);
        }
        return out + "}";
    } else if constexpr (std::is_same_v<T, Unit>) {
        return "kotlin.Unit";
    } else if constexpr (HasToString<T>) {
        return v.toString();
    } else {
        static_assert(sizeof(T) == 0, "no text form for this type");
    }
}

/// Value equality with the records' rules: floats by bit pattern (all NaNs equal), containers
/// element by element, shared pointers by address, everything else by its operator==.
template <class T>
bool valuesEqual(const T& a, const T& b) noexcept {
    if constexpr (std::is_same_v<T, float>) {
        return std::isnan(a) ? std::isnan(b) : std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    } else if constexpr (std::is_same_v<T, double>) {
        return std::isnan(a) ? std::isnan(b) : std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    } else if constexpr (IsOptional<T>::value) {
        return a.has_value() == b.has_value() && (!a || valuesEqual(*a, *b));
    } else if constexpr (IsVector<T>::value) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!valuesEqual(a[i], b[i])) return false;
        return true;
    } else if constexpr (IsMap<T>::value) {
        if (a.size() != b.size()) return false;
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
            if (!(ia->first == ib->first) || !valuesEqual(ia->second, ib->second)) return false;
        return true;
    } else if constexpr (IsPair<T>::value) {
        return valuesEqual(a.first, b.first) && valuesEqual(a.second, b.second);
    } else {
        return a == b;
    }
}

}  // namespace qorsdk
