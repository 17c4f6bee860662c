// The statistic tables: keys given by the callers, attachments that need their parent,
// replacement with its cascade, and the tellings of a check item's delete.
#include "SiteAuditStoreSupport.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace statistic_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

// Tests on top of one small saved audit, so that check item "1-i" is stored before a statistic row
// names it. The accessors fetch the query objects from the fixture's one database, which is why a
// row inserted through one of them is seen by the selects of another.
class Statistics : public SiteAuditStore {
protected:
    void SetUp() override { saveSmallAudit(1); }

    StatisticItemCommentQueries& statComments() { return queries<StatisticItemCommentQueries>(); }
    StatisticItemWorkOrderQueries& statWorkOrders() { return queries<StatisticItemWorkOrderQueries>(); }
    StatisticItemQuantityQueries& quantities() { return queries<StatisticItemQuantityQueries>(); }
    StatisticItemCommentAttachmentQueries& commentFiles() { return queries<StatisticItemCommentAttachmentQueries>(); }
    StatisticItemWorkOrderAttachmentQueries& workOrderFiles() {
        return queries<StatisticItemWorkOrderAttachmentQueries>();
    }
};

}  // namespace

TEST_F(Statistics, RowsReadBackAsTheyWereSaved) {
    // The pair covers both forms of the flag and of the list: `item` has true and {1, 2, 3},
    // `other` has false and an empty list, and both have to come back unchanged and in the order
    // of their ids.
    const SiteAuditStatisticItemLocal item{1, "1-i", "2024-05-01", 2, 3, true, 4, 5, 6, 7, -1, 1, {1, 2, 3}};
    const SiteAuditStatisticItemLocal other{2, "1-i", "2024-05-02", 0, 0, false, 0, 0, 0, 0, 5, 2, {}};
    queries<StatisticItemQueries>().insert(item);
    queries<StatisticItemQueries>().insert(other);
    EXPECT_EQ(queries<StatisticItemQueries>().getStatisticItemByCheckItemId("1-i").executeAsList(),
              (std::vector<SiteAuditStatisticItemLocal>{item, other}));

    const StatisticItemCommentLocal comment{10, 10, 1, "1-i", "2024-05-01", "Dirty"};
    statComments().insert(comment);
    const StatisticItemCommentAttachmentLocal file{20, 20, 10, "", "http://u", "http://u", std::nullopt};
    commentFiles().insert(file);
    EXPECT_EQ(commentFiles().getById(20).executeAsOne(), file);
    EXPECT_EQ(commentFiles().getByCommentId(10).executeAsOne(), file);
    EXPECT_EQ(statComments().getByStatisticItemId(1).executeAsOne(), comment);

    // The first two numbers differ on purpose, 30 and 31. The attachment below hangs on 30, and
    // asking by 31 finds nothing, so the first number is the key and the second is plain data.
    const StatisticItemWorkOrderLocal order{30, 31, 1, "1-i", "Fix", "High", "2024-06-01", "LEAK"};
    statWorkOrders().insert(order);
    const StatisticItemWorkOrderAttachmentLocal orderFile{40, 40, 30, "", "http://w", "http://w", std::string("w.jpg")};
    workOrderFiles().insert(orderFile);
    EXPECT_EQ(workOrderFiles().getByWorkOrderId(30).executeAsOne(), orderFile);
    EXPECT_EQ(statWorkOrders().getByCheckItemId("1-i").executeAsOne(), order);
    EXPECT_TRUE(statWorkOrders().getById(31).executeAsList().empty());

    // The tool writes a value that the bool member cannot hold. A stored 2 reads back as false, so
    // nonzero alone does not count as true. Index 0 is the row with id 1.
    sql("UPDATE SiteAuditStatisticItemLocal SET isUseNumericRatingSystem = 2 WHERE id = 1");
    EXPECT_FALSE(queries<StatisticItemQueries>().getStatisticItemByCheckItemId("1-i").executeAsList()[0]
                     .isUseNumericRatingSystem);
}

TEST_F(Statistics, AttachmentsNeedTheirParentAndGoWhenItIsSavedAgain) {
    // Neither comment 10 nor work order 30 is stored yet, so the foreign keys refuse both
    // attachments. These two lines have to stay ahead of the parent's insert.
    EXPECT_ANY_THROW(commentFiles().insert({20, 20, 10, "", "u", "u", std::nullopt}));
    EXPECT_ANY_THROW(workOrderFiles().insert({40, 40, 30, "", "u", "u", std::nullopt}));

    const StatisticItemCommentLocal comment{10, 10, 1, "1-i", "2024-05-01", "Dirty"};
    statComments().insert(comment);
    commentFiles().insert({20, 20, 10, "", "u", "u", std::nullopt});
    commentFiles().insert({21, 21, 10, "", "u", "u", std::nullopt});
    // Saving the same key again removes the old row and puts in a new one, even though no value
    // changed. The removal cascades to attachments 20 and 21, so a caller who saves a comment
    // again has to save its attachments again too.
    statComments().insert(comment);
    EXPECT_TRUE(commentFiles().getByCommentId(10).executeAsList().empty());
}

TEST_F(Statistics, QuantitiesOfOneStatisticItemAreAllReturned) {
    // No statistic item 7, 8 or 9 is stored here, yet the inserts succeed: a quantity needs its
    // check item "1-i", while its statistic item id is a plain number to select by.
    quantities().insert({1, 1, 9, "1-i", "Dollars", 5});
    quantities().insert({2, 2, 9, "1-i", "Pieces", 3});
    quantities().insert({3, 3, 8, "1-i", "Pieces", 1});
    EXPECT_EQ(quantities().getByStatisticItemId(9).executeAsList().size(), 2u);
    EXPECT_EQ(quantities().getById(3).executeAsOne().value, 1);
    EXPECT_TRUE(quantities().getByStatisticItemId(7).executeAsList().empty());
}

TEST_F(Statistics, DeletingACheckItemTellsTheSelectsThatReadItsChildrenOnly) {
    queries<StatisticItemQueries>().insert({1, "1-i", "d", 0, 0, false, 0, 0, 0, 0, -1, 1, {}});
    statComments().insert({10, 10, 1, "1-i", "d", "c"});
    statWorkOrders().insert({30, 30, 1, "1-i", "d", "p", "s", "c"});
    commentFiles().insert({20, 20, 10, "", "u", "u", std::nullopt});
    workOrderFiles().insert({40, 40, 30, "", "u", "u", std::nullopt});
    // The counters start after the inserts above, which would otherwise be counted as well. They
    // listen to the tables of a select and not to its rows, so a select without a matching row,
    // like the one for quantities, can be told too.
    SqlDriver& d = db->driver();
    Tellings items(d, queries<StatisticItemQueries>().getStatisticItemByCheckItemId("1-i"));
    Tellings comments(d, statComments().getById(10));
    Tellings quantity(d, quantities().getByCheckItemId("1-i"));
    Tellings orders(d, statWorkOrders().getByStatisticItemId(1));
    Tellings commentAttachments(d, commentFiles().getByCommentId(10));
    Tellings orderAttachments(d, workOrderFiles().getById(40));

    checkItems().deleteById("1-i");

    // The four selects over the direct children are checked by their sum, 4. The attachments lie
    // one level deeper, from check item to comment or work order to attachment: their rows go by
    // the cascade, while their counters stay at 0. A watcher of attachments therefore has to learn
    // of the loss in another way.
    EXPECT_EQ(items.count() + comments.count() + quantity.count() + orders.count(), 4);
    EXPECT_EQ(commentAttachments.count(), 0);
    EXPECT_EQ(orderAttachments.count(), 0);
    EXPECT_TRUE(commentFiles().getByCommentId(10).executeAsList().empty()) << "the cascade took them";
    EXPECT_TRUE(workOrderFiles().getById(40).executeAsList().empty());
}

}  // namespace statistic_test
