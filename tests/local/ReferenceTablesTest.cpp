// The five work-order reference tables: AUTOINCREMENT ids, repeated server ids, replacing by
// id, flags, and which observers a write tells.
#include "LocalTestSupport.h"
#include "db/workorder/CategoryLocalQueries.h"
#include "db/workorder/PriorityLocalQueries.h"
#include "db/workorder/ProviderLocalQueries.h"
#include "db/workorder/TradeLocalQueries.h"
#include "db/workorder/WeatherTypeLocalQueries.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace reference_tables_test {

using namespace qorsdk;
using qorsdk::test::Emissions;

namespace {

// Runs the reference tables' query classes against a real SQLite database that the fixture
// supplies. Rows go in through the insert calls, where an empty id lets the table number the row
// and a given id picks the row to replace. They come back either as a one-off read or as a flow
// that emits again after a write to its table. The expected ids count up from 1, so each test
// relies on tables into which nothing was inserted before it began.
class ReferenceTables : public test::LocalDatabaseTest {
protected:
    CategoryLocalQueries& categories = db->queries<CategoryLocalQueries>();
    WeatherTypeLocalQueries& weatherTypes = db->queries<WeatherTypeLocalQueries>();
    PriorityLocalQueries& priorities = db->queries<PriorityLocalQueries>();
    TradeLocalQueries& trades = db->queries<TradeLocalQueries>();
    ProviderLocalQueries& providers = db->queries<ProviderLocalQueries>();
};

}  // namespace

TEST_F(ReferenceTables, RepeatedServerIdsAreRowsOfTheirOwn) {
    EXPECT_TRUE(trades.getAllTrades().executeAsList().empty());
    EXPECT_TRUE(trades.getTradeByServerId(10).executeAsList().empty());

    // The three rows are numbered 1, 2 and 3 in order of insertion. The third repeats server id 10
    // and still adds a row, because INSERT OR REPLACE here conflicts on id and not on serverId.
    trades.insertTrade(std::nullopt, 10, "Plumbing", 1);
    trades.insertTrade(std::nullopt, 20, "Electrical", 1);
    trades.insertTrade(std::nullopt, 10, "Plumbing again", 2);
    EXPECT_EQ(trades.getTradeByServerId(10).executeAsList(),
              (std::vector<TradeLocal>{{1, 10, "Plumbing", 1}, {3, 10, "Plumbing again", 2}}));
    // This overload hands each row's columns to the callback as separate arguments, with the id
    // first, so one column can be collected without building records.
    EXPECT_EQ(trades.getAllTrades([](std::int32_t id, auto&&...) { return id; }).executeAsList(),
              (std::vector<std::int32_t>{1, 2, 3}));
}

TEST_F(ReferenceTables, AGivenIdReplacesItsRowAndDeletedIdsAreNeverHandedOutAgain) {
    providers.insertProvider(std::nullopt, 5, "Fixers");
    providers.insertProvider(std::nullopt, 6, "Menders");
    // Id 1 is taken by Fixers, so that row becomes {1, 7, "Renamed"} and the table still holds two
    // rows.
    providers.insertProvider(1, 7, "Renamed");
    EXPECT_EQ(providers.getAllProviders().executeAsList(),
              (std::vector<ProviderLocal>{{1, 7, "Renamed"}, {2, 6, "Menders"}}));
    // No row has id 9, so the given id is used as it stands and leaves a gap after 2.
    providers.insertProvider(9, 8, "Placed");
    EXPECT_EQ(providers.getProviderByServerId(8).executeAsOne(), (ProviderLocal{9, 8, "Placed"}));

    weatherTypes.insertWeatherType(std::nullopt, 1, "Rain");
    weatherTypes.insertWeatherType(std::nullopt, 2, "Snow");
    weatherTypes.deleteAllWeatherTypes();
    // Rain and Snow used ids 1 and 2. SQLite remembers the highest AUTOINCREMENT id even when the
    // table is emptied, so Hail gets 3 and not 1.
    weatherTypes.insertWeatherType(std::nullopt, 3, "Hail");
    EXPECT_EQ(weatherTypes.getAllWeatherTypes().executeAsList(), (std::vector<WeatherTypeLocal>{{3, 3, "Hail"}}))
        << "AUTOINCREMENT: the next id stays above every id used before";
}

TEST_F(ReferenceTables, FlagsAndTheTextForm) {
    priorities.insertPriority(std::nullopt, 4, 1, "Urgent", "4h", true, false);
    const PriorityLocal stored = priorities.getPriorityByServerId(4).executeAsOne();
    EXPECT_EQ(stored, (PriorityLocal{1, 4, 1, "Urgent", "4h", true, false}));
    EXPECT_EQ(stored.toString(),
              "PriorityLocal [\n  id: 1\n  serverId: 4\n  subscriberId: 1\n  title: Urgent\n  eta: 4h\n"
              "  isSkipNights: true\n  isSkipWeekends: false\n]");

    // insertPriority is given its flags as bools, so a stored 2 has to be written through the
    // driver. The read below shows that a flag is true for a stored 1 only, not for any non-zero
    // number.
    static constexpr Statement kStoreTwo{"UPDATE PriorityLocal SET isSkipNights = 2", "PriorityLocal"};
    db->driver().execute(kStoreTwo);
    EXPECT_FALSE(priorities.getAllPriorities().executeAsOne().isSkipNights);

    categories.insertCategory(std::nullopt, 30, 1, "HVAC", 3, "Mechanical");
    EXPECT_EQ(categories.getCategoryByServerId(30).executeAsOne(), (CategoryLocal{1, 30, 1, "HVAC", 3, "Mechanical"}));
}

TEST_F(ReferenceTables, AWriteTellsTheObserversOfItsOwnTableOnly) {
    Emissions<std::vector<CategoryLocal>> all(categories.getAllCategories().asFlow());
    Emissions<std::vector<CategoryLocal>> byServerId(categories.getCategoryByServerId(99).asFlow());
    // Both flows must deliver their starting result before the first write. Otherwise the insert
    // could already be part of the first emission, and the counts below would be off by one.
    all.awaitCount(1);
    byServerId.awaitCount(1);

    // The new row has server id 30 while the second flow asks for 99. It emits again all the same,
    // since observers are told by table and not by matching row.
    categories.insertCategory(std::nullopt, 30, 1, "HVAC", 3, "Mechanical");
    EXPECT_EQ(all.awaitCount(2).back().size(), 1u);
    EXPECT_EQ(byServerId.awaitCount(2).size(), 2u) << "told whatever its server id";

    // The trade write comes before the delete on purpose: had it reached the category flow, the
    // third emission would still hold the HVAC row and not be empty.
    trades.insertTrade(std::nullopt, 10, "Plumbing", 1);
    categories.deleteAllCategories();
    EXPECT_EQ(all.awaitCount(3).size(), 3u) << "the trade write told nobody here; the delete did";
    EXPECT_TRUE(all.last().empty());
}

}  // namespace reference_tables_test
