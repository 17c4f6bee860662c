/*
 * Runs SQL through the sqlite3 command-line tool and reads a database's schema back through
 * SQLiteCpp, in forms a test can compare with ==. The tool works on the file from a process of its
 * own, while the schema readers query the connection they are given. Columns and foreign keys come
 * back as plain records whose text form appears in failure messages. The functions share no state
 * and keep nothing between calls.
 */
#include "DbTestSupport.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qorsdk::test {

std::vector<std::string> sqlite3Cli(const std::filesystem::path& file, const std::string& sql) {
    // The script has a fixed name beside the database, so two calls for files of one folder must
    // not overlap.
    const auto script = file.parent_path() / "cli-script.sql";
    {
        // The inner scope closes the stream, which writes out the SQL before the shell opens the
        // script.
        std::ofstream out(script);
        out << sql << "\n";
    }
    // Error text joins the same pipe through 2>&1, so the exception below can carry it. List mode
    // puts | between columns: SELECT 1, 2 gives the line "1|2".
    const std::string command = "sqlite3 -batch -noheader -list '" + file.string() + "' < '" + script.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("cannot run sqlite3");
    std::string output;
    // A line too long for the buffer arrives in pieces, which appending joins again.
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    // Waits for the tool to exit. The script is removed before the status is checked, so a failed
    // run leaves none behind.
    const int status = pclose(pipe);
    std::filesystem::remove(script);
    if (status != 0) throw std::runtime_error("sqlite3 failed: " + output);
    std::vector<std::string> lines;
    std::istringstream in(output);
    // The final newline adds no empty entry: "a\nb\n" gives two lines, and no output gives an
    // empty vector.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    // With nothing to copy, from an empty file or one that did not open, the result is an empty
    // string.
    out << in.rdbuf();
    return out.str();
}

// A non-null INTEGER column id without default, first in the primary key, gives "id INTEGER NOT
// NULL pk1".
std::string describe(const ColumnInfo& c) {
    return c.name + " " + c.type + (c.notNull ? " NOT NULL" : "") +
           (c.defaultValue.empty() ? "" : " DEFAULT " + c.defaultValue) + (c.pk ? " pk" + std::to_string(c.pk) : "");
}

void PrintTo(const ColumnInfo& c, std::ostream* out) { *out << describe(c); }

void PrintTo(const ForeignKeyInfo& k, std::ostream* out) {
    *out << k.from << " -> " << k.table << "(" << k.to << ") ON DELETE " << k.onDelete;
}

std::vector<std::string> readTables(SQLite::Database& db) {
    SQLite::Statement query(db,
                            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid");
    std::vector<std::string> names;
    while (query.executeStep()) names.push_back(query.getColumn(0).getString());
    return names;
}

std::vector<std::string> readIndexes(SQLite::Database& db) {
    // The innermost query orders the columns by their place in the index before they are joined,
    // since (a, b) and (b, a) are different indexes. ORDER BY 1 sorts by the finished text.
    SQLite::Statement query(db,
                            "SELECT m.name || ' ON ' || m.tbl_name || '(' ||"
                            " (SELECT group_concat(name, ', ') FROM"
                            " (SELECT name FROM pragma_index_info(m.name) ORDER BY seqno)) || ')'"
                            " FROM sqlite_master m WHERE m.type = 'index' AND m.name NOT LIKE 'sqlite_autoindex_%'"
                            " ORDER BY 1");
    std::vector<std::string> indexes;
    while (query.executeStep()) indexes.push_back(query.getColumn(0).getString());
    return indexes;
}

std::vector<ColumnInfo> readColumns(SQLite::Database& db, const std::string& table) {
    SQLite::Statement query(db, "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?)");
    query.bind(1, table);
    std::vector<ColumnInfo> columns;
    while (query.executeStep()) {
        // A null default means none was declared. A declared empty string is reported as two quote
        // characters, so the two cases stay distinct.
        columns.push_back(ColumnInfo{query.getColumn(0).getString(), query.getColumn(1).getString(),
                                     query.getColumn(2).getInt() != 0,
                                     query.getColumn(3).isNull() ? std::string() : query.getColumn(3).getString(),
                                     query.getColumn(4).getInt()});
    }
    return columns;
}

std::vector<ForeignKeyInfo> readForeignKeys(SQLite::Database& db, const std::string& table) {
    SQLite::Statement query(db, "SELECT \"from\", \"table\", \"to\", on_delete FROM pragma_foreign_key_list(?)");
    query.bind(1, table);
    std::vector<ForeignKeyInfo> keys;
    while (query.executeStep()) {
        keys.push_back(ForeignKeyInfo{query.getColumn(0).getString(), query.getColumn(1).getString(),
                                      query.getColumn(2).getString(), query.getColumn(3).getString()});
    }
    return keys;
}

int readUserVersion(SQLite::Database& db) { return db.execAndGet("PRAGMA user_version").getInt(); }

}  // namespace qorsdk::test
