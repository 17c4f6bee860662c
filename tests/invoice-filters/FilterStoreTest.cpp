// The filter store over the root's real local sources and database file: how a stored filter
// becomes the host's choices, the ordered stream of all filters, and the per-field writes.
#include <gtest/gtest.h>

#include "FiltersFixture.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace filter_store_test {

using namespace qorsdk;
using namespace qorsdk::test;
using Texts = std::vector<std::string>;
using Filters = std::vector<InvoicesFilter>;

namespace {

// Writes go either as whole rows through the root's local source or field by field through the
// repository, and are read back through both. Reading a row shows what was stored; reading through
// the repository shows how stored ids and texts turn into lists of selectable items, using the
// reference maps and the user's profile. The repository stores what it is given and does no
// selecting of its own, which is left to the interactor above it. Tests that need several filters
// in one root give each its own id, since adding a filter under a stored id replaces that row.
class FilterStore : public ::testing::Test {
protected:
    InvoicesFilter mapped(InvoiceFilterData data) {
        // Copied out first, because data is moved from on the next line.
        const std::int32_t id = data.id;
        root.storeFilter(std::move(data));
        const std::optional<InvoicesFilter> filter = runTask(root.repository->getFilter(id));
        EXPECT_TRUE(filter.has_value());
        // The fallback keeps a missing filter a reported failure instead of a dereference of an
        // empty optional.
        return filter.value_or(InvoicesFilter{});
    }
    std::vector<std::int32_t> ids(const Filters& filters) {
        std::vector<std::int32_t> out;
        for (const auto& f : filters) out.push_back(f.id);
        return out;
    }

    FiltersRoot root;
};

TEST_F(FilterStore, StatusChoicesFollowTheProfilesTwoSwitches) {
    // Status ids are positions counted from 100 in the offered list, so they shift with the
    // profile: "Paid" is 103 with both switches off, 104 with one on and 105 with both. That is
    // why a filter stores the status text and not the id.
    const struct {
        std::optional<std::pair<bool, bool>> switches;  // isMliUser, isInvoicesTaxValidation; none: no profile
        Texts expected;
    } cases[] = {
        {std::pair(false, false), {"100=Open", "101=Approved", "102=Rejected", "103=Paid", "104=On Hold"}},
        {std::pair(true, false), {"100=Open", "101=Reviewed", "102=Approved", "103=Rejected", "104=Paid", "105=On Hold"}},
        {std::pair(false, true), {"100=Open", "101=Approved", "102=Disputed", "103=Rejected", "104=Paid", "105=On Hold"}},
        {std::pair(true, true),
         {"100=Open", "101=Reviewed", "102=Approved", "103=Disputed", "104=Rejected", "105=Paid", "106=On Hold"}},
        {std::nullopt, {"100=Open", "101=Approved", "102=Rejected", "103=Paid", "104=On Hold"}},
    };
    for (const auto& c : cases) {
        // A new root for each case, so that no profile is left from the one before; the last case
        // depends on having none and gets the same list as two switches that are off.
        FiltersRoot fresh;
        if (c.switches) fresh.storeUser(c.switches->first, c.switches->second);
        fresh.storeFilter(storedFilter(1));
        const auto filter = runTask(fresh.repository->getFilter(1));
        ASSERT_TRUE(filter);
        EXPECT_EQ(offered(filter->statuses), c.expected);
    }
}

TEST_F(FilterStore, StoredTextsSelectOnlyTheChoicesWithThatExactKey) {
    root.storeUser(false, false);
    InvoiceFilterData data = storedFilter(1);
    data.statuses = {"Paid", "Reviewed", "open", "Open"};  // "Reviewed" is not offered, "open" is no key
    data.assignedTo = {"UnAssigned", "toMe"};
    data.sortBy = "InvoiceDate";
    const InvoicesFilter filter = mapped(data);
    // The result follows the offered order, not the stored one: "Paid" was stored before "Open"
    // but comes after it here.
    EXPECT_EQ(selected(filter.statuses), (Texts{"100=Open", "103=Paid"}));
    EXPECT_EQ(offered(filter.assignedTo), (Texts{"100=ToAnyone", "101=ToMe", "102=UnAssigned"}));
    // "toMe" differs from the key "ToMe" in one letter's case and so selects nothing.
    EXPECT_EQ(selected(filter.assignedTo), (Texts{"102=UnAssigned"}));
    EXPECT_EQ(offered(filter.sortBy), (Texts{"100=Amount", "101=InvoiceDate", "102=Trade", "103=Status"}));
    EXPECT_EQ(selected(filter.sortBy), (Texts{"101=InvoiceDate"}));

    data.id = 2;
    data.sortBy = "DATE";
    EXPECT_EQ(selected(mapped(data).sortBy), Texts{}) << "a sort text that is no key selects nothing";
}

TEST_F(FilterStore, ReferenceChoicesComeFromTheMapsAndDistrictsFromTheStoredNames) {
    // The ids are deliberately not ascending, so the checks below can tell the map's own order
    // from a sort by id.
    root.storeTrades({{14, "Plumbing"}, {12, "HVAC"}});
    root.storeCategories({{3, "Roofing"}, {1, "Doors"}});
    root.storeProviders({{7, "beta"}, {5, "Alpha"}, {9, "alpha2"}});
    InvoiceFilterData data = storedFilter(1);
    data.trades = {12, 99};  // 99 is no longer a trade
    data.providers = {9};
    data.districts = {"North"};
    const InvoicesFilter filter = mapped(data);

    EXPECT_EQ(offered(filter.trades), (Texts{"14=Plumbing", "12=HVAC"})) << "the map's order; 99 not offered";
    EXPECT_EQ(selected(filter.trades), (Texts{"12=HVAC"}));
    EXPECT_EQ(offered(filter.categories), (Texts{"3=Roofing", "1=Doors"}));
    EXPECT_EQ(selected(filter.categories), Texts{});
    EXPECT_EQ(offered(filter.providers), (Texts{"5=Alpha", "9=alpha2", "7=beta"})) << "by name, letter case ignored";
    EXPECT_EQ(selected(filter.providers), (Texts{"9=alpha2"}));
    // Districts have no reference map to choose from: the stored names themselves become the
    // items, numbered from 100 and all selected.
    EXPECT_EQ(filter.districts,
              InvoiceFilterSelectedItemsState(InvoiceFilterSelectedItemsState::Part{{{100, "North", true}}}));

    data.id = 2;
    data.districts = {};
    // No stored district reads back as All, the counterpart of All being stored as an empty list.
    EXPECT_EQ(mapped(data).districts, InvoiceFilterSelectedItemsState(InvoiceFilterSelectedItemsState::All::shared()));
}

TEST_F(FilterStore, ProvidersWithEqualNamesKeepTheirOrderInTheMap) {
    root.storeProviders({{3, "Beta"}, {1, "beta"}, {2, "BETA"}, {4, "a"}});
    // Three names are equal once letter case is ignored, so they must stay as 3, 1, 2. A sort that
    // is not stable, or one that breaks ties by id, would fail here.
    EXPECT_EQ(offered(mapped(storedFilter(1)).providers), (Texts{"4=a", "3=Beta", "1=beta", "2=BETA"}));

    // Letter case is ignored beyond ASCII too: "Éb" sorts after "éa".
    root.storeProviders({{1, "Éb"}, {2, "éa"}});
    // In UTF-8 the bytes of "É" come before those of "é", so comparing bytes, or folding ASCII
    // letters alone, would put "Éb" first. With both folded, the second letter decides and "éa"
    // leads.
    EXPECT_EQ(offered(mapped(storedFilter(2)).providers), (Texts{"2=éa", "1=Éb"}));
}

TEST_F(FilterStore, TheStreamPutsTheDefaultFilterFirstAndEmitsAfterEveryWrite) {
    {
        // An empty table still emits, giving an empty list. The inner scope ends this subscription
        // before the rows are stored.
        Emissions<Filters> none(root.repository->subscribe());
        EXPECT_EQ(none.awaitCount(1).front(), Filters{});
    }
    root.storeFilter(storedFilter(1));
    root.storeFilter(storedFilter(3));
    root.storeFilter(storedFilter(5));
    EXPECT_EQ(ids(runTask(root.repository->subscribe().first())), (std::vector<std::int32_t>{1, 3, 5}));

    Emissions<Filters> seen(root.repository->subscribe());
    seen.awaitCount(1);
    runTask(root.repository->setDefaultFilter(5));
    // Filter 5 moves to the front and the others keep their id order.
    EXPECT_EQ(ids(seen.awaitCount(2).back()), (std::vector<std::int32_t>{5, 1, 3}));

    runTask(root.repository->updateName(77, "nobody"));
    const auto& values = seen.awaitCount(3);
    // The three values are the baseline, the move of the mark and the write to the unknown id 77.
    // The exact count also shows that moving the mark emits once, not once for each row it
    // touches.
    ASSERT_EQ(values.size(), 3u) << "a write that changes no row still emits once";
    EXPECT_EQ(values[2], values[1]);
}

TEST_F(FilterStore, ListUpdatesStoreEveryItemInOrderWhateverItsSelection) {
    root.storeFilter(storedFilter(1));
    // One list serves both kinds of field: trades, providers and categories take the ids 9 and 4,
    // the others take the texts. The unselected item 9 is stored too, so callers must drop
    // unselected items beforehand.
    const std::vector<SelectedItem> items{{9, "Paid", false}, {4, "Open", true}};
    runTask(root.repository->updateTrades(1, items));
    runTask(root.repository->updateProviders(1, items));
    runTask(root.repository->updateCategories(1, items));
    runTask(root.repository->updateStatuses(1, items));
    runTask(root.repository->updateAssignedTo(1, items));
    runTask(root.repository->updateDistricts(1, items));
    runTask(root.repository->updateMinAmount(1, "12,50"));
    // Amounts, months, sort key and name are stored as given, with no check of format or range:
    // "abc", -3, "Nonsense" and an empty name all reach the row.
    runTask(root.repository->updateMaxAmount(1, "abc"));
    runTask(root.repository->updateMonthsAgo(1, -3));
    runTask(root.repository->updateSortBy(1, "Nonsense"));
    runTask(root.repository->updateName(1, ""));

    const auto row = root.storedRow(1);
    ASSERT_TRUE(row);
    const std::vector<std::int32_t> ids{9, 4};
    const Texts values{"Paid", "Open"};
    EXPECT_EQ(row->trades, ids);
    EXPECT_EQ(row->providers, ids);
    EXPECT_EQ(row->categories, ids);
    EXPECT_EQ(row->statuses, values);
    EXPECT_EQ(row->assignedTo, values);
    EXPECT_EQ(row->districts, values);
    EXPECT_EQ(row->minAmount, "12,50");
    EXPECT_EQ(row->maxAmount, "abc");
    EXPECT_EQ(row->monthsAgo, -3);
    EXPECT_EQ(row->sortBy, "Nonsense");
    EXPECT_EQ(row->name, "");
}

TEST_F(FilterStore, WholeFiltersPruningsAndCountsGoStraightToTheTable) {
    // An empty table answers 0 rather than failing, which lets the next id start at 1.
    EXPECT_EQ(runTask(root.repository->getMaxFilterId()), 0);
    EXPECT_EQ(runTask(root.repository->getFiltersCount()), 0);
    EXPECT_EQ(runTask(root.repository->getDefaultFilter()), std::nullopt);
    EXPECT_FALSE(runTask(root.repository->isDefaultFilter(1)));

    InvoiceFilterParams params{.id = 4, .isDefault = true, .name = "Mine", .monthsAgo = 6, .minAmount = "1",
                               .maxAmount = "2", .sortBy = "Amount", .statuses = {"Open"}, .assignedTo = {"ToMe"},
                               .districts = {"North", "South"}, .trades = {12, 14}, .providers = {5},
                               .categories = {3}};
    runTask(root.repository->addFilter(params));
    InvoiceFilterData expected{4, true, "Mine", 6, "1", "2", "Amount", {"Open"}, {"ToMe"}, {"North", "South"},
                               {12, 14}, {5}, {3}};
    EXPECT_EQ(root.storedRow(4), expected);
    EXPECT_EQ(runTask(root.repository->getMaxFilterId()), 4);
    EXPECT_TRUE(runTask(root.repository->isDefaultFilter(4)));

    params.isDefault = false;
    params.name = "Replaced";
    // Adding under the stored id 4 replaces that row instead of failing or adding a second one.
    runTask(root.repository->addFilter(params));
    EXPECT_EQ(root.storedRow(4)->name, "Replaced");
    EXPECT_FALSE(root.storedRow(4)->isDefault) << "replaced whole, the mark included";

    // The argument lists the values that still exist, and stored ones outside it are dropped. An
    // empty list therefore clears trades 12 and 14, {"South"} removes "North", and {8} leaves
    // nothing of category 3.
    runTask(root.repository->refreshTrades({}));
    runTask(root.repository->refreshDistricts({"South"}));
    runTask(root.repository->refreshProviders({5}));
    runTask(root.repository->refreshCategories({8}));
    const auto pruned = root.storedRow(4);
    EXPECT_EQ(pruned->trades, std::vector<std::int32_t>{});
    EXPECT_EQ(pruned->districts, Texts{"South"});
    EXPECT_EQ(pruned->providers, std::vector<std::int32_t>{5});
    EXPECT_EQ(pruned->categories, std::vector<std::int32_t>{});

    runTask(root.repository->removeFilter(4));
    EXPECT_EQ(runTask(root.repository->getFiltersCount()), 0);
    EXPECT_EQ(runTask(root.repository->getFilter(4)), std::nullopt);
}

}  // namespace

}  // namespace filter_store_test
