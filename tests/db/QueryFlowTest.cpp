// Observable queries: a select that runs at start and again after each change of its tables.
#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>

#include "DbTestSupport.h"
#include "LoopHelpers.h"
#include "TestQueries.h"
#include "db/QorSdkDatabase.h"
#include "qorsdk/core/Notifier.h"
#include "qorsdk/core/QoFlow.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace query_flow_test {

using namespace qorsdk;
using qorsdk::test::runTask;
using qorsdk::test::runUntil;
using test::TradeRow;

namespace {

// Members are built from top to bottom and destroyed in reverse, so the folder exists before the
// database and outlives it. The query references belong to db and are usable only while it lives.
class QueryFlow : public ::testing::Test {
protected:
    test::TempDir dir;
    std::shared_ptr<QorSdkDatabase> db = QorSdkDatabase::inDirectory(dir.path());
    test::TradeQueries& trades = db->queries<test::TradeQueries>();
    test::WeatherTypeQueries& weather = db->queries<test::WeatherTypeQueries>();
};

// The coroutine keeps only pointers to the counters and the gate, so the test must hold those
// variables until the collection has ended.
Task<void> collectSlowly(Flow<std::vector<TradeRow>> flow, std::vector<std::size_t>* seen, Notifier* gate,
                         bool* held) {
    co_await flow.collect([seen, gate, held](std::vector<TradeRow> rows) -> Task<void> {
        seen->push_back(rows.size());
        // Only the first value waits at the gate. Later ones record their row count and return at
        // once.
        if (seen->size() == 1) {
            *held = true;
            co_await gate->wait();
            *held = false;
        }
    });
}

}  // namespace

TEST_F(QueryFlow, EmitsAtStartAndAfterEachWriteOfItsTablesOnly) {
    std::vector<std::size_t> sizes;
    auto handle = QoFlow<std::vector<TradeRow>>(trades.getAllTrades().asFlow()).watch([&](const auto& rows) {
        sizes.push_back(rows.size());
    });
    ASSERT_TRUE(runUntil([&] { return sizes.size() == 1; }));
    EXPECT_EQ(sizes.back(), 0u);

    trades.insertTrade(std::nullopt, 10, "Plumbing", 1);
    ASSERT_TRUE(runUntil([&] { return sizes.size() == 2; }));
    EXPECT_EQ(sizes.back(), 1u);

    // An emission that must not happen can't be waited for, so the loop is drained and the count
    // compared.
    weather.insertWeatherType(std::nullopt, 1, "Rain");  // another table
    test::drain();
    EXPECT_EQ(sizes.size(), 2u);

    // Three inserts in one transaction give one emission: the size goes from 1 straight to 4, and
    // sizes grows by one entry.
    db->transaction([&] {
        for (int i = 0; i < 3; ++i) trades.insertTrade(std::nullopt, i, "More", 1);
    });
    ASSERT_TRUE(runUntil([&] { return sizes.size() == 3; }));
    EXPECT_EQ(sizes.back(), 4u);

    // The exception undoes the delete and still reaches the caller. An emission here would have
    // reported 0 rows.
    EXPECT_THROW(db->transaction([&] {
        trades.deleteAllTrades();
        throw std::runtime_error("abandon");
    }),
                 std::runtime_error);
    test::drain();
    EXPECT_EQ(sizes.size(), 3u) << "a rollback notifies nobody";

    // Checked before closing, so that the zero below is known to come from close().
    EXPECT_EQ(db->driver().listenerCount(), 1u);
    handle->close();
    test::drain();
    EXPECT_EQ(db->driver().listenerCount(), 0u) << "a cancelled collection removes its listener";
}

TEST_F(QueryFlow, ChangesWhileTheCollectorIsBusyMergeIntoOneEmission) {
    std::vector<std::size_t> seen;
    Notifier gate;
    bool held = false;
    boost::asio::cancellation_signal stop;
    bool ended = false;
    launch(MainLoop::instance().executor(), collectSlowly(trades.getAllTrades().asFlow(), &seen, &gate, &held),
           boost::asio::bind_cancellation_slot(stop.slot(), [&](std::exception_ptr) { ended = true; }));
    ASSERT_TRUE(runUntil([&] { return held; }));

    trades.insertTrade(std::nullopt, 1, "A", 1);
    trades.insertTrade(std::nullopt, 2, "B", 1);
    trades.insertTrade(std::nullopt, 3, "C", 1);
    test::drain();
    // These braces make a list with the single element 0, not an empty vector.
    EXPECT_EQ(seen, std::vector<std::size_t>{0}) << "the collector is still busy with the first value";

    gate.notifyAll();
    ASSERT_TRUE(runUntil([&] { return seen.size() == 2; }));
    // Draining again would let a third run show itself before the comparison.
    test::drain();
    EXPECT_EQ(seen, (std::vector<std::size_t>{0, 3})) << "three changes, one more run";

    // The collection goes on until it is cancelled. Waiting for ended matters, because the
    // coroutine still points at this test's local variables.
    stop.emit(boost::asio::cancellation_type::terminal);
    ASSERT_TRUE(runUntil([&] { return ended; }));
    EXPECT_EQ(db->driver().listenerCount(), 0u);
}

TEST_F(QueryFlow, EndingOrFailingCollectionsRemoveTheirListener) {
    trades.insertTrade(1, 10, "Plumbing", 1);
    // first() ends the collection after one value, without any close() or cancellation.
    EXPECT_EQ(runTask(trades.getTradeByServerId(10).asFlow().first()), (std::vector<TradeRow>{{1, 10, "Plumbing", 1}}));
    EXPECT_EQ(db->driver().listenerCount(), 0u);

    auto failing = observe<int>(db->sharedDriver(), "TradeLocal", []() -> int { throw std::runtime_error("read failed"); });
    EXPECT_THROW(runTask(failing.first()), std::runtime_error);
    EXPECT_EQ(db->driver().listenerCount(), 0u);
}

}  // namespace query_flow_test
