#pragma once
// Fixed SQL statements. A statement's text is a compile-time constant: values never become
// part of SQL text, they are always bound as parameters. Each statement also names the
// tables it reads (a select, for observation) or writes (a write, for change notification).
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace qorsdk {

namespace detail {
// Called only from constant evaluation when a statement breaks a rule: the call is not a
// constant expression, so the build stops at the offending statement.
void sqlStatementMustNameItsColumns();
void sqlStatementTableListTooLong();
void sqlStatementNeedsATable();

/// True when `sql` reads or writes columns by position: a `*` other than COUNT(*), or an
/// INSERT whose VALUES list is not preceded by a column list.
constexpr bool readsOrWritesByPosition(std::string_view sql) {
    for (std::size_t i = 0; i < sql.size(); ++i) {
        if (sql[i] == '*' && !(i > 0 && sql[i - 1] == '(' && i + 1 < sql.size() && sql[i + 1] == ')')) return true;
    }
    const auto insert = sql.find("INSERT");
    if (insert != std::string_view::npos) {
        const auto values = sql.find("VALUES", insert);
        const auto columns = sql.find('(', insert);
        if (values != std::string_view::npos && (columns == std::string_view::npos || columns > values)) return true;
    }
    return false;
}
}  // namespace detail

/// The tables a statement touches: up to eight names, fixed at compile time.
class TableSet {
public:
    static constexpr std::size_t kCapacity = 8;

    consteval TableSet(const char* table) { add(table); }
    consteval TableSet(std::initializer_list<std::string_view> tables) {
        for (auto t : tables) add(t);
        if (count_ == 0) detail::sqlStatementNeedsATable();
    }

    constexpr const std::string_view* begin() const noexcept { return names_.data(); }
    constexpr const std::string_view* end() const noexcept { return names_.data() + count_; }
    constexpr std::size_t size() const noexcept { return count_; }
    constexpr bool contains(std::string_view table) const noexcept {
        for (auto t : *this)
            if (t == table) return true;
        return false;
    }
    constexpr bool intersects(const TableSet& other) const noexcept {
        for (auto t : other)
            if (contains(t)) return true;
        return false;
    }

private:
    constexpr TableSet() = default;
    constexpr void add(std::string_view t) {
        if (count_ == kCapacity) detail::sqlStatementTableListTooLong();
        names_[count_++] = t;
    }

    std::array<std::string_view, kCapacity> names_{};
    std::size_t count_ = 0;
};

/// One fixed statement. Declare it as a constant of its query class:
///
///     static constexpr Statement kDeleteAll{"DELETE FROM TradeLocal", "TradeLocal"};
///
/// The text must name its columns: `SELECT *` and INSERT without a column list do not
/// compile. The driver prepares a statement once and reuses it.
class Statement {
public:
    template <std::size_t N>
    consteval Statement(const char (&sql)[N], TableSet tables) : sql_(sql, N - 1), tables_(tables) {
        if (detail::readsOrWritesByPosition(sql_)) detail::sqlStatementMustNameItsColumns();
    }

    constexpr std::string_view sql() const noexcept { return sql_; }
    constexpr const TableSet& tables() const noexcept { return tables_; }

private:
    std::string_view sql_;
    TableSet tables_;
};

/// A statement whose text holds one list of placeholders whose length is known only at run
/// time ("... NOT IN " followed by the list). The text is made from the count alone, never
/// from values; it is prepared afresh at each run.
class ListStatement {
public:
    template <std::size_t N1, std::size_t N2>
    consteval ListStatement(const char (&beforeList)[N1], const char (&afterList)[N2], TableSet tables)
        : before_(beforeList, N1 - 1), after_(afterList, N2 - 1), tables_(tables) {
        if (detail::readsOrWritesByPosition(before_) || detail::readsOrWritesByPosition(after_))
            detail::sqlStatementMustNameItsColumns();
    }

    /// The text with a list of `count` placeholders: "()" for none, "(?,?,?)" for three.
    std::string withPlaceholders(std::size_t count) const;
    constexpr const TableSet& tables() const noexcept { return tables_; }

private:
    std::string_view before_;
    std::string_view after_;
    TableSet tables_;
};

}  // namespace qorsdk
