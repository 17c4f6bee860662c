// Saved invoice filters: the table's queries and the local source with its lock, default
// mark and clean-ups.
#include "LocalTestSupport.h"
#include "data/core/local/invoices/InvoiceFiltersLocalDataSourceImpl.h"
#include "qorsdk/json/JsonException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace invoice_filters_local_test {

using namespace qorsdk;
using qorsdk::test::Emissions;
using qorsdk::test::runTask;

namespace {

using Filters = std::vector<InvoiceFilterData>;

// Only the id, the mark and the trades vary, so a test can rebuild an expected row and compare it
// whole. The amounts are text and keep their comma or point as typed. "south" is in lower case on
// purpose: the clean-up test relies on it not matching "South".
InvoiceFilterData filter(std::int32_t id, bool isDefault = false, std::vector<std::int32_t> trades = {5, 7}) {
    return {.id = id,
            .isDefault = isDefault,
            .name = "Filter " + std::to_string(id),
            .monthsAgo = 3,
            .minAmount = "10.00",
            .maxAmount = "250,50",
            .sortBy = "date",
            .statuses = {"Open"},
            .assignedTo = {"Me", "Others"},
            .districts = {"North", "south"},
            .trades = std::move(trades),
            .providers = {11, 12},
            .categories = {21}};
}

class InvoiceFilters : public test::LocalDatabaseTest {
protected:
    // Must stand before the source, whose initializer uses it; the database of the base class
    // exists before both. Tests reach past the source through these queries or the driver when
    // they need a state the source would not write.
    InvoiceFilterQueries& queries = db->queries<InvoiceFilterQueries>();
    InvoiceFiltersLocalDataSourceImpl source{queries, InvoiceFilterLocalMapper{}};

    void insert(InvoiceFilterData f) { runTask(source.insertFilter(std::move(f))); }
    // Takes the stream's first value, which is the table's present content, and stops watching.
    Filters all() { return runTask(source.subscribe().first()); }
    std::optional<InvoiceFilterData> byId(std::int32_t id) { return runTask(source.getFilter(id)); }
    std::optional<std::int32_t> defaultId() {
        const auto f = runTask(source.getDefaultFilter());
        return f ? std::optional<std::int32_t>(f->id) : std::nullopt;
    }
};

}  // namespace

TEST_F(InvoiceFilters, AnEmptyTableAnswersEveryQuestion) {
    EXPECT_EQ(all(), Filters{});
    EXPECT_EQ(byId(1), std::nullopt);
    EXPECT_EQ(runTask(source.getDefaultFilter()), std::nullopt);
    EXPECT_EQ(runTask(source.getMaxFilterId()), 0);
    EXPECT_EQ(runTask(source.getFiltersCount()), 0);
    EXPECT_FALSE(runTask(source.isDefaultFilter(1)));
    // The query answers an empty table with no value; it is the source that turns this into the 0
    // expected above.
    EXPECT_EQ(queries.getMaxFilterId().executeAsOne(), GetMaxFilterId{std::nullopt});
    runTask(source.removeOldIdsOfTrades({5}));
    EXPECT_EQ(all(), Filters{});
}

TEST_F(InvoiceFilters, FiltersRoundTripAndAnInsertReplacesWhole) {
    // Inserted in descending id, so that the ascending order below cannot come from the order of
    // insertion.
    insert(filter(2, true));
    insert(filter(1));
    EXPECT_EQ(all(), (Filters{filter(1), filter(2, true)})) << "rows come in ascending id";
    EXPECT_EQ(runTask(source.getMaxFilterId()), 2);
    EXPECT_EQ(runTask(source.getFiltersCount()), 2);
    EXPECT_TRUE(runTask(source.isDefaultFilter(2)));

    // Differs from the stored row in mark, trades and name. Comparing the whole record afterwards
    // shows that nothing of the old row is merged into the new one.
    InvoiceFilterData replaced = filter(2, false, {});
    replaced.name = "Renamed";
    insert(replaced);
    EXPECT_EQ(byId(2), replaced) << "the default mark went with the old row";
    EXPECT_EQ(defaultId(), std::nullopt);
}

TEST_F(InvoiceFilters, TheDefaultMark) {
    insert(filter(3, true));
    insert(filter(1, true));  // the table does not keep the mark unique
    insert(filter(2));
    EXPECT_EQ(defaultId(), 1) << "the marked filter with the smallest id";

    // Watching starts after the inserts, so the first value is the table with two marks, and the
    // count to 2 covers only the move of the mark.
    Emissions<Filters> seen(source.subscribe());
    seen.awaitCount(1);
    runTask(source.setDefaultFilter(2));
    // Clearing the old marks and setting the new one must reach watchers together. Done as
    // separate changes, they would give a third value, with no default or too many in between.
    seen.awaitCount(2);
    EXPECT_EQ(seen.values().size(), 2u) << "moving the mark is one change";
    EXPECT_EQ(defaultId(), 2);
    EXPECT_FALSE(runTask(source.isDefaultFilter(3)));

    // The old mark is cleared even though no row takes the new one: the default goes from 2 to
    // none and does not stay at 2.
    runTask(source.setDefaultFilter(99));
    EXPECT_EQ(defaultId(), std::nullopt) << "an unknown id leaves no default";

    runTask(source.setDefaultFilter(3));
    runTask(source.remove(3));
    EXPECT_EQ(defaultId(), std::nullopt) << "removing the default filter leaves none";
    EXPECT_EQ(runTask(source.getMaxFilterId()), 2);

    // Written through the driver, since the source's own calls take the mark as a boolean and
    // could not store a 2.
    static constexpr Statement kMarkTwo{"UPDATE InvoiceFilterLocal SET isDefault = 2", "InvoiceFilterLocal"};
    db->driver().execute(kMarkTwo);
    EXPECT_EQ(defaultId(), std::nullopt);
    EXPECT_FALSE(byId(1)->isDefault) << "only a stored 1 is the mark";
}

TEST_F(InvoiceFilters, ACleanUpKeepsOrderAndRepeatsAndRewritesEveryFilterInOneChange) {
    insert(filter(1, true, {5, 7, 5}));
    insert(filter(2, false, {7}));
    Emissions<Filters> seen(source.subscribe());
    seen.awaitCount(1);

    // The argument lists the ids to keep, not those to remove. With {5}, the trades {5, 7, 5}
    // become {5, 5} and {7} becomes empty.
    runTask(source.removeOldIdsOfTrades({5}));
    const auto& values = seen.awaitCount(2);
    ASSERT_EQ(values.size(), 2u) << "one emission for the whole clean-up";
    EXPECT_EQ(values.back(), (Filters{filter(1, true, {5, 5}), filter(2, false, {})}));

    // Both filters already hold nothing but 5, yet a third value arrives. Watchers must therefore
    // expect emissions that equal the one before.
    runTask(source.removeOldIdsOfTrades({5, 7}));
    EXPECT_EQ(seen.awaitCount(3).size(), 3u) << "unchanged filters are still rewritten";

    // Names are compared with regard to case. An empty keep list, as for the categories, empties
    // the column, and an id in the keep list that the filter lacks, like 99, is not added.
    runTask(source.removeOldIdsOfDistricts({"North", "South"}));
    runTask(source.removeOldIdsOfCategories({}));
    runTask(source.removeOldIdsOfProviders({12, 99}));
    InvoiceFilterData expected = filter(1, true, {5, 5});
    expected.districts = {"North"};  // "south" is not "South"
    expected.categories = {};
    expected.providers = {12};
    EXPECT_EQ(byId(1), expected);
}

TEST_F(InvoiceFilters, AFailedCleanUpChangesNothingAndFreesTheLock) {
    insert(filter(1));
    insert(filter(2));
    // Leaves filter 2 with trades that are not valid JSON, while filter 1 stays readable. The
    // clean-up below concerns providers, but it still fails, because it reads the stored filters
    // whole.
    static constexpr Statement kBreakTrades{"UPDATE InvoiceFilterLocal SET trades = '[1,' WHERE id = 2",
                                            "InvoiceFilterLocal"};
    db->driver().execute(kBreakTrades);

    // An empty keep list would have removed the providers 11 and 12 of filter 1, so finding that
    // filter intact shows that no part of the clean-up was kept.
    EXPECT_THROW(runTask(source.removeOldIdsOfProviders({})), json::SerializationException);
    EXPECT_EQ(byId(1), filter(1)) << "the transaction rolled back";

    // Would never finish if the failed clean-up still held the lock.
    runTask(source.updateMinAmount(1, "1,5"));
    EXPECT_EQ(byId(1)->minAmount, "1,5") << "the lock was released";
}

TEST_F(InvoiceFilters, UpdatesChangeOneColumnOfOneFilter) {
    insert(filter(1));
    insert(filter(2));
    runTask(source.updateName(1, "Mine"));
    runTask(source.updateMonthsAgo(1, 12));
    // An empty amount is stored as an empty text, and the other values here are edge cases too:
    // quotes inside a list entry, an empty list, a repeated id, a negative id and the largest
    // 32-bit one.
    runTask(source.updateMinAmount(1, ""));
    runTask(source.updateMaxAmount(1, "1.234,56"));
    runTask(source.updateSortBy(1, "amount"));
    runTask(source.updateStatuses(1, {"Paid", "On \"hold\""}));
    runTask(source.updateAssignedTo(1, {}));
    runTask(source.updateDistricts(1, {"East"}));
    runTask(source.updateTrades(1, {3, 3}));
    runTask(source.updateProviders(1, {-1}));
    runTask(source.updateCategories(1, {2147483647}));
    const InvoiceFilterData expected{.id = 1,
                                     .name = "Mine",
                                     .monthsAgo = 12,
                                     .minAmount = "",
                                     .maxAmount = "1.234,56",
                                     .sortBy = "amount",
                                     .statuses = {"Paid", "On \"hold\""},
                                     .assignedTo = {},
                                     .districts = {"East"},
                                     .trades = {3, 3},
                                     .providers = {-1},
                                     .categories = {2147483647}};
    // Comparing the whole table also proves that filter 2 was left alone by each update.
    EXPECT_EQ(all(), (Filters{expected, filter(2)}));

    // Updating an id that is not stored does not create a row.
    runTask(source.updateName(99, "Nobody"));
    runTask(source.updateMinAmount(99, "1"));
    EXPECT_EQ(all(), (Filters{expected, filter(2)})) << "an unknown id changes nothing";

    runTask(source.clear());
    EXPECT_EQ(all(), Filters{});
}

}  // namespace invoice_filters_local_test
