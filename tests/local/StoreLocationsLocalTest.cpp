// Remembered store locations: one row per feature key, looked up by key, id or store id.
#include "LocalTestSupport.h"
#include "data/core/local/storelocations/StoreLocationsLocalDataSourceImpl.h"
#include "qorsdk/json/JsonException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace store_locations_local_test {

using namespace qorsdk;
using qorsdk::test::runTask;

namespace {

// Exercises the local source of store locations on top of its real query class and database. The
// tests write and look up rows through small helpers that run the source's tasks to their end, and
// go to the queries directly where the number of matching rows matters. A row belongs to its
// feature key: writing the same key again replaces the row, while the same location under another
// key is a further row.
class StoreLocationsLocal : public test::LocalDatabaseTest {
protected:
    StoreLocationLocalQueries& queries = db->queries<StoreLocationLocalQueries>();
    // Built from queries, so it must stay declared after it: members are initialised in order of
    // declaration.
    StoreLocationsLocalDataSourceImpl source{queries};

    void write(StoreLocationLocal row) { runTask(source.updateStoreLocation(std::move(row))); }
    std::optional<StoreLocationLocal> byKey(std::string key) {
        return runTask(source.getStoreLocationByFeatureKey(std::move(key)));
    }
    std::optional<StoreLocationLocal> byId(std::int32_t id) { return runTask(source.getStoreLocation(id)); }
    std::optional<StoreLocationLocal> byStoreId(std::string id) {
        return runTask(source.getStoreLocationByStoreId(std::move(id)));
    }
};

// Builds a row whose store id follows from its id, so 42 gives "S-42". The notes carry quotes, a
// line break, a backslash and an empty text, which the stored JSON must escape and restore.
StoreLocationLocal location(std::string featureKey, std::int32_t id = 42) {
    StoreLocationLocal row;
    row.featureKey = std::move(featureKey);
    row.id = id;
    row.subscriberId = 7;
    row.storeId = "S-" + std::to_string(id);
    row.name = "Store";
    row.latitude = 52.5;
    row.longitude = -1.5;
    row.address1 = "1 Main St";
    row.city = "Springfield";
    row.notes = {{1, 10, "Ring \"twice\"\nthen wait \\ here", "Access"}, {2, 11, "", "Hours"}};
    row.distance = 1.25;
    return row;
}

}  // namespace

TEST_F(StoreLocationsLocal, EveryLookUpOfAnEmptyTableFindsNone) {
    EXPECT_EQ(byKey("work-order"), std::nullopt);
    EXPECT_EQ(byId(42), std::nullopt);
    EXPECT_EQ(byStoreId("S-42"), std::nullopt);
}

TEST_F(StoreLocationsLocal, RowsRoundTripWholeAndAKeyHoldsOneRow) {
    const StoreLocationLocal first = location("work-order");
    write(first);
    EXPECT_EQ(byKey("work-order"), first) << "notes with quotes, backslashes and line breaks come back unchanged";

    // Same key, different id: the row for 43 takes the place of the one for 42, which can then no
    // longer be found by its id.
    StoreLocationLocal second = location("work-order", 43);
    second.notes = {};
    write(second);
    EXPECT_EQ(byKey("work-order"), second) << "an empty notes list reads back empty";
    EXPECT_EQ(byId(42), std::nullopt) << "the key's row was replaced whole";
    EXPECT_EQ(queries.getStoreLocationByFeatureKey("work-order").executeAsList().size(), 1u);
}

TEST_F(StoreLocationsLocal, OneLocationUnderTwoKeysIsTwoRows) {
    write(location("A"));
    write(location("B"));
    EXPECT_EQ(byKey("A")->featureKey, "A");
    EXPECT_EQ(byKey("B")->featureKey, "B");
    // The query itself has no limit and returns both rows, whereas the source's look-up of the
    // same id gives a single one.
    EXPECT_EQ(queries.getStoreLocation(42).executeAsList().size(), 2u);
    const auto found = byId(42);
    ASSERT_TRUE(found.has_value()) << "several matches give the first one";
    EXPECT_EQ(found->id, 42);
    EXPECT_EQ(byStoreId("S-42")->storeId, "S-42");
    EXPECT_EQ(queries.getStoreLocation(42, [](const std::string& key, auto&&...) { return key; }).executeAsList(),
              (std::vector<std::string>{"A", "B"}));

    runTask(source.deleteAll());
    EXPECT_EQ(byKey("A"), std::nullopt);
    EXPECT_EQ(byId(42), std::nullopt);
    EXPECT_EQ(byStoreId("S-42"), std::nullopt);
}

TEST_F(StoreLocationsLocal, AStoredNoteWithoutAKeyFailsTheLookUp) {
    write(location("A"));
    // The note has an id, a value and a header but lacks the remaining one of its four fields.
    // Only a direct UPDATE can store such text, since the source writes whole notes.
    static constexpr Statement kBreakNotes{
        "UPDATE StoreLocationLocal SET notes = '[{\"id\":1,\"value\":\"v\",\"header\":\"h\"}]'", "StoreLocationLocal"};
    db->driver().execute(kBreakNotes);
    // The notes are decoded during the look-up, so the error reaches the caller and is not turned
    // into an empty result.
    EXPECT_THROW(byKey("A"), json::SerializationException);
}

}  // namespace store_locations_local_test
