#pragma once
// Base of the query classes of the site-audit tables. Every select comes in two forms: one
// yielding the table's row record (or the select's projection record), one handing the
// record's column values, in column order, to the caller's mapper. Every select is a named
// query ("AuditInfo:getById"): the name is its text form and appears in its failures.
//
// A row record lists its columns once, as a list macro X(column) SEP() ...; from it come the
// statement's column names, the record's field table, `columns()` for binding and mapping and
// `fields()` for reading.
#include <functional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>
#include <cstdint>

#include "db/Query.h"
#include "db/RowRecord.h"
#include "db/TableQueries.h"

/// A select of every column of a row record, in column order, from `table`; `rest` follows
/// the table name (" WHERE ...").
#define QORSDK_SELECT_ROWS(COLUMNS, table, rest) \
    ::qorsdk::Statement { "SELECT " COLUMNS(QORSDK_SQL_NAME, QORSDK_SQL_NAME_SEPARATOR) " FROM " table rest, table }
/// The insert-or-replace of every column of a row record into `table`.
#define QORSDK_INSERT_ROW(COLUMNS, table)                                                                   \
    ::qorsdk::Statement {                                                                                   \
        "INSERT OR REPLACE INTO " table "(" COLUMNS(QORSDK_SQL_NAME, QORSDK_SQL_NAME_SEPARATOR) ") VALUES (" \
            COLUMNS(QORSDK_SQL_PLACEHOLDER, QORSDK_SQL_NAME_SEPARATOR) ")",                                 \
            table                                                                                           \
    }

/// A column as a member of its row record, for `std::tie` lists.
#define QORSDK_SQL_MEMBER(column, ...) column

/// Declares, inside a row record, `columns()` (the values, for binding and mapping) and
/// `fields()` (the members, for reading) from the record's column list macro.
#define QORSDK_ROW_COLUMNS(LIST)                                                               \
    auto columns() const { return std::tie(LIST(QORSDK_SQL_MEMBER, QORSDK_SQL_COMMA)); } \
    auto fields() { return std::tie(LIST(QORSDK_SQL_MEMBER, QORSDK_SQL_COMMA)); }

namespace qorsdk {

/// Reads one column into a row-record field of a type the driver reads itself: 32-bit fields
/// narrowed, flags true only for 1, NULL absent in optional fields (and a failure elsewhere).
/// Records with adapted columns derive a reader that adds overloads for those fields.
struct ReadColumn {
    template <class T>
    void operator()(T& field, RowCursor& cursor) const {
        field = cursor.next<T>();
    }
};

/// Reads a record whose one adapted column is `range`, a list of integers decoded by the
/// `rangeAdapter` of the record's adapter holder `A`.
template <class A>
struct ReadRange : ReadColumn {
    A adapter;
    using ReadColumn::operator();
    void operator()(std::vector<std::int32_t>& range, RowCursor& cursor) const {
        range = adapter.rangeAdapter->decode(cursor.text());
    }
};

/// Reads a row whose columns are the record's columns in order, each through `read`.
template <class R, class Read = ReadColumn>
R readRowRecord(const Row& row, const Read& read = {}) {
    R record;
    RowCursor cursor(row);
    std::apply([&read, &cursor](auto&... field) { (read(field, cursor), ...); }, record.fields());
    return record;
}

class SiteAuditTableQueries : public TableQueries {
public:
    using TableQueries::TableQueries;

protected:
    /// The select `name` yielding row records made by `read`.
    template <class R, class Read, class... A>
    Query<R> rows(std::string_view name, const Statement& statement, Read read, const A&... keys) const {
        return query<R>(statement, std::move(read), keys...).named(name);
    }

    /// The select `name` yielding what `mapper` makes of each record's column values.
    template <class R, class F, class Read, class... A>
    Query<ColumnsResult<F, R>> mapped(std::string_view name, const Statement& statement, Read read, F mapper,
                                      const A&... keys) const {
        return query<ColumnsResult<F, R>>(
                   statement,
                   [read = std::move(read), mapper = std::move(mapper)](const Row& row) {
                       const R record = read(row);
                       return std::apply(mapper, record.columns());
                   },
                   keys...)
            .named(name);
    }

    /// Reads rows of a record without adapted columns; classes with adapted columns hide it.
    template <class R>
    static auto reader() {
        return [](const Row& row) { return readRowRecord<R>(row); };
    }

    /// Reads rows through a reader that adds adapted columns.
    template <class R, class Read>
    static std::function<R(const Row&)> readerWith(Read read) {
        return [read = std::move(read)](const Row& row) { return readRowRecord<R>(row, read); };
    }

    /// Runs `statement` with the record's column values bound in column order.
    template <class R>
    void writeRow(const Statement& statement, const R& record) const {
        std::apply([this, &statement](const auto&... values) { this->execute(statement, values...); }, record.columns());
    }
};

}  // namespace qorsdk

/// Declares both forms of a select inside a query class: `op(keys...)` yielding `Record` rows
/// read by the class's `reader<Record>()`, and `op(keys..., mapper)`. KEYS is the
/// parenthesised parameter list, the rest the parameters passed on in the statement's order.
#define QORSDK_SITE_AUDIT_SELECT(Record, op, name, statement, KEYS, ...)                                    \
    ::qorsdk::Query<Record> op KEYS const {                                                                 \
        return rows<Record>(name, statement, reader<Record>() __VA_OPT__(, ) __VA_ARGS__);                  \
    }                                                                                                       \
    template <class F>                                                                                      \
    ::qorsdk::Query<::qorsdk::ColumnsResult<F, Record>> op(QORSDK_SITE_AUDIT_UNPAREN KEYS __VA_OPT__(, ) F mapper) \
        const {                                                                                             \
        return mapped<Record>(name, statement, reader<Record>(), std::move(mapper) __VA_OPT__(, ) __VA_ARGS__); \
    }
#define QORSDK_SITE_AUDIT_UNPAREN(...) __VA_ARGS__
