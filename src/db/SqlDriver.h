#pragma once
// One SQLite connection, used on the main loop's thread only.
//
// The file is opened on first use: the connection settings are applied, the stored schema
// version (SQLite's user version) is read, and the file is created or upgraded inside one
// transaction. Statements are prepared once and reused. Transactions nest: only the
// outermost one commits or rolls back, and the tables its writes touched are announced to
// the listeners once, after the commit; a rolled-back transaction announces nothing. When
// SQLite ends a transaction on its own (a trigger's RAISE(ROLLBACK), a full disk, an I/O
// error, an interrupt), the transaction has failed: its later statements fail at once and
// its outermost block raises.
#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "db/Row.h"
#include "db/Statement.h"

struct sqlite3;

namespace SQLite {
class Database;
}

namespace qorsdk {

struct SqlDriverConfig {
    /// Folder of the database file (empty: the working directory, left as it is): created
    /// with mode 0700 when missing, tightened to 0700 when it grants the group or others
    /// access. A new database file (and so its -wal and -shm files) has mode 0600.
    std::filesystem::path directory;
    std::string fileName;
    /// The schema version this code works with.
    int version = 1;
    /// Lays out a new file (stored version 0). Runs inside the opening transaction.
    std::function<void(SQLite::Database&)> create;
    /// Brings a file from an older version to `version`. Runs inside the opening transaction.
    std::function<void(SQLite::Database&, int oldVersion, int newVersion)> upgrade;
    /// Optional: called outside any transaction when the file is already at `version`.
    std::function<void(SQLite::Database&)> openedCurrent;

    std::chrono::milliseconds busyTimeout{5000};
    bool writeAheadLog = true;
    bool foreignKeys = true;
    bool recursiveTriggers = false;
};

class SqlDriver {
    struct Listener;
    struct ListenerList;

public:
    explicit SqlDriver(SqlDriverConfig config);
    ~SqlDriver();
    SqlDriver(const SqlDriver&) = delete;
    SqlDriver& operator=(const SqlDriver&) = delete;

    const SqlDriverConfig& config() const noexcept { return config_; }
    std::filesystem::path filePath() const { return config_.directory / config_.fileName; }

    /// Opens the file now unless it is open already; every other call opens it on demand.
    /// Fails with DatabaseException (the file is left as it was) when the file is newer than
    /// this code, or when creation or upgrade fails; a later call tries again.
    void open();
    bool isOpen() const noexcept { return db_ != nullptr; }

    /// Runs a write with `values` bound to parameters 1, 2, ...; then announces the
    /// statement's tables (at once, or after the outermost commit inside a transaction).
    template <class... A>
    void execute(const Statement& statement, const A&... values) {
        if (reading_) failWriteInRead();
        Lease lease = acquire(statement.sql().data(), statement.sql(), sizeof...(A));
        Binder(lease.handle).bindAll(values...);
        finishWrite(lease, statement.tables());
    }

    /// Runs a write whose placeholder list holds one parameter per element of `list`:
    /// `before...` are bound first, then the elements in iteration order.
    template <class L, class... A>
    void executeWithList(const ListStatement& statement, const L& list, const A&... before) {
        if (reading_) failWriteInRead();
        const std::size_t count = std::size(list);
        const std::string sql = statement.withPlaceholders(count);
        Lease lease = acquire(nullptr, sql, sizeof...(A) + count);
        Binder binder(lease.handle);
        binder.bindAll(before...);
        int index = static_cast<int>(sizeof...(A)) + 1;
        for (const auto& value : list) binder.bind(index++, value);
        finishWrite(lease, statement.tables());
    }

    /// Runs a select: `bind` binds its `parameterCount` parameters, `onRow` sees each row.
    template <class OnRow>
    void select(const Statement& statement, std::size_t parameterCount, const std::function<void(Binder&)>& bind,
                OnRow&& onRow) {
        Lease lease = acquire(statement.sql().data(), statement.sql(), parameterCount);
        if (bind) {
            Binder binder(lease.handle);
            bind(binder);
        }
        const Row row(lease.handle);
        while (nextRow(lease.handle)) onRow(row);
    }

    /// Runs `body`, which only reads, on one snapshot of the file and returns what it returns:
    /// its selects all see the same committed state, and the file's read lock is taken once for
    /// all of them instead of once per select. Inside a transaction or another read it just runs
    /// `body`. A write or a transaction started by `body` fails with DatabaseException.
    template <class F>
    decltype(auto) read(F&& body) {
        if (depth_ > 0 || reading_) return body();
        const ReadScope scope(*this);
        return body();
    }

    /// Runs `body` as one transaction and returns what it returns. Inside another
    /// transaction it joins that one. The outermost transaction commits when its body
    /// returns, and rolls back when the body fails (the failure then reaches the caller
    /// unchanged) or when a nested block failed, even if the body caught that failure: it
    /// then fails with DatabaseException whose cause is the nested failure. When a failed
    /// statement made SQLite roll the transaction back itself, every later statement of the
    /// transaction fails at once, and the outermost block fails with DatabaseException whose
    /// cause is that statement's failure (even if the body caught it); nothing is announced.
    template <class F>
    std::invoke_result_t<F&> transaction(F&& body) {
        using R = std::invoke_result_t<F&>;
        beginTransaction();
        if constexpr (std::is_void_v<R>) {
            try {
                body();
            } catch (...) {
                endTransaction(std::current_exception());
                throw;
            }
            endTransaction(nullptr);
        } else {
            std::optional<R> result;
            try {
                result.emplace(body());
            } catch (...) {
                endTransaction(std::current_exception());
                throw;
            }
            endTransaction(nullptr);
            return std::move(*result);
        }
    }

    bool inTransaction() const noexcept { return depth_ > 0; }
    /// True inside the outermost `read`.
    bool inRead() const noexcept { return reading_; }
    /// Row id of the last row inserted on this connection.
    std::int64_t lastInsertRowId();
    /// Rows changed by the last write.
    std::int64_t changes();

    /// Keeps a listener registered while it lives; destroying it removes the listener.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&&) noexcept = default;
        Subscription& operator=(Subscription&&) noexcept;
        ~Subscription();
        void reset();

    private:
        friend class SqlDriver;
        Subscription(std::weak_ptr<ListenerList> list, std::shared_ptr<Listener> listener)
            : list_(std::move(list)), listener_(std::move(listener)) {}
        std::weak_ptr<ListenerList> list_;
        std::shared_ptr<Listener> listener_;
    };

    /// Calls `onChange` after each write (or commit) that touched any of `tables`, once per
    /// commit however many of them changed. Listeners run on the writing thread, in the
    /// order they were added; one removed during a notification is not called after that.
    [[nodiscard]] Subscription addListener(TableSet tables, std::function<void()> onChange);
    std::size_t listenerCount() const noexcept;

private:
    struct CachedStatement;

    /// One run of a prepared statement; resets it (or frees it, when not cached) at the end.
    struct Lease {
        Lease(const char* k, sqlite3_stmt* h, CachedStatement* c) noexcept : key(k), handle(h), cached(c) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease();
        const char* key;  // null for a statement that is not cached
        sqlite3_stmt* handle;
        CachedStatement* cached;
    };

    /// Holds the read transaction of an outermost `read` while it lives.
    class ReadScope {
    public:
        explicit ReadScope(SqlDriver& driver) : driver_(driver) { driver_.beginRead(); }
        ReadScope(const ReadScope&) = delete;
        ReadScope& operator=(const ReadScope&) = delete;
        ~ReadScope() { driver_.endRead(); }

    private:
        SqlDriver& driver_;
    };

    SQLite::Database& connection();
    /// Steps a running select: true on a row, false at its end; fails on an error.
    bool nextRow(sqlite3_stmt* statement);
    void beginRead();
    void endRead() noexcept;
    [[noreturn]] static void failWriteInRead();
    Lease acquire(const char* key, std::string_view sql, std::size_t parameterCount);
    void finishWrite(Lease& lease, const TableSet& tables);
    /// Raises SQLite's current error; inside a transaction that SQLite has ended on its own,
    /// marks the transaction as failed first.
    [[noreturn]] void failStatement(sqlite3* db);
    [[noreturn]] void failRolledBack() const;
    void beginTransaction();
    void endTransaction(std::exception_ptr failure);
    void announce(std::span<const std::string_view> tables);
    void closeConnection() noexcept;

    SqlDriverConfig config_;
    std::unique_ptr<SQLite::Database> db_;
    std::unordered_map<const char*, std::unique_ptr<CachedStatement>> cache_;
    std::shared_ptr<ListenerList> listeners_;

    int depth_ = 0;
    bool reading_ = false;  // inside an outermost read, which holds a read transaction
    std::exception_ptr nestedFailure_;
    std::exception_ptr rolledBackBy_;  // the statement failure with which SQLite ended the transaction
    int rolledBackCode_ = 0;
    std::vector<const char*> registered_;  // statements that already listed their tables
    std::vector<std::string_view> changed_;
};

}  // namespace qorsdk
