// Check items, ratings, unlisting, the save of downloaded items with their issues and
// statistic items, and templates, on real database files.
#include <SQLiteCpp/SQLiteCpp.h>

#include <functional>

#include "SiteAuditLocalSupport.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace check_items_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

using R = RatingValueData;
using System = AuditCheckItemRatingSystemData;

// One row of the table below. The name is also used as the check item's id, so names must differ.
// The rating read back may differ from the one set, because only a score is stored and its meaning
// comes from the range and the rating system.
struct RatingCase {
    const char* name;
    std::int32_t ratingSystem;
    std::vector<std::int32_t> range;
    R rating;
    std::int32_t storedScore;
    System readSystem;
    R readRating;
};

}  // namespace

TEST_F(SiteAuditLocal, StoresARatingAsAScoreFromTheRangeAndReadsItBackByTheRatingSystem) {
    // Good takes the second range entry and Great the third: with {0, 5, 10} they store 5 and 10.
    // A missing entry stores 0, which is then read like any other score: Great on {0, 5} becomes 0
    // and reads back as Fail, while Good on an empty range also becomes 0 but reads as Untouched.
    // With equal entries {5, 5} the first match wins, so Checked reads back as Fail. Not
    // applicable and untouched are stored as -2 and -1 whatever the range.
    const std::vector<RatingCase> cases = {
        {"pass/fail checked", 1, {0, 10}, R(R::Checked::shared()), 10, System::PASS_FAIL, R(R::Checked::shared())},
        {"pass/fail fail", 1, {0, 10}, R(R::Fail::shared()), 0, System::PASS_FAIL, R(R::Fail::shared())},
        {"pass/fail off the range", 1, {0, 10}, R(R::Numeric{5}), 5, System::PASS_FAIL, R(R::Untouched::shared())},
        {"weighted good", 3, {0, 5, 10}, R(R::Good::shared()), 5, System::WEIGHTED, R(R::Good::shared())},
        {"weighted great", 3, {0, 5, 10}, R(R::Great::shared()), 10, System::WEIGHTED, R(R::Great::shared())},
        {"fail on one entry", 1, {7}, R(R::Fail::shared()), 0, System::PASS_FAIL, R(R::Untouched::shared())},
        {"great on two entries", 3, {0, 5}, R(R::Great::shared()), 0, System::WEIGHTED, R(R::Fail::shared())},
        {"good on no range", 3, {}, R(R::Good::shared()), 0, System::WEIGHTED, R(R::Untouched::shared())},
        {"good on pass/fail", 1, {0, 10}, R(R::Good::shared()), 10, System::PASS_FAIL, R(R::Checked::shared())},
        {"not applicable", 1, {0, 10}, R(R::NA::shared()), -2, System::PASS_FAIL, R(R::NA::shared())},
        {"not applicable, unknown system", 9, {0, 10}, R(R::NA::shared()), -2, System::UNKNOWN, R(R::NA::shared())},
        {"untouched", 3, {0, 5, 10}, R(R::Untouched::shared()), -1, System::WEIGHTED, R(R::Untouched::shared())},
        {"numeric 0", 2, {}, R(R::Numeric{0}), 0, System::NUMERIC, R(R::Numeric{0})},
        {"percentage 100", 4, {}, R(R::Percentage{100}), 100, System::PERCENTAGE, R(R::Percentage{100})},
        {"unknown system 9", 9, {3}, R(R::Numeric{3}), 3, System::UNKNOWN, R(R::Untouched::shared())},
        {"equal entries", 1, {5, 5}, R(R::Checked::shared()), 5, System::PASS_FAIL, R(R::Fail::shared())},
    };
    // Saves the audit with its list "1-l" but no items, since each case adds its own.
    saveAudit(1, 0, true, 0);
    for (const RatingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The starting score 4 is not the expected score of any case, so a rating that was not
        // written can't pass unnoticed.
        AuditCheckItemInfoLocalParams item = checkItemParams(c.name, "1-l", 4);
        item.ratingSystem = c.ratingSystem;
        item.range = c.range;
        run(source.saveAuditCheckItemInfo({item}));
        run(source.setRatingValue(c.name, c.rating, "2024-06-01"));
        // Checks the stored number before the mapping back, so a wrong write and a wrong read can
        // be told apart.
        EXPECT_EQ(storedItem(c.name).score, c.storedScore);
        const AuditCheckItemData read = run(source.getCheckItemById(c.name));
        EXPECT_EQ(read.ratingSystem, c.readSystem);
        EXPECT_EQ(read.ratingValue, c.readRating) << read.ratingValue.toString();
        EXPECT_EQ(read.date, "2024-06-01") << "the rating's date";
    }
    // Rating a missing item is an error, unlike changing its date or quantity, which does nothing.
    EXPECT_ANY_THROW(run(source.setRatingValue("missing", R(R::NA::shared()), "2024-06-02")));
    EXPECT_ANY_THROW(run(source.getCheckItemById("missing")));
}

TEST_F(SiteAuditLocal, UnlistingGivesOnlyTheListedItemsNotApplicableAndTheDate) {
    saveAudit(1, 0, true, 2);
    // This item is unlisted before the call and has a score of its own. It shows that unlisting
    // skips such items: 10 and the old date must survive.
    AuditCheckItemInfoLocalParams unlisted = checkItemParams("1-gone", "1-l", 10);
    unlisted.isUnlisted = true;
    run(source.saveAuditCheckItemInfo({unlisted}));

    run(source.unlistAuditCheckListItems("1-l", "2024-06-01"));
    for (const char* id : {"1-i0", "1-i1"}) {
        // -2 is the score that a not applicable rating stores, so unlisted items read back as NA.
        EXPECT_EQ(storedItem(id).score, -2) << id;
        EXPECT_EQ(storedItem(id).date, "2024-06-01") << id;
        EXPECT_TRUE(storedItem(id).isUnlisted) << id;
    }
    EXPECT_EQ(storedItem("1-gone").score, 10);
    EXPECT_EQ(storedItem("1-gone").date, "2024-05-01");
    EXPECT_TRUE(run(source.getAreasWithCheckLists(1)).at(0).checkLists.at(0).isUnlisted);

    // Again, with no listed item left: nothing changes but the list stays marked.
    run(source.unlistAuditCheckListItems("1-l", "2024-07-01"));
    // The first call left both items unlisted, so the second one passes them over and the July
    // date is not written.
    EXPECT_EQ(storedItem("1-i0").date, "2024-06-01");
    EXPECT_EQ(storedItem("1-gone").score, 10);
    EXPECT_TRUE(db->queries<AuditCheckListQueries>().getById("1-l").executeAsOne().isUnlisted);
    EXPECT_EQ(run(source.getAllItemsByAuditCheckListId("1-l")).size(), 3u) << "unlisted items are read too";
}

// Unlisting writes to two tables, the items' and the list's. A failure in the second must not
// leave items marked under a list that still counts as listed.
TEST_F(SiteAuditLocal, UnlistingMarksTheItemsAndTheListTogetherOrNotAtAll) {
    saveAudit(1, 0, true, 2);
    // The second connection below is opened for reading and writing but without the create flag,
    // so the file and the table named by the trigger must exist by then. A trigger is part of the
    // database's schema, so it also acts on writes made through the driver's own connection.
    db->driver().open();
    // The list's mark fails after the items' writes: the items go back with it.
    SQLite::Database(db->driver().filePath().string(), SQLite::OPEN_READWRITE)
        .exec("CREATE TRIGGER refuse BEFORE UPDATE OF isUnlisted ON AuditCheckListLocal"
              " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_ANY_THROW(run(source.unlistAuditCheckListItems("1-l", "2024-06-01")));
    for (const char* id : {"1-i0", "1-i1"}) {
        // If the items' writes were committed on their own, the score would be -2 here and the
        // date 2024-06-01.
        EXPECT_NE(storedItem(id).score, -2) << id;
        EXPECT_EQ(storedItem(id).date, "2024-05-01") << id;
        EXPECT_FALSE(storedItem(id).isUnlisted) << id;
    }
    EXPECT_FALSE(db->queries<AuditCheckListQueries>().getById("1-l").executeAsOne().isUnlisted);
}

TEST_F(SiteAuditLocal, AssemblesEachItemWithItsStatisticsAndCommentsWithTheirAttachments) {
    saveAudit(1, 0, true, 0);
    AuditCheckItemInfoLocalParams item = checkItemParams("1-x", "1-l");
    SiteAuditIssueData::Attachment photo;
    photo.id = 71;
    photo.fileName = "door.jpg";
    photo.remoteName = "r-door.jpg";
    photo.contentUrl = "https://files/door.jpg";
    // The third issue is passed along with "1-x" but names "1-other" as its item. It carries the
    // same photo as the first, so the checks can tell where its comment and its attachment end up.
    item.issues = {SiteAuditIssueLocalParams{501, "1-x", "Broken", "2024-05-02", true, "Ann", {photo}},
                   SiteAuditIssueLocalParams{502, "1-x", "Dusty", "2024-05-03", false, "Bob", {}},
                   SiteAuditIssueLocalParams{503, "1-other", "Elsewhere", "2024-05-04", false, "Cy", {photo}}};
    SiteAuditStatisticItemLocalParams unscored;
    unscored.checkItemId = "1-x";
    unscored.id = 900;
    unscored.range = {0, 10};
    // Copied after the shared fields are set, so the two differ only in id and score. One has no
    // score and the other a score of 0, two states that must stay apart when stored and read.
    SiteAuditStatisticItemLocalParams scored = unscored;
    scored.id = 901;
    scored.score = 0;
    item.statisticItems = {unscored, scored};
    // "1-other" first: a comment row needs its item.
    run(source.saveAuditCheckItemInfo({checkItemParams("1-other", "1-l"), item}));

    const AuditCheckItemData read = run(source.getCheckItemById("1-x"));
    ASSERT_EQ(read.comments.size(), 2u);
    EXPECT_EQ(read.comments[0].serverId, 501);
    ASSERT_TRUE(read.comments[0].commentAttachments.has_value());
    ASSERT_EQ(read.comments[0].commentAttachments->size(), 1u);
    const CommentAttachmentData& a = read.comments[0].commentAttachments->front();
    EXPECT_EQ(a.serverId, 71);
    EXPECT_EQ(a.url, "https://files/door.jpg");
    EXPECT_EQ(a.remoteName, "r-door.jpg");
    // The attachment came from the service with a url and a remote name, so it has no local file
    // path yet.
    EXPECT_EQ(a.filePath, "");
    // A comment without attachments reads as an empty list that is present, not as a missing
    // optional.
    EXPECT_EQ(read.comments[1].commentAttachments, std::vector<CommentAttachmentData>{});
    ASSERT_EQ(read.shortStatisticItems.size(), 2u);
    EXPECT_EQ(read.shortStatisticItems[0].score, std::nullopt);
    EXPECT_EQ(read.shortStatisticItems[1].score, 0);

    // The issue filed under another item gets its comment there, and no attachment anywhere.
    const AuditCheckItemData other = run(source.getCheckItemById("1-other"));
    ASSERT_EQ(other.comments.size(), 1u);
    EXPECT_EQ(other.comments[0].description, "Elsewhere");
    EXPECT_EQ(other.comments[0].commentAttachments, std::vector<CommentAttachmentData>{});
    // Counts the rows of the whole table: the photo of issue 501 is the single one, so the photo
    // passed with issue 503 was not stored under either item.
    EXPECT_EQ(db->queries<CommentAttachmentQueries>().getAll().executeAsList().size(), 1u);

    // Saved again: the item is replaced and its issues stored again as new comments.
    const std::int32_t firstId = read.comments[0].id;
    // Can be saved alone this time, because "1-other" is still stored from the first save.
    run(source.saveAuditCheckItemInfo({item}));
    const AuditCheckItemData again = run(source.getCheckItemById("1-x"));
    ASSERT_EQ(again.comments.size(), 2u);
    // The comment's local id changes with each save of the item, so code must not hold on to it
    // across a download; the server id 501 comes from the issue itself.
    EXPECT_NE(again.comments[0].id, firstId);
    EXPECT_EQ(again.comments[0].commentAttachments->size(), 1u);
    // Still two and not four: the statistic items of the first save went with the replaced item.
    EXPECT_EQ(again.shortStatisticItems.size(), 2u);
}

TEST_F(SiteAuditLocal, StoresNoItemOfABatchWithOneThatFails) {
    saveAudit(1, 0, true, 0);
    AuditCheckItemInfoLocalParams good = checkItemParams("1-good", "1-l");
    // The issue gives the good item a comment row as well, so the test shows that rows in the
    // dependent table are undone too, not just the item.
    good.issues = {SiteAuditIssueLocalParams{501, "1-good", "Broken", "d", true, "Ann", {}}};
    // The good item comes first, so it has been handled by the time the second one fails on a list
    // that doesn't exist.
    EXPECT_ANY_THROW(run(source.saveAuditCheckItemInfo({good, checkItemParams("1-bad", "no-such-list")})));
    EXPECT_TRUE(run(source.getAllItemsByAuditCheckListId("1-l")).empty());
    EXPECT_TRUE(db->queries<CheckItemCommentQueries>().getAll().executeAsList().empty());
}

TEST_F(SiteAuditLocal, ChangesDatesAndQuantitiesAndRemovesItems) {
    saveAudit(1, 0, true, 2);
    run(source.updateCheckItemDate("1-i0", "2024-08-01"));
    EXPECT_EQ(storedItem("1-i0").date, "2024-08-01");
    // Writes the quantity and the date in one call; the date passed here replaces the one set just
    // before.
    run(source.setQuantityValue("1-i0", {"kg", 3}, "2024-08-02"));
    EXPECT_EQ(storedItem("1-i0").date, "2024-08-02");
    EXPECT_EQ(run(source.getCheckItemById("1-i0")).quantity, (std::pair<std::string, std::int32_t>{"kg", 3}));
    run(source.updateCheckItemDate("missing", "x"));  // no row: nothing happens
    run(source.setQuantityValue("missing", {"kg", 1}, "x"));
    run(source.removeAuditCheckItem("1-i0"));
    // Removing an item that doesn't exist is no error, so a removal can be repeated.
    run(source.removeAuditCheckItem("missing"));
    const auto items = run(source.getAllItemsByAuditCheckListId("1-l"));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].auditCheckItemId, "1-i1");
}

TEST_F(SiteAuditLocal, AChangeAndTheItemsDateAreStoredTogetherOrNotAtAll) {
    using Change = std::function<Task<void>(const std::string& item, const std::string& date)>;
    // Holds a change as a function of item and date, so the loop below can run the same change
    // twice: once with the date's write refused and once without.
    struct Case {
        const char* name;
        Change change;
    };
    const std::vector<Case> cases = {
        {"rating", [this](auto& item, auto& date) { return source.setRatingValue(item, R(R::Numeric{7}), date); }},
        {"quantity", [this](auto& item, auto& date) { return source.setQuantityValue(item, {"kg", 5}, date); }},
        {"removed quantity", [this](auto& item, auto& date) { return source.setQuantityValue(item, {"", 0}, date); }},
        {"deleted work-order template",
         [this](auto& item, auto& date) {
             // The template's id is given on storage, so it is looked up when the change runs. The
             // second attempt finds the template at index 0 again only because the refused first
             // attempt was undone.
             const auto stored = run(source.getWorkOrdersTemplatesByCheckItemId(item));
             return source.deleteWorkOrderTemplate(item, stored.at(0).id, date);
         }},
    };
    // What the changes alter: the score, the quantity and the item's work-order templates.
    const auto seen = [this](const std::string& item) {
        const AuditCheckItemLocal row = storedItem(item);
        std::string text = std::to_string(row.score) + " ";
        text += row.quantity ? row.quantity->first + std::to_string(row.quantity->second) : "none";
        return text + " " + std::to_string(run(source.getWorkOrdersTemplatesByCheckItemId(item)).size());
    };
    // Runs the statement on a connection of its own, which is a temporary and closes at the end of
    // the line, so it holds no lock while the source writes afterwards.
    const auto execOnFile = [this](const std::string& sql) {
        db->driver().open();
        SQLite::Database(db->driver().filePath().string(), SQLite::OPEN_READWRITE).exec(sql);
    };
    // One item for each case, "1-i0" to "1-i3", so no case starts from what another has changed.
    saveAudit(1, 0, true, static_cast<int>(cases.size()));
    for (std::size_t n = 0; n < cases.size(); ++n) {
        SCOPED_TRACE(cases[n].name);
        const std::string item = "1-i" + std::to_string(n);
        // Gives the item a quantity and a template, so that removing the one and deleting the
        // other have something to alter. This has to come before the trigger, because
        // setQuantityValue writes the date too and would be refused.
        run(source.setQuantityValue(item, {"kg", 1}, "2024-05-01"));
        run(source.saveWorkOrderTemplate(item, {}, {}));
        const std::string before = seen(item);

        // The date's write fails after the change's: the change goes back with it.
        execOnFile("CREATE TRIGGER refuse BEFORE UPDATE OF date ON AuditCheckItemLocal"
                   " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        EXPECT_ANY_THROW(run(cases[n].change(item, "2024-09-01")));
        // Checked right after the refused call: a change stored apart from its date would already
        // show here.
        EXPECT_EQ(seen(item), before);
        EXPECT_EQ(storedItem(item).date, "2024-05-01");

        // Without this the repeated change would be refused as well, and the next round would fail
        // in its setup.
        execOnFile("DROP TRIGGER refuse");
        // The same change now goes through, which shows that the refused date was what stopped it
        // before.
        run(cases[n].change(item, "2024-09-02"));
        EXPECT_NE(seen(item), before);
        EXPECT_EQ(storedItem(item).date, "2024-09-02");
    }
}

TEST_F(SiteAuditLocal, KeepsOneCheckItemTemplatePerAuditTemplateAndName) {
    AuditCheckItemTemplateData first;
    first.name = "Doors";
    first.ratingSystem = AuditCheckItemRatingSystem::PASS_FAIL;
    first.range = {0, 1};
    AuditCheckItemTemplateData second = first;
    second.description = "later";
    run(source.saveAuditCheckItemTemplates(4, 12, {first}));
    // Same audit template 12 and same name "Doors" under another check list template, 5 instead of
    // 4. The row is replaced, so it moves from 4 to 5 and the read for 4 finds nothing.
    run(source.saveAuditCheckItemTemplates(5, 12, {second}));
    EXPECT_TRUE(run(source.getAuditCheckItemTemplates(12, 4)).empty());
    // The row was stored with audit template 12 and is still found with 0 here, so the check list
    // template decides what is returned.
    const auto templates = run(source.getAuditCheckItemTemplates(0, 5));
    ASSERT_EQ(templates.size(), 1u);
    EXPECT_EQ(templates[0].description, "later");
    EXPECT_EQ(templates[0].checkListTemplateId, 5);
    EXPECT_EQ(templates[0].ratingSystem, AuditCheckItemRatingSystem::PASS_FAIL);
    // The row's id is built from the audit template and the name. The check list template is not
    // part of it, which is why the second save overwrote the first.
    EXPECT_EQ(db->queries<AuditCheckItemTemplateQueries>().getById("templateId=12_name=Doors").executeAsOne().range,
              first.range);

    // Built by the mapper and then altered by hand, to get a rating system number into the table
    // that has no enum value. The new id keeps the row from replacing the "Doors" one.
    AuditCheckItemTemplateLocal odd = AuditCheckItemTemplateLocalMapper{}.mapToLocal(6, 12, first);
    odd.id = "odd";
    odd.ratingSystem = 7;
    db->queries<AuditCheckItemTemplateQueries>().insert(odd);
    // A number without an enum value reads as UNKNOWN and doesn't make the whole read fail.
    EXPECT_EQ(run(source.getAuditCheckItemTemplates(12, 6)).at(0).ratingSystem, AuditCheckItemRatingSystem::UNKNOWN);
}

TEST_F(SiteAuditLocal, StoresCheckListTemplatesOverTheOnesOfTheSameId) {
    run(source.saveAuditCheckListTemplates(12, {{1, "Front", 1}, {2, "Back", 2}}));
    // Saving a shorter list removes nothing: template 2 is overwritten with its new name and
    // position, and template 1, which is not in this call, stays.
    run(source.saveAuditCheckListTemplates(12, {{2, "Yard", 3}}));
    run(source.saveAuditCheckListTemplates(13, {{3, "Other", 1}}));
    // Template 3 was saved under 13 and must not appear among those of 12.
    EXPECT_EQ(run(source.getAuditCheckListTemplates(12)),
              (std::vector<AuditCheckListTemplateData>{{1, "Front", 1}, {2, "Yard", 3}}));
}

}  // namespace check_items_test
