#include "db/SqlDriver.h"

#include <sqlite3.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>

#include <algorithm>
#include <system_error>

#include "db/DatabaseException.h"
#include "platform/PrivateFiles.h"
#include "qorsdk/core/Logger.h"

namespace qorsdk {

namespace {
constexpr std::string_view kTag = "QorSdkDatabase";

// The statements of a read transaction, cached like any other; the arrays are their keys.
constexpr char kSqlDriverBeginRead[] = "BEGIN DEFERRED";
constexpr char kSqlDriverEndRead[] = "COMMIT";

[[noreturn]] void fail(sqlite3* db) { throw DatabaseException(sqlite3_errmsg(db), sqlite3_extended_errcode(db)); }

void rollbackQuietly(sqlite3* db) noexcept {
    if (sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}
}  // namespace

struct SqlDriver::Listener {
    Listener(TableSet t, std::function<void()> f) : tables(t), onChange(std::move(f)) {}
    TableSet tables;
    std::function<void()> onChange;
    bool active = true;
};

struct SqlDriver::ListenerList {
    std::vector<std::shared_ptr<Listener>> items;
};

struct SqlDriver::CachedStatement {
    CachedStatement() = default;
    CachedStatement(const CachedStatement&) = delete;
    CachedStatement& operator=(const CachedStatement&) = delete;
    ~CachedStatement() { sqlite3_finalize(handle); }
    sqlite3_stmt* handle = nullptr;
    bool busy = false;
};

SqlDriver::SqlDriver(SqlDriverConfig config)
    : config_(std::move(config)), listeners_(std::make_shared<ListenerList>()) {}

SqlDriver::~SqlDriver() { closeConnection(); }

void SqlDriver::closeConnection() noexcept {
    cache_.clear();  // statements go before the connection
    db_.reset();
}

void SqlDriver::open() {
    if (db_) return;
    try {
        // SQLite creates a new file 0644 (less the umask) and gives the -wal and -shm files
        // the mode of the database file: made here first, all three are private.
        if (!config_.directory.empty()) detail::makePrivateDirectory(config_.directory);
        detail::createPrivateFile(filePath());
    } catch (const std::system_error& e) {
        throw DatabaseException(e.what());
    }
    std::unique_ptr<SQLite::Database> db;
    try {
        // The connection is used from the main loop's thread only, never from two threads at
        // once, so SQLite's own locking around every call (serialised mode) is left out.
        db = std::make_unique<SQLite::Database>(filePath().string(),
                                                SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
        // Connection settings first: they change nothing in the file and hold for every
        // transaction that follows (foreign_keys has no effect inside a transaction).
        db->setBusyTimeout(static_cast<int>(config_.busyTimeout.count()));
        db->exec(config_.foreignKeys ? "PRAGMA foreign_keys = ON" : "PRAGMA foreign_keys = OFF");
        db->exec(config_.recursiveTriggers ? "PRAGMA recursive_triggers = ON" : "PRAGMA recursive_triggers = OFF");

        const int stored = db->execAndGet("PRAGMA user_version").getInt();
        if (stored > config_.version) {
            throw DatabaseException("Database version " + std::to_string(stored) + " newer than config version " +
                                    std::to_string(config_.version));
        }
        if (stored < 0) throw DatabaseException("Database version " + std::to_string(stored) + " is not valid");

        // Switching the journal mode writes to the file, so it waits until the version is
        // known to be one this code can work with.
        if (config_.writeAheadLog) {
            const std::string mode = db->execAndGet("PRAGMA journal_mode = WAL").getString();
            if (mode != "wal") Log::w(kTag, "Write-ahead logging is not available; journal mode is " + mode);
        }

        if (stored == config_.version) {
            if (config_.openedCurrent) config_.openedCurrent(*db);
        } else {
            sqlite3* handle = db->getHandle();
            if (sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) fail(handle);
            try {
                if (stored == 0) {
                    Log::i(kTag, "Creating the database at version " + std::to_string(config_.version));
                    if (config_.create) config_.create(*db);
                } else {
                    Log::i(kTag, "Migrating the database from version " + std::to_string(stored) + " to " +
                                     std::to_string(config_.version));
                    if (config_.upgrade) config_.upgrade(*db, stored, config_.version);
                }
                db->exec("PRAGMA user_version = " + std::to_string(config_.version));
                if (sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) fail(handle);
            } catch (...) {
                rollbackQuietly(handle);
                throw;
            }
        }
    } catch (const SQLite::Exception& e) {
        throw DatabaseException(e.what(), e.getExtendedErrorCode());
    }
    db_ = std::move(db);
}

SQLite::Database& SqlDriver::connection() {
    if (!db_) open();
    return *db_;
}

SqlDriver::Lease::~Lease() {
    if (cached != nullptr) {
        sqlite3_reset(handle);
        cached->busy = false;
    } else {
        sqlite3_finalize(handle);
    }
}

SqlDriver::Lease SqlDriver::acquire(const char* key, std::string_view sql, std::size_t parameterCount) {
    if (rolledBackBy_) failRolledBack();
    sqlite3* db = connection().getHandle();
    CachedStatement* entry = nullptr;
    if (key != nullptr) {
        auto& slot = cache_[key];
        if (!slot) slot = std::make_unique<CachedStatement>();
        // A statement still running (a mapper that runs its own select again) gets a
        // private copy for this run.
        if (!slot->busy) entry = slot.get();
    }
    sqlite3_stmt* statement = entry != nullptr ? entry->handle : nullptr;
    if (statement == nullptr) {
        const unsigned flags = entry != nullptr ? SQLITE_PREPARE_PERSISTENT : 0;
        if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), flags, &statement, nullptr) != SQLITE_OK) {
            failStatement(db);
        }
        if (statement == nullptr) throw DatabaseException("The statement is empty: " + std::string(sql));
        if (entry != nullptr) entry->handle = statement;
    }
    const int expected = sqlite3_bind_parameter_count(statement);
    if (static_cast<std::size_t>(expected) != parameterCount) {
        if (entry == nullptr) sqlite3_finalize(statement);
        throw DatabaseException("The statement takes " + std::to_string(expected) + " values, " +
                                std::to_string(parameterCount) + " given: " + std::string(sql));
    }
    if (entry != nullptr) entry->busy = true;
    return Lease(entry != nullptr ? key : nullptr, statement, entry);
}

void SqlDriver::finishWrite(Lease& lease, const TableSet& tables) {
    int rc;
    while ((rc = sqlite3_step(lease.handle)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) failStatement(sqlite3_db_handle(lease.handle));
    if (depth_ == 0) {
        announce(std::span<const std::string_view>(tables.begin(), tables.size()));
        return;
    }
    // Inside a transaction a statement lists its tables once; they are announced at commit.
    if (lease.key != nullptr) {
        if (std::find(registered_.begin(), registered_.end(), lease.key) != registered_.end()) return;
        registered_.push_back(lease.key);
    }
    for (auto table : tables) {
        if (std::find(changed_.begin(), changed_.end(), table) == changed_.end()) changed_.push_back(table);
    }
}

bool SqlDriver::nextRow(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) failStatement(sqlite3_db_handle(statement));
    return false;
}

void SqlDriver::beginRead() {
    // Outside a transaction SQLite takes and drops the file's read lock (and, with the
    // write-ahead log, a read mark in the shared index, two fcntl calls each) around every
    // statement; a deferred transaction that only reads takes them once and writes nothing.
    Lease lease = acquire(kSqlDriverBeginRead, kSqlDriverBeginRead, 0);
    if (sqlite3_step(lease.handle) != SQLITE_DONE) failStatement(sqlite3_db_handle(lease.handle));
    reading_ = true;
}

void SqlDriver::endRead() noexcept {
    reading_ = false;
    sqlite3* db = db_->getHandle();
    try {
        Lease lease = acquire(kSqlDriverEndRead, kSqlDriverEndRead, 0);
        if (sqlite3_step(lease.handle) == SQLITE_DONE) return;
    } catch (const std::exception& e) {
        Log::e(kTag, std::string("Ending a read failed: ") + e.what());
    }
    rollbackQuietly(db);
}

void SqlDriver::failWriteInRead() {
    throw DatabaseException("A write cannot run inside a read; start a transaction instead");
}

void SqlDriver::failStatement(sqlite3* db) {
    DatabaseException error(sqlite3_errmsg(db), sqlite3_extended_errcode(db));
    // Some failures end the whole transaction inside SQLite (RAISE(ROLLBACK), a full disk, an
    // I/O error, an interrupt). Statements run after that would run in autocommit and persist
    // on their own, so the transaction is marked failed and refuses them.
    if (depth_ > 0 && !rolledBackBy_ && sqlite3_get_autocommit(db) != 0) {
        Log::e(kTag, std::string("SQLite rolled back the transaction after a failed statement: ") + error.what());
        rolledBackBy_ = std::make_exception_ptr(error);
        rolledBackCode_ = error.code();
        registered_.clear();
        changed_.clear();
    }
    throw error;
}

void SqlDriver::failRolledBack() const {
    throw DatabaseException("The transaction was rolled back after a failed statement; no further statement runs in it",
                            rolledBackCode_, rolledBackBy_);
}

void SqlDriver::beginTransaction() {
    if (reading_) failWriteInRead();
    sqlite3* db = connection().getHandle();
    if (depth_ == 0) {
        if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) fail(db);
        nestedFailure_ = nullptr;
        rolledBackBy_ = nullptr;
        registered_.clear();
        changed_.clear();
    } else if (rolledBackBy_) {
        failRolledBack();
    }
    ++depth_;
}

void SqlDriver::endTransaction(std::exception_ptr failure) {
    --depth_;
    if (depth_ > 0) {
        if (failure && !nestedFailure_) nestedFailure_ = failure;
        return;
    }
    sqlite3* db = db_->getHandle();
    const std::exception_ptr nested = std::exchange(nestedFailure_, nullptr);
    const std::exception_ptr rolledBack = std::exchange(rolledBackBy_, nullptr);
    registered_.clear();
    std::vector<std::string_view> changed = std::exchange(changed_, {});
    if (failure || nested || rolledBack) {
        rollbackQuietly(db);
        if (failure) return;  // the caller rethrows the body's own failure
        if (rolledBack) {
            throw DatabaseException("The transaction was rolled back by SQLite after a failed statement",
                                    rolledBackCode_, rolledBack);
        }
        throw DatabaseException("The transaction was rolled back because a nested transaction failed", 0, nested);
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        DatabaseException error(sqlite3_errmsg(db), sqlite3_extended_errcode(db));
        rollbackQuietly(db);
        throw error;
    }
    announce(changed);
}

void SqlDriver::announce(std::span<const std::string_view> tables) {
    if (tables.empty() || listeners_->items.empty()) return;
    // Walk the list as it is now; a listener removed meanwhile is skipped.
    const auto snapshot = listeners_->items;
    for (const auto& listener : snapshot) {
        if (!listener->active) continue;
        const bool touched = std::any_of(tables.begin(), tables.end(),
                                         [&](std::string_view t) { return listener->tables.contains(t); });
        if (!touched) continue;
        try {
            listener->onChange();
        } catch (const std::exception& e) {
            Log::e(kTag, std::string("A change listener failed: ") + e.what());
        }
    }
}

std::int64_t SqlDriver::lastInsertRowId() { return sqlite3_last_insert_rowid(connection().getHandle()); }

std::int64_t SqlDriver::changes() { return sqlite3_changes64(connection().getHandle()); }

SqlDriver::Subscription SqlDriver::addListener(TableSet tables, std::function<void()> onChange) {
    auto listener = std::make_shared<Listener>(tables, std::move(onChange));
    listeners_->items.push_back(listener);
    return Subscription(listeners_, std::move(listener));
}

std::size_t SqlDriver::listenerCount() const noexcept { return listeners_->items.size(); }

SqlDriver::Subscription& SqlDriver::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        list_ = std::move(other.list_);
        listener_ = std::move(other.listener_);
    }
    return *this;
}

SqlDriver::Subscription::~Subscription() { reset(); }

void SqlDriver::Subscription::reset() {
    if (!listener_) return;
    listener_->active = false;
    if (auto list = list_.lock()) {
        auto& items = list->items;
        items.erase(std::remove(items.begin(), items.end(), listener_), items.end());
    }
    listener_.reset();
    list_.reset();
}

}  // namespace qorsdk
