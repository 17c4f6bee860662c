#pragma once
// Row records: one immutable value per table row, one field per column in column order.
// They share the record field tables of the JSON layer (fields declared with json::plain)
// for equality and hash, and have a text form of their own, one field per line:
//
//     ProfileLocal [
//       id: 5
//       roles: [1, 2]
//     ]
//
// Column lists that several parts of a query class need (members, statement text, binding,
// reading, mapping by name) can be kept once as a list macro taking the per-column macro and
// a separator macro: LIST(QORSDK_SQL_NAME, QORSDK_SQL_NAME_SEPARATOR) gives the column names
// as one string literal, "a, b, c".
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "qorsdk/json/Record.h"

namespace qorsdk::detail {
std::string rowRecordText(const json::RecordInfo& info, const void* value);
}  // namespace qorsdk::detail

/// Declares, inside a row record, its field table function, equality, hash and text form.
#define QORSDK_ROW_RECORD(Type)                                                                     \
    static const ::qorsdk::json::RecordInfo& jsonRecord();                                          \
    bool operator==(const Type& other) const noexcept {                                            \
        return ::qorsdk::json::detail::recordEquals(jsonRecord(), this, &other);                    \
    }                                                                                               \
    std::int32_t hashCode() const noexcept { return ::qorsdk::json::detail::recordHash(jsonRecord(), this); } \
    std::string toString() const { return ::qorsdk::detail::rowRecordText(jsonRecord(), this); }

// Separators and per-column pieces for column list macros.
#define QORSDK_SQL_NOTHING()
#define QORSDK_SQL_COMMA() ,
#define QORSDK_SQL_NAME_SEPARATOR() ", "
#define QORSDK_SQL_NAME(column, ...) #column
#define QORSDK_SQL_PLACEHOLDER(column, ...) "?"

namespace qorsdk {

/// What `mapper` makes of a row record's column values (its `columns()`, in column order).
template <class F, class R>
using ColumnsResult = std::decay_t<decltype(std::apply(std::declval<F&>(), std::declval<const R&>().columns()))>;

}  // namespace qorsdk
