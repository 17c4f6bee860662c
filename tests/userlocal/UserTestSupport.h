#pragma once
// A database file of the library in a temporary folder, opened, with a second connection
// for looking at (and tampering with) what the library stored.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TemporaryDirectory.h"
#include "db/QorSdkDatabase.h"

namespace SQLite {
class Database;
}

namespace qorsdk::test {

class UserDatabase {
public:
    UserDatabase();
    /// Lets `prepare` write the file (at its path, before the library opens it) first.
    explicit UserDatabase(const std::function<void(const std::filesystem::path& file)>& prepare);
    ~UserDatabase();

    QorSdkDatabase& db() { return *database_; }
    const std::shared_ptr<QorSdkDatabase>& shared() const { return database_; }
    template <class Q>
    Q& queries() {
        return database_->queries<Q>();
    }

    /// Runs SQL on the second connection.
    void exec(const std::string& sql);
    /// Every row of `table` in table order, each as column name -> value text ("NULL" for NULL).
    std::vector<std::map<std::string, std::string>> rows(const std::string& table);
    /// The column names of `table` in column order.
    std::vector<std::string> columns(const std::string& table);

private:
    TemporaryDirectory dir_;
    std::shared_ptr<QorSdkDatabase> database_;
    std::unique_ptr<SQLite::Database> raw_;
};


}  // namespace qorsdk::test
