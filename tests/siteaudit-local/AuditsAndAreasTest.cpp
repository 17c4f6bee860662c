// Audit headers, the change flag, search history, areas and check lists on real database files.
#include "SiteAuditLocalSupport.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace audits_and_areas_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

// Keeps the order of the input, so comparing the result checks which audits came back and in what
// sequence.
std::vector<std::int64_t> ids(const std::vector<AuditData>& audits) {
    std::vector<std::int64_t> out;
    for (const AuditData& a : audits) out.push_back(a.auditInfoId);
    return out;
}

}  // namespace

// Audit 2 is saved first and without a check list, yet is expected after audit 1, so the result
// doesn't follow the order of saving. Audit 3 has server id 55 and is left out of this read.
TEST_F(SiteAuditLocal, ListsCountedAuditsThenTheOnesWithoutCheckListsAndOnlyThoseUnknownToTheService) {
    saveAudit(2, 0, /*withCheckList=*/false);
    saveAudit(1, 0, true, 3);
    saveAudit(3, 55, true, 1);  // known to the service
    // Audit 1 has three items. Rating one of them Checked lowers its count from 3 to the 2
    // expected below, so the count is of items still to be rated.
    run(source.setRatingValue("1-i0", RatingValueData(RatingValueData::Checked::shared()), "2024-05-02"));

    const auto audits = run(source.getAuditInfo(7));
    EXPECT_EQ(ids(audits), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(audits[0].itemsCount, 2);
    EXPECT_EQ(audits[0].emails, "a@x.com,b@x.com");
    EXPECT_EQ(audits[0].city, "Springfield");
    EXPECT_EQ(audits[0].zip, "");
    EXPECT_EQ(audits[1].itemsCount, 0);
    // The argument filters the audits: all of them were saved under 7, so 8 gives an empty list
    // and no error.
    EXPECT_TRUE(run(source.getAuditInfo(8)).empty());

    EXPECT_EQ(run(source.getAuditInfoById(2)).value().itemsCount, 0) << "no check list: read without a count";
    EXPECT_EQ(run(source.getAuditInfoById(1)).value().itemsCount, 2);
    EXPECT_EQ(run(source.getAuditInfoById(3)).value().serverId, 55);
    EXPECT_EQ(run(source.getAuditInfoById(4)), std::nullopt);

    // With true as the last argument the audit known to the service is listed as well; with false,
    // audit 3 drops out and 1 and 2 remain.
    EXPECT_EQ(ids(run(source.getAuditsInfoByLocationAndTemplateId(40, 3, true))),
              (std::vector<std::int64_t>{1, 2, 3}));
    const auto open = run(source.getAuditsInfoByLocationAndTemplateId(40, 3, false));
    EXPECT_EQ(ids(open), (std::vector<std::int64_t>{1, 2}));
    // This read doesn't count items: the same audit 1 has itemsCount 2 when read through
    // getAuditInfo.
    EXPECT_EQ(open[0].itemsCount, 0);
    EXPECT_TRUE(run(source.getAuditsInfoByLocationAndTemplateId(41, 3, true)).empty());

    EXPECT_TRUE(run(source.hasAuditInfoByServerId(55)));
    EXPECT_FALSE(run(source.hasAuditInfoByServerId(56)));
}

// A second save under the same id is not an edit in place. The area, its check list and the items
// stored under the old header are gone afterwards, so a caller that changes a header must store
// the content again.
TEST_F(SiteAuditLocal, SavingAStoredAuditAgainReplacesTheHeaderAndEmptiesTheAudit) {
    saveAudit(1);
    AuditInfoLocalParams changed = auditParams(1);
    changed.templateName = "Night walk";
    run(source.saveAuditInfo(changed));

    EXPECT_EQ(run(source.getAuditInfo(7)).at(0).templateName, "Night walk");
    EXPECT_TRUE(run(source.getAreasWithCheckLists(1)).empty());
    // Asks the table directly, because getCheckItemById throws for an item that doesn't exist.
    EXPECT_TRUE(db->queries<AuditCheckItemQueries>().getById("1-i0").executeAsList().empty());
}

TEST_F(SiteAuditLocal, RemovesAnAuditWithEverythingUnderItButNotTheSearchHistory) {
    saveAudit(1);
    run(source.addSearchHistoryItem({0, 7, "2024-05-01", "door"}));
    run(source.removeAuditInfo(1));
    EXPECT_TRUE(run(source.getAuditInfo(7)).empty());
    EXPECT_TRUE(db->queries<AuditCheckItemQueries>().getById("1-i0").executeAsList().empty());
    EXPECT_EQ(run(source.getOnSearchHistory(7)).size(), 1u);
}

TEST_F(SiteAuditLocal, SetsAndClearsTheChangeFlag) {
    saveAudit(1);
    // Reads the row anew on each call, so the checks see what is stored and not an earlier copy.
    // executeAsOne needs the audit to exist, so the lambda suits audit 1 but not 99.
    const auto flag = [&] { return db->queries<AuditInfoQueries>().getById(1).executeAsOne().isDataChange; };
    run(source.makeAuditAsChanged(1));
    EXPECT_TRUE(flag());
    run(source.makeAuditAsUnchanged(1));
    EXPECT_FALSE(flag());
    run(source.makeAuditAsChanged(99));  // no such audit: nothing happens
}

TEST_F(SiteAuditLocal, KeepsEverySearchAsItsOwnEntry) {
    run(source.addSearchHistoryItem({500, 7, "2024-05-01", "door"}));
    // Same user and same text as the entry before, with only the date changed: neither the text
    // nor the passed id 500 makes the second search replace the first.
    run(source.addSearchHistoryItem({500, 7, "2024-05-02", "door"}));
    run(source.addSearchHistoryItem({0, 8, "2024-05-02", "other user"}));
    auto history = run(source.getOnSearchHistory(7));
    ASSERT_EQ(history.size(), 2u);
    EXPECT_NE(history[0].id, history[1].id);
    EXPECT_NE(history[0].id, 500) << "the item's own id is not stored";
    EXPECT_EQ(history[1].date, "2024-05-02");
    EXPECT_EQ(history[1].userId, 7);

    // Deletion needs the id given on storage, which has to be read back first. The older entry
    // comes first, so the one dated 2024-05-02 remains.
    run(source.deleteSearchHistoryItemById(history[0].id));
    history = run(source.getOnSearchHistory(7));
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].date, "2024-05-02");
}

TEST_F(SiteAuditLocal, GivesEachCheckListItsOwnServerIdAndNoCounters) {
    saveAudit(1, 0, true, 2);
    run(source.saveAuditCheckListInfo({AuditCheckListInfoLocalParams{"1-l2", "1-a", "Second", 2, true, true, 22}}));
    const auto areas = run(source.getAreasWithCheckLists(1));
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].serverId, 11);
    // The two zeros are the counters. They stay 0 although "1-l" holds two items, because this
    // read doesn't fill them. The first number is the list's own server id, 21 or 22, not the
    // area's 11.
    EXPECT_EQ(areas[0].checkLists, (std::vector<AuditCheckListData>{{21, "1-l", "List", 0, 0, 1, false},
                                                                     {22, "1-l2", "Second", 0, 0, 2, true}}));
    EXPECT_TRUE(run(source.getAreasWithCheckLists(2)).empty());
}

TEST_F(SiteAuditLocal, ChangesCheckListsAndTellsWhetherOneIsCustom) {
    saveAudit(1);
    // The ids of the stored lists come back in the order they were passed, and an empty input
    // gives an empty result.
    EXPECT_EQ(run(source.saveAuditCheckListInfo({AuditCheckListInfoLocalParams{"c", "1-a", "Mine", 2, true, false, 0},
                                                 AuditCheckListInfoLocalParams{"d", "1-a", "Also", 3, false, false, 0}})),
              (std::vector<std::string>{"c", "d"}));
    EXPECT_TRUE(run(source.saveAuditCheckListInfo({})).empty());
    EXPECT_TRUE(run(source.isCustomAuditCheckList("c")));
    EXPECT_FALSE(run(source.isCustomAuditCheckList("1-l")));
    // An unknown list is an error and not a plain false, so callers must pass an id that is
    // stored.
    EXPECT_ANY_THROW(run(source.isCustomAuditCheckList("unknown")));

    run(source.updateAuditCheckList("c", "Renamed"));
    EXPECT_EQ(db->queries<AuditCheckListQueries>().getById("c").executeAsOne().name, "Renamed");
    // Empties the list but keeps its row, as the two checks below show; removeAuditCheckList takes
    // away the row itself.
    run(source.removeAuditCheckListItems("1-l"));
    EXPECT_TRUE(run(source.getAllItemsByAuditCheckListId("1-l")).empty());
    EXPECT_EQ(db->queries<AuditCheckListQueries>().getById("1-l").executeAsList().size(), 1u);
    run(source.removeAuditCheckList("c"));
    // Of the three lists "1-l", "c" and "d", two are left after "c" is removed.
    EXPECT_EQ(run(source.getAreasWithCheckLists(1)).at(0).checkLists.size(), 2u);
}

TEST_F(SiteAuditLocal, StoresNoAreaOrCheckListOfAListWithOneThatCannotBeStored) {
    saveAudit(1, 0, false);
    // The first area is valid and the second names audit 404, which doesn't exist. The failure
    // must undo the first one too, so a batch is stored whole or not at all.
    EXPECT_ANY_THROW(run(source.saveAuditAreaInfo({AuditAreaInfoLocalParams{"x", 1, 1, "Fine", 1},
                                                   AuditAreaInfoLocalParams{"y", 404, 1, "No audit", 2}})));
    EXPECT_EQ(run(source.getAreasWithCheckLists(1)).size(), 1u) << "only the area stored before";
    EXPECT_ANY_THROW(run(source.saveAuditCheckListInfo(
        {AuditCheckListInfoLocalParams{"l1", "1-a", "Fine", 1, false, false, 0},
         AuditCheckListInfoLocalParams{"l2", "no-area", "Orphan", 2, false, false, 0}})));
    // "l1" belongs to an existing area and would show up here if it had been kept when "l2"
    // failed.
    EXPECT_TRUE(run(source.getAreasWithCheckLists(1)).at(0).checkLists.empty());
}

}  // namespace audits_and_areas_test
