/*
 * Moves values between C++ and a prepared SQLite statement: `Binder` fills in the parameters
 * before the statement is stepped, and `Row` reads the columns of the row it currently stands on.
 * Both hold just the raw statement pointer and never finalize it, so the statement must outlive
 * them. A failed bind surfaces as DatabaseException; NULL read through a getter that is not
 * optional surfaces as NullPointerException.
 */
#include "db/Row.h"

#include <sqlite3.h>

#include <climits>
#include <string>

#include "db/DatabaseException.h"
#include "qorsdk/core/Result.h"

namespace qorsdk {

namespace {
// SQLite keeps the error text and code per connection, and a later call on it may replace them, so
// both are copied into the exception right here.
void check(sqlite3_stmt* statement, int rc) {
    if (rc == SQLITE_OK) return;
    sqlite3* db = sqlite3_db_handle(statement);
    throw DatabaseException(sqlite3_errmsg(db), sqlite3_extended_errcode(db));
}
}  // namespace

void Binder::null(int index) { check(statement_, sqlite3_bind_null(statement_, index)); }

void Binder::int64(int index, std::int64_t value) {
    check(statement_, sqlite3_bind_int64(statement_, index, value));
}

void Binder::real(int index, double value) { check(statement_, sqlite3_bind_double(statement_, index, value)); }

void Binder::text(int index, std::string_view value) {
    // A null pointer would bind NULL: an empty text is bound as the empty text.
    const char* data = value.data() != nullptr ? value.data() : "";
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's text may go
    // away before the statement runs. The explicit length means no terminating zero is needed.
    check(statement_, sqlite3_bind_text64(statement_, index, data, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Binder::blob(int index, std::span<const std::uint8_t> value) {
    // An empty span may hold a null pointer, which would bind NULL; a zeroblob of length 0 keeps
    // an empty blob distinct from NULL.
    if (value.empty()) {
        check(statement_, sqlite3_bind_zeroblob(statement_, index, 0));
    } else {
        check(statement_, sqlite3_bind_blob64(statement_, index, value.data(), value.size(), SQLITE_TRANSIENT));
    }
}

int Row::columnCount() const noexcept { return sqlite3_column_count(statement_); }

std::string_view Row::columnName(int column) const {
    const char* name = sqlite3_column_name(statement_, column);
    return name != nullptr ? std::string_view(name) : std::string_view();
}

bool Row::isNull(int column) const noexcept { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

namespace {
[[noreturn]] void nullColumn(const Row& row, int column) {
    throw NullPointerException("Column " + std::to_string(column) + " (" + std::string(row.columnName(column)) +
                               ") is NULL where a value is required");
}
}  // namespace

// Each read asks SQLite for the value first and for the column's type only when the value
// could stand for NULL (0, 0.0 or no data): one call per column in the common case.

std::int64_t Row::int64(int column) const {
    const std::int64_t value = sqlite3_column_int64(statement_, column);
    // SQLite reads NULL as 0, so 7 returns without a type check, a stored 0 passes it, and NULL
    // throws.
    if (value == 0 && isNull(column)) nullColumn(*this, column);
    return value;
}

std::optional<std::int64_t> Row::optInt64(int column) const {
    const std::int64_t value = sqlite3_column_int64(statement_, column);
    if (value == 0 && isNull(column)) return std::nullopt;
    return value;
}

double Row::real(int column) const {
    const double value = sqlite3_column_double(statement_, column);
    if (value == 0.0 && isNull(column)) nullColumn(*this, column);
    return value;
}

std::optional<double> Row::optReal(int column) const {
    const double value = sqlite3_column_double(statement_, column);
    if (value == 0.0 && isNull(column)) return std::nullopt;
    return value;
}

std::string_view Row::textView(int column) const {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    if (data == nullptr) {
        if (isNull(column)) nullColumn(*this, column);
        return {};
    }
    // The size is asked for after the text, because fetching the text may convert the value to
    // UTF-8 and change its byte count.
    return {data, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

std::optional<std::string> Row::optText(int column) const {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    if (data == nullptr) {
        if (isNull(column)) return std::nullopt;
        return std::string();
    }
    return std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

Blob Row::blob(int column) const {
    // A zero-length blob also comes back as no data.
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, column));
    if (data == nullptr) {
        if (isNull(column)) nullColumn(*this, column);
        return Blob();
    }
    const int size = sqlite3_column_bytes(statement_, column);
    // Copies the bytes, since SQLite's buffer lasts only until the next step, reset or conversion.
    return Blob(data, data + size);
}

}  // namespace qorsdk
