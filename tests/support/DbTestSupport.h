#pragma once
// Temporary folders, the sqlite3 command-line tool and schema reading for database tests.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

#include "TemporaryDirectory.h"

namespace qorsdk::test {

/// A new empty folder, removed with everything in it when the object goes.
using TempDir = TemporaryDirectory;

/// Runs `sql` with the sqlite3 command-line tool on `file`; returns its output lines.
std::vector<std::string> sqlite3Cli(const std::filesystem::path& file, const std::string& sql);

/// The whole content of a file.
std::string fileBytes(const std::filesystem::path& file);

struct ColumnInfo {
    std::string name;
    std::string type;
    bool notNull = false;
    std::string defaultValue;  // as PRAGMA table_info shows it; empty for none
    int pk = 0;
    bool operator==(const ColumnInfo&) const = default;
};
std::string describe(const ColumnInfo& c);
void PrintTo(const ColumnInfo& c, std::ostream* out);

struct ForeignKeyInfo {
    std::string from;
    std::string table;
    std::string to;
    std::string onDelete;
    bool operator==(const ForeignKeyInfo&) const = default;
};
void PrintTo(const ForeignKeyInfo& k, std::ostream* out);

/// Tables in creation order, without SQLite's own bookkeeping tables.
std::vector<std::string> readTables(SQLite::Database& db);
std::vector<ColumnInfo> readColumns(SQLite::Database& db, const std::string& table);
std::vector<ForeignKeyInfo> readForeignKeys(SQLite::Database& db, const std::string& table);
int readUserVersion(SQLite::Database& db);
/// The indexes the file declares (SQLite's own for keys left out), each as
/// "name ON Table(a, b)", sorted.
std::vector<std::string> readIndexes(SQLite::Database& db);

}  // namespace qorsdk::test
