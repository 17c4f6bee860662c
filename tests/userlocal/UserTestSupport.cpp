/*
 * Gives a test one library database in a temporary folder and a second, raw SQLite connection to
 * the same file. The constructor runs the caller's preparation, opens the library's driver and
 * only then the raw connection; exec, rows and columns use that raw connection alone.
 */
#include "UserTestSupport.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace qorsdk::test {

UserDatabase::UserDatabase() : UserDatabase([](const std::filesystem::path&) {}) {}

UserDatabase::UserDatabase(const std::function<void(const std::filesystem::path& file)>& prepare) {
    prepare(dir_.path() / QorSdkDatabase::kFileName);
    database_ = QorSdkDatabase::inDirectory(dir_.path());
    database_->driver().open();
    // OPEN_READWRITE without OPEN_CREATE throws when the file does not exist, so this has to
    // follow the driver's open().
    raw_ = std::make_unique<SQLite::Database>((dir_.path() / QorSdkDatabase::kFileName).string(),
                                              SQLite::OPEN_READWRITE);
    // Waits up to 5000 ms for a lock held by the library's connection instead of failing at once
    // with a busy error.
    raw_->setBusyTimeout(5000);
}

// Defined here because the header only forward-declares SQLite::Database, and unique_ptr needs the
// complete type to delete it.
UserDatabase::~UserDatabase() = default;

void UserDatabase::exec(const std::string& sql) { raw_->exec(sql); }

std::vector<std::map<std::string, std::string>> UserDatabase::rows(const std::string& table) {
    std::vector<std::map<std::string, std::string>> out;
    SQLite::Statement select(*raw_, "SELECT * FROM " + table);
    while (select.executeStep()) {
        std::map<std::string, std::string> row;
        for (int i = 0; i < select.getColumnCount(); ++i) {
            const auto column = select.getColumn(i);
            row[select.getColumnName(i)] = column.isNull() ? "NULL" : column.getString();
        }
        out.push_back(std::move(row));
    }
    return out;
}

std::vector<std::string> UserDatabase::columns(const std::string& table) {
    std::vector<std::string> names;
    SQLite::Statement info(*raw_, "SELECT name FROM pragma_table_info('" + table + "')");
    while (info.executeStep()) names.push_back(info.getColumn(0).getString());
    return names;
}

}  // namespace qorsdk::test
