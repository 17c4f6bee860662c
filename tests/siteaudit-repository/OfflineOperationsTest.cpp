// The site-audit repository's operations on the offline store alone, over a real database
// file: the search history's case-insensitive replace, audit existence, and the stream stages
// (sorted areas and check items, each item with its own work-order templates).
#include "SiteAuditLocalSupport.h"
#include "data/repositories/siteaudit/SiteAuditOfflineOperations.h"
#include "qorsdk/core/QoFlow.h"

namespace qorsdk::test {

namespace {

// The tests write rows straight into the store and read them back through the operations, which
// work on that same store. The other collaborators are left empty, so a test here must keep to
// operations that need the store alone. Members are built in order after the base, so the store
// already exists when its address is taken.
class SiteAuditOfflineOperationsTest : public SiteAuditLocal {
protected:
    // The store is a member of the fixture: a non-owning pointer to it.
    SiteAuditOfflineOperations operations{std::shared_ptr<SiteAuditLocalDataSource>(std::shared_ptr<void>(), &source),
                                          {}, {}, {}, {}, {}, {}, {}};

    std::vector<SearchHistoryItem> history(std::int64_t userId) { return run(operations.getOnSearchHistory(userId)); }
    // Puts an area under audit 1, with the key also used as its name. The test that calls this
    // saves audit 1 first.
    void addArea(const std::string& areaId, std::int32_t serverId, std::int32_t sortOrder) {
        run(source.saveAuditAreaInfo({AuditAreaInfoLocalParams{areaId, 1, serverId, areaId, sortOrder}}));
    }
};

// "BOILER" removes "boiler" of user 7 and goes to the end of the list, which leaves d2 and d3.
// User 8 searches the same word, and neither user's entry replaces the other's.
TEST_F(SiteAuditOfflineOperationsTest, AddingASearchReplacesTheSameUsersEntriesOfThatTextIgnoringCase) {
    run(operations.addSearchHistoryItem(7, {"d1", "boiler"}));
    run(operations.addSearchHistoryItem(7, {"d2", "Pump"}));
    run(operations.addSearchHistoryItem(7, {"d3", "BOILER"}));
    run(operations.addSearchHistoryItem(8, {"d4", "Boiler"}));
    EXPECT_EQ(history(7), (std::vector<SearchHistoryItem>{{7, "d2", "Pump"}, {7, "d3", "BOILER"}}));

    // "Boiler" now takes the place of d3. The empty text is stored like any other entry, and it
    // removes nothing, since no earlier entry was empty.
    run(operations.addSearchHistoryItem(7, {"d5", "Boiler"}));
    run(operations.addSearchHistoryItem(7, {"d6", ""}));
    EXPECT_EQ(history(7), (std::vector<SearchHistoryItem>{{7, "d2", "Pump"}, {7, "d5", "Boiler"}, {7, "d6", ""}}));
    EXPECT_EQ(history(8), (std::vector<SearchHistoryItem>{{8, "d4", "Boiler"}}));
    // The first value of the stream must be the same list that the single read gives.
    EXPECT_EQ(run(operations.subscribeOnSearchHistory(8).first()), history(8));
}

TEST_F(SiteAuditOfflineOperationsTest, AuditExistenceAndTheAuditsOfALocationAndTemplate) {
    // The arguments are the audit id, its server id, whether it gets a check list, and the number
    // of its items. Audit 3 alone has a server id, which is what sets it apart in the lists below.
    saveAudit(1, 0, true, 2);
    saveAudit(2, 0, false);
    saveAudit(3, 55, true, 1);
    // An unknown id is an ordinary answer, NotExist, and not a failure of the task.
    EXPECT_EQ(run(operations.getAuditInfoById(99)), AuditInfoExistence(AuditInfoExistence::NotExist::shared()));
    const AuditInfoExistence found = run(operations.getAuditInfoById(1));
    ASSERT_TRUE(found.is<AuditInfoExistence::Exist>());
    EXPECT_EQ(found.get<AuditInfoExistence::Exist>().model.auditId, 1);
    EXPECT_EQ(found.get<AuditInfoExistence::Exist>().model.itemsCount, 2);
    EXPECT_EQ(found.get<AuditInfoExistence::Exist>().model.emails, "a@x.com,b@x.com");

    // The ids are sorted before they are compared, so these checks do not depend on the order in
    // which the store returns the audits.
    const auto ids = [](const std::vector<Audit>& audits) {
        std::vector<std::int64_t> out;
        for (const Audit& a : audits) out.push_back(a.auditId);
        std::sort(out.begin(), out.end());
        return out;
    };
    // With false the result leaves out audit 3, the one with the server id 55; with true it is
    // included.
    EXPECT_EQ(ids(run(operations.getAuditsInfoByLocationAndTemplateId(40, 3, false))), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(ids(run(operations.getAuditsInfoByLocationAndTemplateId(40, 3, true))), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(ids(run(operations.getCurrentAuditInfo(7))), (std::vector<std::int64_t>{1, 2}));
}

TEST_F(SiteAuditOfflineOperationsTest, AStoredAuditExistsWhateverHangsUnderIt) {
    // The audit's untouched items are counted through its check lists; without any, it is still
    // the stored audit, with nothing left to rate.
    saveAudit(1, 0, true, 2);
    saveAudit(2, 0, /*withCheckList=*/false);
    // This saves the audit row alone, the barest form in which an audit can exist here.
    run(source.saveAuditInfo(auditParams(3)));  // no area either
    saveAudit(4, 55, true, 0);                  // a check list without items, known to the service
    struct Case {
        std::int64_t auditId;
        bool exists;
        std::int32_t itemsCount;
        std::int32_t serverId;
    };
    // Audit 1 is the one with items, so its count is 2. Audits 2, 3 and 4 lack items at different
    // levels and must still be found with the count 0, unlike 99, which was never saved.
    const Case cases[] = {{1, true, 2, 0}, {2, true, 0, 0}, {3, true, 0, 0}, {4, true, 0, 55}, {99, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.auditId);
        // The plain existence query and the full answer below must agree for each audit.
        EXPECT_EQ(run(source.hasAuditInfoById(c.auditId)), c.exists);
        const AuditInfoExistence answer = run(operations.getAuditInfoById(c.auditId));
        ASSERT_EQ(answer.is<AuditInfoExistence::Exist>(), c.exists);
        // There is no model to read for a missing audit, so the remaining checks are skipped.
        if (!c.exists) continue;
        const Audit& audit = answer.get<AuditInfoExistence::Exist>().model;
        EXPECT_EQ(audit.auditId, c.auditId);
        EXPECT_EQ(audit.itemsCount, c.itemsCount);
        EXPECT_EQ(audit.serverId, c.serverId);
        EXPECT_EQ(audit.locationName, "Main street");
        EXPECT_EQ(audit.emails, "a@x.com,b@x.com");
    }
}

// Areas are sorted by their sort order, and ties keep the stored order: C(3), A(1), B(1) come out
// as A, B, C. Check lists are not sorted at all: "Second" was saved first and stays first,
// although its sort order is 2.
TEST_F(SiteAuditOfflineOperationsTest, AreasComeSortedStablyWithTheirCheckListsInStoredOrder) {
    run(source.saveAuditInfo(auditParams(1)));
    addArea("C", 13, 3);
    addArea("A", 11, 1);
    addArea("B", 12, 1);
    // Both lists are saved with 0 as their last value, so the 11 checked below can come only from
    // area A.
    run(source.saveAuditCheckListInfo({AuditCheckListInfoLocalParams{"A-l2", "A", "Second", 2, false, false, 0},
                                       AuditCheckListInfoLocalParams{"A-l1", "A", "First", 1, false, false, 0}}));
    const std::vector<AuditArea> areas = run(operations.subscribeOnCurrentAuditArea(1).first());
    ASSERT_EQ(areas.size(), 3U);
    EXPECT_EQ(areas[0].auditAreaId, "A");
    EXPECT_EQ(areas[1].auditAreaId, "B");
    EXPECT_EQ(areas[2].auditAreaId, "C");
    ASSERT_EQ(areas[0].checkLists.size(), 2U);
    EXPECT_EQ(areas[0].checkLists[0].checkListId, "A-l2");
    EXPECT_EQ(areas[0].checkLists[1].checkListId, "A-l1");
    EXPECT_EQ(areas[0].checkLists[0].serverId, 11) << "a check list carries its area's server id";
    EXPECT_TRUE(areas[1].checkLists.empty());
}

// The items are sorted stably: x(2), y(0), z(2), w(1) give y, w, x, z, with x before z because it
// was stored first. The templates go to x and w, so the positions after sorting show whether each
// one stayed with its own item.
TEST_F(SiteAuditOfflineOperationsTest, CheckItemsComeSortedEachWithItsOwnTemplates) {
    saveAudit(1, 0, true, 0);
    std::vector<AuditCheckItemInfoLocalParams> rows;
    for (const auto& [id, sortOrder] : std::vector<std::pair<std::string, std::int32_t>>{{"x", 2}, {"y", 0}, {"z", 2}, {"w", 1}}) {
        rows.push_back(checkItemParams(id, "1-l"));
        // The helper's row comes with a sort order of its own, which is replaced here by that of
        // the case.
        rows.back().sortOrder = sortOrder;
    }
    run(source.saveAuditCheckItemInfo(rows));
    WorkOrderTemplateData leak;
    leak.description = "Leak";
    leak.contractInfo.locationId = 40;
    // A copy of the first template that differs in its description alone, which is therefore what
    // tells the two apart below.
    WorkOrderTemplateData crack = leak;
    crack.description = "Crack";
    run(source.saveWorkOrderTemplate("x", leak, {}));
    run(source.saveWorkOrderTemplate("w", crack, {}));

    const std::vector<AuditCheckItem> items = run(operations.subscribeOnAuditCheckItems("1-l").first());
    std::vector<std::string> order;
    for (const AuditCheckItem& item : items) order.push_back(item.auditCheckItemId);
    EXPECT_EQ(order, (std::vector<std::string>{"y", "w", "x", "z"}));
    ASSERT_EQ(items[1].workOrderTemplates.size(), 1U);
    EXPECT_EQ(items[1].workOrderTemplates[0].description, "Crack");
    ASSERT_EQ(items[2].workOrderTemplates.size(), 1U);
    EXPECT_EQ(items[2].workOrderTemplates[0].description, "Leak");
    EXPECT_TRUE(items[0].workOrderTemplates.empty());
    EXPECT_TRUE(items[3].workOrderTemplates.empty());
}

// Both subscriptions are made through an object that is gone before the first value arrives. The
// streams must therefore hold what they need themselves and not refer back to that object.
TEST_F(SiteAuditOfflineOperationsTest, StagesEmitOneConvertedListPerStoredListAndOutliveTheirRepository) {
    saveAudit(1);
    // Taken before subscribing, to be compared at the end: a subscription that is not undone would
    // leave the count higher.
    const std::size_t listenersBefore = db->driver().listenerCount();
    std::vector<std::vector<CheckItemComment>> seen;
    std::vector<bool> flags;
    std::shared_ptr<Closeable> comments;
    std::shared_ptr<Closeable> flag;
    {
        // A second object over the same store, which lives just to the end of this block. The
        // handles are declared outside it, so the subscriptions go on.
        SiteAuditOfflineOperations gone{std::shared_ptr<SiteAuditLocalDataSource>(std::shared_ptr<void>(), &source),
                                        {}, {}, {}, {}, {}, {}, {}};
        comments = QoFlow<std::vector<CheckItemComment>>(gone.subscribeOnCheckItemComments("1-i0"))
                       .watch([&seen](const std::vector<CheckItemComment>& list) { seen.push_back(list); });
        flag = QoFlow<bool>(gone.subscribeOnDateChangeFlag(1)).watch([&flags](bool value) { flags.push_back(value); });
    }
    // Each stream first gives the present state, here no comments and an unset flag, before
    // anything has changed.
    ASSERT_TRUE(runUntil([&] { return seen.size() == 1 && flags.size() == 1; }));
    EXPECT_TRUE(seen[0].empty());
    EXPECT_EQ(flags, std::vector<bool>{false});

    // One write goes through the store and the other through the fixture's own operations. The
    // streams notice both, although neither was made through the object they came from. The exact
    // counts of 2 show one new value for one change.
    run(source.saveComment({"1-i0", "Dirty", false, "2024-05-02", "ann"}, {}));
    run(operations.makeAuditAsChanged(1));
    ASSERT_TRUE(runUntil([&] { return seen.size() == 2 && flags.size() == 2; }));
    ASSERT_EQ(seen[1].size(), 1U);
    EXPECT_EQ(seen[1][0].description, "Dirty");
    // A comment read from the store always has its list of attachments here, empty when it has
    // none, and not an absent optional.
    ASSERT_TRUE(seen[1][0].commentAttachments.has_value());
    EXPECT_TRUE(seen[1][0].commentAttachments->empty());
    EXPECT_TRUE(flags[1]);

    // Both must be closed and the pending work run before the listeners are counted again.
    comments->close();
    flag->close();
    drain();
    EXPECT_EQ(db->driver().listenerCount(), listenersBefore);
}

// A template without its contact row cannot be read. The stage must then end with the store's own
// error, give no list at all, and take its listeners away.
TEST_F(SiteAuditOfflineOperationsTest, AFailingTemplateReadEndsTheCheckItemStageUnchanged) {
    saveAudit(1);
    const std::int32_t id = run(source.saveWorkOrderTemplate("1-i0", {}, {}));
    // Removes just the contact row and leaves the template itself, so the read finds the template
    // and then fails halfway.
    db->queries<ContactInfoQueries>().deleteByWorkOrderTemplateId(id);
    const std::size_t listenersBefore = db->driver().listenerCount();
    std::optional<std::string> failure;
    bool emitted = false;
    // The coroutine captures nothing and gets its state as parameters, because parameters are
    // copied into the coroutine's frame while captures live in the lambda object. The pointers
    // stay valid, as run finishes before the two locals go out of scope.
    const auto collect = [](Flow<std::vector<AuditCheckItem>> flow, bool* emittedOut,
                            std::optional<std::string>* out) -> Task<void> {
        try {
            co_await flow.collect([emittedOut](std::vector<AuditCheckItem>) -> Task<void> {
                *emittedOut = true;
                co_return;
            });
        } catch (const NoSuchElementException& e) {
            *out = e.what();
        }
    };
    run(collect(operations.subscribeOnAuditCheckItems("1-l"), &emitted, &failure));
    // The text is the one from the query, neither wrapped nor reworded by the stage. If nothing
    // had been thrown, the optional would be empty and the comparison would fail as well.
    EXPECT_EQ(failure, "ResultSet returned null for ContactInfo:getByWorkOrderTemplateId");
    EXPECT_FALSE(emitted) << "a list is never emitted part-built";
    // The subscription ended by an error and not by a close, and it must still leave no listener
    // behind.
    EXPECT_EQ(db->driver().listenerCount(), listenersBefore);
}

}  // namespace

}  // namespace qorsdk::test
