// Comments and their attachments on real database files: saves, the three merges by file name,
// and the deletes. A merge keeps to its own comment: the same file name under another comment
// is never touched.
#include <functional>

#include "SiteAuditLocalSupport.h"

namespace qorsdk::test {

namespace {

// The tests drive the data source against the database the fixture opens, then read the stored
// rows back through the query objects, so a wrong write shows even when the call itself succeeds.
// Small builders make the input: device files carry their own posted flag, while uploaded files
// leave it to the call. Most checks compare whole rows as one text line each, in row order. The
// two-file comment is the common starting point for the merges and deletes, and its order,
// kept.jpg before old.jpg, is what later index lookups rely on.
CheckItemAddCommentLocalParams commentParams(const std::string& checkItemId, const std::string& text = "Dirty") {
    return {checkItemId, text, true, "2024-05-02", "ann"};
}

// The directory goes in with its closing slash, because the name is simply appended: "/n/" and
// "kept.jpg" give "/n/kept.jpg". Both addresses depend on the name alone, so two files of one name
// differ only in path, remote name and posted flag, and the tests tell them apart by these.
CommonAttachmentData deviceFile(const std::string& fileName, bool isPosted, const std::string& filePath = "/d/",
                                const std::string& remoteName = "") {
    CommonAttachmentData a;
    a.fileName = fileName;
    a.filePath = filePath + fileName;
    a.remoteName = remoteName;
    a.mimeType = "image/jpeg";
    a.isPosted = isPosted;
    a.url = "https://u/" + fileName;
    a.urlResized = "https://r/" + fileName;
    a.fileData = {1, 2};
    return a;
}

// The ids are filler that must not reach the database: a stored row gets the key of its real
// comment instead of 901, and no server id instead of 902. The url argument is a prefix, and the
// resized address puts "small/" between it and the name.
CommentAttachmentData uploadedFile(const std::string& fileName, const std::string& remoteName,
                                   const std::string& url = "https://new/") {
    CommentAttachmentData a;
    a.id = 900;
    a.commentId = 901;
    a.serverId = 902;
    a.fileName = fileName;
    a.filePath = "/up/" + fileName;
    a.remoteName = remoteName;
    a.mimeType = "image/png";
    a.url = url + fileName;
    a.urlResized = url + "small/" + fileName;
    return a;
}

class SiteAuditLocalComments : public SiteAuditLocal {
protected:
    // The check items have to be stored before any comment is, since saving a comment on an
    // unknown item throws. The tests use "1-i0" and "1-i1" from this audit.
    void SetUp() override { saveAudit(1, 0, true, 2); }

    CommentAttachmentQueries& attachments() { return db->queries<CommentAttachmentQueries>(); }
    // Reads the database anew on each call, so an index refers to the rows left at that moment:
    // after the first row is deleted, at(0) is the former second one.
    std::vector<CommentAttachmentLocal> rowsOf(std::int32_t commentId) {
        return attachments().getAttachmentsByCommentId(commentId).executeAsList();
    }
    /// "fileName|remoteName|filePath|posted or unposted|url|urlResized" per row, in row order.
    std::vector<std::string> describe(std::int32_t commentId) {
        std::vector<std::string> lines;
        // An absent address prints as "-" and an empty one as nothing, which keeps the two apart.
        // Row ids and server ids are left out, so tests that care about them check them
        // separately.
        for (const CommentAttachmentLocal& r : rowsOf(commentId))
            lines.push_back(r.fileName + "|" + r.remoteName + "|" + r.filePath + "|" +
                            (r.isPosted ? "posted" : "unposted") + "|" + r.url.value_or("-") + "|" +
                            r.urlResized.value_or("-"));
        return lines;
    }
    /// The tellings of the attachment selects while `body` runs.
    int attachmentTellings(const std::function<void()>& body) {
        int told = 0;
        // Counts notifications, not rows: a delete of several rows in one transaction tells once.
        // The listener holds a reference to the local counter, so it must not be called after this
        // function returns.
        const auto subscription =
            db->driver().addListener(CommentAttachmentQueries::kGetAll.tables(), [&told] { ++told; });
        body();
        return told;
    }
    /// A comment on "1-i0" with "kept.jpg" (posted as "r-kept") and "old.jpg" (not posted).
    std::int32_t commentWithTwoFiles() {
        // One posted file with a remote name and one unposted file without, so that a merge which
        // treats the two states differently shows it.
        const std::vector<CommonAttachmentData> files = {deviceFile("kept.jpg", true, "/d/", "r-kept"),
                                                         deviceFile("old.jpg", false)};
        return run(source.saveComment(commentParams("1-i0"), files));
    }
};

}  // namespace

TEST_F(SiteAuditLocalComments, SavesACommentAndReturnsItsOwnNewKey) {
    int told = 0;
    std::int32_t first = 0;
    told = attachmentTellings([&] { first = run(source.saveComment(commentParams("1-i0"), {})); });
    EXPECT_EQ(told, 0) << "no attachment step without attachments";
    EXPECT_TRUE(rowsOf(first).empty());

    std::int32_t second = 0;
    told = attachmentTellings([&] {
        second = run(source.saveComment(commentParams("1-i0", "Broken"), {deviceFile("a.jpg", true)}));
    });
    // One attachment saved, one notification.
    EXPECT_EQ(told, 1);
    EXPECT_GT(second, first);
    EXPECT_EQ(describe(second), (std::vector<std::string>{"a.jpg||/d/a.jpg|posted|https://u/a.jpg|https://r/a.jpg"}));
    EXPECT_FALSE(rowsOf(second).at(0).serverId.has_value());

    // A deleted highest key is not given again.
    run(source.deleteComment(second));
    EXPECT_TRUE(rowsOf(second).empty()) << "the comment's attachments go with it";
    // The first comment is still stored, so a key computed as highest plus one would give the
    // second key again here. With keys 1 and 2 and 2 deleted, the next must be 3.
    const std::int32_t third = run(source.saveComment(commentParams("1-i1"), {}));
    EXPECT_GT(third, second);

    const auto stored = db->queries<CheckItemCommentQueries>().getById(third).executeAsOne();
    // The columns are key, item, date, author, text, persistent flag and server id, an order that
    // differs from the one in commentParams. The server id is absent on a comment made locally.
    EXPECT_EQ(stored, (CheckItemCommentLocal{third, "1-i1", "2024-05-02", "ann", "Dirty", true, std::nullopt}));

    // A comment on an item that is not stored fails and leaves nothing.
    EXPECT_ANY_THROW(run(source.saveComment(commentParams("missing"), {deviceFile("b.jpg", false)})));
    // The first and third comments remain; the second was deleted and the failed save added none.
    EXPECT_EQ(db->queries<CheckItemCommentQueries>().getAll().executeAsList().size(), 2u);
    // Neither remaining comment was given files, so a single row here would be a leftover of the
    // delete or of the failed save.
    EXPECT_EQ(attachments().getAll().executeAsList().size(), 0u);
}

TEST_F(SiteAuditLocalComments, StoresUploadedAttachmentsPostedWithoutServerId) {
    run(source.saveCommentWithUploadedAttachments(commentParams("1-i0"),
                                                  {uploadedFile("a.jpg", "ra"), uploadedFile("b.jpg", "rb")}));
    const auto comments = db->queries<CheckItemCommentQueries>().getCommentsByCheckItemId("1-i0").executeAsList();
    // Stops the test before comments[0] is read from an empty list. The comment is looked up by
    // its item because the save's result is not used here.
    ASSERT_EQ(comments.size(), 1u);
    const auto rows = rowsOf(comments[0].id);
    ASSERT_EQ(rows.size(), 2u);
    for (const CommentAttachmentLocal& row : rows) {
        EXPECT_TRUE(row.isPosted) << row.fileName;
        EXPECT_FALSE(row.serverId.has_value()) << row.fileName;
        EXPECT_EQ(row.commentId, comments[0].id);
    }
    EXPECT_EQ(describe(comments[0].id),
              (std::vector<std::string>{"a.jpg|ra|/up/a.jpg|posted|https://new/a.jpg|https://new/small/a.jpg",
                                        "b.jpg|rb|/up/b.jpg|posted|https://new/b.jpg|https://new/small/b.jpg"}));
}

TEST_F(SiteAuditLocalComments, UpdatesACommentAndAppendsTheGivenAttachments) {
    const std::int32_t id = commentWithTwoFiles();
    CheckItemUpdateCommentLocalParams params{id, std::nullopt, false, std::nullopt, false, false};
    run(source.updateComment(params));
    // An absent text is written as absent, not skipped: "Dirty" is gone. Date and author are not
    // part of the update and keep their values.
    EXPECT_EQ(db->queries<CheckItemCommentQueries>().getById(id).executeAsOne(),
              (CheckItemCommentLocal{id, "1-i0", "2024-05-02", "ann", std::nullopt, false, std::nullopt}));
    EXPECT_EQ(rowsOf(id).size(), 2u) << "no list: the attachments stay as they are";

    params.commentText = "Fixed";
    // Same name as a stored file but another directory and no remote name, so the new row can be
    // told from the old one.
    params.commentAttachments = std::vector<CommonAttachmentData>{deviceFile("kept.jpg", false, "/e/")};
    run(source.updateComment(params));
    EXPECT_EQ(db->queries<CheckItemCommentQueries>().getById(id).executeAsOne().description, "Fixed");
    // This update does not match by name: two rows become three, and the stored kept.jpg keeps its
    // remote name and posted flag beside the new one.
    EXPECT_EQ(describe(id), (std::vector<std::string>{
                                "kept.jpg|r-kept|/d/kept.jpg|posted|https://u/kept.jpg|https://r/kept.jpg",
                                "old.jpg||/d/old.jpg|unposted|https://u/old.jpg|https://r/old.jpg",
                                "kept.jpg||/e/kept.jpg|unposted|https://u/kept.jpg|https://r/kept.jpg"}));

    // The attachments of a comment that is not stored fail on their own; the update changed nothing.
    params.commentId = 999;
    // The parameters still carry the file list set above, and it is the insert of that file which
    // throws. Without a list there would be nothing to attach to the unknown comment.
    EXPECT_ANY_THROW(run(source.updateComment(params)));
}

TEST_F(SiteAuditLocalComments, MergesAttachmentsByFileNameWithinTheCommentOnly) {
    using Run = std::function<void(SiteAuditLocalDataSourceImpl&, std::int32_t)>;
    // The merge is a function because each case gets comments with new keys, known only when the
    // loop runs. The expected lines are in row order, and the name appears in the output when a
    // check fails.
    struct Case {
        const char* name;
        Run merge;
        std::vector<std::string> after;
    };
    // These two lines are the rows exactly as commentWithTwoFiles stores them, so a case that
    // lists one of them expects that row unchanged.
    const std::string kept = "kept.jpg|r-kept|/d/kept.jpg|posted|https://u/kept.jpg|https://r/kept.jpg";
    const std::string old = "old.jpg||/d/old.jpg|unposted|https://u/old.jpg|https://r/old.jpg";
    // Only the last two flags vary between the cases; the text "Edited" lets the end of the test
    // see whether the comment row was written.
    const auto params = [](std::int32_t id, bool replaceAll, bool isPosted) {
        return CheckItemUpdateCommentLocalParams{id, "Edited", false, std::nullopt, replaceAll, isPosted};
    };
    const std::vector<Case> cases = {
        {"local merge, empty list",
         [&](auto& s, std::int32_t id) { runTask(s.updateLocalComment(params(id, false, true), {})); },
         {}},
        {"local merge, unposted file of a stored name",
         [&](auto& s, std::int32_t id) {
             // The unposted file wins over the stored one: the path becomes "/n/kept.jpg", the row
             // is unposted, and the remote name ends up empty, neither "r-kept" nor "r-new".
             // old.jpg is not in the list and goes.
             runTask(s.updateLocalComment(params(id, false, true), {deviceFile("kept.jpg", false, "/n/", "r-new")}));
         },
         {"kept.jpg||/n/kept.jpg|unposted|https://u/kept.jpg|https://r/kept.jpg"}},
        {"local merge, posted file of a stored name",
         [&](auto& s, std::int32_t id) {
             // A posted file of a stored name changes nothing: the path "/n/" and remote name "x"
             // are dropped and the stored row stays. old.jpg still goes, as the list does not name
             // it.
             runTask(s.updateLocalComment(params(id, false, false), {deviceFile("kept.jpg", true, "/n/", "x")}));
         },
         {kept}},
        {"local merge, new names inserted not posted",
         [&](auto& s, std::int32_t id) {
             // old.jpg is given as posted, so its stored row stays unposted as it was. new.jpg has
             // no stored row and goes in unposted, though both the file and the parameters say
             // posted.
             runTask(s.updateLocalComment(params(id, true, true),
                                          {deviceFile("old.jpg", true), deviceFile("new.jpg", true, "/n/", "rn")}));
         },
         {old, "new.jpg|rn|/n/new.jpg|unposted|https://u/new.jpg|https://r/new.jpg"}},
        {"full-column merge without replace-all",
         [&](auto& s, std::int32_t id) {
             // A stored name takes every column from the upload, path and addresses included, and
             // files not in the list stay. The posted state comes from the parameters, here true.
             runTask(s.updateLocalCommentAttachments(params(id, false, true),
                                                     {uploadedFile("old.jpg", "r-old"), uploadedFile("n.jpg", "rn")}));
         },
         {kept, "old.jpg|r-old|/up/old.jpg|posted|https://new/old.jpg|https://new/small/old.jpg",
          "n.jpg|rn|/up/n.jpg|posted|https://new/n.jpg|https://new/small/n.jpg"}},
        {"full-column merge with replace-all",
         [&](auto& s, std::int32_t id) {
             // With the flag set, names are not matched and nothing is removed: the upload is
             // added as a second kept.jpg. It is unposted because the parameters say so.
             runTask(s.updateLocalCommentAttachments(params(id, true, false), {uploadedFile("kept.jpg", "r2")}));
         },
         {kept, old, "kept.jpg|r2|/up/kept.jpg|unposted|https://new/kept.jpg|https://new/small/kept.jpg"}},
        {"remote-name merge without replace-all",
         [&](auto& s, std::int32_t id) {
             runTask(s.updateCommentWithUploadedAttachments(
                 params(id, false, true), {uploadedFile("old.jpg", "r-old", "https://other/"), uploadedFile("n.jpg", "rn")}));
         },
         {kept, "old.jpg|r-old|/d/old.jpg|unposted|https://u/old.jpg|https://r/old.jpg",
          "n.jpg|rn|/up/n.jpg|posted|https://new/n.jpg|https://new/small/n.jpg"}},
        {"remote-name merge with replace-all",
         [&](auto& s, std::int32_t id) {
             // As in the full-column merge, the flag turns matching off, so old.jpg is there twice
             // and only the added row has "r3".
             runTask(s.updateCommentWithUploadedAttachments(params(id, true, false), {uploadedFile("old.jpg", "r3")}));
         },
         {kept, old, "old.jpg|r3|/up/old.jpg|unposted|https://new/old.jpg|https://new/small/old.jpg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int32_t own = commentWithTwoFiles();
        // A second comment with the same file names, so that a merge matching on the name alone
        // would change it and fail the check below.
        const std::int32_t other = commentWithTwoFiles();
        const std::vector<std::string> otherBefore = describe(other);
        c.merge(source, own);
        EXPECT_EQ(describe(own), c.after);
        EXPECT_EQ(describe(other), otherBefore) << "another comment's files of the same names stay as they were";
        run(source.deleteComment(own));
        run(source.deleteComment(other));
    }

    // The comment row: the local and remote-name merges change it, the full-column merge does not.
    const std::int32_t id = commentWithTwoFiles();
    run(source.updateLocalCommentAttachments(params(id, false, true), {}));
    EXPECT_EQ(db->queries<CheckItemCommentQueries>().getById(id).executeAsOne().description, "Dirty");
    run(source.updateCommentWithUploadedAttachments(params(id, false, true), {}));
    EXPECT_EQ(db->queries<CheckItemCommentQueries>().getById(id).executeAsOne().description, "Edited");
    // Both merges got an empty list and both files are still there, while the local merge above
    // removes all files for an empty list.
    EXPECT_EQ(rowsOf(id).size(), 2u);
}

TEST_F(SiteAuditLocalComments, DeletesByFileNameUnderEveryCommentButOnlyCommentFiles) {
    const std::int32_t first = commentWithTwoFiles();
    const std::int32_t second = commentWithTwoFiles();
    // A template file of the same name, to show that each delete reaches only its own kind of
    // attachment.
    const auto templateId = run(source.saveWorkOrderTemplate("1-i0", {}, {deviceFile("kept.jpg", false)}));

    run(source.deleteAttachmentForCommentByFileName("kept.jpg"));
    EXPECT_EQ(rowsOf(first).size(), 1u);
    EXPECT_EQ(rowsOf(second).size(), 1u);
    EXPECT_EQ(db->queries<WorkOrderAttachmentQueries>().getByWorkOrderTemplateId(templateId).executeAsList().size(), 1u);

    // The template has no old.jpg but both comments do, so this must delete nothing at all.
    run(source.deleteAttachmentForWorkOrderTemplateByFileName("old.jpg"));
    EXPECT_EQ(rowsOf(first).size(), 1u) << "comment files stay";
    run(source.deleteAttachmentForWorkOrderTemplateByFileName("kept.jpg"));
    EXPECT_TRUE(db->queries<WorkOrderAttachmentQueries>().getByWorkOrderTemplateId(templateId).executeAsList().empty());
}

TEST_F(SiteAuditLocalComments, DeletesTheAttachmentsOfACommentByIdAndByKeptIdsOrNames) {
    const std::int32_t own = commentWithTwoFiles();
    const std::int32_t other = commentWithTwoFiles();
    // The ids are taken before any delete, while index 0 is kept.jpg and index 1 is old.jpg.
    const std::int32_t keptId = rowsOf(own).at(0).id;
    const std::int32_t oldId = rowsOf(own).at(1).id;
    const std::int32_t otherId = rowsOf(other).at(0).id;

    // Every id kept: nothing goes; ids of another comment keep nothing here and lose nothing there.
    run(source.deleteAllAttachmentsExceptIds(own, {keptId, oldId}));
    EXPECT_EQ(rowsOf(own).size(), 2u);
    // The foreign id matches no row of this comment, so old.jpg is deleted and kept.jpg stays.
    run(source.deleteAllAttachmentsExceptIds(own, {keptId, otherId}));
    EXPECT_EQ(describe(own).size(), 1u);
    EXPECT_EQ(rowsOf(own).at(0).id, keptId);
    EXPECT_EQ(rowsOf(other).size(), 2u);

    // No ids: the comment's attachments go in one transaction.
    run(source.saveCommentAttachments(own, {deviceFile("x.jpg", false), deviceFile("y.jpg", true)}));
    // Three rows go here, the remaining kept.jpg and the two just saved, with a single
    // notification.
    EXPECT_EQ(attachmentTellings([&] { run(source.deleteAllAttachmentsExceptIds(own, {})); }), 1);
    EXPECT_TRUE(rowsOf(own).empty());
    EXPECT_EQ(rowsOf(other).size(), 2u);

    // Kept by name; an empty list keeps nothing.
    run(source.saveCommentAttachments(own, {deviceFile("x.jpg", false), deviceFile("y.jpg", true)}));
    // kept.jpg is no longer stored here, and a kept name without a row is no error: of x.jpg and
    // y.jpg only the latter stays.
    run(source.deleteCommentAttachmentsByCommentId(own, {"y.jpg", "kept.jpg"}));
    ASSERT_EQ(rowsOf(own).size(), 1u);
    EXPECT_EQ(rowsOf(own).at(0).fileName, "y.jpg");
    // The form with a list of kept names, given an empty one; the form without a list, used
    // further down, also clears the comment.
    run(source.deleteCommentAttachmentsByCommentId(own, std::vector<std::string>{}));
    EXPECT_TRUE(rowsOf(own).empty());

    // By id, under both names.
    run(source.deleteCommentAttachmentsById(otherId));
    // The first delete took kept.jpg, so row 0 is now old.jpg.
    run(source.deleteAttachment(rowsOf(other).at(0).id));
    EXPECT_TRUE(rowsOf(other).empty());

    run(source.saveCommentAttachments(other, {deviceFile("z.jpg", false)}));
    run(source.deleteCommentAttachmentsByCommentId(other));
    EXPECT_TRUE(rowsOf(other).empty());
    EXPECT_ANY_THROW(run(source.saveCommentAttachments(999, {deviceFile("z.jpg", false)})));
}

}  // namespace qorsdk::test
