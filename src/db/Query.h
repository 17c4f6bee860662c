#pragma once
// Select queries: a fixed statement, its bound parameter values and a row mapper. A query
// runs once (all rows, exactly one, one or none) or is observed as a cold Flow that runs it
// at start and again after every change of the tables it reads.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "db/DatabaseException.h"
#include "db/Row.h"
#include "db/SqlDriver.h"
#include "db/Statement.h"
#include "qorsdk/core/Flow.h"
#include "qorsdk/core/Throwable.h"

namespace qorsdk {

/// Waits for changes of a set of tables. A change that arrives while nobody waits is kept
/// (several merge into one) until the next `changed` or `arm`.
class TableWatch {
public:
    TableWatch(SqlDriver& driver, TableSet tables);
    ~TableWatch();
    TableWatch(const TableWatch&) = delete;
    TableWatch& operator=(const TableWatch&) = delete;

    /// Forgets the changes seen so far: call it right before reading the tables.
    void arm() noexcept;
    /// Completes at once when a change came since `arm`, otherwise at the next change.
    Task<void> changed();

    struct State;

private:
    std::shared_ptr<State> state_;
    SqlDriver::Subscription subscription_;
};

namespace detail {
template <class R>
Task<void> observeLoop(std::shared_ptr<SqlDriver> driver, TableSet tables, std::function<R()> read,
                       typename Flow<R>::Collector collect) {
    TableWatch watch(*driver, tables);
    for (;;) {
        watch.arm();
        co_await collect(read());
        co_await watch.changed();
    }
}

/// How a parameter value is kept inside a query: texts are copied, the rest as they are.
template <class A>
using StoredParameter =
    std::conditional_t<std::is_convertible_v<const std::decay_t<A>&, std::string_view> &&
                           !std::is_same_v<std::decay_t<A>, std::string>,
                       std::string, std::decay_t<A>>;
}  // namespace detail

/// A cold stream of `read()`'s results: the first at once, then one after each change of
/// `tables`; changes that come while the collector is busy merge into one further run. The
/// listener is removed when the collection ends, fails or is cancelled.
template <class R>
Flow<R> observe(std::shared_ptr<SqlDriver> driver, TableSet tables, std::function<R()> read) {
    return Flow<R>([driver = std::move(driver), tables, read = std::move(read)](typename Flow<R>::Collector c) {
        return detail::observeLoop<R>(driver, tables, read, std::move(c));
    });
}

template <class T>
class Query {
public:
    using Mapper = std::function<T(const Row&)>;

    template <class... A>
    Query(std::shared_ptr<SqlDriver> driver, const Statement& statement, Mapper mapper, A&&... values)
        : driver_(std::move(driver)),
          statement_(statement),
          mapper_(std::move(mapper)),
          parameterCount_(sizeof...(A)),
          bind_([stored = std::tuple<detail::StoredParameter<A>...>(std::forward<A>(values)...)](Binder& b) {
              std::apply([&b](const auto&... v) { b.bindAll(v...); }, stored);
          }) {}

    const Statement& statement() const noexcept { return statement_; }

    /// Gives the query a name for its text form and failure messages: the statement group and
    /// the select joined by a colon ("AuditInfo:getById"). `name` must outlive the query (a
    /// string literal).
    Query named(std::string_view name) && {
        name_ = name;
        return std::move(*this);
    }
    std::string_view name() const noexcept { return name_; }
    /// The name, or the statement text for an unnamed query.
    std::string toString() const { return std::string(name_.empty() ? statement_.sql() : name_); }

    std::vector<T> executeAsList() const {
        std::vector<T> rows;
        driver_->select(statement_, parameterCount_, bind_, [&](const Row& row) { rows.push_back(mapper_(row)); });
        return rows;
    }

    /// The one row; fails with NoSuchElementException when there is none and with
    /// DatabaseException when there are several. A named query says "ResultSet returned null
    /// for " and "ResultSet returned more than 1 row for " followed by its name.
    T executeAsOne() const {
        auto row = executeAsOneOrNull();
        if (!row) throw noRowFailure();
        return std::move(*row);
    }

    /// What `executeAsOne` fails with when there is no row.
    NoSuchElementException noRowFailure() const {
        return NoSuchElementException(name_.empty() ? "The query returned no row: " + std::string(statement_.sql())
                                                    : "ResultSet returned null for " + std::string(name_));
    }

    /// The one row or none; fails with DatabaseException when there are several.
    std::optional<T> executeAsOneOrNull() const {
        std::optional<T> result;
        bool several = false;
        driver_->select(statement_, parameterCount_, bind_, [&](const Row& row) {
            if (result) {
                several = true;
            } else {
                result.emplace(mapper_(row));
            }
        });
        if (several) {
            throw DatabaseException(name_.empty()
                                        ? "The query returned more than one row: " + std::string(statement_.sql())
                                        : "ResultSet returned more than 1 row for " + std::string(name_));
        }
        return result;
    }

    /// All rows at start and after every change of the tables the statement reads.
    Flow<std::vector<T>> asFlow() const {
        return observe<std::vector<T>>(driver_, statement_.tables(), [self = *this] { return self.executeAsList(); });
    }

private:
    std::shared_ptr<SqlDriver> driver_;
    Statement statement_;
    Mapper mapper_;
    std::size_t parameterCount_;
    std::function<void(Binder&)> bind_;
    std::string_view name_;
};

}  // namespace qorsdk
