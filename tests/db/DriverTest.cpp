// Statements, reading and binding, nested transactions and change notification.
#include <sqlite3.h>

#include <cstdlib>
#include <stdexcept>

#include "DbTestSupport.h"
#include "TestQueries.h"
#include "db/DatabaseException.h"
#include "db/QorSdkDatabase.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace driver_test {

using namespace qorsdk;
using test::TradeRow;

namespace {

// The rules that keep column order out of statements are checked when a statement is
// compiled: these texts would not compile as statements.
static_assert(detail::readsOrWritesByPosition("SELECT * FROM TradeLocal"));
// A star behind a table name takes the table's column order just as a bare one does, so it is
// refused too.
static_assert(detail::readsOrWritesByPosition("SELECT TradeLocal.* FROM TradeLocal"));
// Without a column list the values go to columns by position, so a changed table would silently
// put them in the wrong ones.
static_assert(detail::readsOrWritesByPosition("INSERT OR REPLACE INTO TradeLocal VALUES (?, ?, ?, ?)"));
// The star in COUNT(*) names no columns, so it must not be mistaken for one that does.
static_assert(!detail::readsOrWritesByPosition("SELECT COUNT(*) FROM TradeLocal"));
static_assert(!detail::readsOrWritesByPosition("INSERT INTO TradeLocal(id, title) VALUES (?, ?)"));

// The columns are written out because a star would not compile here. The order by id lets tests
// compare the rows as a list.
constexpr Statement kSelectTrades{"SELECT id, serverId, title, subscriberId FROM TradeLocal ORDER BY id", "TradeLocal"};
// Reads no table, so the rows are fixed: 4294967297 is 2^32 + 1, whose low 32 bits are 1, and the
// NULLs stand in the first and the last column.
constexpr Statement kValues{
    "SELECT column1, column2, column3 FROM (VALUES (NULL, 2, 'x'), (4294967297, -1, ''), (2, 1, NULL))", "none"};
// The bracketed placeholders are put in at run time, because the length of the list is known only
// then.
constexpr ListStatement kDeleteTradesExcept{"DELETE FROM TradeLocal WHERE subscriberId == ? AND title NOT IN ", "",
                                            "TradeLocal"};
// SQLite's typeof answers "text" for an empty text and "null" for NULL, so it shows which of the
// two was stored.
constexpr Statement kTitleIsEmptyText{"SELECT typeof(title) FROM TradeLocal WHERE serverId == ?", "TradeLocal"};

// GoogleTest builds this fixture anew for every test, so each one works on a directory and
// database of its own.
class Driver : public ::testing::Test {
protected:
    // The order of the members matters: the directory must exist before the database is opened in
    // it, and the database before the query objects are taken from it. Destruction runs the other
    // way, so the fixture lets go of the database before the directory.
    test::TempDir dir;
    std::shared_ptr<QorSdkDatabase> db = QorSdkDatabase::inDirectory(dir.path());
    // These are references to objects that the database hands out, so they are used only while db
    // is held.
    test::TradeQueries& trades = db->queries<test::TradeQueries>();
    test::WeatherTypeQueries& weather = db->queries<test::WeatherTypeQueries>();

    // Reads on the same driver as the tests' writes, so inside a transaction it also sees rows not
    // yet committed.
    std::vector<TradeRow> allTrades() {
        return Query<TradeRow>(db->sharedDriver(), kSelectTrades, &test::TradeQueries::read).executeAsList();
    }
};

struct Counter {
    int calls = 0;
    // The function holds a bare pointer to this counter, so the counter must neither move nor die
    // while a listener can still call it. The tests declare counters before the subscriptions,
    // which are then destroyed first.
    std::function<void()> fn() {
        return [this] { ++calls; };
    }
};

}  // namespace

TEST_F(Driver, WritesOutsideATransactionNotifyTheirTablesAtOnce) {
    Counter tradeChanges, weatherChanges, either;
    // Resetting a subscription removes its listener, so the subscriptions are held in variables
    // for as long as notifications are counted.
    auto a = db->driver().addListener("TradeLocal", tradeChanges.fn());
    auto b = db->driver().addListener("WeatherTypeLocal", weatherChanges.fn());
    auto c = db->driver().addListener({"TradeLocal", "WeatherTypeLocal"}, either.fn());

    trades.insertTrade(std::nullopt, 10, "Plumbing", 1);
    EXPECT_EQ(tradeChanges.calls, 1);
    trades.deleteAllTrades();  // notifies even when nothing was there to change
    trades.deleteAllTrades();
    EXPECT_EQ(tradeChanges.calls, 3);
    EXPECT_EQ(weatherChanges.calls, 0);
    weather.insertWeatherType(std::nullopt, 1, "Rain");
    EXPECT_EQ(weatherChanges.calls, 1);
    // One insert and two deletes on trades plus one insert on weather types: outside a transaction
    // each write notifies by itself.
    EXPECT_EQ(either.calls, 4);
}

TEST_F(Driver, ATransactionNotifiesEachTableOnceAfterItsCommit) {
    Counter tradeChanges, weatherChanges, either;
    auto a = db->driver().addListener("TradeLocal", tradeChanges.fn());
    auto b = db->driver().addListener("WeatherTypeLocal", weatherChanges.fn());
    auto c = db->driver().addListener({"TradeLocal", "WeatherTypeLocal"}, either.fn());

    db->transaction([&] {
        trades.deleteAllTrades();
        for (int i = 0; i < 5; ++i) trades.insertTrade(std::nullopt, i, "Trade", 1);
        trades.transaction([&] { weather.insertWeatherType(std::nullopt, 1, "Rain"); });  // joins the outer one
        EXPECT_EQ(tradeChanges.calls + weatherChanges.calls + either.calls, 0) << "nothing before the commit";
        // The inner transaction has ended by now, but only the outermost block commits, so the
        // driver still counts as being in one.
        EXPECT_TRUE(db->driver().inTransaction());
    });
    EXPECT_EQ(tradeChanges.calls, 1);
    EXPECT_EQ(weatherChanges.calls, 1);
    // The body made six trade writes and one weather write. This listener watches both tables and
    // is still called once, not once per write or per table.
    EXPECT_EQ(either.calls, 1) << "one notification per commit, however many tables changed";
    EXPECT_EQ(allTrades().size(), 5u);
    EXPECT_EQ(weather.count().executeAsOne(), 1);
}

TEST_F(Driver, ARolledBackTransactionKeepsNothingAndNotifiesNobody) {
    trades.insertTrade(1, 10, "Kept", 1);
    Counter changes;
    auto sub = db->driver().addListener("TradeLocal", changes.fn());

    // Not derived from std::exception, which shows that a type the driver cannot know passes
    // through as well.
    struct Boom {};
    EXPECT_THROW(db->transaction([&] {
        trades.deleteAllTrades();
        trades.insertTrade(2, 20, "Lost", 1);
        throw Boom{};
    }),
                 Boom)
        << "the body's failure reaches the caller unchanged";
    EXPECT_EQ(changes.calls, 0);
    // The delete is undone along with the insert: row 1 is back and row 2 was never kept.
    EXPECT_EQ(allTrades(), (std::vector<TradeRow>{{1, 10, "Kept", 1}}));
    EXPECT_FALSE(db->driver().inTransaction());

    // A failed statement inside a committed transaction changes nothing and tells nobody.
    static constexpr Statement kNullTitle{
        "INSERT INTO TradeLocal(id, serverId, title, subscriberId) VALUES (5, 5, NULL, 1)", "TradeLocal"};
    db->transaction([&] {
        weather.insertWeatherType(1, 1, "Rain");
        // The failure is caught inside the body, so the transaction still commits the weather row.
        // The trade listener stays silent because a failed statement does not mark its table as
        // changed.
        EXPECT_THROW(db->driver().execute(kNullTitle), DatabaseException);
    });
    EXPECT_EQ(changes.calls, 0);
    EXPECT_EQ(allTrades().size(), 1u);
}

TEST_F(Driver, ANestedFailureRollsBackTheWholeTransactionEvenWhenCaught) {
    Counter changes;
    auto sub = db->driver().addListener({"TradeLocal", "WeatherTypeLocal"}, changes.fn());
    try {
        // The inner block joins this transaction and has no savepoint to return to, so its failure
        // dooms the outer writes too, whether or not someone catches it.
        db->transaction([&] {
            trades.insertTrade(1, 10, "Outer", 1);
            try {
                db->transaction([&] {
                    weather.insertWeatherType(1, 1, "Rain");
                    throw std::runtime_error("inner");
                });
            } catch (const std::runtime_error&) {
                // caught by the outer block, which goes on
            }
            // Accepted without an error, although the transaction can no longer commit; the row is
            // gone at the end.
            trades.insertTrade(2, 20, "After", 1);
        });
        FAIL() << "a rolled-back transaction was reported as committed";
    } catch (const DatabaseException& e) {
        // The outer body ended normally, so there is no failure of its own to pass on. The driver
        // raises a DatabaseException instead, with the swallowed inner failure as its cause.
        ASSERT_TRUE(e.cause());
        EXPECT_THROW(std::rethrow_exception(e.cause()), std::runtime_error);
    }
    EXPECT_TRUE(allTrades().empty());
    EXPECT_EQ(weather.count().executeAsOne(), 0);
    EXPECT_EQ(changes.calls, 0);

    // The connection is usable afterwards and the next transaction starts clean.
    db->transaction([&] { trades.insertTrade(3, 30, "Next", 1); });
    EXPECT_EQ(allTrades().size(), 1u);
    EXPECT_EQ(changes.calls, 1);
}

TEST_F(Driver, ARollbackBySqliteFailsTheRestOfTheTransaction) {
    // SQLite ends the transaction itself, as it may on a full disk, an I/O error or an interrupt.
    static constexpr Statement kVetoTrigger{
        "CREATE TEMP TRIGGER vetoTrade BEFORE INSERT ON TradeLocal WHEN NEW.title = 'Veto' "
        "BEGIN SELECT RAISE(ROLLBACK, 'vetoed'); END",
        "TradeLocal"};
    // A TEMP trigger belongs to this connection alone. RAISE(ROLLBACK) ends the whole transaction,
    // unlike an ordinary constraint failure, which undoes only its statement.
    db->driver().execute(kVetoTrigger);
    trades.insertTrade(1, 10, "Kept", 1);
    Counter changes;
    auto sub = db->driver().addListener({"TradeLocal", "WeatherTypeLocal"}, changes.fn());
    const auto isTheVeto = [](const std::exception_ptr& failure) {
        // Rethrowing a null pointer is undefined behaviour, so a missing failure is answered
        // first. This matters for the check on cause(), which may be empty.
        if (!failure) return false;
        try {
            std::rethrow_exception(failure);
        } catch (const DatabaseException& e) {
            // Both the extended code and the trigger's message are compared, so another constraint
            // failure cannot pass for the veto.
            return e.code() == SQLITE_CONSTRAINT_TRIGGER && std::string(e.what()).find("vetoed") != std::string::npos;
        } catch (...) {
        }
        return false;
    };

    try {
        db->transaction([&] {
            trades.insertTrade(2, 20, "Before", 1);
            try {
                trades.insertTrade(3, 30, "Veto", 1);
                ADD_FAILURE() << "the trigger did not fire";
            } catch (const DatabaseException&) {
                EXPECT_TRUE(isTheVeto(std::current_exception()));
            }
            // The block goes on as if only that statement had failed: nothing runs any more.
            EXPECT_THROW(weather.insertWeatherType(1, 1, "After"), DatabaseException);
            // Reads and nested transactions are refused as well. Without that, a later write would
            // run outside any transaction and be kept at once.
            EXPECT_THROW(trades.getAllTrades().executeAsList(), DatabaseException);
            EXPECT_THROW(db->transaction([&] { trades.insertTrade(4, 40, "Nested", 1); }), DatabaseException);
            // The driver's transaction lasts until its block ends, although SQLite has already
            // closed its own.
            EXPECT_TRUE(db->driver().inTransaction());
        });
        ADD_FAILURE() << "a transaction that SQLite rolled back was reported as committed";
    } catch (const DatabaseException& e) {
        // The exception for the whole block carries the code of the failure that caused the
        // rollback, and that failure is its cause.
        EXPECT_EQ(e.code(), SQLITE_CONSTRAINT_TRIGGER);
        EXPECT_TRUE(isTheVeto(e.cause()));
    }
    EXPECT_FALSE(db->driver().inTransaction());
    // Row 2, written before the veto, is lost with the transaction; row 1 was stored before it
    // began and stays.
    EXPECT_EQ(allTrades(), (std::vector<TradeRow>{{1, 10, "Kept", 1}}));
    EXPECT_EQ(weather.count().executeAsOne(), 0) << "a write after the rollback persisted";
    EXPECT_EQ(changes.calls, 0);

    // A block that lets the failure pass sees it unchanged; the next transaction starts clean.
    try {
        trades.transaction([&] { trades.insertTrade(5, 50, "Veto", 1); });
        ADD_FAILURE() << "the trigger did not fire";
    } catch (const DatabaseException&) {
        // Here the body did not catch the failure, so the veto arrives itself and not wrapped as
        // the cause of another exception.
        EXPECT_TRUE(isTheVeto(std::current_exception()));
    }
    db->transaction([&] { trades.insertTrade(6, 60, "Next", 1); });
    EXPECT_EQ(allTrades().size(), 2u);
    // Only the commit of row 6 counts: row 1 was stored before the listener was added, and both
    // vetoed transactions notified nobody.
    EXPECT_EQ(changes.calls, 1);
}

TEST_F(Driver, TransactionsReturnTheirBodysValue) {
    const auto count = db->transaction([&] {
        trades.insertTrade(std::nullopt, 1, "A", 1);
        // The inner read sees the row that the outer block has not committed yet, so the size is
        // 1; both calls pass it up unchanged.
        return trades.transaction([&] { return trades.getAllTrades().executeAsList().size(); });
    });
    EXPECT_EQ(count, 1u);
}

TEST_F(Driver, ReadsFollowTheStoredForms) {
    // NULL, a 64-bit value narrowed to its low 32 bits, a flag that is neither 0 nor 1.
    std::vector<std::string> seen;
    // In the second row 4294967297 narrows to 1, the flag of -1 is 0 and the empty text stays
    // empty. In the third the flag of 1 is 1 and the NULL text takes the fallback. The 2 in the
    // first row also reads as flag 0, so only 1 is true.
    db->driver().select(kValues, 0, nullptr, [&](const Row& row) {
        const auto first = row.get<std::optional<std::int32_t>>(0);
        seen.push_back((first ? std::to_string(*first) : "null") + "|" + std::to_string(row.flag(1)) + "|" +
                       row.getOr<std::string>(2, "fallback"));
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"null|0|x", "1|0|", "2|1|fallback"}));

    // Column 0 is NULL in the first row, and int32 cannot express a missing value, so the read
    // fails instead of giving 0.
    const auto required = Query<std::int32_t>(db->sharedDriver(), kValues, [](const Row& r) { return r.int32(0); });
    EXPECT_THROW(required.executeAsList(), NullPointerException);
    // Column 1 holds no NULL, so the mapper succeeds and the failure can come only from the number
    // of rows.
    const auto several = Query<std::int32_t>(db->sharedDriver(), kValues, [](const Row& r) { return r.int32(1); });
    EXPECT_THROW(several.executeAsOneOrNull(), DatabaseException) << "more than one row";
    EXPECT_THROW(trades.getTradeByServerId(404).executeAsOne(), NoSuchElementException);
    EXPECT_EQ(trades.getTradeByServerId(404).executeAsOneOrNull(), std::nullopt);
}

TEST_F(Driver, ZeroEmptyAndNullReadApartInEveryForm) {
    // Each value is read once from SQLite, its type asked only when it could be NULL: zero, the
    // empty text and the empty blob must still read as values, NULL as absent or a failure.
    constexpr Statement kZeroOrNull{
        "SELECT column1, column2, column3, column4 FROM (VALUES (0, 0.0, '', x''), (NULL, NULL, NULL, NULL), "
        "(-3, 2.5, 'a', x'0102'))",
        "none"};
    // Optional fields keep a stored zero apart from NULL: a field holding 0 is not equal to an
    // empty one. Both ways of reading fill this one type, so they can be compared directly.
    struct Read {
        std::optional<std::int64_t> int64;
        std::optional<std::int32_t> int32;
        std::optional<bool> flag;
        std::optional<double> real;
        std::optional<float> float32;
        std::optional<std::string> text;
        std::optional<Blob> blob;
        bool operator==(const Read&) const = default;
    };
    const auto asOptionals = [](const Row& r) {
        return Read{r.get<std::optional<std::int64_t>>(0), r.get<std::optional<std::int32_t>>(0),
                    r.get<std::optional<bool>>(0),         r.get<std::optional<double>>(1),
                    r.get<std::optional<float>>(1),        r.get<std::optional<std::string>>(2),
                    r.get<std::optional<Blob>>(3)};
    };
    const auto asRequired = [](const Row& r) {
        return Read{r.int64(0), r.int32(0), r.flag(0), r.real(1), r.float32(1), r.text(2), r.blob(3)};
    };
    const Read zeros{0, 0, false, 0.0, 0.0f, "", Blob{}};
    // The flag of -3 is false, since only 1 reads as true, and x'0102' is the two bytes 1 and 2.
    const Read values{-3, -3, false, 2.5, 2.5f, "a", Blob{1, 2}};
    EXPECT_EQ(Query<Read>(db->sharedDriver(), kZeroOrNull, asOptionals).executeAsList(),
              (std::vector<Read>{zeros, Read{}, values}));

    int rows = 0;
    db->driver().select(kZeroOrNull, 0, nullptr, [&](const Row& r) {
        // Counted before the early return below, so that the final check sees all three rows.
        const int index = rows++;
        SCOPED_TRACE("row " + std::to_string(index));
        if (index != 1) {
            EXPECT_EQ(asRequired(r), index == 0 ? zeros : values);
            EXPECT_EQ(r.getOr<std::int32_t>(0, 9), index == 0 ? 0 : -3);
            EXPECT_EQ(r.textView(2), index == 0 ? "" : "a");
            return;
        }
        // Each accessor is tried on each column of the all-NULL row, because the null check must
        // not depend on the type asked for.
        for (int column = 0; column < 4; ++column) {
            EXPECT_THROW(r.int64(column), NullPointerException) << column;
            EXPECT_THROW(r.real(column), NullPointerException) << column;
            EXPECT_THROW(r.text(column), NullPointerException) << column;
            EXPECT_THROW(r.blob(column), NullPointerException) << column;
        }
        EXPECT_EQ(r.getOr<std::int32_t>(0, 9), 9);
        EXPECT_EQ(r.getOr<std::string>(2, "none"), "none");
    });
    EXPECT_EQ(rows, 3);
}

TEST_F(Driver, AReadSeesOneStateOfTheFileAndEndsWithItsBody) {
    trades.insertTrade(1, 1, "A", 1);
    sqlite3* other = nullptr;
    // A second connection opened with plain SQLite calls, so its writes bypass the driver and its
    // notifications.
    ASSERT_EQ(sqlite3_open_v2(db->driver().filePath().c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    const auto otherWrites = [other](const char* sql) {
        return sqlite3_exec(other, sql, nullptr, nullptr, nullptr);
    };

    const auto seen = db->driver().read([&] {
        EXPECT_TRUE(db->driver().inRead());
        // This select comes before the other connection's write, so the state that the read holds
        // is fixed by then.
        const std::size_t before = allTrades().size();
        // Another connection commits meanwhile; this read goes on seeing the state it began with.
        EXPECT_EQ(otherWrites("INSERT INTO TradeLocal(id, serverId, title, subscriberId) VALUES (2, 2, 'B', 1)"),
                  SQLITE_OK);
        // A nested read joins the outer one and therefore also sees one row; a fresh read would
        // see two.
        const std::size_t nested = db->driver().read([&] { return allTrades().size(); });
        return std::vector<std::size_t>{before, allTrades().size(), nested};
    });
    EXPECT_EQ(seen, (std::vector<std::size_t>{1, 1, 1}));
    EXPECT_FALSE(db->driver().inRead());
    EXPECT_EQ(allTrades().size(), 2u) << "the next statement sees the other connection's row";

    // A failing body ends the read too: the failure reaches the caller and the file is free.
    const auto failing = Query<int>(db->sharedDriver(), kSelectTrades,
                                    [](const Row&) -> int { throw std::runtime_error("mapper failed"); });
    EXPECT_THROW(db->driver().read([&] { return failing.executeAsList(); }), std::runtime_error);
    EXPECT_FALSE(db->driver().inRead());
    // Starts at -1 so that a callback that never came is not taken for the 0 of a completed
    // checkpoint.
    int busy = -1;
    sqlite3_exec(
        other, "PRAGMA wal_checkpoint(TRUNCATE)",
        [](void* out, int, char** values, char**) {
            *static_cast<int*>(out) = std::atoi(values[0]);
            // Any other value would make sqlite3_exec stop with an error.
            return 0;
        },
        &busy, nullptr);
    EXPECT_EQ(busy, 0) << "no read of this connection holds the log";
    sqlite3_close(other);
}

TEST_F(Driver, AReadRefusesWritesAndJoinsATransaction) {
    Counter changes;
    auto subscription = db->driver().addListener("TradeLocal", changes.fn());
    db->driver().read([&] {
        EXPECT_THROW(trades.insertTrade(1, 1, "A", 1), DatabaseException);
        // List statements are run through a call of their own, so their refusal is checked
        // separately.
        EXPECT_THROW(db->driver().executeWithList(kDeleteTradesExcept, std::vector<std::string>{"A"}, 1),
                     DatabaseException);
        EXPECT_THROW(db->transaction([&] { trades.insertTrade(2, 2, "B", 1); }), DatabaseException);
        // The refused transaction must leave nothing open behind it.
        EXPECT_FALSE(db->driver().inTransaction());
    });
    EXPECT_TRUE(allTrades().empty());
    EXPECT_EQ(changes.calls, 0);

    // Inside a transaction a read is only its body: it sees the transaction's own writes, and
    // writes after it belong to the transaction.
    db->transaction([&] {
        trades.insertTrade(1, 1, "A", 1);
        EXPECT_EQ(db->driver().read([&] { return allTrades().size(); }), 1u);
        // Had the read left its mode switched on, the insert that follows would be refused.
        EXPECT_FALSE(db->driver().inRead());
        trades.insertTrade(2, 2, "B", 1);
    });
    EXPECT_EQ(allTrades().size(), 2u);
    EXPECT_EQ(changes.calls, 1);
}

TEST_F(Driver, BindsValuesAsParametersOnly) {
    // A title that looks like SQL is stored as text; an empty text stays text, not NULL.
    const std::string hostile = "x'); DROP TABLE TradeLocal; --";
    trades.insertTrade(1, 1, hostile, 1);
    trades.insertTrade(2, 2, std::string(), 1);
    EXPECT_EQ(trades.getTradeByServerId(1).executeAsOne().title, hostile);
    // The last argument, 2, is bound to serverId and picks the row with the empty title.
    EXPECT_EQ(Query<std::string>(db->sharedDriver(), kTitleIsEmptyText, [](const Row& r) { return r.text(0); }, 2)
                  .executeAsOne(),
              "text");

    // A wrong number of values fails before anything runs, and the statement stays usable.
    EXPECT_THROW(db->driver().execute(test::TradeQueries::kInsert, 3, 3, "x"), DatabaseException);
    trades.insertTrade(3, 3, "Three", 1);
    EXPECT_EQ(allTrades().size(), 3u);
}

TEST_F(Driver, ListStatementsHoldOnePlaceholderPerElement) {
    EXPECT_EQ(kDeleteTradesExcept.withPlaceholders(0),
              "DELETE FROM TradeLocal WHERE subscriberId == ? AND title NOT IN ()");
    // The list gets a question mark per element, so the values are bound and never written into
    // the text.
    EXPECT_EQ(kDeleteTradesExcept.withPlaceholders(3),
              "DELETE FROM TradeLocal WHERE subscriberId == ? AND title NOT IN (?,?,?)");

    // Trades 1 to 3 belong to subscriber 1 and trade 4 to subscriber 2, so a delete that ignored
    // the subscriber would be noticed.
    for (int i = 1; i <= 4; ++i) trades.insertTrade(i, i, "T" + std::to_string(i), i == 4 ? 2 : 1);
    // The list is passed before the other values although its placeholders come last in the text:
    // 1 is bound to subscriberId, T1 and T3 to the list. Only T2 matches the delete.
    db->driver().executeWithList(kDeleteTradesExcept, std::vector<std::string>{"T1", "T3"}, 1);
    EXPECT_EQ(allTrades(), (std::vector<TradeRow>{{1, 1, "T1", 1}, {3, 3, "T3", 1}, {4, 4, "T4", 2}}));
    // SQLite accepts an empty list, and NOT IN () holds for every row, so all the trades of
    // subscriber 1 go.
    db->driver().executeWithList(kDeleteTradesExcept, std::vector<std::string>{}, 1);
    EXPECT_EQ(allTrades(), (std::vector<TradeRow>{{4, 4, "T4", 2}}));
}

TEST_F(Driver, AMapperMayRunTheSameSelectAgain) {
    trades.insertTrade(1, 1, "A", 1);
    trades.insertTrade(2, 2, "B", 1);
    // The inner query runs the same text while the outer one stands between two rows. If both
    // stepped one shared statement, the inner run would disturb the outer position; two entries of
    // 2 show that each has its own.
    const auto outer = Query<std::size_t>(db->sharedDriver(), kSelectTrades, [this](const Row&) {
        return Query<TradeRow>(db->sharedDriver(), kSelectTrades, &test::TradeQueries::read).executeAsList().size();
    });
    EXPECT_EQ(outer.executeAsList(), (std::vector<std::size_t>{2, 2}));
}

TEST_F(Driver, ARemovedListenerIsNotCalled) {
    Counter first, second;
    // Declared before the first listener, which resets it through a reference.
    SqlDriver::Subscription later;
    auto a = db->driver().addListener("TradeLocal", [&] {
        ++first.calls;
        later.reset();  // removed during a notification: not called after that
    });
    later = db->driver().addListener("TradeLocal", second.fn());
    EXPECT_EQ(db->driver().listenerCount(), 2u);
    // The first listener removes the second while this very notification is being given out, so
    // the driver must look again before each call and not work through a list fixed at the start.
    trades.deleteAllTrades();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 0);
    EXPECT_EQ(db->driver().listenerCount(), 1u);
}

}  // namespace driver_test
