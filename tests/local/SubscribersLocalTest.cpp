// The subsidiaries table and its local source: whole-set saves, the current mark, the
// stream of stored subsidiaries and the trade names held in memory.
#include "LocalTestSupport.h"
#include "data/core/local/createworkorder/SubscribersLocalDataSourceImpl.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace subscribers_local_test {

using namespace qorsdk;
using qorsdk::test::Emissions;
using qorsdk::test::runTask;

namespace {

using List = std::vector<SubscriberData>;

// Checks how the local source stores subsidiaries and hands them out again. A save replaces the
// stored set, setCurrentSubscriber moves the mark, and subscribeSubsidiaries emits the list at
// once and after each of these writes. Trade names take another path: they are kept by the source
// object and not in the table, yet clear empties both.
class SubscribersLocal : public test::LocalDatabaseTest {
protected:
    SubsidiariesQueries& queries = db->queries<SubsidiariesQueries>();
    // Needs queries to be initialised first, so the order of these two members matters.
    SubscribersLocalDataSourceImpl source{queries, SubscriberLocalMapper{}};

    void save(List list) { runTask(source.saveSubsidiaries(std::move(list))); }
    // Takes the first list that the stream emits, which is the table's present content, and does
    // not wait for later ones.
    List stored() { return runTask(source.subscribeSubsidiaries().first()); }
};

const SubscriberData A{1, "Alpha", "first", false};
const SubscriberData B{2, "Beta", "second", false};
const SubscriberData C{3, "Gamma", "third", false};

// Works on its own copy, so the shared constants stay unmarked.
SubscriberData current(SubscriberData s) {
    s.isCurrent = true;
    return s;
}

}  // namespace

TEST_F(SubscribersLocal, SavesTheWholeSetInOneTransaction) {
    Emissions<List> seen(source.subscribeSubsidiaries());
    EXPECT_EQ(seen.awaitCount(1), (std::vector<List>{{}})) << "an empty table gives one empty list";

    save({A, B});
    EXPECT_EQ(seen.awaitCount(2).back(), (List{A, B}));

    SubscriberData renamed = B;
    renamed.name = "Beta 2";
    // A is not in the new set, B has a new name and C is new, so a single save has to remove,
    // change and add rows.
    save({renamed, C});
    EXPECT_EQ(seen.awaitCount(3).size(), 3u) << "one emission per save";
    EXPECT_EQ(seen.last(), (List{renamed, C})) << "a subsidiary the service no longer lists is removed";

    save({});
    EXPECT_EQ(seen.awaitCount(4).back(), List{});
}

TEST_F(SubscribersLocal, TheCurrentMarkOfASurvivingSubsidiaryOutlivesAReload) {
    save({A, B, C});
    runTask(source.setCurrentSubscriber(2));
    EXPECT_EQ(stored(), (List{A, current(B), C}));

    // The incoming B is unmarked, yet id 2 was current before the save and is still listed, so it
    // gets its mark back.
    save({A, B});  // the service never marks a subsidiary current
    EXPECT_EQ(stored(), (List{A, current(B)}));

    save({A, C});
    EXPECT_EQ(stored(), (List{A, C})) << "the current subsidiary is gone, and so is its mark";

    // A is current in the table when this save arrives with C marked. Only C ends up marked: the
    // old mark is not carried over into a list that brings its own.
    runTask(source.setCurrentSubscriber(1));
    save({A, current(C)});
    EXPECT_EQ(stored(), (List{A, current(C)})) << "marks given by the caller are stored as given";
}

TEST_F(SubscribersLocal, SetCurrentSubscriberLeavesAtMostOneMark) {
    // A save stores marks as given, which is the way to begin with two of them. Choosing 2 then
    // has to clear both 1 and 3.
    save({current(A), B, current(C)});
    Emissions<List> seen(source.subscribeSubsidiaries());
    seen.awaitCount(1);

    runTask(source.setCurrentSubscriber(2));
    EXPECT_EQ(seen.awaitCount(2).back(), (List{A, current(B), C}));

    runTask(source.setCurrentSubscriber(2));
    EXPECT_EQ(seen.awaitCount(3).size(), 3u) << "the same id again still tells the observers";
    EXPECT_EQ(seen.last(), (List{A, current(B), C}));

    // Clearing the mark on other ids happens even though no row has id 99, so B loses its mark and
    // nobody gains one.
    runTask(source.setCurrentSubscriber(99));
    EXPECT_EQ(seen.awaitCount(4).back(), (List{A, B, C})) << "an unknown id leaves no subsidiary current";
}

TEST_F(SubscribersLocal, OnlyAStoredOneIsTheCurrentMark) {
    save({A});
    // The value 2 can only come from raw SQL here. Both the mapped list and the stored record read
    // it as not current.
    static constexpr Statement kMarkTwo{"UPDATE SubscriberLocal SET isCurrent = 2", "SubscriberLocal"};
    db->driver().execute(kMarkTwo);
    EXPECT_EQ(stored(), List{A});
    EXPECT_EQ(queries.selectAll().executeAsOne().toString(),
              "SubscriberLocal [\n  id: 1\n  name: Alpha\n  description: first\n  isCurrent: false\n]");
}

TEST_F(SubscribersLocal, TradeNamesLiveInMemoryAndAreReplacedWhole) {
    EXPECT_TRUE(runTask(source.getTrades()).empty());

    runTask(source.saveTrades({{1, "Plumbing"}}));
    // The second map does not mention id 1, and Plumbing is gone afterwards: maps are not merged.
    runTask(source.saveTrades({{2, "Electrical"}}));
    EXPECT_EQ(runTask(source.getTrades()), (LinkedMap<std::int32_t, std::string>{{2, "Electrical"}}));

    save({A});
    Emissions<List> seen(source.subscribeSubsidiaries());
    seen.awaitCount(1);
    runTask(source.clear());
    EXPECT_TRUE(runTask(source.getTrades()).empty());
    EXPECT_EQ(seen.awaitCount(2).back(), List{}) << "clear deletes the subsidiaries too";

    save({B});
    runTask(source.deleteSubsidiaries());
    EXPECT_EQ(stored(), List{});
}

}  // namespace subscribers_local_test
