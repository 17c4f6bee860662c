#pragma once
// Binding parameter values and reading result rows of a prepared statement.
//
// Stored forms: integers are 64-bit INTEGER (32-bit fields are widened on binding and
// narrowed to their low 32 bits on reading), a flag is INTEGER 1 or 0 and reads as true
// only when it equals 1, a float is widened to REAL, an absent optional value is NULL.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

struct sqlite3_stmt;

namespace qorsdk {

using Blob = std::vector<std::uint8_t>;

namespace detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
    using Inner = T;
};
}  // namespace detail

/// Binds parameters of one run of a prepared statement; indexes start at 1.
class Binder {
public:
    explicit Binder(sqlite3_stmt* statement) noexcept : statement_(statement) {}

    void null(int index);
    void int64(int index, std::int64_t value);
    void real(int index, double value);
    void text(int index, std::string_view value);
    void blob(int index, std::span<const std::uint8_t> value);

    /// Binds any supported value: bool, integers, float/double, text, Blob, std::optional
    /// of these (NULL when absent) and std::nullopt.
    template <class T>
    void bind(int index, const T& value) {
        using V = std::remove_cvref_t<T>;
        if constexpr (std::same_as<V, bool>) {
            int64(index, value ? 1 : 0);
        } else if constexpr (std::integral<V>) {
            int64(index, static_cast<std::int64_t>(value));
        } else if constexpr (std::floating_point<V>) {
            real(index, static_cast<double>(value));
        } else if constexpr (std::same_as<V, std::nullopt_t> || std::same_as<V, std::nullptr_t>) {
            null(index);
        } else if constexpr (detail::IsOptional<V>::value) {
            if (value) {
                bind(index, *value);
            } else {
                null(index);
            }
        } else if constexpr (std::convertible_to<const V&, std::string_view>) {
            text(index, std::string_view(value));
        } else if constexpr (std::convertible_to<const V&, std::span<const std::uint8_t>>) {
            blob(index, std::span<const std::uint8_t>(value));
        } else {
            static_assert(sizeof(V) == 0, "no SQL binding for this type");
        }
    }

    /// Binds `values` to parameters 1, 2, ... in order.
    template <class... A>
    void bindAll(const A&... values) {
        int index = 1;
        (bind(index++, values), ...);
    }

private:
    sqlite3_stmt* statement_;
};

/// The current row of a running select. Columns are numbered from 0 in the order the
/// select names them. Reading NULL where a value is required throws NullPointerException.
class Row {
public:
    explicit Row(sqlite3_stmt* statement) noexcept : statement_(statement) {}

    int columnCount() const noexcept;
    std::string_view columnName(int column) const;
    bool isNull(int column) const noexcept;

    std::int64_t int64(int column) const;
    /// The low 32 bits of the stored 64-bit integer.
    std::int32_t int32(int column) const { return static_cast<std::int32_t>(int64(column)); }
    /// True exactly when the stored integer is 1.
    bool flag(int column) const { return int64(column) == 1; }
    double real(int column) const;
    float float32(int column) const { return static_cast<float>(real(column)); }
    std::string text(int column) const { return std::string(textView(column)); }
    /// The text without a copy: valid until the next step, reset or read of this column.
    std::string_view textView(int column) const;
    Blob blob(int column) const;
    /// Absent when the column is NULL.
    std::optional<std::int64_t> optInt64(int column) const;
    std::optional<double> optReal(int column) const;
    std::optional<std::string> optText(int column) const;

    /// Typed read: std::int64_t, std::int32_t, bool (a flag), double, float, std::string,
    /// Blob, or std::optional of one of these (absent when NULL).
    template <class T>
    T get(int column) const {
        if constexpr (detail::IsOptional<T>::value) {
            using Inner = typename detail::IsOptional<T>::Inner;
            if constexpr (std::same_as<Inner, std::int64_t>) {
                return optInt64(column);
            } else if constexpr (std::same_as<Inner, std::int32_t>) {
                const auto value = optInt64(column);
                return value ? T(static_cast<std::int32_t>(*value)) : T();
            } else if constexpr (std::same_as<Inner, bool>) {
                const auto value = optInt64(column);
                return value ? T(*value == 1) : T();
            } else if constexpr (std::same_as<Inner, double>) {
                return optReal(column);
            } else if constexpr (std::same_as<Inner, float>) {
                const auto value = optReal(column);
                return value ? T(static_cast<float>(*value)) : T();
            } else if constexpr (std::same_as<Inner, std::string>) {
                return optText(column);
            } else {
                if (isNull(column)) return std::nullopt;
                return get<Inner>(column);
            }
        } else if constexpr (std::same_as<T, bool>) {
            return flag(column);
        } else if constexpr (std::same_as<T, std::int32_t>) {
            return int32(column);
        } else if constexpr (std::same_as<T, std::int64_t>) {
            return int64(column);
        } else if constexpr (std::same_as<T, double>) {
            return real(column);
        } else if constexpr (std::same_as<T, float>) {
            return float32(column);
        } else if constexpr (std::same_as<T, std::string>) {
            return text(column);
        } else if constexpr (std::same_as<T, Blob>) {
            return blob(column);
        } else {
            static_assert(sizeof(T) == 0, "no SQL reading for this type");
        }
    }

    /// Like `get`, with `fallback` in place of NULL.
    template <class T>
    T getOr(int column, T fallback) const {
        auto value = get<std::optional<T>>(column);
        return value ? std::move(*value) : std::move(fallback);
    }

    /// Reads columns 0.. as `Ts...` and calls `mapper` with them, in column order.
    template <class... Ts, class F>
    decltype(auto) apply(F&& mapper) const {
        return applyColumns<Ts...>(std::forward<F>(mapper), std::index_sequence_for<Ts...>{});
    }

private:
    template <class... Ts, class F, std::size_t... I>
    decltype(auto) applyColumns(F&& mapper, std::index_sequence<I...>) const {
        return std::forward<F>(mapper)(get<Ts>(static_cast<int>(I))...);
    }

    sqlite3_stmt* statement_;
};

/// Reads the columns of a row one after the other, in the order the select names them.
class RowCursor {
public:
    explicit RowCursor(const Row& row) noexcept : row_(row) {}

    template <class T>
    T next() {
        return row_.get<T>(column_++);
    }
    template <class T>
    T nextOr(T fallback) {
        return row_.getOr<T>(column_++, std::move(fallback));
    }
    std::int64_t int64() { return next<std::int64_t>(); }
    std::int32_t int32() { return next<std::int32_t>(); }
    bool flag() { return next<bool>(); }
    double real() { return next<double>(); }
    float float32() { return next<float>(); }
    std::string text() { return next<std::string>(); }
    Blob blob() { return next<Blob>(); }
    std::optional<std::int32_t> optInt32() { return next<std::optional<std::int32_t>>(); }
    std::optional<std::int64_t> optInt64() { return next<std::optional<std::int64_t>>(); }
    std::optional<std::string> optText() { return next<std::optional<std::string>>(); }
    std::optional<double> optReal() { return next<std::optional<double>>(); }
    int position() const noexcept { return column_; }

private:
    const Row& row_;
    int column_ = 0;
};

}  // namespace qorsdk
