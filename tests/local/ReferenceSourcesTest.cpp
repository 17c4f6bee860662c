// The work-order, provider and category local sources.
#include "LocalTestSupport.h"
#include "data/core/local/categories/CategoriesLocalDataSourceImpl.h"
#include "data/core/local/providers/ProvidersLocalDataSourceImpl.h"
#include "data/core/local/workorder/WorkOrderLocalDataSourceImpl.h"
#include "qorsdk/core/Notifier.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace reference_sources_test {

using namespace qorsdk;
using qorsdk::test::Emissions;
using qorsdk::test::runTask;
using qorsdk::test::runUntil;

namespace {

using Names = LinkedMap<std::int32_t, std::string>;

// Puts the work-order and provider sources on one fresh database. The query objects come first
// because the sources are built from them, and tests also use them to insert rows one at a time,
// without what the sources' save calls do around an insert.
class ReferenceSources : public test::LocalDatabaseTest {
protected:
    WeatherTypeLocalQueries& weatherTypes = db->queries<WeatherTypeLocalQueries>();
    PriorityLocalQueries& priorities = db->queries<PriorityLocalQueries>();
    TradeLocalQueries& trades = db->queries<TradeLocalQueries>();
    ProviderLocalQueries& providerRows = db->queries<ProviderLocalQueries>();
    WorkOrderLocalDataSourceImpl workOrders{weatherTypes, priorities, trades, TradeLocalMapper{},
                                            PriorityLocalMapper{}};
    ProvidersLocalDataSourceImpl providers{providerRows};

    // Copies the map into a list of pairs so that the order of entries is compared too. Equality
    // of the maps themselves disregards it, as the categories test below shows.
    std::vector<std::pair<std::int32_t, std::string>> weatherEntries() {
        const Names map = runTask(workOrders.getWeatherTypes());
        return {map.begin(), map.end()};
    }
};

/// A first load as the repositories run it: read, and when the read is empty, fetch (a wait)
/// and save.
Task<void> firstLoad(WorkOrderLocalDataSource* source, Notifier* fetched, std::vector<TradeData> answer) {
    const std::vector<TradeData> stored = co_await source->getTrades();
    // Emptiness is tested once, before the wait, and not again after it. Two loads that overlap
    // therefore both go on to save, and keeping the list single is left to saveTrades.
    if (!stored.empty()) co_return;
    co_await fetched->wait();
    co_await source->saveTrades(std::move(answer));
}

}  // namespace

TEST_F(ReferenceSources, EmptyTablesGiveEmptyAnswers) {
    EXPECT_TRUE(runTask(workOrders.getWeatherTypes()).empty());
    EXPECT_TRUE(runTask(workOrders.getTrades()).empty());
    EXPECT_TRUE(runTask(workOrders.getPriorities()).empty());
    EXPECT_TRUE(runTask(providers.getProviders()).empty());
}

TEST_F(ReferenceSources, OfTwoWeatherRowsWithOneIdTheLaterNameWinsAtTheFirstPlace) {
    // Rows inserted directly may share a server id. Read in order, 7 takes the first place with
    // "Rain", 8 follows, and the second 7 only overwrites the name, giving 7 "Heavy rain", 8
    // "Snow".
    weatherTypes.insertWeatherType(std::nullopt, 7, "Rain");
    weatherTypes.insertWeatherType(std::nullopt, 8, "Snow");
    weatherTypes.insertWeatherType(std::nullopt, 7, "Heavy rain");
    EXPECT_EQ(weatherEntries(), (std::vector<std::pair<std::int32_t, std::string>>{{7, "Heavy rain"}, {8, "Snow"}}));
}

TEST_F(ReferenceSources, RecordsTakeTheServerIdAndRoundTrip) {
    const std::vector<PriorityData> saved{{42, 1, "Urgent", "4h", true, false}, {43, 1, "Low", "5d", false, true}};
    runTask(workOrders.savePriorities(saved));
    EXPECT_EQ(runTask(workOrders.getPriorities()), saved);

    // Trades come back as a list and not as a map, so two rows with id 10 both survive, here told
    // apart by their last field.
    trades.insertTrade(std::nullopt, 10, "Plumbing", 1);
    trades.insertTrade(std::nullopt, 10, "Plumbing", 2);
    EXPECT_EQ(runTask(workOrders.getTrades()), (std::vector<TradeData>{{10, "Plumbing", 1}, {10, "Plumbing", 2}}))
        << "rows with one server id give one record each";

    // Saved with 3 before 1 and read in that order: entries are not sorted by id.
    runTask(workOrders.saveWeatherType({{3, "Fog"}, {1, "Sun"}}));
    EXPECT_EQ(weatherEntries(), (std::vector<std::pair<std::int32_t, std::string>>{{3, "Fog"}, {1, "Sun"}}));

    // One call empties all three tables of the work-order source.
    runTask(workOrders.deleteAll());
    EXPECT_TRUE(runTask(workOrders.getWeatherTypes()).empty());
    EXPECT_TRUE(runTask(workOrders.getTrades()).empty());
    EXPECT_TRUE(runTask(workOrders.getPriorities()).empty());
}

TEST_F(ReferenceSources, TwoOverlappingFirstLoadsStoreTheListOnce) {
    // Declared outside the two loads, which hold only a pointer to it, so it has to live until
    // both are done; the wait for both flags sees to that.
    Notifier fetched;
    const std::vector<TradeData> answer{{10, "Plumbing", 1}, {20, "Electrical", 1}};
    bool firstDone = false, secondDone = false;
    launch(MainLoop::instance().executor(), firstLoad(&workOrders, &fetched, answer),
           [&](std::exception_ptr) { firstDone = true; });
    launch(MainLoop::instance().executor(), firstLoad(&workOrders, &fetched, answer),
           [&](std::exception_ptr) { secondDone = true; });
    // Without this step the second load might start reading after the first had saved. It would
    // then find rows and return early, and the loads would not overlap at all.
    test::drain();  // both have read an empty table and wait for their answers
    // Wakes both loads, so that two saves of the same answer follow each other. The table must end
    // with two trades and not four.
    fetched.notifyAll();
    ASSERT_TRUE(runUntil([&] { return firstDone && secondDone; }));
    EXPECT_EQ(runTask(workOrders.getTrades()), answer);
}

TEST_F(ReferenceSources, ProvidersAreSavedAsTheWholeList) {
    runTask(providers.saveProviders({{5, "Fixers"}, {6, "Menders"}}));
    // Saving the same list again is allowed and leaves the same two providers.
    runTask(providers.saveProviders({{5, "Fixers"}, {6, "Menders"}}));
    EXPECT_EQ(runTask(providers.getProviders()), (Names{{5, "Fixers"}, {6, "Menders"}}));

    runTask(providers.clear());
    EXPECT_TRUE(runTask(providers.getProviders()).empty());
    // After a clear the source takes a new list, and nothing of the old one returns.
    runTask(providers.saveProviders({{7, "Builders"}}));
    EXPECT_EQ(runTask(providers.getProviders()), (Names{{7, "Builders"}}));
}

TEST(CategoriesLocal, TheStateSkipsEqualMaps) {
    // This source is built without queries or a database, so the test needs no fixture.
    CategoriesLocalDataSourceImpl source;
    EXPECT_TRUE(runTask(source.getCategories()).empty());
    Emissions<Names> seen(source.subscribeOnCategories().asFlow());
    EXPECT_EQ(seen.awaitCount(1), std::vector<Names>{Names{}}) << "the empty map first";

    // The state is already empty, so this clear emits nothing. The whole run gives four values:
    // empty, both entries, only 2, empty. The reordered save and the second clear at the end equal
    // the state before them and are skipped.
    runTask(source.clear());
    runTask(source.saveCategories({{1, "HVAC"}, {2, "Roofing"}}));
    runTask(source.saveCategories({{2, "Roofing"}, {1, "HVAC"}}));  // the same entries
    runTask(source.saveCategories({{2, "Roofing"}}));
    runTask(source.clear());
    runTask(source.clear());
    // After the fourth value the loop is left to settle, so a fifth caused by an equal map would
    // show up and fail the comparison.
    EXPECT_EQ(seen.awaitCount(4), (std::vector<Names>{{}, {{1, "HVAC"}, {2, "Roofing"}}, {{2, "Roofing"}}, {}}));
    EXPECT_TRUE(runTask(source.getCategories()).empty());
}

}  // namespace reference_sources_test
