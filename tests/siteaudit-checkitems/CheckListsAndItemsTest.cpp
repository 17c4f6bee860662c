// Check lists and check items made on the device, ratings, and the operations that pass
// straight to the offline store, on a real database file.
#include "SiteAuditCheckItemsFixture.h"
#include "qorsdk/core/Throwable.h"

namespace qorsdk::test {
namespace check_lists_and_items_test {

// Starts each test from a saved audit, which the tests count on for the area 1-a and the check
// list 1-l.
class SiteAuditCheckListsAndItems : public SiteAuditCheckItemsTest {
protected:
    // Does not call the base's SetUp, so work added there has to be called from here.
    void SetUp() override { saveAudit(); }

    // Reads the row straight from the database, so a check does not depend on the repository under
    // test. Gives nullopt for an unknown id.
    std::optional<AuditCheckListLocal> storedList(const std::string& checkListId) const {
        return db->queries<AuditCheckListQueries>().getById(checkListId).executeAsOneOrNull();
    }
    // Fixes everything but the list, the name and the switch, so two items made with it can differ
    // only in those.
    void createItem(const std::string& checkListId, const std::string& name, bool isSiteAuditStatus = false) {
        run(repository->createAuditCheckItem(checkListId, name, AuditCheckItemRatingSystem::WEIGHTED, true,
                                             isSiteAuditStatus, "Hinges and lock", {}, -1, "2024-05-02"));
    }
};

TEST_F(SiteAuditCheckListsAndItems, ANewCheckListIsStoredAsACustomListUnderTheAreaAndName) {
    const std::string id = run(repository->createAuditCheckList("1-a", "Kitchen", 4));
    // The id is made from area and name, so the same name in the same area always gives the same
    // id.
    EXPECT_EQ(id, "areaId=1-a_checkListName=Kitchen");
    EXPECT_EQ(storedList(id), (AuditCheckListLocal{id, "1-a", "Kitchen", true, false, 4, 0}));
    EXPECT_TRUE(run(repository->isCustomAuditCheckList(id)));
    // A list that came with the saved audit is not a custom one.
    EXPECT_FALSE(run(repository->isCustomAuditCheckList("1-l")));
}

TEST_F(SiteAuditCheckListsAndItems, ANameAlreadyUsedFailsAndKeepsWhatIsStoredUnderIt) {
    const std::string listId = run(repository->createAuditCheckList("1-a", "Kitchen", 4));
    createItem(listId, "Door");
    // The list's id is nested whole in the item's:
    // "checkListId=areaId=1-a_checkListName=Kitchen_checkItemName=Door".
    const std::string itemId = "checkListId=" + listId + "_checkItemName=Door";
    // The rating and the comment give the item something to lose, so that an overwrite would show.
    run(repository->setRatingValue(itemId, RatingValue::Great::shared(), "2024-05-02"));
    run(local->saveComment(CheckItemAddCommentLocalParams{itemId, "Scratched", false, "2024-05-02", "ann"}, {}));
    const AuditCheckItemLocal rated = storedItem(itemId);

    // Sort order 9 instead of 4, so a list written again could be told from the first.
    const std::exception_ptr list = failureOf(repository->createAuditCheckList("1-a", "Kitchen", 9));
    const auto* listFailure = failureAs<IllegalArgumentException>(list);
    ASSERT_NE(listFailure, nullptr) << describeFailure(list);
    EXPECT_EQ(listFailure->message(), "A check list named \"Kitchen\" already exists in this area");
    const std::exception_ptr item = failureOf(repository->createAuditCheckItem(
        listId, "Door", AuditCheckItemRatingSystem::PASS_FAIL, false, false, "", {}, -1, "2024-05-03"));
    const auto* itemFailure = failureAs<IllegalArgumentException>(item);
    ASSERT_NE(itemFailure, nullptr) << describeFailure(item);
    EXPECT_EQ(itemFailure->message(), "A check item named \"Door\" already exists in this check list");

    EXPECT_EQ(storedList(listId)->sortOrder, 4) << "the list is not written again";
    EXPECT_EQ(storedItem(itemId), rated) << "the item keeps its rating";
    EXPECT_EQ(rated.score, 3) << "the third value of the weighted range";
    EXPECT_EQ(run(local->getCheckItemById(itemId)).comments.size(), 1u) << "and its comment";

    // The same names elsewhere are new keys.
    run(local->saveAuditAreaInfo({AuditAreaInfoLocalParams{"1-b", 1, 12, "Yard", 2}}));
    EXPECT_EQ(run(repository->createAuditCheckList("1-b", "Kitchen", 1)), "areaId=1-b_checkListName=Kitchen");
    createItem("1-l", "Door");
    // Untouched, so the new item has nothing of the rated Door in the other list.
    EXPECT_EQ(storedItem("checkListId=1-l_checkItemName=Door").score, -1);
}

TEST_F(SiteAuditCheckListsAndItems, ANewCheckItemIsUntouchedWhateverTheSiteAuditStatusSwitch) {
    // A second list is needed because one list cannot hold two items with the same name.
    run(local->saveAuditCheckListInfo({AuditCheckListInfoLocalParams{"1-m", "1-a", "Other", 2, true, false, 0}}));
    createItem("1-l", "Door", false);
    createItem("1-m", "Door", true);
    AuditCheckItemLocal first = storedItem("checkListId=1-l_checkItemName=Door");
    AuditCheckItemLocal second = storedItem("checkListId=1-m_checkItemName=Door");
    EXPECT_EQ(first.score, -1);
    EXPECT_EQ(first.ratingSystem, 3);
    EXPECT_EQ(first.range, (std::vector<std::int32_t>{1, 2, 3})) << "the weighted system's range";
    EXPECT_EQ(first.description, "Hinges and lock");
    EXPECT_EQ(first.date, "2024-05-02");
    // The two ids differ by necessity and are made equal, so any difference left in the comparison
    // would come from the switch.
    second.checkItemId = first.checkItemId;
    second.auditCheckListId = first.auditCheckListId;
    EXPECT_EQ(first, second);
}

TEST_F(SiteAuditCheckListsAndItems, ARatingIsStoredAsTheScoreTheItemsRangeGivesIt) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> range;
        RatingValue value;
        std::int32_t score;
    };
    // Good takes the second value of the range, 5 of {0, 5, 10}, and Great the third, 10; where
    // the range is too short both give 0. Checked takes the second value and Fail the first.
    // Percentage and Numeric store their own number, 75 even with the range {0, 1}. NA is -2 and
    // Untouched -1 whatever the range.
    const std::vector<Case> cases = {
        {"percentage", {0, 1}, RatingValue::Percentage{75}, 75},
        {"numeric", {1, 5}, RatingValue::Numeric{3}, 3},
        {"good with one value in the range", {7}, RatingValue::Good::shared(), 0},
        {"good", {0, 5, 10}, RatingValue::Good::shared(), 5},
        {"checked", {0, 4}, RatingValue::Checked::shared(), 4},
        {"fail", {3, 4}, RatingValue::Fail::shared(), 3},
        {"great", {0, 5, 10}, RatingValue::Great::shared(), 10},
        {"great with two values", {0, 5}, RatingValue::Great::shared(), 0},
        {"not applicable", {0, 1}, RatingValue::NA::shared(), -2},
        {"untouched", {0, 1}, RatingValue::Untouched::shared(), -1},
    };
    for (std::size_t n = 0; n < cases.size(); ++n) {
        SCOPED_TRACE(cases[n].name);
        const std::string id = "1-i" + std::to_string(n);
        saveItem(id, cases[n].range);
        // Rated once beforehand with another date, so that the second call has something to
        // overwrite. Otherwise "untouched" would pass without any write, as a new item already has
        // the score -1.
        run(repository->setRatingValue(id, RatingValue::Great::shared(), "2024-06-01"));
        run(repository->setRatingValue(id, cases[n].value, "2024-06-02"));
        EXPECT_EQ(storedItem(id).score, cases[n].score);
        EXPECT_EQ(storedItem(id).date, "2024-06-02");
    }
    EXPECT_NE(failureOf(repository->setRatingValue("missing", RatingValue::NA::shared(), "2024-06-03")), nullptr);
}

TEST_F(SiteAuditCheckListsAndItems, TheStoreOperationsTakeTheirArgumentsInOrder) {
    // Two items, so that one can be removed while the other stays for the steps after it. The
    // steps build on each other and their order matters.
    saveItem("1-i0");
    saveItem("1-i1");
    run(repository->updateAuditCheckList("1-l", "Renamed"));
    EXPECT_EQ(storedList("1-l")->name, "Renamed");
    run(repository->updateCheckItemDate("1-i0", "2024-06-01"));
    EXPECT_EQ(storedItem("1-i0").date, "2024-06-01");
    run(repository->setQuantityValue("1-i0", {"kg", 4}, "2024-06-03"));
    EXPECT_EQ(storedItem("1-i0").quantity, (std::pair<std::string, std::int32_t>{"kg", 4}));
    EXPECT_EQ(storedItem("1-i0").date, "2024-06-03");

    run(repository->removeAuditCheckItem("1-i1"));
    EXPECT_NE(failureOf(local->getCheckItemById("1-i1")), nullptr);
    run(repository->unlistAuditCheckListItems("1-l", "2024-06-02"));
    // Unlisting gives the items the score of "not applicable" and keeps them and their list.
    EXPECT_EQ(storedItem("1-i0").score, -2);
    // Earlier than the date set just before: the date passed in is taken as it is, even if it goes
    // back.
    EXPECT_EQ(storedItem("1-i0").date, "2024-06-02");
    EXPECT_TRUE(storedList("1-l")->isUnlisted);
    run(repository->removeAuditCheckListItems("1-l"));
    EXPECT_TRUE(run(local->getAllItemsByAuditCheckListId("1-l")).empty());
    // Removing the items leaves the list itself, which takes a call of its own.
    EXPECT_TRUE(storedList("1-l").has_value());
    run(repository->removeAuditCheckList("1-l"));
    EXPECT_FALSE(storedList("1-l").has_value());
    EXPECT_NE(failureOf(repository->isCustomAuditCheckList("1-l")), nullptr) << "an unknown list fails";

    run(repository->removeAuditInfo(1));
    EXPECT_TRUE(run(local->getAreasWithCheckLists(1)).empty());
    // All of these operations work on the offline store alone, so no request may have been sent.
    EXPECT_TRUE(requests().empty());
}

}  // namespace check_lists_and_items_test
}  // namespace qorsdk::test
