// What the site-audit remote data source sends: method, path and query, body, the signed-in
// user's authorization and the time limits, one request per call.
#include "SiteAuditRemoteFixture.h"
#include "qorsdk/http/JsonContent.h"

namespace qorsdk::test {
namespace {

using namespace std::chrono_literals;
using Call = std::function<Task<void>(SiteAuditRemoteDataSource&)>;

// A tree without areas is enough for the three tree downloads to finish, as only their requests
// are examined here.
const char* const kAuditTree = R"({"Id":1,"Areas":[],"StartDate":"2024-01-01"})";
// Carries both audit keys so that the filtered and the completed list can share it.
const char* const kAuditList = R"({"Locations":[],"TemplateTypes":[],"CompletedAudits":[],"FilteredAudits":[]})";

// Yields an equal audit at each call, so the body that was sent can be compared with the encoding
// of a second copy.
remote::PostAuditParamsRemote sampleAudit() {
    remote::PostAuditParamsRemote audit;
    audit.id = 5;
    audit.storeId = 15;
    audit.templateTypeId = 3;
    audit.emails = "a@b.c";
    return audit;
}

// One operation with the answer it needs to finish and the request it should send. The call is
// wrapped as a Task<void>, so operations with different result types fit in one table.
struct RequestCase {
    const char* name;
    Call call;
    ScriptedReply reply;
    std::string method;
    std::string target;  // path and query below the base address
    // Set by the rows that send an audit; for the others the body must be empty, except in the
    // upload.
    bool jsonBody = false;
};

// Each row runs against the same fixture: the records are cleared, the answer is set, the call is
// run to its end, and then the single request is compared. The search rows pin down one rule: an
// absent or empty text leaves searchValue out, but a text of two blanks is sent, as %20%20.
TEST_F(SiteAuditRemoteTest, EveryOperationSendsOneRequestToItsAddress) {
    const ScriptedReply empty = ScriptedReply::json("[]");
    const std::vector<RequestCase> cases = {
        {"new audit", [](auto& ds) -> Task<void> { co_await ds.getAuditInfo(7, 3, ""); }, ScriptedReply::json(kAuditTree),
         "GET", "/subscribers/current/locations/auditinfo?locationId=7&templateId=3"},
        {"open audit", [](auto& ds) -> Task<void> { co_await ds.getOpenAuditById(12); }, ScriptedReply::json(kAuditTree), "GET",
         "/v3/subscribers/current/siteaudit/12"},
        {"completed audit", [](auto& ds) -> Task<void> { co_await ds.getCompletedAuditById(12, false); },
         ScriptedReply::json(kAuditTree), "GET", "/v3/subscribers/current/siteaudit/completed/12"},
        {"statistic item", [](auto& ds) -> Task<void> { co_await ds.getStatisticItemById(-3); },
         ScriptedReply::json(R"({"CheckListItemId":-3})"), "GET", "/subscribers/current/siteaudit/checkListItems/-3"},
        {"upload",
         [](auto& ds) -> Task<void> {
             // The file is a local of the coroutine, so it stays alive while the upload is
             // awaited.
             CommonAttachmentData file{.fileName = "door.png", .mimeType = "image/png", .fileData = {1, 2}};
             const auto result = co_await ds.uploadAuditAttachment(file);
             // The upload reports failure in its result rather than by throwing, so it has to be
             // checked here; otherwise a failed upload would go unnoticed. The same holds for the
             // thumbnail and full-size rows.
             EXPECT_TRUE(result.isSuccess()) << describeFailure(result.exceptionOrNull());
         },
         empty, "POST", "/siteaudit/comments/-1/attachments"},
        {"thumbnail",
         [](auto& ds) -> Task<void> {
             // The file name passed here does not appear in the expected address, which is built
             // from the ids 12 and 34 alone.
             const auto result = co_await ds.getCommentAttachmentThumbnail(12, 34, "a.png");
             EXPECT_TRUE(result.isSuccess()) << describeFailure(result.exceptionOrNull());
         },
         ScriptedReply::text("png"), "GET", "/siteaudit/comments/12/attachments/34/thumbnail?width=400&height=300"},
        {"full size",
         [](auto& ds) -> Task<void> {
             const auto result = co_await ds.getCommentAttachmentFullSize(12, 34, "a.png");
             EXPECT_TRUE(result.isSuccess()) << describeFailure(result.exceptionOrNull());
         },
         ScriptedReply::text("png"), "GET", "/siteaudit/comments/12/attachments/34"},
        {"attachment links", [](auto& ds) -> Task<void> { co_await ds.getCommentAttachments(12); }, empty, "GET",
         "/siteaudit/comments/12/attachments"},
        {"post", [](auto& ds) -> Task<void> { co_await ds.postAudit(sampleAudit()); }, ScriptedReply::json(R"({"Saved":true})"),
         "POST", "/subscribers/current/locations/auditinfo", true},
        {"update completed", [](auto& ds) -> Task<void> { co_await ds.updateCompletedAudit(sampleAudit()); },
         ScriptedReply::json(R"({"IsSuccess":true})"), "PUT", "/v3/subscribers/current/siteaudit/completed", true},
        {"create open", [](auto& ds) -> Task<void> { co_await ds.createOpenAudit(sampleAudit()); },
         ScriptedReply::json(R"({"Saved":true})"), "POST", "/v3/subscribers/current/siteaudit/open", true},
        {"update open", [](auto& ds) -> Task<void> { co_await ds.updateOpenAudit(sampleAudit()); },
         ScriptedReply::json(R"({"IsSuccess":true})"), "PUT", "/v3/subscribers/current/siteaudit/open", true},
        {"check", [](auto& ds) -> Task<void> { co_await ds.isAuditCanBeCreated(15, 3); }, ScriptedReply::json("{}"), "GET",
         "/subscribers/current/locations/checkAuditInfo?locationId=15&templateTypeId=3"},
        {"delete open", [](auto& ds) -> Task<void> { co_await ds.deleteOpenAudit(5); }, ScriptedReply::text("", 204), "DELETE",
         "/v3/subscribers/current/siteaudit/open/5"},
        {"template types", [](auto& ds) -> Task<void> { co_await ds.getAuditInfoTemplates(15); },
         ScriptedReply::json(R"({"AuditTemplateTypesInfo":[]})"), "GET", "/subscribers/current/locations/15/siteaudit/templatetypes/"},
        {"check-list templates", [](auto& ds) -> Task<void> { co_await ds.getAuditCheckListTemplates(4); }, empty, "GET",
         "/subscribers/current/locations/auditinfo/checklist/templates?templateId=4"},
        {"check-item templates", [](auto& ds) -> Task<void> { co_await ds.getAuditCheckItemTemplates(4, std::nullopt); }, empty,
         "GET", "/subscribers/current/locations/auditinfo/checklistitem/templates?templateId=4"},
        {"check-item templates of a list", [](auto& ds) -> Task<void> { co_await ds.getAuditCheckItemTemplates(4, 9); }, empty,
         "GET", "/subscribers/current/locations/auditinfo/checklistitem/templates?templateId=4&checkListTemplateId=9"},
        {"filtered", [](auto& ds) -> Task<void> { co_await ds.getFilteredAudits(std::nullopt, 2, 0); },
         ScriptedReply::json(kAuditList), "GET", "/v3/subscribers/current/siteaudit/audits/filtered?status=2&pageIndex=0&pageSize=50"},
        {"filtered, empty search text", [](auto& ds) -> Task<void> { co_await ds.getFilteredAudits("", 2, 0); },
         ScriptedReply::json(kAuditList), "GET", "/v3/subscribers/current/siteaudit/audits/filtered?status=2&pageIndex=0&pageSize=50"},
        {"filtered with search text", [](auto& ds) -> Task<void> { co_await ds.getFilteredAudits("a b&c", 2, 0); },
         ScriptedReply::json(kAuditList), "GET",
         "/v3/subscribers/current/siteaudit/audits/filtered?searchValue=a%20b%26c&status=2&pageIndex=0&pageSize=50"},
        {"filtered, blank search text", [](auto& ds) -> Task<void> { co_await ds.getFilteredAudits("  ", 7, -1); },
         ScriptedReply::json(kAuditList), "GET",
         "/v3/subscribers/current/siteaudit/audits/filtered?searchValue=%20%20&status=7&pageIndex=-1&pageSize=50"},
        {"completed", [](auto& ds) -> Task<void> { co_await ds.getCompletedAuditInfo(30); }, ScriptedReply::json(kAuditList), "GET",
         "/v3/subscribers/current/siteaudit/audits/completed?daysPeriod=30"},
    };
    const http::Timeouts defaults = stack.client->config().timeouts;
    // If the default equalled the upload's limit, the comparison in the loop could not tell
    // whether the upload had set its own.
    ASSERT_NE(defaults.request, 300000ms);
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Server and limits outlive a row, so what the last row left must go first, or the checks
        // for exactly one request would fail from the second row on.
        stack.server.clear();
        limits->clear();
        answer(c.reply);
        // The call holds the data source by reference; that is fine because the task is run to its
        // end here. A failure thrown by an operation ends the test at this row.
        runTask(c.call(*dataSource));

        const RecordedRequest sent = onlyRequest();
        EXPECT_EQ(sent.method, c.method);
        // Compared as sent, so the order of the query parameters and their escaping count too: "a
        // b&c" must arrive as a%20b%26c, or the & would start a new parameter.
        EXPECT_EQ(sent.target, c.target);
        // The token stems from the sign-in in the fixture's constructor.
        EXPECT_EQ(sent.header("Authorization"), "Bearer AT1");
        if (c.jsonBody) {
            EXPECT_EQ(sent.header("Content-Type"), "application/json");
            EXPECT_EQ(sent.body, json::httpClientJson().encode(sampleAudit()));
        } else if (c.method != "POST") {
            // Reached by the GET and DELETE rows. The upload is the one POST without a JSON body,
            // and its content is not compared here.
            EXPECT_EQ(sent.body, "");
        }
        // The upload alone has its own limit, for the whole request only.
        ASSERT_EQ(limits->size(), 1u);
        const http::Timeouts& used = limits->front();
        // The name is turned into a std::string because comparing two char pointers would compare
        // addresses, not text.
        EXPECT_EQ(used.request, std::string(c.name) == "upload" ? 300000ms : defaults.request);
        EXPECT_EQ(used.connect, defaults.connect);
        EXPECT_EQ(used.socket, defaults.socket);
    }
}

// The address is changed after the data source has been built and used once, so a copy of it kept
// from construction or from the first call would send the second request to the old server.
TEST_F(SiteAuditRemoteTest, TheBaseAddressIsReadAtEveryCall) {
    answerJson("[]");
    runTask(dataSource->getCommentAttachments(1));
    LoopbackServer other;
    // Answers with one link where the first server sends an empty list, so the result itself shows
    // which server was asked.
    other.fallback([](const RecordedRequest&) { return ScriptedReply::json(R"([{"Id":4,"Url":"u","UrlResized":"r"}])"); });
    stack.urlSettings->setQoAuthorizedUrl(other.baseUrl());

    const auto links = runTask(dataSource->getCommentAttachments(1));
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0], (AttachmentUrlData{.id = 4, .url = "u", .urlResized = "r"}));
    // Still the one request from before the change: the second call went to the new server only.
    EXPECT_EQ(stack.server.requests().size(), 1u);
    EXPECT_EQ(other.requests().size(), 1u);
}

}  // namespace
}  // namespace qorsdk::test
