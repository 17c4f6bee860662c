// Which selects each write of the audit tree tells: its own table's, and for a delete those of
// the tables whose key points at the deleted rows, never those further down the cascade.
#include <algorithm>
#include <functional>

#include "SiteAuditStoreSupport.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace notification_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

// Starts each test with two small audits, where only audit 1 has a comment with an attachment. The
// rows are saved before a test registers its watchers, so the setup itself is not counted.
class Tells : public SiteAuditStore {
protected:
    void SetUp() override {
        saveSmallAudit(1);
        saveSmallAudit(2);
        comment = addComment("1-i");
        addAttachment(comment, "a.jpg");
    }
    std::int32_t comment = 0;
};

}  // namespace

// Tellings go by table, not by row: the area insert for audit 2 also tells the select that watches
// area 1-a. Selects that join several tables, such as auditCount and areaWithList, are told by
// writes to each table they read.
TEST_F(Tells, EachWriteTellsTheSelectsOfTheTablesItNames) {
    SqlDriver& driver = db->driver();
    Tellings auditById(driver, audits().getById(1));
    Tellings auditCount(driver, audits().auditInfoWithItemsCount(1));
    Tellings areaById(driver, areas().getAreaById("1-a"));
    Tellings areaWithList(driver, areas().getAreaWithCheckList(1));
    Tellings listById(driver, checkLists().getById("1-l"));
    Tellings listsOfArea(driver, checkLists().getItemsByAuditAreaId("1-a"));
    Tellings itemById(driver, checkItems().getById("1-i"));
    Tellings itemsOfList(driver, checkItems().getItemsByAuditCheckListId("1-l"));
    Tellings commentsOfItem(driver, comments().getCommentsByCheckItemId("1-i"));
    Tellings allComments(driver, comments().getAll());
    Tellings attachmentsOfComment(driver, attachments().getAttachmentsByCommentId(comment));
    Tellings unposted(driver, attachments().getUnpostedAttachmentsByCommentId(comment));
    Tellings allAttachments(driver, attachments().getAll());
    Tellings attachmentById(driver, attachments().getById(1));
    // The position in this list is the number printed on a failure: select #8, for example, is
    // commentsOfItem. A new watcher has to be added here, or it is never checked.
    std::vector<Tellings*> all = {&auditById,    &auditCount,     &areaById,       &areaWithList, &listById,
                                  &listsOfArea,  &itemById,       &itemsOfList,    &commentsOfItem, &allComments,
                                  &attachmentsOfComment, &unposted, &allAttachments, &attachmentById};

    struct Case {
        std::string write;
        std::function<void()> run;
        // The watchers expected to be told. Those left out must stay silent, so the list has to be
        // complete.
        std::vector<Tellings*> told;
    };
    // The cases run in this order on one store, and the deletes remove rows for the cases after
    // them. The area delete, for instance, finds item 1-i already gone. The expectations still
    // hold because a telling does not depend on rows being hit, as the last two cases show.
    const std::vector<Case> cases = {
        {"makeAdChanged", [&] { audits().makeAdChanged(true, 1); }, {&auditById, &auditCount}},
        {"area insert", [&] { areas().insert(areaRow("2-b", 2)); }, {&auditCount, &areaById, &areaWithList}},
        {"check-list rename", [&] { checkLists().updateName("New", "2-l"); },
         {&auditCount, &areaWithList, &listById, &listsOfArea}},
        // Writes about audit 2 tell the watchers of audit 1's selects too.
        {"check-item score", [&] { checkItems().updateScore(3, "2-i"); },
         {&auditCount, &areaWithList, &itemById, &itemsOfList}},
        {"check-item insert", [&] { checkItems().insert(checkItemRow("2-j", "2-l")); },
         {&auditCount, &areaWithList, &itemById, &itemsOfList}},
        {"comment update", [&] { comments().update(std::string("x"), true, comment); },
         {&commentsOfItem, &allComments}},
        {"attachment rename", [&] { attachments().updateRemoteName("r", "a.jpg"); },
         {&attachmentsOfComment, &unposted, &allAttachments, &attachmentById}},
        {"comment delete", [&] { comments().deleteById(comment); },
         {&commentsOfItem, &allComments, &attachmentsOfComment, &unposted, &allAttachments, &attachmentById}},
        {"check-item delete", [&] { checkItems().deleteById("1-i"); },
         {&auditCount, &areaWithList, &itemById, &itemsOfList, &commentsOfItem, &allComments}},
        {"check-list delete", [&] { checkLists().deleteById("2-l"); },
         {&auditCount, &areaWithList, &listById, &listsOfArea, &itemById, &itemsOfList}},
        {"area delete", [&] { areas().deleteById("1-a"); },
         {&auditCount, &areaById, &areaWithList, &listById, &listsOfArea}},
        {"audit delete", [&] { audits().deleteById(2); }, {&auditById, &auditCount, &areaById, &areaWithList}},
        {"update of no row", [&] { audits().updateSendEmails(true, 999); }, {&auditById, &auditCount}},
        {"delete of no row", [&] { attachments().deleteById(999); },
         {&attachmentsOfComment, &unposted, &allAttachments, &attachmentById}},
    };
    for (const auto& c : cases) {
        // take() returns the count and sets it back to zero, so no case inherits tellings from the
        // one before it.
        for (auto* t : all) t->take();
        c.run();
        for (std::size_t i = 0; i < all.size(); ++i) {
            const bool expected = std::find(c.told.begin(), c.told.end(), all[i]) != c.told.end();
            // The count must be exactly one. The area delete concerns both the area and the
            // check-list tables, and areaWithList reads both, yet it is told a single time.
            EXPECT_EQ(all[i]->take(), expected ? 1 : 0) << c.write << ", select #" << i;
        }
    }
}

// Both updates inside the transaction write to the check-item table. The tellings are held back
// until the commit and merged, so each watcher counts 1 and not 2.
TEST_F(Tells, ATransactionTellsOnceAfterItsCommitAndARollbackTellsNobody) {
    Tellings items(db->driver(), checkItems().getItemsByAuditCheckListId("1-l"));
    Tellings auditCount(db->driver(), audits().auditInfoWithItemsCountByUserId(7));
    db->transaction([&] {
        checkItems().updateScore(2, "1-i");
        checkItems().updateDate("2024-06-01", "2-i");  // another audit's item: the same selects
        // count() looks at the number without resetting it, so the take() after the commit still
        // sees everything told since the watcher was made.
        EXPECT_EQ(items.count(), 0) << "nothing is told before the commit";
    });
    EXPECT_EQ(items.take(), 1);
    EXPECT_EQ(auditCount.take(), 1);

    // The exception leaves the lambda, undoes the transaction and passes on to the caller. The
    // score stays 2, the value committed above, and the held-back telling is dropped.
    EXPECT_THROW(db->transaction([&] {
        checkItems().updateScore(5, "1-i");
        throw std::runtime_error("abandon");
    }),
                 std::runtime_error);
    EXPECT_EQ(items.take(), 0);
    EXPECT_EQ(checkItems().getById("1-i").executeAsOne().score, 2);
}

}  // namespace notification_test
