// Check-list and check-item templates and the search history: keys given by the callers,
// replacement by a later insert of the same key, and searches kept apart per user.
#include "SiteAuditStoreSupport.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace templates_test {

using namespace qorsdk;
using namespace qorsdk::test;

TEST_F(SiteAuditStore, ACheckListTemplateOfAStoredIdMovesToTheNewAuditTemplate) {
    auto& lists = queries<AuditCheckListTemplateQueries>();
    lists.insert({10, 1, "Front", 1});
    lists.insert({11, 1, "Back", 2});
    // Key 10 is already stored under audit template 1. The insert replaces the whole row, the
    // template id included, so list 10 disappears from template 1, which keeps just 11, and turns
    // up under template 2.
    lists.insert({10, 2, "Front again", 1});

    EXPECT_EQ(lists.getCheckListTemplatesByTemplateId(1).executeAsList(),
              (std::vector<AuditCheckListTemplateLocal>{{11, 1, "Back", 2}}));
    EXPECT_EQ(lists.getCheckListTemplatesByTemplateId(2).executeAsList(),
              (std::vector<AuditCheckListTemplateLocal>{{10, 2, "Front again", 1}}));
    EXPECT_TRUE(lists.getCheckListTemplatesByTemplateId(3).executeAsList().empty());
}

TEST_F(SiteAuditStore, CheckItemTemplatesOfOneKeyLeaveOneRow) {
    auto& items = queries<AuditCheckItemTemplateQueries>();
    // Both rows carry the same key text but belong to check-list templates 10 and 11, so the later
    // insert must take the row away from 10.
    const AuditCheckItemTemplateLocal first{"templateId=1_name=Floor", 1, 10, "Floor", "Clean", 1, 3, {1, 2, 3}};
    const AuditCheckItemTemplateLocal later{"templateId=1_name=Floor", 1, 11, "Floor", "Dry", 2, 0, {}};
    items.insert(first);
    items.insert(later);

    EXPECT_TRUE(items.getByCheckListTemplateId(10).executeAsList().empty());
    EXPECT_EQ(items.getByCheckListTemplateId(11).executeAsOne(), later);
    EXPECT_EQ(items.getByAuditTemplateId(1).executeAsOne().range, std::vector<std::int32_t>{})
        << "an empty range reads back as an empty list";
    // Read from outside the library, the empty list is the text "[]" and not a null. The single
    // output line also shows that two inserts of one key left one row.
    EXPECT_EQ(sql("SELECT range FROM AuditCheckItemTemplateLocal"), std::vector<std::string>{"[]"});

    // Replacement works in the other direction as well: the filled range comes back over the
    // stored "[]".
    items.insert(first);
    EXPECT_EQ(items.getById("templateId=1_name=Floor").executeAsOne().range, (std::vector<std::int32_t>{1, 2, 3}));
    items.deleteById("templateId=1_name=Floor");
    EXPECT_TRUE(items.getById("templateId=1_name=Floor").executeAsList().empty());
}

TEST_F(SiteAuditStore, SearchesAreKeptPerUserAndNumberedAboveEveryFormerId) {
    auto& searches = queries<SearchHistoryQueries>();
    // Without an id the database numbers the rows itself: "pump" gets 1, "valve" 2 and "filter" 3.
    // The steps below rely on these numbers.
    searches.insert(std::nullopt, 1, "2024-05-01", "pump");
    searches.insert(std::nullopt, 2, "2024-05-01", "valve");
    searches.insert(std::nullopt, 1, "2024-05-02", "filter");
    const auto mine = searches.getByUserId(1).executeAsList();
    ASSERT_EQ(mine.size(), 2u);
    for (const auto& row : mine) EXPECT_EQ(row.userId, 1);
    EXPECT_TRUE(searches.getByUserId(3).executeAsList().empty());

    // After these deletes the highest stored id is 1, so counting on from the stored rows would
    // give 2. The next insert gets 4, because the numbering remembers the highest id it has given
    // out.
    searches.delete_(3);
    searches.delete_(2);
    searches.insert(std::nullopt, 2, "2024-05-03", "hose");
    EXPECT_EQ(searches.getByUserId(2).executeAsOne().id, 4) << "ids of deleted rows are never given out again";

    // Id 1 was user 1's "pump". The replacement hands the row to user 2, and user 1's other
    // search, id 3, was deleted above, so user 1 has none left while user 2 has ids 1 and 4.
    searches.insert(1, 2, "2024-05-04", "moved");
    EXPECT_EQ(searches.getByUserId(1).executeAsList().size(), 0u) << "an insert with a stored id replaces the row";
    EXPECT_EQ(searches.getByUserId(2).executeAsList().size(), 2u);
}

}  // namespace templates_test
