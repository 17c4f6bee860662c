// The repository's uploads through the library's HTTP stack and the real data sources, against a
// loopback server, into a real store: the server's names and addresses reach the stored rows,
// a file the server refuses is kept not posted, and a file name that would break the request
// is refused before anything is sent for it.
#include "HttpStack.h"
#include "SiteAuditCommentsSupport.h"
#include "data/core/remote/siteaudit/SiteAuditRemoteDataSourceImpl.h"
#include "data/core/remote/workorder/AttachmentUploadForm.h"
#include "data/core/remote/workorder/WorkOrderRemoteDataSourceImpl.h"
#include "providers/ExceptionsProviderImpl.h"
#include "qorsdk/api/exceptions/SiteAuditException.h"

namespace qorsdk::test {

namespace {

// Waits nothing: the loopback exchanges run in real time.
class ImmediateUploadTimer final : public SiteAuditUploadTimer {
public:
    // Records the requested delay and completes without suspending, so a test can check which
    // pauses the repository asked for without spending them.
    Task<void> wait(std::int64_t delayMs) override {
        waits.push_back(delayMs);
        co_return;
    }
    std::vector<std::int64_t> waits;
};

// The match is exact: "filename=" must stand right before the name and a line end right after it,
// without quotes. So "bad.png" matches neither "xbad.png" nor "bad.png2". The same layout shows
// why a line break inside a name would split the header.
bool requestSendsFile(const RecordedRequest& request, const std::string& fileName) {
    return request.body.find("filename=" + fileName + "\r\n") != std::string::npos;
}

// Joins the inherited local store with real remote data sources that talk to the loopback server,
// so one call on the repository runs the HTTP exchange, the mapping and the storage together.
class SiteAuditLoopbackUploads : public SiteAuditLocal {
protected:
    SiteAuditLoopbackUploads() {
        stack.useServerAsBase();
        stack.signIn();
        // Both remote data sources share this mapper and the stack's client, so they sign in and
        // translate server errors in the same way.
        auto exceptionMapper =
            std::make_shared<HttpExceptionMapper>(stack.errorCodeMapper, std::make_shared<ExceptionsProviderImpl>());
        auto statistics = std::make_shared<StatisticItemsRemoteMapper>();
        auto issues = std::make_shared<SiteAuditIssueRemoteMapper>(statistics);
        auto remote = std::make_shared<SiteAuditRemoteDataSourceImpl>(
            std::make_shared<SiteAuditProviderDelegateImpl>(stack.urlSettings), stack.client, exceptionMapper,
            std::make_shared<AuditInfoRemoteMapper>(issues, statistics),
            std::make_shared<AuditCheckItemTemplatesRemoteMapper>(),
            std::make_shared<AuditInfoTemplatesRemoteMapper>(std::make_shared<AuditTemplateTypeRemoteMapper>()),
            std::make_shared<CompletedAuditInfoRemoteMapper>(), std::make_shared<FilteredAuditInfoRemoteMapper>(),
            std::make_shared<StatisticItemRemoteMapper>(), std::make_shared<AuditAttachmentRemoteMapper>());
        auto workOrderRemote = std::make_shared<WorkOrderRemoteDataSourceImpl>(
            stack.client, exceptionMapper, std::make_shared<WorkOrderProviderDelegateImpl>(stack.urlSettings),
            std::make_shared<WorkOrderAttachmentRemoteMapper>(), std::make_shared<ServiceRequestInfoDataMapper>(),
            std::make_shared<WorkOrderRemoteMapper>(), std::make_shared<TradeRemoteMapper>(),
            std::make_shared<PriorityRemoteMapper>(), std::make_shared<WorkOrderNotesRemoteMapper>(),
            std::make_shared<ValidationStatusRemoteMapper>(), std::make_shared<WorkOrderActivityRemoteMapper>(),
            std::make_shared<WorkOrderStatusRemoteMapper>(), std::make_shared<FeedbackRemoteMapper>(),
            std::make_shared<WorkOrderLocationRemoteMapper>());
        // The aliasing constructor with an empty owner gives a pointer that never deletes the
        // store. That holds because the store belongs to the base class, which is destroyed after
        // this fixture's repository.
        repository = makeSiteAuditRepository(
            std::shared_ptr<SiteAuditLocalDataSource>(std::shared_ptr<void>(), &source), remote, workOrderRemote);
        // Must happen before a test starts an upload; from here on the repository's pauses land in
        // the timer's list.
        SiteAuditUploadTimerSeam::set(*repository, timer);
    }
    // The last argument is the number of check items, so the audit has the single item "1-i0" that
    // both tests use.
    void SetUp() override { saveAudit(1, 0, true, 1); }

    // Flattens each stored row to one line. A missing address prints as "-" and an empty one as
    // nothing, so the two cases stay distinct in the expected values.
    std::vector<std::string> commentRows(std::int32_t commentId) {
        std::vector<std::string> lines;
        for (const CommentAttachmentLocal& r :
             db->queries<CommentAttachmentQueries>().getAttachmentsByCommentId(commentId).executeAsList())
            lines.push_back(r.fileName + "|" + r.remoteName + "|" + (r.isPosted ? "posted" : "unposted") + "|" +
                            r.url.value_or("-"));
        return lines;
    }

    HttpStack stack;
    std::shared_ptr<ImmediateUploadTimer> timer = std::make_shared<ImmediateUploadTimer>();
    std::shared_ptr<SiteAuditRepositoryImpl> repository;
};

TEST_F(SiteAuditLoopbackUploads, ACommentKeepsTheServersNamesAndTheFilesThatDidNotGoUp) {
    // Answers by the file name found in the body: "bad.png" gets a 500, every other upload gets
    // the same stored file under the server's own name and addresses.
    stack.server.fallback([](const RecordedRequest& request) {
        if (requestSendsFile(request, "bad.png")) return ScriptedReply::json(R"({"errorMessage":"no"})", 500);
        return ScriptedReply::json(R"([{"Id":31,"FileName":"a.png","RemoteName":"r-a","ContentType":"image/jpeg",)"
                                   R"("ContentUrl":"https://u/a","ContentUrlResized":"https://s/a"}])");
    });
    const UploadCommentInfo info = runTask(repository->addComment(
        "1-i0", "text", false, "2024-05-02", "ann", deviceFiles({"a.png", "bad.png", "line\nbreak.png"}), 3));
    // Of the three files only the accepted one is reported back; the other two show up only in the
    // stored rows.
    ASSERT_EQ(info.uploadedAttachments.size(), 1U);
    EXPECT_EQ(info.uploadedAttachments[0].fileName, "a.png");
    EXPECT_EQ(info.uploadedAttachments[0].url, "https://u/a");
    EXPECT_EQ(info.uploadedAttachments[0].urlResized, "https://s/a");
    // All three rows exist in the order the files were given. The two that failed have an empty
    // remote name and end in "|" rather than "|-", so their address is stored as empty, not as
    // missing.
    EXPECT_EQ(
        commentRows(info.commentId),
        (std::vector<std::string>{"a.png|r-a|posted|https://u/a", "bad.png||unposted|", "line\nbreak.png||unposted|"}));
    const std::vector<RecordedRequest> requests = stack.server.requests();
    ASSERT_EQ(requests.size(), 2U) << "nothing is sent for the refused name, and a server error is not retried";
    // The comment path asked for no pause at all, unlike the work-order upload in the next test.
    EXPECT_TRUE(timer->waits.empty());

    // The public upload reports the refusal as that file's failure.
    const auto results = runTask(repository->uploadAttachmentsForComment(deviceFiles({"line\nbreak.png"}), 1));
    ASSERT_EQ(results.size(), 1U);
    // The refusal arrives inside the result of its file, so the call itself completes instead of
    // throwing.
    ASSERT_TRUE(results[0].isFailure());
    EXPECT_THROW(std::rethrow_exception(results[0].exceptionOrNull()), InvalidAttachmentException);
    // Still the two requests counted earlier: this second attempt added none.
    EXPECT_EQ(stack.server.requests().size(), 2U);
}

TEST_F(SiteAuditLoopbackUploads, WorkOrderFilesAllArriveOrTheUploadFails) {
    // For "empty.png" the server answers with success but lists no attachment, which the
    // repository must treat as a file that was not uploaded.
    stack.server.fallback([](const RecordedRequest& request) {
        if (requestSendsFile(request, "empty.png")) return ScriptedReply::json(R"({"Attachments":[]})");
        return ScriptedReply::json(
            R"({"Attachments":[{"Id":"9","Name":"srv-a","Path":"/p/a","Description":"d","Url":"https://u/a"}]})");
    });
    const std::vector<WorkOrderAttachment> uploaded =
        runTask(repository->uploadAttachmentsForWorkOrderTemplate(deviceFiles({"a.png"}), 1));
    ASSERT_EQ(uploaded.size(), 1U);
    // The server's "Name" becomes the file name and its "Path" the remote name; the device's own
    // "a.png" does not survive.
    EXPECT_EQ(uploaded[0].fileName, "srv-a");
    EXPECT_EQ(uploaded[0].remoteName, "/p/a");
    EXPECT_EQ(uploaded[0].description, "d");
    EXPECT_EQ(uploaded[0].url, "https://u/a");
    // A single successful file leaves exactly one pause of 500 ms on the timer.
    EXPECT_EQ(timer->waits, (std::vector<std::int64_t>{500}));

    // In each pair the first file is accepted, so the failure comes from the second alone: a
    // refused name in one case, an empty answer in the other.
    const std::vector<std::vector<std::string>> failing = {{"a.png", "x\ny.png"}, {"a.png", "empty.png"}};
    for (const std::vector<std::string>& files : failing) {
        SCOPED_TRACE(files[1]);
        // The server's list keeps growing over the whole test, so each case counts from its own
        // starting point.
        const std::size_t before = stack.server.requests().size();
        EXPECT_THROW(runTask(repository->uploadAttachmentsForWorkOrderTemplate(deviceFiles(files), 2)),
                     SiteAuditException::SiteAuditNotAllAttachmentsUploaded);
        WorkOrderTemplate withFiles;
        withFiles.attachmentsForUpload = deviceFiles(files);
        // Saving a template uploads its files first, so the same failure must come out of the save
        // as well.
        EXPECT_THROW(runTask(repository->saveWorkOrderTemplate("1-i0", withFiles, 1)),
                     SiteAuditException::SiteAuditNotAllAttachmentsUploaded);
        const std::size_t sent = stack.server.requests().size() - before;
        // Two calls were made per case. With "empty.png" both files are sent each time, 2 x 2 = 4;
        // with the refused name only "a.png" is sent, 2 x 1 = 2.
        EXPECT_EQ(sent, files[1] == "empty.png" ? 4U : 2U) << "a refused name is never sent";
    }
    // Neither failed save left a template behind on the check item.
    EXPECT_TRUE(runTask(source.getWorkOrdersTemplatesByCheckItemId("1-i0")).empty());
}

}  // namespace

}  // namespace qorsdk::test
