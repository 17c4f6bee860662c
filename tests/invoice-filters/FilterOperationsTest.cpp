// The filter operations over the real store and use cases: the default mark through additions,
// resets, applications and removals, the per-field updates, the sign-in guard, and two
// additions started together.
#include <gtest/gtest.h>

#include <functional>

#include "FiltersFixture.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace filter_operations_test {

using namespace qorsdk;
using namespace qorsdk::test;
using Texts = std::vector<std::string>;
using Ids = std::vector<std::int32_t>;
using NotSignedIn = UserFeatureException::AuthorizedUserOnlyException;
using Selection = InvoiceFilterSelectedItemsState;

namespace {

// Each test drives an interactor over a FiltersRoot of its own and then reads the table back, so
// an operation is judged mainly by the rows it leaves. The fixture serves the signed-in cases,
// where one operation ends before the next starts. The two plain tests at the end build their own
// root: one is signed out, the other starts two interactors that share the root's write lock. The
// order of calls inside a test matters, because new ids, names and the mark are derived from the
// rows already stored.
class FilterOperations : public ::testing::Test {
protected:
    /// "id:name" of every stored row with a '*' for the mark, in id order.
    Texts rows() {
        Texts out;
        for (const auto& row : root.storedRows())
            out.push_back(std::to_string(row.id) + ":" + row.name + (row.isDefault ? "*" : ""));
        return out;
    }

    FiltersRoot root;
    // This binds to the object that root.interactor owns, so root has to stay declared above it:
    // members are initialised in declaration order.
    InvoicesFiltersInteractor& filters = *root.interactor;
};

TEST_F(FilterOperations, AddNewFilterMarksTheNewFilterOnlyWhenNoneCarriesTheMark) {
    runTask(filters.addNewFilter());
    EXPECT_EQ(rows(), (Texts{"1:Default*"}));
    runTask(filters.addNewFilter());
    EXPECT_EQ(rows(), (Texts{"1:Default*", "2:User filter 1"}));

    runTask(filters.removeFilter(1));  // the default goes, filter 2 stays unmarked
    runTask(filters.addNewFilter());
    // The id and the name number come from different sources. The highest stored id is 2, so the
    // new row is 3, while one stored row gives "User filter 1" again. Names may therefore repeat
    // and only the id tells two filters apart.
    EXPECT_EQ(rows(), (Texts{"2:User filter 1", "3:User filter 1*"}));
}

TEST_F(FilterOperations, ResetKeepsIdAndMarkAndTakesAFreshNameAndCriteria) {
    InvoiceFilterData edited = storedFilter(4, true);
    edited.trades = {12};
    edited.statuses = {"Paid"};
    edited.minAmount = "10";
    root.storeFilter(edited);
    root.storeFilter(storedFilter(6));

    runTask(filters.resetFilter(4));
    const auto reset = root.storedRow(4);
    ASSERT_TRUE(reset);
    // Initialised by position: id, mark, name, months, minimum, maximum, sort key, statuses,
    // assignees, districts, trades, providers, categories. Two rows were stored, hence "User
    // filter 2", and the edited trade 12, "Paid" and "10" are gone.
    EXPECT_EQ(*reset, (InvoiceFilterData{4, true, "User filter 2", 1, "", "", "InvoiceDate", {"Open", "On Hold"},
                                         {"ToMe", "ToAnyone"}, {}, {}, {}, {}}));
    runTask(filters.resetFilter(6));
    EXPECT_FALSE(root.storedRow(6)->isDefault);

    runTask(filters.resetFilter(9));
    // The name number counts the rows before the write: 4 and 6 make two, so row 9 is also called
    // "User filter 2".
    EXPECT_EQ(rows(), (Texts{"4:User filter 2*", "6:User filter 2", "9:User filter 2"}))
        << "an unknown id is stored as a new, unmarked filter";
}

TEST_F(FilterOperations, ApplyMovesTheMarkAndWritesNothingForTheDefaultItself) {
    root.storeFilter(storedFilter(1, true));
    root.storeFilter(storedFilter(2));
    // Opened after both rows are stored and awaited once, so a count of one is the baseline. A
    // write emits even when it changes no row, so the count reflects writes rather than
    // differences.
    Emissions<std::vector<InvoiceFilterData>> writes(root.filtersLocal()->subscribe());
    writes.awaitCount(1);

    runTask(filters.applyFilter(1));
    EXPECT_EQ(writes.awaitCount(1).size(), 1u) << "applying the default filter writes nothing";
    runTask(filters.applyFilter(2));
    EXPECT_EQ(rows(), (Texts{"1:Filter 1", "2:Filter 2*"}));
    runTask(filters.applyFilter(7));
    // The mark is taken from filter 2 although no row 7 exists to receive it. The next
    // addNewFilter would then mark its new filter, as none carries the mark.
    EXPECT_EQ(rows(), (Texts{"1:Filter 1", "2:Filter 2"})) << "an unknown id leaves no filter marked";
}

TEST_F(FilterOperations, RemovingTheLastFilterBringsAFreshDefaultOne) {
    runTask(filters.removeFilter(5));
    EXPECT_EQ(rows(), (Texts{"1:Default*"})) << "the replacement runs even when nothing was removed";

    runTask(filters.removeFilter(1));
    // Once the table is empty the highest id counts as 0, so the replacement is numbered 1 again
    // and looks the same as the row just removed.
    EXPECT_EQ(rows(), (Texts{"1:Default*"}));

    root.storeFilter(storedFilter(2));
    runTask(filters.removeFilter(1));
    // One row remains, so no replacement is made, and the mark is not handed on to filter 2.
    EXPECT_EQ(rows(), (Texts{"2:Filter 2"})) << "removing the default among others leaves none marked";
}

TEST_F(FilterOperations, ReadsAnswerNoneForAnUnknownIdAndTheStreamPutsTheDefaultFirst) {
    EXPECT_EQ(runTask(filters.getFilter(3)), std::nullopt);
    root.storeFilter(storedFilter(1));
    root.storeFilter(storedFilter(3, true));
    EXPECT_EQ(runTask(filters.getFilter(3))->name, "Filter 3");
    const auto all = runTask(filters.subscribe().first());
    ASSERT_EQ(all.size(), 2u);
    // By id alone the order would be 1, 3; the mark moves filter 3 to the front.
    EXPECT_EQ(all[0].id, 3);
    EXPECT_EQ(all[1].id, 1);
}

TEST_F(FilterOperations, UpdatesKeepSelectedChoicesOrEveryItemOfAPart) {
    root.storeFilter(storedFilter(1));
    // Statuses and assignees arrive as the whole list of choices, so isSelected decides: "Open"
    // and "On Hold" are stored, "Paid" is dropped.
    const std::vector<SelectedItem> items{{100, "Open", true}, {103, "Paid", false}, {104, "On Hold", true}};
    runTask(filters.updateStatuses(1, items));
    runTask(filters.updateAssignedTo(1, {{100, "ToAnyone", false}, {101, "ToMe", true}}));
    // A Part already holds just the chosen items, so its flags are ignored: trade 4 is stored
    // although it says false.
    runTask(filters.updateTrades(1, Selection::Part{{{4, "HVAC", false}, {9, "Roofing", true}}}));
    runTask(filters.updateProviders(1, Selection::Part{{{5, "Fixers", false}}}));
    // All is stored as an empty list, which means no restriction rather than nothing chosen.
    runTask(filters.updateCategories(1, Selection::All::shared()));
    runTask(filters.updateDistricts(1, Selection::Part{{{100, "North", true}}}));
    runTask(filters.updateName(1, "Mine"));
    runTask(filters.updateMonthsAgo(1, 6));
    runTask(filters.updateMinAmount(1, "12,5"));
    runTask(filters.updateMaxAmount(1, "99"));
    runTask(filters.updateSortBy(1, "Amount"));

    EXPECT_EQ(root.storedRow(1), (InvoiceFilterData{1, false, "Mine", 6, "12,5", "99", "Amount", {"Open", "On Hold"},
                                                    {"ToMe"}, {"North"}, {4, 9}, {5}, {}}));

    runTask(filters.updateStatuses(1, {{100, "Open", false}}));
    runTask(filters.updateTrades(1, Selection::All::shared()));
    // An empty Part ends up as the same empty list as All, so the two can't be told apart once
    // stored.
    runTask(filters.updateDistricts(1, Selection::Part{}));
    const auto cleared = root.storedRow(1);
    EXPECT_EQ(cleared->statuses, Texts{});
    EXPECT_EQ(cleared->trades, Ids{});
    EXPECT_EQ(cleared->districts, Texts{});

    runTask(filters.updateName(42, "nobody"));  // an unknown id: no failure, no row
    EXPECT_EQ(root.storedRow(42), std::nullopt);
}

TEST(FilterOperationsSignedOut, EverySuspendingOperationFailsAndWritesNothing) {
    FiltersRoot root(false);
    // The first use of the settings after a start wipes what an unfinished session left; let it
    // run before the rows this test keeps are stored.
    EXPECT_FALSE(root.container.userRepository()->isAuthorized());
    root.storeFilter(storedFilter(1, true));
    root.storeFilter(storedFilter(2));
    const auto before = root.storedRows();
    InvoicesFiltersInteractor& f = *root.interactor;
    // The table holds callables, so an operation's task is created only when its turn comes.
    // getFilter returns a value and needs a small coroutine to fit Task<void>; that coroutine
    // reaches f through its closure, which the vector keeps alive during the loop.
    const std::vector<std::pair<std::string, std::function<Task<void>()>>> operations = {
        {"addNewFilter", [&] { return f.addNewFilter(); }},
        {"applyFilter", [&] { return f.applyFilter(2); }},
        {"getFilter", [&]() -> Task<void> { co_await f.getFilter(1); }},
        {"refreshInvoicesFiltersData", [&] { return f.refreshInvoicesFiltersData(); }},
        {"removeFilter", [&] { return f.removeFilter(1); }},
        {"resetFilter", [&] { return f.resetFilter(1); }},
        {"updateAssignedTo", [&] { return f.updateAssignedTo(1, {}); }},
        {"updateCategories", [&] { return f.updateCategories(1, Selection::All::shared()); }},
        {"updateDistricts", [&] { return f.updateDistricts(1, Selection::Part{}); }},
        {"updateMaxAmount", [&] { return f.updateMaxAmount(1, "5"); }},
        {"updateMinAmount", [&] { return f.updateMinAmount(1, "5"); }},
        {"updateMonthsAgo", [&] { return f.updateMonthsAgo(1, 3); }},
        {"updateName", [&] { return f.updateName(1, "x"); }},
        {"updateProviders", [&] { return f.updateProviders(1, Selection::All::shared()); }},
        {"updateSortBy", [&] { return f.updateSortBy(1, "Amount"); }},
        {"updateStatuses", [&] { return f.updateStatuses(1, {}); }},
        {"updateTrades", [&] { return f.updateTrades(1, Selection::All::shared()); }},
    };
    for (const auto& [name, operation] : operations) {
        const std::exception_ptr failure = failureOf(operation());
        // Comparing exception_ptr values compares the exception object itself, not its type or
        // text, so every operation has to fail with the one shared instance.
        EXPECT_EQ(failure, NotSignedIn::shared()) << name << ": the shared sign-in failure";
    }
    EXPECT_EQ(root.storedRows(), before);
    EXPECT_EQ(root.stack.server.requests().size(), 0u) << "no reference list was reloaded";
    EXPECT_EQ(runTask(f.subscribe().first()).size(), 2u) << "the stream needs no sign-in";
}

TEST(FilterOperationsTogether, TwoAdditionsStartedTogetherStoreTwoFiltersOneMarked) {
    FiltersRoot root;
    // Both interactors get the same filterWriteLock from the root. Without it both could read an
    // empty table before either writes, and both would choose id 1 and the mark.
    const auto first = root.makeInteractor();
    const auto second = root.makeInteractor();  // another facade's interactor, same root
    int ended = 0;
    std::exception_ptr failures[2];
    // Neither call is awaited before the other is launched. The slots of failures fill in the
    // order of ending, so index 0 need not belong to first.
    launch(MainLoop::instance().executor(), first->addNewFilter(), [&](std::exception_ptr e) { failures[ended++] = e; });
    launch(MainLoop::instance().executor(), second->addNewFilter(), [&](std::exception_ptr e) { failures[ended++] = e; });
    ASSERT_TRUE(runUntil([&] { return ended == 2; }));
    EXPECT_EQ(failures[0], nullptr);
    EXPECT_EQ(failures[1], nullptr);

    const auto rows = root.storedRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, 1);
    EXPECT_EQ(rows[1].id, 2);
    // The two flags add up as integers, so 1 means one marked row, whichever it is.
    EXPECT_EQ(rows[0].isDefault + rows[1].isDefault, 1) << "exactly one carries the mark";
}

}  // namespace

}  // namespace filter_operations_test
