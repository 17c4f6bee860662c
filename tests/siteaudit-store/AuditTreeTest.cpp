// The audit tree's tables on real files: counts, replacement and cascades, row ids, the delete
// with a run-time list, stored encodings, named failures and text forms.
#include "SiteAuditStoreSupport.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace audit_tree_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

using Strings = std::vector<std::string>;

}  // namespace

// Audit 1 gets eight items: two under l1, one under l2 and five under l3. The l2 item already has
// score 4, so 2 + 0 + 5 = 7 are expected, summed over both areas and all three lists.
TEST_F(SiteAuditStore, CountsTheUntouchedItemsOfEveryCheckListOfAnAudit) {
    audits().insert(auditRow(1));
    areas().insert(areaRow("a1", 1));
    areas().insert(areaRow("a2", 1));
    checkLists().insert(checkListRow("l1", "a1"));
    checkLists().insert(checkListRow("l2", "a1"));
    checkLists().insert(checkListRow("l3", "a2"));
    for (int i = 0; i < 2; ++i) checkItems().insert(checkItemRow("l1-" + std::to_string(i), "l1"));
    checkItems().insert(checkItemRow("l2-rated", "l2", 4));
    for (int i = 0; i < 5; ++i) checkItems().insert(checkItemRow("l3-" + std::to_string(i), "l3"));

    // Audits 2 and 3 have nothing under a check list. They get no count row at all, not a row with
    // zero, while getById still finds their headers. A caller that lists audits from the count
    // selects would miss them.
    audits().insert(auditRow(2));  // areas but no check list
    areas().insert(areaRow("b1", 2));
    audits().insert(auditRow(3));  // no areas

    const auto counts = audits().auditInfoWithItemsCount(1).executeAsList();
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts[0].itemsCount, 7);
    EXPECT_EQ(counts[0].auditInfoId, 1);
    EXPECT_EQ(counts[0].emails, auditRow(1).emails);
    // The audit rows are built with the same default user, so this select could return three rows.
    // Only audit 1 has check lists, so only one comes back.
    const auto byUser = audits().auditInfoWithItemsCountByUserId(7).executeAsList();
    ASSERT_EQ(byUser.size(), 1u) << "audits without a check list have no count row";
    EXPECT_EQ(byUser[0].itemsCount, 7);
    for (std::int64_t id : {2, 3}) {
        EXPECT_TRUE(audits().auditInfoWithItemsCount(id).executeAsList().empty()) << id;
        EXPECT_EQ(audits().getById(id).executeAsOne(), auditRow(id));
    }
}

// None of these selects may group by parent or sort by another table's key. The three parts below
// store their rows so that such an order would give a different list.
TEST_F(SiteAuditStore, SelectsByParentKeyGiveTheirRowsInStoredOrder) {
    // Check lists stored out of their areas' order, check items and templates out of the order of
    // their keys, a replaced item stored anew, and rows of other parents between them.
    audits().insert(auditRow(1));
    areas().insert(areaRow("a1", 1));
    areas().insert(areaRow("a2", 1));
    checkLists().insert(checkListRow("l1", "a2"));
    checkLists().insert(checkListRow("l2", "a1"));
    checkLists().insert(checkListRow("l3", "a2"));
    checkItems().insert(checkItemRow("z", "l1"));
    checkItems().insert(checkItemRow("other", "l2"));
    checkItems().insert(checkItemRow("a", "l1"));
    checkItems().insert(checkItemRow("m", "l1"));
    // Replacing z gives it a new place at the end. Without this second insert the stored order
    // would be z, a, m; with it the list reads a, m, z.
    checkItems().insert(checkItemRow("z", "l1"));
    workOrders().insert(workOrderTemplateRow(100, "z"));
    workOrders().insert(workOrderTemplateRow(101, "a"));
    workOrders().insert(workOrderTemplateRow(102, "z"));

    Strings lists;
    for (const GetAreaWithCheckList& row : areas().getAreaWithCheckList(1).executeAsList()) {
        lists.push_back(row.auditAreaId + "/" + row.checkListId);
    }
    // Grouped by area, the lists of a2 would stand together. The expected order follows the check
    // lists as inserted: l1, l2, l3.
    EXPECT_EQ(lists, (Strings{"a2/l1", "a1/l2", "a2/l3"}));
    Strings items;
    for (const AuditCheckItemLocal& row : checkItems().getAllItemsByAuditCheckListId("l1").executeAsList()) {
        items.push_back(row.checkItemId);
    }
    EXPECT_EQ(items, (Strings{"a", "m", "z"}));
    std::vector<std::int32_t> templates;
    for (const SiteAuditWorkOrderTemplateLocal& row : workOrders().getByAuditId(1).executeAsList()) {
        templates.push_back(row.id);
    }
    // Following the check items would put template 101 (item a) before 100 and 102 (item z). The
    // templates' own order has to win over that of the joined items.
    EXPECT_EQ(templates, (std::vector<std::int32_t>{100, 101, 102}));
}

// The list 1-l ends up with four items: one listed at -1, one unlisted at -1, one at -2 and one
// rated 3. The audit count gives 2 for them and the area's row gives 1, so the two selects do not
// share one rule, and a change to either must not be copied blindly into the other.
TEST_F(SiteAuditStore, UnlistedAndRatedItemsCountWhereTheirScoreSays) {
    saveSmallAudit(1);  // item "1-i": listed, score -1
    checkItems().insert(checkItemRow("unlisted", "1-l", -1, true));
    checkItems().insert(checkItemRow("na", "1-l", -2));
    checkItems().insert(checkItemRow("rated", "1-l", 3));

    EXPECT_EQ(audits().auditInfoWithItemsCount(1).executeAsOne().itemsCount, 2);
    EXPECT_EQ(audits().auditInfoWithItemsCountByUserId(7).executeAsOne().itemsCount, 2);
    const GetAreaWithCheckList row = areas().getAreaWithCheckList(1).executeAsOne();
    EXPECT_EQ(row.restOfCheckItems, 1);
    // Only one check list is stored here, yet checkListCount is 4: it matches the number of items
    // in the list, whatever their score or unlisted flag.
    EXPECT_EQ(row.checkListCount, 4);
    EXPECT_EQ(row.checkListId, "1-l");
    EXPECT_EQ(row.auditAreaId, "1-a");
    // An audit id that is not stored gives an empty list, not a failure.
    EXPECT_TRUE(areas().getAreaWithCheckList(99).executeAsList().empty());
}

// Inserting a header under a stored id replaces the old row, and the removal of that row cascades
// down through areas, lists, items, comments and attachments. An insert is therefore no way to
// edit a header; statements such as updateEmails exist for that.
TEST_F(SiteAuditStore, ReinsertingAnAuditHeaderEmptiesTheAudit) {
    saveSmallAudit(1);
    saveSmallAudit(2);
    // The comment and its attachment put rows on the two deepest levels, so the cascade is checked
    // through all of them.
    const std::int32_t comment = addComment("1-i");
    addAttachment(comment, "a.jpg");

    audits().insert(auditRow(1));

    EXPECT_TRUE(areas().getAreasByAuditId(1).executeAsList().empty());
    EXPECT_TRUE(checkLists().getById("1-l").executeAsList().empty());
    EXPECT_TRUE(checkItems().getById("1-i").executeAsList().empty());
    EXPECT_TRUE(comments().getAll().executeAsList().empty());
    EXPECT_TRUE(attachments().getAll().executeAsList().empty());
    EXPECT_EQ(areas().getAreasByAuditId(2).executeAsList().size(), 1u) << "another audit keeps its tree";
    EXPECT_EQ(checkItems().getById("2-i").executeAsList().size(), 1u);
}

// The list holds three items, one of them unlisted from the start. getAllItemsByAuditCheckListId
// gives all three before and after, while getItemsByAuditCheckListId leaves unlisted ones out and
// so goes from two rows to none.
TEST_F(SiteAuditStore, UnlistMarksEveryItemOfTheListAndKeepsScoresAndDates) {
    saveSmallAudit(1);
    saveSmallAudit(2);
    checkItems().insert(checkItemRow("rated", "1-l", 4));
    checkItems().insert(checkItemRow("already", "1-l", -2, true));
    const auto before = checkItems().getAllItemsByAuditCheckListId("1-l").executeAsList();
    EXPECT_EQ(checkItems().getItemsByAuditCheckListId("1-l").executeAsList().size(), 2u);

    checkItems().unlist("1-l");

    const auto after = checkItems().getAllItemsByAuditCheckListId("1-l").executeAsList();
    ASSERT_EQ(after.size(), before.size());
    // Rows are compared by position, which works because unlist updates rows in place and keeps
    // their stored order. Each expected row is the earlier one with only the flag changed, so a
    // score or date touched on the way would fail the comparison.
    for (std::size_t i = 0; i < after.size(); ++i) {
        AuditCheckItemLocal expected = before[i];
        expected.isUnlisted = true;
        EXPECT_EQ(after[i], expected) << after[i].toString();
    }
    EXPECT_TRUE(checkItems().getItemsByAuditCheckListId("1-l").executeAsList().empty());
    EXPECT_EQ(checkItems().getItemsByAuditCheckListId("2-l").executeAsList().size(), 1u);
}

// addComment returns the row id that its own insert produced. Reading row `second` back by that id
// shows that the returned number really is the stored key.
TEST_F(SiteAuditStore, AnInsertInATransactionReadsItsOwnRowId) {
    saveSmallAudit(1);
    const std::int32_t first = addComment("1-i");
    const std::int32_t second = addComment("1-i");
    EXPECT_GT(second, first);
    EXPECT_EQ(comments().getById(second).executeAsOne().id, second);

    // The row deleted is the one with the highest id. SQLite would by default hand out the highest
    // remaining id plus one, which would be the deleted id again, so a stale reference to the old
    // comment could then reach the new one.
    comments().deleteById(second);
    const std::int32_t third = addComment("1-i");
    EXPECT_GT(third, second) << "the id of a deleted comment is never given out again";

    // One comment may hold the same file name twice. The rows differ only by id, so a file name
    // does not identify an attachment, not even within its comment.
    addAttachment(third, "same.jpg");
    addAttachment(third, "same.jpg");
    const auto rows = attachments().getAttachmentsByCommentId(third).executeAsList();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows[0].id, rows[1].id);
}

// insertFromIssues takes the server's id, but the row id is still given out by the database. Two
// calls with server id 55 therefore meet no conflict and leave two rows; whoever imports the same
// issue twice has to look for duplicates first.
TEST_F(SiteAuditStore, CommentsFromIssuesKeepTheirServerIdAndUpdatesClearTheDescription) {
    saveSmallAudit(1);
    comments().insertFromIssues(55, "1-i", "2024-05-03", "Bo", std::nullopt, true);
    comments().insertFromIssues(55, "1-i", "2024-05-03", "Bo", std::string("again"), true);
    auto rows = comments().getCommentsByCheckItemId("1-i").executeAsList();
    ASSERT_EQ(rows.size(), 2u) << "OR REPLACE never replaces a comment";
    EXPECT_EQ(rows[0].serverId, 55);
    EXPECT_EQ(rows[0].description, std::nullopt);

    // This row had the description "again". Passing no description writes NULL over it and does
    // not mean "leave as it is", so a caller that changes only the flag must pass the old text
    // along. The server id is not among the arguments and stays.
    comments().update(std::nullopt, false, rows[1].id);
    const CheckItemCommentLocal updated = comments().getById(rows[1].id).executeAsOne();
    EXPECT_EQ(updated.description, std::nullopt);
    EXPECT_FALSE(updated.isPersistent);
    EXPECT_EQ(updated.serverId, 55);
}

// The list of names to keep varies in length, and the names hold quotes and percent signs. A name
// such as it's.jpg would end an SQL string early if it were pasted into the statement, so each
// must arrive as a plain value.
TEST_F(SiteAuditStore, DeleteWithExceptionsKeepsExactlyTheNamedFilesOfThatComment) {
    saveSmallAudit(1);
    const std::int32_t comment = addComment("1-i");
    const std::int32_t other = addComment("1-i");
    const Strings names = {"it's.jpg", "100%.png", "plain.gif", "x%", "a\"b"};
    for (const auto& name : names) addAttachment(comment, name);
    addAttachment(other, "plain.gif");

    // Of the five files, 100%.png and plain.gif are not named and go. The name "missing" matches
    // no row and has no effect.
    attachments().deleteByCommentIdWithExceptions(comment, {"it's.jpg", "x%", "a\"b", "missing"});
    Strings kept;
    for (const auto& row : attachments().getAttachmentsByCommentId(comment).executeAsList()) kept.push_back(row.fileName);
    EXPECT_EQ(kept, (Strings{"it's.jpg", "x%", "a\"b"}));

    // An empty list means there are no exceptions, so every attachment of this comment is deleted.
    // A caller must not use it to mean "nothing to do".
    attachments().deleteByCommentIdWithExceptions(comment, {});
    EXPECT_TRUE(attachments().getAttachmentsByCommentId(comment).executeAsList().empty());
    EXPECT_EQ(attachments().getAttachmentsByCommentId(other).executeAsList().size(), 1u)
        << "another comment's rows are never touched";
}

// These statements pick rows by file name alone, without a comment id. With shared.jpg under both
// comments, one call changes or deletes two rows.
TEST_F(SiteAuditStore, StatementsByFileNameReachEveryComment) {
    saveSmallAudit(1);
    const std::int32_t a = addComment("1-i");
    const std::int32_t b = addComment("1-i");
    addAttachment(a, "shared.jpg");
    addAttachment(b, "shared.jpg");
    addAttachment(b, "own.jpg");

    attachments().updateRemoteName("remote/shared.jpg", "shared.jpg");
    // The file name to look for comes last, after the new values. The absent value before it is
    // written as NULL, like the other new values, and the row's comment and server id are left
    // alone.
    attachments().updateAttachmentByFileName("r", "/p", "image/png", true, std::string("u"), std::nullopt, "own.jpg");
    for (const auto& row : attachments().getAll().executeAsList()) {
        if (row.fileName == "shared.jpg") {
            EXPECT_EQ(row.remoteName, "remote/shared.jpg");
        } else {
            EXPECT_EQ(row, (CommentAttachmentLocal{row.id, b, "own.jpg", "/p", "image/png", "r", true, std::nullopt,
                                                   std::string("u"), std::nullopt}));
        }
    }
    // The update above marked own.jpg as posted, which leaves shared.jpg as the only unposted file
    // of this comment. executeAsOne would fail on any other number of rows.
    EXPECT_EQ(attachments().getUnpostedAttachmentsByCommentId(b).executeAsOne().fileName, "shared.jpg");

    attachments().deleteByFileName("shared.jpg");
    ASSERT_EQ(attachments().getAll().executeAsList().size(), 1u);
    attachments().deleteByCommentId(b);
    EXPECT_TRUE(attachments().getAll().executeAsList().empty());
}

// The stored text is compared with the literal JSON: no spaces, lists as arrays, and a pair as an
// object with the keys first and second. Files already on disk hold this form, so another spelling
// could make old rows unreadable.
TEST_F(SiteAuditStore, ListsAndPairsAreStoredAsCompactJson) {
    AuditInfoLocal audit = auditRow(1);
    audit.emails = {"a@x.com", "b@y.com"};
    audits().insert(audit);
    audits().insert(auditRow(2));
    audits().updateEmails({}, 2);
    // The statement reads the columns as they lie in the file, past the adapters that decode them.
    // An empty list is stored as the text [] and not as NULL.
    EXPECT_EQ(sql("SELECT emails FROM AuditInfoLocal ORDER BY auditInfoId"),
              (Strings{R"(["a@x.com","b@y.com"])", "[]"}));
    EXPECT_EQ(audits().getById(1).executeAsOne().emails, audit.emails);
    EXPECT_TRUE(audits().getById(2).executeAsOne().emails.empty());

    areas().insert(areaRow("a", 1));
    checkLists().insert(checkListRow("l", "a"));
    AuditCheckItemLocal item = checkItemRow("with", "l");
    item.quantity = AuditCheckItemLocal::Quantity{"Dollars", 5};
    item.existedWorkOrders = std::vector<std::int32_t>{7, 8};
    checkItems().insert(item);
    checkItems().insert(checkItemRow("without", "l"));
    EXPECT_EQ(sql("SELECT quantity, existedWorkOrders, range FROM AuditCheckItemLocal WHERE checkItemId = 'with'"),
              (Strings{R"({"first":"Dollars","second":5}|[7,8]|[0,5])"}));
    // Absent optional values are stored as NULL, not as the JSON word null. The query asks with IS
    // NULL, so the check does not depend on how a NULL would be printed.
    EXPECT_EQ(sql("SELECT quantity IS NULL, existedWorkOrders IS NULL FROM AuditCheckItemLocal WHERE checkItemId = "
                  "'without'"),
              (Strings{"1|1"}));
    EXPECT_EQ(checkItems().getById("with").executeAsOne(), item);
    EXPECT_EQ(checkItems().getById("without").executeAsOne(), checkItemRow("without", "l"));

    checkItems().updateQuantity(std::nullopt, "with");
    EXPECT_EQ(checkItems().getById("with").executeAsOne().quantity, std::nullopt);
}

// The stored 2 falls between the two states: the decoded flag is false, yet the select for
// unposted files does not return the row, because its filter looks at the stored number and not at
// the decoded flag.
TEST_F(SiteAuditStore, AStoredFlagIsTrueOnlyForOne) {
    saveSmallAudit(1);
    const std::int32_t comment = addComment("1-i");
    addAttachment(comment, "two.jpg");
    sql("UPDATE CommentAttachmentLocal SET isPosted = 2");
    EXPECT_FALSE(attachments().getAll().executeAsOne().isPosted);
    EXPECT_TRUE(attachments().getUnpostedAttachmentsByCommentId(comment).executeAsList().empty());
}

// Only one of the two items is damaged, but reading the list fails as a whole instead of leaving
// that row out. The intact item can still be read by its own key.
TEST_F(SiteAuditStore, AStoredTextTheAdapterCannotReadFailsTheRead) {
    saveSmallAudit(1);
    checkItems().insert(checkItemRow("second", "1-l"));
    sql("UPDATE AuditCheckItemLocal SET range = '[1,' WHERE checkItemId = 'second'");
    EXPECT_ANY_THROW(checkItems().getAllItemsByAuditCheckListId("1-l").executeAsList());
    EXPECT_EQ(checkItems().getById("1-i").executeAsOne().range, (std::vector<std::int32_t>{0, 5}));
    sql("UPDATE AuditInfoLocal SET emails = ''");
    EXPECT_ANY_THROW(audits().getById(1).executeAsList());
    // The count rows carry the header's emails as well, so they fail for the same stored text.
    EXPECT_ANY_THROW(audits().auditInfoWithItemsCount(1).executeAsList());
}

// The query's name appears in its text form and in both failures of executeAsOne, which have
// different types: no row raises NoSuchElementException, more than one raises DatabaseException.
TEST_F(SiteAuditStore, ANamedQueryNamesItselfInItsFailures) {
    const Query<AuditAreaLocal> query = areas().getAreaById("missing");
    EXPECT_EQ(query.toString(), "AuditArea:getAreaById");
    try {
        query.executeAsOne();
        FAIL() << "no row";
    } catch (const NoSuchElementException& e) {
        EXPECT_STREQ(e.what(), "ResultSet returned null for AuditArea:getAreaById");
    }

    saveSmallAudit(1);
    areas().insert(areaRow("second", 1));
    // The mapper takes the first column and swallows the others through its parameter pack.
    // Supplying a mapper does not change the query's name, as the message below shows.
    const auto both = areas().getAreasByAuditId(1, [](const std::string& key, auto...) { return key; });
    try {
        both.executeAsOne();
        FAIL() << "two rows";
    } catch (const DatabaseException& e) {
        EXPECT_STREQ(e.what(), "ResultSet returned more than 1 row for AuditArea:getAreasByAuditId");
    }
    // The same query object can be run again after a failure, and executeAsList accepts the two
    // rows that executeAsOne refused.
    EXPECT_EQ(both.executeAsList(), (Strings{"1-a", "second"}));
}

// The text form writes values as they are, so a key that itself holds an equals sign is neither
// quoted nor escaped.
TEST_F(SiteAuditStore, RowRecordsPrintOneFieldPerLine) {
    EXPECT_EQ(AuditAreaLocal({"auditId=1_areaId=2", 1, 2, "Lobby", 3}).toString(),
              "AuditAreaLocal [\n"
              "  auditAreaId: auditId=1_areaId=2\n"
              "  auditInfoId: 1\n"
              "  serverId: 2\n"
              "  name: Lobby\n"
              "  sortOrder: 3\n"
              "]");
    const AuditAreaLocal a{"k", 1, 2, "n", 3};
    AuditAreaLocal b = a;
    EXPECT_EQ(a, b);
    // Equal rows must have equal hash codes. Nothing is asked of the hash after sortOrder changes,
    // since unequal rows may share one.
    EXPECT_EQ(a.hashCode(), b.hashCode());
    b.sortOrder = 4;
    EXPECT_NE(a, b);
}

TEST_F(SiteAuditStore, MappersReceiveTheDecodedColumnsInOrder) {
    saveSmallAudit(1);
    const auto text = checkItems()
                          .getById("1-i",
                                   [](const std::string& id, const std::string& list, auto&&... rest) {
                                       // Two named parameters plus 14 others make 16 columns.
                                       // Adding or removing a column of the select stops the build
                                       // here until the mapper is brought into line.
                                       static_assert(sizeof...(rest) == 14);
                                       const auto values = std::tie(rest...);
                                       // Index 8 of the rest is the eleventh column, the range. It
                                       // arrives as a decoded vector, so for {0, 5} its size is 2
                                       // and the result is 1-i/1-l/2.
                                       return id + "/" + list + "/" + std::to_string(std::get<8>(values).size());
                                   })
                          .executeAsOne();
    EXPECT_EQ(text, "1-i/1-l/2");
    EXPECT_EQ(checkItems().getById("1-i").toString(), "AuditCheckItem:getById");
}

}  // namespace audit_tree_test
