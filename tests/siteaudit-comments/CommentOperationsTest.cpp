// The comment operations over a real store: what each variant removes, uploads and stores, and
// the posted mark of every row; a file that still fails after the retries is kept with its
// comment, not posted; an update whose upload step fails changes nothing stored.
#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>

#include "SiteAuditCommentsSupport.h"
#include "db/siteaudit/CheckItemCommentQueries.h"
#include "db/siteaudit/CommentAttachmentQueries.h"
#include "qorsdk/core/MainLoop.h"
#include "qorsdk/core/Spawn.h"

namespace qorsdk::test {

namespace {

// Each row reads as file name, remote name, posted mark and address, parted by "|". "old2" has no
// remote name, hence the two bars in a row. Tests compare against these strings to tell whether a
// stored row was kept as it was.
const std::vector<std::string> kStoredCommentRows = {"old1|r-old1|posted|https://old/old1",
                                                     "old2||unposted|https://old/old2"};

CommentAttachment commentFileUploadedBefore(const std::string& fileName, const std::string& remoteName) {
    CommentAttachment a;
    a.id = 70;
    a.commentId = 71;
    a.serverId = 72;
    a.fileName = fileName;
    a.filePath = "/device/" + fileName;
    a.remoteName = remoteName;
    a.mimeType = "image/png";
    a.url = "https://" + fileName;
    a.urlResized = "https://small/" + fileName;
    return a;
}

// Keeps the order of the files, so a comparison also checks the order of the results.
std::vector<std::string> commentFileNames(const std::vector<AuditAttachment>& files) {
    std::vector<std::string> names;
    for (const AuditAttachment& f : files) names.push_back(f.fileName);
    return names;
}

// Gives each test a comment with one posted and one unposted file, so keeping, replacing and
// removing rows can be told apart.
class SiteAuditCommentOperations : public SiteAuditRepositoryUploads {
protected:
    /// A comment on "1-i0" with text "old text" and two rows: "old1" posted, "old2" not.
    std::int32_t storeComment() {
        // "old1" has a remote name and the posted mark; "old2" leaves both at their defaults,
        // which yields an unposted row with an empty remote name.
        CommonAttachmentData old1;
        old1.fileName = "old1";
        old1.filePath = "/device/old1";
        old1.remoteName = "r-old1";
        old1.isPosted = true;
        old1.url = "https://old/old1";
        CommonAttachmentData old2;
        old2.fileName = "old2";
        old2.filePath = "/device/old2";
        old2.url = "https://old/old2";
        return run(source.saveComment({"1-i0", "old text", false, "2024-05-01", "ann"}, {old1, old2}));
    }
    // Finds the id the store gave to a row, which the tests cannot know beforehand.
    std::int32_t rowId(std::int32_t commentId, const std::string& fileName) {
        for (const CommentAttachmentLocal& r :
             db->queries<CommentAttachmentQueries>().getAttachmentsByCommentId(commentId).executeAsList())
            if (r.fileName == fileName) return r.id;
        // ADD_FAILURE is used because the fatal assertions of GoogleTest need a function that
        // returns void. The test goes on with -1, and is already marked as failed.
        ADD_FAILURE() << "no row " << fileName;
        return -1;
    }
    // Empty when the comment is stored without a text.
    std::optional<std::string> textOf(std::int32_t commentId) {
        return db->queries<CheckItemCommentQueries>().getById(commentId).executeAsOne().description;
    }
    /// The newest comment on "1-i1".
    std::int32_t newestCommentOnSecondItem() {
        // Takes the greatest id as the newest, which relies on ids growing with each saved
        // comment. The item gathers comments from several cases in one test, so the first one
        // found would not do. Gives -1 when there is none.
        std::int32_t newest = -1;
        for (const CheckItemCommentData& c : run(source.subscribeOnCheckItemComments("1-i1").first()))
            newest = std::max(newest, c.id);
        return newest;
    }
};

// Each case runs one operation on a freshly stored comment, then compares the rows, the text, the
// files sent and the files returned with its table entry.
TEST_F(SiteAuditCommentOperations, EachVariantRemovesUploadsAndStoresAsItsRuleSays) {
    struct VariantCase {
        std::string name;
        /// Runs the operation on the stored comment; gives its result, if any.
        std::function<UploadCommentInfo(std::int32_t storedId)> run;
        // Decides which comment is checked: the newest one on "1-i1" when true, the stored one
        // otherwise.
        bool addsAComment;
        std::vector<std::string> rows;      // of the changed or new comment, in row order
        std::optional<std::string> text;    // of that comment afterwards
        std::vector<std::string> uploads;   // files sent
        std::vector<std::string> returned;  // `uploadedAttachments`
    };
    const std::vector<VariantCase> cases = {
        {"addComment",
         [this](std::int32_t) {
             return go(repository->addComment("1-i1", "new", true, "2024-05-02", "bob", deviceFiles({"a", "b"}), 2));
         },
         true, {"a|remote/a|posted|https://files/a", "b|remote/b|posted|https://files/b"}, "new", {"a", "b"},
         {"a", "b"}},
        {"addCommentWithoutUploadedAttachments",
         [this](std::int32_t) {
             // The files come back in the result although none is sent, so the expected uploads
             // are empty and the returned names are not.
             return go(repository->addCommentWithoutUploadedAttachments("1-i1", "new", true, "2024-05-02", "bob",
                                                                        deviceFiles({"a", "b"})));
         },
         true, {"a||unposted|", "b||unposted|"}, "new", {}, {"a", "b"}},
        {"addCommentWithUploadedAttachments",
         [this](std::int32_t) {
             // This operation gives no result, so the case returns an empty one, which also skips
             // the check of the comment id below.
             go(repository->addCommentWithUploadedAttachments("1-i1", "new", true, "2024-05-02", "bob",
                                                              {commentFileUploadedBefore("x", "rx")}));
             return UploadCommentInfo{};
         },
         true, {"x|rx|posted|https://x"}, "new", {}, {}},
        {"updateComment",
         [this](std::int32_t id) { return go(repository->updateComment(id, "new", true, deviceFiles({"c"}), 2)); },
         false, {"c|remote/c|posted|https://files/c"}, "new", {"c"}, {"c"}},
        {"updateCommentWithLocalAttachments",
         [this](std::int32_t id) {
             // An entry with a row id keeps that row, and 0 stands for a file without one, which
             // is uploaded. "old2" is not listed, so its row is removed.
             const std::vector<AuditAttachmentForUpdate> entries = {{rowId(id, "old1"), deviceFile("old1")},
                                                                    {0, deviceFile("c")}};
             return go(repository->updateCommentWithLocalAttachments(id, "new", true, entries, 1));
         },
         false, {kStoredCommentRows[0], "c|remote/c|posted|https://files/c"}, "new", {"c"}, {"c"}},
        {"updateCommentWithExceptions",
         [this](std::int32_t id) {
             // The flag tells whether to send the file. "old2" is kept with its unposted mark and
             // is not uploaded, "c" is sent, and "old1" is removed because no entry names it.
             const std::vector<UpdateAuditAttachment> entries = {{deviceFile("old2"), false}, {deviceFile("c"), true}};
             return go(repository->updateCommentWithExceptions(id, "new", true, entries, 1));
         },
         false, {kStoredCommentRows[1], "c|remote/c|posted|https://files/c"}, "new", {"c"}, {"c"}},
        {"updateLocalComment keeping a posted file",
         [this](std::int32_t id) {
             // The flags mean the same here, but nothing is uploaded: "c" is only stored,
             // unposted, for a later sending.
             const std::vector<UpdateAuditAttachment> entries = {{deviceFile("old1"), false}, {deviceFile("c"), true}};
             go(repository->updateLocalComment(id, "new", true, entries));
             return UploadCommentInfo{};
         },
         false, {kStoredCommentRows[0], "c||unposted|"}, "new", {}, {}},
        {"updateLocalComment with a file to send again",
         [this](std::int32_t id) {
             go(repository->updateLocalComment(id, "new", true, {{deviceFile("old1"), true}}));
             return UploadCommentInfo{};
         },
         false, {"old1||unposted|"}, "new", {}, {}},
        {"updateLocalComment with no files",
         [this](std::int32_t id) {
             // No text clears the old one, and an empty list removes both rows; neither is taken
             // as "leave unchanged".
             go(repository->updateLocalComment(id, std::nullopt, false, {}));
             return UploadCommentInfo{};
         },
         false, {}, std::nullopt, {}, {}},
        {"updateLocalCommentAttachments",
         [this](std::int32_t id) {
             // With both flags false the new row is added after the stored two and stays unposted,
             // even though the file has a remote name.
             go(repository->updateLocalCommentAttachments(id, {commentFileUploadedBefore("x", "rx")}, false, false));
             return UploadCommentInfo{};
         },
         false, {kStoredCommentRows[0], kStoredCommentRows[1], "x|rx|unposted|https://x"}, "old text", {}, {}},
        {"updateLocalCommentAttachments replacing all",
         [this](std::int32_t id) {
             // With both flags true the stored rows go and the new one is marked as posted. The
             // text stays in both cases, since this operation takes none.
             go(repository->updateLocalCommentAttachments(id, {commentFileUploadedBefore("x", "rx")}, true, true));
             return UploadCommentInfo{};
         },
         false, {"x|rx|posted|https://x"}, "old text", {}, {}},
        {"updateCommentWithUploadedAttachments",
         [this](std::int32_t id) {
             // "old2" matches a stored row by file name, so that row is updated and no second one
             // is added. It takes the remote name "r-new", but keeps its own address and its
             // unposted mark. "old1" is left alone because the last argument is false.
             go(repository->updateCommentWithUploadedAttachments(id, "new", true, "any date",
                                                                 {commentFileUploadedBefore("old2", "r-new")}, false));
             return UploadCommentInfo{};
         },
         false, {kStoredCommentRows[0], "old2|r-new|unposted|https://old/old2"}, "new", {}, {}},
        {"updateCommentWithUploadedAttachments replacing all",
         [this](std::int32_t id) {
             // With the last argument true the given files replace the stored rows and are marked
             // as posted.
             go(repository->updateCommentWithUploadedAttachments(id, "new", true, "",
                                                                 {commentFileUploadedBefore("x", "rx")}, true));
             return UploadCommentInfo{};
         },
         false, {"x|rx|posted|https://x"}, "new", {}, {}},
    };
    for (const VariantCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store and one remote, so each gets its own comment and is not
        // affected by what earlier ones changed.
        const std::int32_t stored = storeComment();
        // The remote records calls over all cases. This count marks where the current case starts,
        // so that only its own uploads are compared.
        const std::size_t callsBefore = remote->calls().size();
        const UploadCommentInfo info = c.run(stored);
        const std::int32_t changed = c.addsAComment ? newestCommentOnSecondItem() : stored;
        if (c.addsAComment) {
            EXPECT_NE(changed, stored);
        }
        EXPECT_EQ(commentRows(changed), c.rows);
        EXPECT_EQ(textOf(changed), c.text);
        EXPECT_EQ(commentFileNames(info.uploadedAttachments), c.returned);
        // The operations without a result leave `info` at its defaults, so the id is checked only
        // where files are expected back.
        if (!c.returned.empty()) {
            EXPECT_EQ(info.commentId, changed);
        }
        const std::vector<std::string> sent = remote->fileNames();
        EXPECT_EQ(std::vector<std::string>(sent.begin() + static_cast<std::ptrdiff_t>(callsBefore), sent.end()),
                  c.uploads);
        if (c.addsAComment) {
            EXPECT_EQ(commentRows(stored), kStoredCommentRows) << "the stored comment is not touched";
        }
    }
}

TEST_F(SiteAuditCommentOperations, UploadedFilesComeBackWithTheServersAddressesAndGivenFilesUnchanged) {
    const UploadCommentInfo uploaded =
        go(repository->addComment("1-i1", std::nullopt, false, "2024-05-02", "bob", deviceFiles({"a"}), 1));
    // Stops the test here if the upload gave nothing, before the first element is read.
    ASSERT_EQ(uploaded.uploadedAttachments.size(), 1U);
    const AuditAttachment& a = uploaded.uploadedAttachments[0];
    EXPECT_EQ(a.fileName, "a");
    EXPECT_EQ(a.filePath, "/device/a");
    // The path and the data come from the given file, while the type and both addresses come from
    // the server's answer.
    EXPECT_EQ(a.fileData, deviceFile("a").fileData);
    EXPECT_EQ(a.mimeType, "server/image/png") << "as the server stored it";
    EXPECT_EQ(a.url, "https://files/a");
    EXPECT_EQ(a.urlResized, "https://files/small/a");

    const std::vector<AuditAttachment> given = deviceFiles({"b", "c", "d"});
    const UploadCommentInfo kept =
        go(repository->addCommentWithoutUploadedAttachments("1-i1", std::nullopt, false, "2024-05-02", "bob", given));
    // Compares whole files and not just names, so a change to a path, a type or an address would
    // show.
    EXPECT_EQ(kept.uploadedAttachments, given);
    EXPECT_EQ(remote->calls().size(), 1U) << "nothing uploaded for the second";
}

TEST_F(SiteAuditCommentOperations, AFileThatStillFailsAfterTheRetriesIsKeptWithItsCommentNotPosted) {
    // The last scripted step repeats for further calls, so "b" times out on each retry as well.
    remote->script("b", {fails(timeoutFailure())});
    const UploadCommentInfo added =
        go(repository->addComment("1-i1", "three", false, "2024-05-02", "bob", deviceFiles({"a", "b", "c"}), 3));
    EXPECT_EQ(commentFileNames(added.uploadedAttachments), (std::vector<std::string>{"a", "c"}));
    // Rows follow the order of the upload results, successes first, so "b" moves from the middle
    // to the end. It is stored without a remote name or address.
    EXPECT_EQ(commentRows(added.commentId),
              (std::vector<std::string>{"a|remote/a|posted|https://files/a", "c|remote/c|posted|https://files/c",
                                        "b||unposted|"}));
    EXPECT_GE(timer->now(), 60000) << "after the retries";

    // No retry after a server error: the file is kept at once.
    const std::int32_t stored = storeComment();
    remote->script("e", {fails(serverFailure())});
    const UploadCommentInfo updated = go(repository->updateComment(stored, "new", false, deviceFiles({"d", "e"}), 2));
    EXPECT_EQ(commentFileNames(updated.uploadedAttachments), (std::vector<std::string>{"d"}));
    // "old1" and "old2" are gone: the update replaces the stored files even though one of the new
    // ones failed. A failed file does not make the operation fail.
    EXPECT_EQ(commentRows(stored), (std::vector<std::string>{"d|remote/d|posted|https://files/d", "e||unposted|"}));
}

// Here the upload step itself throws, unlike a file that fails to arrive. The stored comment must
// survive, so an operation may not remove or change anything before its uploads are through.
TEST_F(SiteAuditCommentOperations, AnUpdateWhoseUploadStepFailsLeavesTheCommentAsItWas) {
    struct FailingUpdate {
        std::string name;
        std::function<void(std::int32_t id)> run;
    };
    // A capacity of 0 or -1 is refused with IllegalArgumentException. The other arguments would be
    // accepted, so the capacity alone causes the failure.
    const std::vector<FailingUpdate> cases = {
        {"updateComment",
         [this](std::int32_t id) { go(repository->updateComment(id, "new", true, deviceFiles({"c"}), 0)); }},
        {"updateCommentWithLocalAttachments",
         [this](std::int32_t id) {
             go(repository->updateCommentWithLocalAttachments(id, "new", true, {{0, deviceFile("c")}}, -1));
         }},
        {"updateCommentWithExceptions",
         [this](std::int32_t id) {
             go(repository->updateCommentWithExceptions(id, "new", true, {{deviceFile("c"), true}}, 0));
         }},
    };
    for (const FailingUpdate& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int32_t stored = storeComment();
        EXPECT_THROW(c.run(stored), IllegalArgumentException);
        EXPECT_EQ(commentRows(stored), kStoredCommentRows);
        EXPECT_EQ(textOf(stored), "old text");
    }
    // The capacity is refused before the first file goes out, in each of the three cases.
    EXPECT_TRUE(remote->calls().empty());
}

TEST_F(SiteAuditCommentOperations, ACancelledUpdateLeavesTheCommentAsItWas) {
    const std::int32_t stored = storeComment();
    // A lost connection opens the retries and repeats, which keeps the update waiting in its
    // upload step until it is cancelled.
    remote->script("c", {fails(connectionFailure())});
    boost::asio::cancellation_signal cancel;
    std::optional<std::exception_ptr> outcome;
    // Launched directly because the test needs a cancellation slot on the running update. The
    // coroutine takes the repository and the id as parameters, not as captures: parameters are
    // copied into its frame, while the lambda object is gone once this statement ends.
    launch(MainLoop::instance().executor(),
           [](std::shared_ptr<SiteAuditRepositoryImpl> repository, std::int32_t id) -> Task<void> {
               std::vector<AuditAttachment> files = deviceFiles({"c"});
               co_await repository->updateComment(id, "new", true, std::move(files), 1);
           }(repository, stored),
           boost::asio::bind_cancellation_slot(cancel.slot(), [&outcome](std::exception_ptr e) { outcome = e; }));
    // At 5000 ms the retries at 2000 and 4000 ms have failed and the minute for retrying is still
    // open, so the cancellation arrives in the middle of the upload step.
    ASSERT_TRUE(timer->runUntil([this] { return timer->now() >= 5000; }));
    cancel.emit(boost::asio::cancellation_type::terminal);
    // The handler runs later, on the loop, so the timer is driven until the outcome is set; only
    // then may it be read.
    ASSERT_TRUE(timer->runUntil([&outcome] { return outcome.has_value(); }));
    EXPECT_TRUE(isCancellation(*outcome));
    EXPECT_EQ(commentRows(stored), kStoredCommentRows);
    EXPECT_EQ(textOf(stored), "old text");
}

TEST_F(SiteAuditCommentOperations, CommentsAndAttachmentsAreDeleted) {
    // Two comments with the same file names show how far each deletion reaches.
    const std::int32_t first = storeComment();
    const std::int32_t second = storeComment();
    // Deletion by row id touches one row of the first comment; the second still has its "old2".
    go(repository->deleteAttachment(rowId(first, "old2")));
    EXPECT_EQ(commentRows(first), (std::vector<std::string>{kStoredCommentRows[0]}));
    // Deletion by name reaches both comments: the first loses its last file, and the second is
    // left with "old2".
    go(repository->deleteAttachmentForCommentByFileName("old1"));
    EXPECT_TRUE(commentRows(first).empty());
    EXPECT_EQ(commentRows(second), (std::vector<std::string>{kStoredCommentRows[1]})) << "under every comment";
    // Deleting the comment takes its remaining attachment row along, so no row is left without a
    // comment.
    go(repository->deleteComment(second));
    EXPECT_TRUE(db->queries<CheckItemCommentQueries>().getById(second).executeAsOneOrNull() == std::nullopt);
    EXPECT_TRUE(commentRows(second).empty());
    // A comment outlives its files: the first one has no rows left and is still stored.
    EXPECT_TRUE(db->queries<CheckItemCommentQueries>().getById(first).executeAsOneOrNull().has_value());
}

}  // namespace

}  // namespace qorsdk::test
