// The upload of a comment file: the one part of its multipart body, file names that must be
// quoted or refused, and the stored files of the answer.
#include "SiteAuditRemoteFixture.h"
#include "data/core/remote/workorder/AttachmentUploadForm.h"

namespace qorsdk::test {
namespace {

// The part's header lines and content, from the body sent and its boundary.
std::string partOf(const RecordedRequest& sent) {
    // A missing header reads as an empty string here, so it shows up as a failed prefix check and
    // not as a bad optional access.
    const std::string contentType = sent.header("Content-Type").value_or("");
    const std::string prefix = "multipart/form-data; boundary=";
    EXPECT_EQ(contentType.substr(0, prefix.size()), prefix);
    // EXPECT_EQ does not end the function, so a header shorter than the prefix still reaches this
    // line. The minimum keeps substr from throwing out_of_range and leaves an empty boundary.
    const std::string boundary = contentType.substr(std::min(prefix.size(), contentType.size()));
    const std::string head = "--" + boundary + "\r\n";
    const std::string tail = "\r\n--" + boundary + "--\r\n";
    // The size is tested first because head and tail could overlap in a short body, and the
    // subtraction in the return below would then wrap around. With the boundary "B" the head has 5
    // bytes and the tail 9, so a body under 14 bytes is not framed.
    const bool framed = sent.body.size() >= head.size() + tail.size() && sent.body.starts_with(head) && sent.body.ends_with(tail);
    EXPECT_TRUE(framed) << sent.body;
    // The function returns a value, so an ASSERT macro cannot stop it. The empty string differs
    // from the part of each case below, which makes the caller's comparison fail too.
    if (!framed) return "";
    // A second part would stay inside this text with its own boundary line, so the comparison with
    // the expected part also proves there is just one.
    return sent.body.substr(head.size(), sent.body.size() - head.size() - tail.size());
}

// The content is "abc" in each case, hence the Content-Length of 3 in each expected part.
struct PartCase {
    std::string fileName;
    std::string mimeType;
    std::string part;  // header lines and content of the part
};

// The part is named by the MIME type up to the slash: "image/png" gives image, and "text", which
// has no slash, is used whole. A plain file name goes bare, one with a space is quoted, and a
// quote inside the name gets a backslash.
TEST_F(SiteAuditRemoteTest, AFileGoesAsOnePartNamedAfterItsMimeType) {
    answerJson("[]");
    const std::vector<PartCase> cases = {
        {"door.png", "image/png",
         "Content-Disposition: form-data; name=image; filename=door.png\r\nContent-Type: image/png\r\nContent-Length: 3\r\n\r\nabc"},
        {"notes", "text",
         "Content-Disposition: form-data; name=text; filename=notes\r\nContent-Type: text\r\nContent-Length: 3\r\n\r\nabc"},
        {"my photo.png", "image/jpeg",
         "Content-Disposition: form-data; name=image; filename=\"my photo.png\"\r\nContent-Type: image/jpeg\r\n"
         "Content-Length: 3\r\n\r\nabc"},
        {"a\"b.pdf", "application/pdf",
         "Content-Disposition: form-data; name=application; filename=\"a\\\"b.pdf\"\r\nContent-Type: application/pdf\r\n"
         "Content-Length: 3\r\n\r\nabc"},
    };
    for (const PartCase& c : cases) {
        SCOPED_TRACE(c.fileName);
        // The recorded requests are dropped before each upload, since onlyRequest below must find
        // the request of the current case alone.
        stack.server.clear();
        const CommonAttachmentData file{.fileName = c.fileName, .mimeType = c.mimeType, .fileData = {'a', 'b', 'c'}};
        const auto result = runTask(dataSource->uploadAuditAttachment(file));
        ASSERT_TRUE(result.isSuccess()) << describeFailure(result.exceptionOrNull());
        EXPECT_EQ(partOf(onlyRequest()), c.part);
    }
}

TEST_F(SiteAuditRemoteTest, AFileNameOrMimeTypeThatWouldBreakThePartHeadersIsRefusedAndNothingIsSent) {
    answerJson("[]");
    // The explicit length of 7 keeps the zero byte inside the second name. Built from the bare
    // literal, the string would end at that byte and be the harmless name "a".
    const std::vector<CommonAttachmentData> refused = {
        {.fileName = "a.png\r\nX-Evil: 1", .mimeType = "image/png", .fileData = {1}},
        {.fileName = std::string("a\0b.png", 7), .mimeType = "image/png", .fileData = {1}},
        {.fileName = "a.png", .mimeType = "image/png\r\nX-Evil: 1", .fileData = {1}},
    };
    for (const CommonAttachmentData& file : refused) {
        const auto result = runTask(dataSource->uploadAuditAttachment(file));
        ASSERT_TRUE(result.isFailure());
        // The type of the failure matters as well as the failing: another exception gives a null
        // pointer here and is described in the message.
        const auto* refusal = failureAs<InvalidAttachmentException>(result.exceptionOrNull());
        ASSERT_NE(refusal, nullptr) << describeFailure(result.exceptionOrNull());
        // The first and third cases carry this text, in the file name and in the MIME type, so
        // these two prove that the message leaves the value out.
        EXPECT_EQ(std::string(refusal->what()).find("X-Evil"), std::string::npos) << "the value is never shown";
    }
    // The requests are not cleared between the cases, so this one check after the loop covers all
    // three refusals.
    EXPECT_TRUE(stack.server.requests().empty());
}

TEST_F(SiteAuditRemoteTest, TheStoredFilesOfTheAnswerTakeTheUploadedMimeTypeWhereTheyHaveNone) {
    // The three entries differ in their content type: absent, empty, and given. The last one also
    // has an unknown key, which must not make the reading fail.
    answerJson(R"([
        {"Id":31,"FileName":"door.png","RemoteName":"r31","ContentUrl":"u31","ContentUrlResized":"s31"},
        {"Id":32,"ContentType":""},
        {"Id":33,"ContentType":"image/jpeg","Unknown":1}
    ])");
    const CommonAttachmentData file{.fileName = "door.png", .mimeType = "image/png", .fileData = {1}};
    const auto result = runTask(dataSource->uploadAuditAttachment(file));
    ASSERT_TRUE(result.isSuccess()) << describeFailure(result.exceptionOrNull());
    // The one Id of the answer fills both id and serverId, and commentId stays 0. Files 31 and 32
    // take image/png from the upload, while 33 keeps its own image/jpeg. Texts absent from the
    // answer stay empty.
    const std::vector<CommentAttachmentData> expected = {
        {.id = 31, .commentId = 0, .serverId = 31, .fileName = "door.png", .filePath = "", .remoteName = "r31",
         .mimeType = "image/png", .url = "u31", .urlResized = "s31"},
        {.id = 32, .commentId = 0, .serverId = 32, .mimeType = "image/png"},
        {.id = 33, .commentId = 0, .serverId = 33, .mimeType = "image/jpeg"},
    };
    EXPECT_EQ(*result.getOrNull(), expected);
}

}  // namespace
}  // namespace qorsdk::test
