/*
 * Joins a list statement's two fixed halves around a generated run of placeholders.
 */
#include "db/Statement.h"

namespace qorsdk {

std::string ListStatement::withPlaceholders(std::size_t count) const {
    std::string sql;
    // Three placeholders take 7 characters, "(?,?,?)", of the 8 reserved.
    sql.reserve(before_.size() + after_.size() + 2 * count + 2);
    sql.append(before_);
    sql.push_back('(');
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) sql.push_back(',');
        sql.push_back('?');
    }
    sql.push_back(')');
    sql.append(after_);
    return sql;
}

}  // namespace qorsdk
