/*
 * Turns table and index definitions into SQL text without touching a database. The three table
 * functions share createSql() and differ in the opening words and in which columns they pass on.
 * Index names are derived from the table and its columns, so creating an index and looking it up
 * agree on the name.
 */
#include "db/schema/TableDefinition.h"

#include <algorithm>
#include <stdexcept>

namespace qorsdk::schema {

namespace {
std::string createSql(std::string_view head, const TableDef& table, std::initializer_list<std::string_view> without) {
    // Rejects a misspelt name, which would otherwise leave the column in and make a later ADD
    // COLUMN fail.
    for (auto name : without) {
        const bool known = std::any_of(table.columns.begin(), table.columns.end(),
                                       [&](const ColumnDef& c) { return c.name == name; });
        if (!known) throw std::logic_error("Table " + std::string(table.name) + " has no column " + std::string(name));
    }
    std::string sql(head);
    sql.append(table.name);
    sql.append("(\n");
    bool first = true;
    // Puts the separator before each entry except the first, so skipped columns leave no stray
    // comma.
    auto line = [&](std::string_view a, std::string_view b) {
        if (!first) sql.append(",\n");
        first = false;
        sql.append(a);
        if (!b.empty()) {
            sql.push_back(' ');
            sql.append(b);
        }
    };
    for (const auto& column : table.columns) {
        if (std::find(without.begin(), without.end(), column.name) != without.end()) continue;
        line(column.name, column.definition);
    }
    // SQLite requires table constraints after the last column.
    for (auto constraint : table.constraints) line(constraint, {});
    sql.append("\n)");
    return sql;
}
}  // namespace

std::string createTableSql(const TableDef& table, std::initializer_list<std::string_view> without) {
    return createSql("CREATE TABLE ", table, without);
}

// Keeps all constraints, so they may name only columns within the prefix.
std::string createTablePrefixSql(const TableDef& table, std::size_t columnCount) {
    // Checked first because span::first() has undefined behaviour beyond the size.
    if (columnCount > table.columns.size()) throw std::logic_error("Table " + std::string(table.name) + " is narrower");
    TableDef prefix{table.name, table.columns.first(columnCount), table.constraints};
    return createSql("CREATE TABLE ", prefix, {});
}

std::string createTableIfNotExistsSql(const TableDef& table) { return createSql("CREATE TABLE IF NOT EXISTS ", table, {}); }

// Table T with columns "a, b" gives index_T_a_b.
std::string indexName(const IndexDef& index) {
    std::string name("index_");
    name.append(index.table);
    name.push_back('_');
    for (char c : index.columns) {
        if (c == ',') {
            name.push_back('_');
        } else if (c != ' ') {
            name.push_back(c);
        }
    }
    return name;
}

std::string createIndexIfNotExistsSql(const IndexDef& index) {
    std::string sql("CREATE INDEX IF NOT EXISTS ");
    sql.append(indexName(index));
    sql.append(" ON ");
    sql.append(index.table);
    sql.push_back('(');
    sql.append(index.columns);
    sql.push_back(')');
    return sql;
}

}  // namespace qorsdk::schema
