// The attachment upload: the one-part multipart body, its part headers, the upload's own time
// limits, and file names and MIME types that cannot go into a header.
#include "WorkOrderRemoteFixture.h"
#include "data/core/remote/workorder/AttachmentUploadForm.h"

namespace qorsdk::test {
namespace {

using namespace std::chrono_literals;

// The range constructor keeps zero bytes, where building from a C string would stop at the first
// one.
std::string text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The limits are compared one at a time, so a failure shows which of the three differs.
void expectLimits(const http::Timeouts& actual, const http::Timeouts& expected) {
    EXPECT_EQ(actual.request, expected.request);
    EXPECT_EQ(actual.connect, expected.connect);
    EXPECT_EQ(actual.socket, expected.socket);
}

// A second, ordinary request follows the upload through the same client, to show that the longer
// limits apply to the upload and do not stay behind for later calls.
TEST_F(WorkOrderRemoteTest, AnUploadIsOnePartWithItsThreeHeadersAndItsOwnTimeLimits) {
    answerJson(R"({"Attachments":[]})");
    // The trades call reads a JSON array, so it gets a route of its own beside the object that
    // answers the upload.
    stack.server.route("GET", "/trades", [](const RecordedRequest&) { return ScriptedReply::json("[]"); });
    // The bytes include 0x00 and 0xFF, so a body handled as a C string or re-encoded as text would
    // not match. The path, description and remote name must not appear in the request.
    const CommonAttachmentData file{.id = 4, .woAttachmentId = "12", .fileName = "door.png", .filePath = "/tmp/door.png",
                                    .description = "not sent", .remoteName = "r", .mimeType = "image/png",
                                    .fileData = {0x01, 0x00, 0xFF}};
    const auto result = runTask(dataSource->uploadWorkOrderAttachment(file));
    ASSERT_TRUE(result.isSuccess()) << describeFailure(result.exceptionOrNull());
    runTask(dataSource->getTrades());

    const auto requests = stack.server.requests();
    ASSERT_EQ(requests.size(), 2u);
    const RecordedRequest& upload = requests[0];
    EXPECT_EQ(upload.method, "POST");
    // The path holds -1 here, neither the file's id 4 nor its woAttachmentId "12".
    EXPECT_EQ(upload.target, "/workorders/-1/attachments");
    EXPECT_EQ(upload.header("Authorization"), "Bearer AT1");
    const std::string contentType = upload.header("Content-Type").value_or("");
    const std::string prefix = "multipart/form-data; boundary=";
    ASSERT_EQ(contentType.substr(0, prefix.size()), prefix);
    // The test does not know the boundary beforehand, so it is read from the header and then used
    // to build the expected body. This also proves that header and body agree on it.
    const std::string boundary = contentType.substr(prefix.size());
    EXPECT_FALSE(boundary.empty());
    // The part's name is the MIME type up to the slash, "image". Content-Length counts the three
    // data bytes without the line break after them. The explicit length 3 is needed because the
    // data contains a zero byte.
    EXPECT_EQ(upload.body, "--" + boundary + "\r\n"
                           "Content-Disposition: form-data; name=image; filename=door.png\r\n"
                           "Content-Type: image/png\r\n"
                           "Content-Length: 3\r\n"
                           "\r\n" + std::string("\x01\x00\xFF", 3) + "\r\n"
                           "--" + boundary + "--\r\n");

    // One entry is recorded for each request, in sending order: first the upload, then the trades
    // call.
    ASSERT_EQ(limits->size(), 2u);
    expectLimits((*limits)[0], http::Timeouts{300000ms, 300000ms, 300000ms});
    expectLimits((*limits)[1], stack.client->config().timeouts);
    // If the client's configured limit were also 300000 ms, the two comparisons above could not
    // tell the upload's limits from the ordinary ones.
    EXPECT_NE(stack.client->config().timeouts.request, 300000ms);
}

// A line break in either value would end its header line and start another one inside the part.
// The refusal arrives as a failed result and is not thrown out of the task.
TEST_F(WorkOrderRemoteTest, AFileNameOrMimeTypeWithAControlCharacterFailsAndNothingIsSent) {
    answerJson(R"({"Attachments":[]})");
    // The rows cover CR LF, NUL, tab, a lone LF and DEL, in the file name or the MIME type. The
    // length 7 keeps the text behind the NUL. Two rows have no data, so an empty file is refused
    // in the same way.
    const std::vector<CommonAttachmentData> refused = {
        {.fileName = "a.png\r\nX-Evil: 1", .mimeType = "image/png", .fileData = {1}},
        {.fileName = std::string("a\0b.png", 7), .mimeType = "image/png", .fileData = {1}},
        {.fileName = "tab\t.png", .mimeType = "image/png"},
        {.fileName = "a.png", .mimeType = "image/png\nX: y", .fileData = {1}},
        {.fileName = "a.png", .mimeType = "image/png\x7F"},
    };
    for (const CommonAttachmentData& file : refused) {
        SCOPED_TRACE(file.fileName + " " + file.mimeType);
        const auto result = runTask(dataSource->uploadWorkOrderAttachment(file));
        ASSERT_TRUE(result.isFailure());
        try {
            std::rethrow_exception(result.exceptionOrNull());
        } catch (const InvalidAttachmentException& e) {
            EXPECT_EQ(std::string(e.what()).find("X-Evil"), std::string::npos) << "the value is never shown";
        } catch (...) {
            ADD_FAILURE() << describeFailure(std::current_exception());
        }
    }
    // One check after the loop covers all the rows: none of them may have reached the server.
    EXPECT_TRUE(stack.server.requests().empty());
}

struct PartCase {
    std::string mimeType;
    std::string fileName;
    std::string disposition;  // the part's Content-Disposition value
};

TEST(AttachmentUploadFormTest, NamesAreTokensOrQuotedStrings) {
    // A value made of token characters stays bare, like door.png. An empty value, or one with a
    // blank, a quote, a semicolon, a backslash or a non-ASCII byte, is quoted, with a backslash
    // before each inner quote and backslash. The literal for "façade" is split because the letters
    // after \xA7 are hex digits and would be read as part of the escape.
    const std::vector<PartCase> cases = {
        {"image/png", "door.png", "form-data; name=image; filename=door.png"},
        {"application/pdf", "a\"b;c.png", R"(form-data; name=application; filename="a\"b;c.png")"},
        {"text", "back\\slash.txt", R"(form-data; name=text; filename="back\\slash.txt")"},
        {"", "my file.png", R"(form-data; name=""; filename="my file.png")"},
        {"image/svg+xml", "fa\xC3\xA7" "ade.svg", "form-data; name=image; filename=\"fa\xC3\xA7" "ade.svg\""},
        {"a b/c", "", R"(form-data; name="a b"; filename="")"},
    };
    for (const PartCase& c : cases) {
        SCOPED_TRACE(c.mimeType + " " + c.fileName);
        // The fixed boundary "B" lets the whole body be written out. With no data, the length is 0
        // and two line breaks stand between the part's headers and the closing boundary.
        const auto body = attachmentUploadForm(CommonAttachmentData{.fileName = c.fileName, .mimeType = c.mimeType}, "B");
        EXPECT_EQ(body.contentType, "multipart/form-data; boundary=B");
        EXPECT_EQ(text(body.bytes), "--B\r\nContent-Disposition: " + c.disposition + "\r\nContent-Type: " + c.mimeType +
                                        "\r\nContent-Length: 0\r\n\r\n\r\n--B--\r\n");
    }
}

}  // namespace
}  // namespace qorsdk::test
