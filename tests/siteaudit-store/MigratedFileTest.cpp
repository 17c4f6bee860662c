// Files upgraded from older releases: rows saved before a column existed, the statistic
// attachment tables in their upgraded column order, and the work-order attachment column
// whose upgraded form refuses NULL.
#include "SchemaHistory.h"
#include "SiteAuditStoreSupport.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace migrated_file_test {

using namespace qorsdk;
using namespace qorsdk::test;

// The row is written while the file still has its version 9 layout, and the store upgrades the
// file only when the first query opens it. The columns added by that upgrade hold no value that
// the old row ever supplied.
TEST_F(SiteAuditStore, ATemplateSavedBeforeItsLaterTextColumnsReadsThemEmpty) {
    startFromVersion(9);  // the template table ends with weatherTypeName
    // The insert names no columns, so its 21 values must match the old table exactly. It has to
    // run before anything opens the store, because the upgraded table has more columns.
    sqlite3Cli(dir.file("qorsdkdatabase.db"), "INSERT INTO SiteAuditWorkOrderTemplateLocal VALUES (5, -1, 'item', NULL, NULL, 'd', 's', 'p', 'c', 'pc', "
        "'cd', 'co', 1.5, 1, 'ps', 'pv', 'ex', 'ca', NULL, NULL, NULL)");

    // Only the first 18 fields are given. The later ones keep their defaults, which is how the
    // test expects the added text columns to read.
    const SiteAuditWorkOrderTemplateLocal expected{5,   -1,   "item", std::nullopt, std::nullopt, "d",  "s", "p", "c",
                                               "pc", "cd", "co",  1.5f,         1,            "ps", "pv", "ex", "ca"};
    EXPECT_EQ(workOrders().getById(5).executeAsOne(), expected);

    // NULL is now written into two of the added columns by hand. The read must still give the same
    // row, so the mapping itself has to turn NULL into empty text.
    sql("UPDATE SiteAuditWorkOrderTemplateLocal SET selection = NULL, workOrderNumber = NULL");
    EXPECT_EQ(workOrders().getById(5).executeAsOne(), expected) << "a NULL found there anyway reads as the empty text";
}

// The upgrade appends fileName and then urlResized, while the record has urlResized before
// fileName. Reading or writing these columns by position would swap the two, and since both hold
// text nothing would fail.
TEST_F(SiteAuditStore, StatisticAttachmentsReadByColumnNameInTheUpgradedOrder) {
    startFromVersion(35);  // both attachment tables hold id, serverId, parent, remoteName and url
    sqlite3Cli(dir.file("qorsdkdatabase.db"),
               "INSERT INTO StatisticItemCommentAttachmentLocal VALUES (1, 2, 3, 'r', 'http://u');"
               "INSERT INTO StatisticItemWorkOrderAttachmentLocal VALUES (4, 5, 6, 'r', 'http://w');");
    auto& commentFiles = queries<StatisticItemCommentAttachmentQueries>();
    auto& orderFiles = queries<StatisticItemWorkOrderAttachmentQueries>();
    db->driver().open();
    ASSERT_EQ(sql("SELECT group_concat(name) FROM pragma_table_info('StatisticItemCommentAttachmentLocal')"),
              std::vector<std::string>{"id,serverId,statisticCommentId,remoteName,url,fileName,urlResized"});

    // A row from before the upgrade reads with an empty urlResized and an absent fileName, the
    // last two fields of the record.
    EXPECT_EQ(commentFiles.getById(1).executeAsOne(),
              (StatisticItemCommentAttachmentLocal{1, 2, 3, "r", "http://u", "", std::nullopt}));
    EXPECT_EQ(orderFiles.getByWorkOrderId(6).executeAsOne(),
              (StatisticItemWorkOrderAttachmentLocal{4, 5, 6, "r", "http://w", "", std::nullopt}));

    // The rows above were written directly into the file, without their parents. This one goes
    // through the store, so comment 3 is saved first, together with the audit and item it refers
    // to.
    saveSmallAudit(1);
    queries<StatisticItemCommentQueries>().insert({3, 3, 1, "1-i", "d", "c"});
    const StatisticItemCommentAttachmentLocal saved{7, 7, 3, "", "http://x", "http://y", std::string("x.jpg")};
    commentFiles.insert(saved);
    EXPECT_EQ(commentFiles.getById(7).executeAsOne(), saved);
    EXPECT_EQ(sql("SELECT fileName, urlResized FROM StatisticItemCommentAttachmentLocal WHERE id = 7"),
              std::vector<std::string>{"x.jpg|http://y"});
}

// Version 0 stands for a file the store creates itself, 20 for one it has to upgrade. The same
// insert without a resized URL reads back as absent in the first and as empty text in the second,
// so code that uses urlResized must expect both.
TEST_F(SiteAuditStore, AnAbsentResizedUrlIsStoredAsTheColumnAllows) {
    for (const int version : {0, 20}) {
        // Each round has its own folder and store, so the rows of one version cannot show up in
        // the other.
        TempDir folder;
        if (version > 0) buildFileAtVersion(folder.file("qorsdkdatabase.db"), version);
        auto store = QorSdkDatabase::inDirectory(folder.path());
        store->queries<AuditInfoQueries>().insert(auditRow(1));
        store->queries<AuditAreaQueries>().insert(areaRow("a", 1));
        store->queries<AuditCheckListQueries>().insert(checkListRow("l", "a"));
        store->queries<AuditCheckItemQueries>().insert(checkItemRow("i", "l"));
        store->queries<WorkOrderTemplateQueries>().insert(workOrderTemplateRow(1, "i"));
        auto& attachments = store->queries<WorkOrderAttachmentQueries>();
        attachments.insert(1, "", "f.jpg", "/f", "", "", "image/jpeg", false, std::nullopt, std::nullopt);

        const auto row = attachments.getByWorkOrderTemplateId(1).executeAsOne();
        // The plain URL is absent in both files; only the resized one depends on the file's
        // history.
        EXPECT_EQ(row.url, std::nullopt) << version;
        EXPECT_EQ(row.urlResized, version == 0 ? std::nullopt : std::optional<std::string>("")) << version;
    }
}

// Both rounds save the same rows, one into a new file and one into a file upgraded from version 7,
// and print them into one text each. A column that the upgrade loses, swaps or gives another
// default shows up as a difference between the texts.
TEST_F(SiteAuditStore, CreatedAndUpgradedFilesGiveTheSameRows) {
    std::vector<std::string> printed;
    for (const int version : {0, 7}) {
        TempDir folder;
        if (version > 0) buildFileAtVersion(folder.file("qorsdkdatabase.db"), version);
        auto store = QorSdkDatabase::inDirectory(folder.path());
        AuditInfoLocal audit = auditRow(1);
        // City and isDataChange are fields that auditRow leaves at their defaults. Giving them
        // values makes a mix-up of these columns visible in the printed text.
        audit.city = "Springfield";
        audit.isDataChange = true;
        store->queries<AuditInfoQueries>().insert(audit);
        store->queries<AuditAreaQueries>().insert(areaRow("a", 1));
        store->queries<AuditCheckListQueries>().insert(checkListRow("l", "a"));
        AuditCheckItemLocal item = checkItemRow("i", "l");
        item.quantity = AuditCheckItemLocal::Quantity{"Pieces", 2};
        store->queries<AuditCheckItemQueries>().insert(item);
        store->queries<CheckItemCommentQueries>().insertFromIssues(4, "i", "d", "u", std::nullopt, true);
        // The attachment refers to comment 1. That holds because the comment saved just before is
        // the first in its file, so row ids have to start at 1 in the upgraded file as well.
        store->queries<CommentAttachmentQueries>().insert(1, "f", "r", "p", "m", true, 3, std::string("u"),
                                                          std::string("v"));
        store->queries<WorkOrderTemplateQueries>().insert(workOrderTemplateRow(1, "i"));

        // Reading with executeAsOne also checks that each table holds exactly the one row saved
        // above, with nothing left over from the upgrade.
        std::string all = store->queries<AuditInfoQueries>().getById(1).executeAsOne().toString();
        all += store->queries<AuditInfoQueries>().auditInfoWithItemsCount(1).executeAsOne().toString();
        all += store->queries<AuditAreaQueries>().getAreaWithCheckList(1).executeAsOne().toString();
        all += store->queries<AuditCheckListQueries>().getById("l").executeAsOne().toString();
        all += store->queries<AuditCheckItemQueries>().getById("i").executeAsOne().toString();
        all += store->queries<CheckItemCommentQueries>().getAll().executeAsOne().toString();
        all += store->queries<CommentAttachmentQueries>().getAll().executeAsOne().toString();
        all += store->queries<WorkOrderTemplateQueries>().getById(1).executeAsOne().toString();
        printed.push_back(all);
    }
    EXPECT_EQ(printed[0], printed[1]);
}

}  // namespace migrated_file_test
