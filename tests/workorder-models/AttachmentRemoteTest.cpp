// The attachment upload answer and the attachment list of a work order.
#include <string>
#include <vector>

#include "ReadCases.h"
#include "data/core/remote/models/siteaudit/WorkOrderAttachmentInfoRemote.h"
#include "data/core/remote/models/siteaudit/WorkOrderAttachmentRemote.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace attachment_remote_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

const std::string kUpload = "com.velmora.qorsdk.data.core.remote.models.response.siteaudit.WorkOrderAttachmentRemote";
const std::string kList = "com.velmora.qorsdk.data.core.remote.models.response.siteaudit.WorkOrderAttachmentInfoRemote";
const std::string kEntry = kList + ".AttachmentInfoResponse";

using Item = WorkOrderAttachmentRemote::AttachmentResponse;
using Entry = WorkOrderAttachmentInfoRemote::AttachmentInfoResponse;

}  // namespace

TEST(WorkOrderAttachmentRemoteJson, ReadCases) {
    checkReads<WorkOrderAttachmentRemote>({
        // Two stored files in the server's order; a bare number reads as the text of its digits.
        {readFixture("attachment-upload.json"),
         WorkOrderAttachmentRemote{.attachmentList = {Item{.id = "9001",
                                                           .name = "photo.jpg",
                                                           .path = "wo/-1/photo.jpg",
                                                           .description = "Front door",
                                                           .url = "https://files.example.test/wo/-1/photo.jpg"},
                                                      Item{.id = "9002", .name = "photo-2.jpg"}}},
         R"({"Attachments":[{"Id":"9001","Name":"photo.jpg","Path":"wo/-1/photo.jpg","Description":"Front door",)"
         R"("Url":"https://files.example.test/wo/-1/photo.jpg"},{"Id":"9002","Name":"photo-2.jpg"}]})"},
        {R"({"Attachments":[{"Id":9}]})", WorkOrderAttachmentRemote{.attachmentList = {Item{.id = "9"}}},
         R"({"Attachments":[{"Id":"9"}]})"},
        // An empty list is written as an empty array; an empty item has five nulls.
        {R"({"Attachments":[]})", WorkOrderAttachmentRemote{}, R"({"Attachments":[]})"},
        {R"({"Attachments":[{"Name":null,"Size":12,"Meta":{"a":[1]}}],"Warning":"w"})",
         WorkOrderAttachmentRemote{.attachmentList = {Item{}}, .warning = "w"},
         R"({"Attachments":[{}],"Warning":"w"})"},

        {R"({"Warning":"w"})", MissingKeys{{"Attachments"}, kUpload}},
        {R"({"attachments":[]})", MissingKeys{{"Attachments"}, kUpload}},
        {R"({"Attachments":null})", BadValue{"$.Attachments"}},
        {R"({"Attachments":{"Id":"1"}})", BadValue{"$.Attachments"}},
        // One bad item fails the whole answer.
        {R"({"Attachments":[{"Id":"1"},null]})", BadValue{"$.Attachments[1]"}},
        {R"({"Attachments":[{"Id":"1"},"x"]})", BadValue{"$.Attachments[1]"}},
        {R"({"Attachments":[{"Id":"1"},{"Url":[]}]})", BadValue{"$.Attachments[1].Url"}},
    });

    const WorkOrderAttachmentRemote answer{.attachmentList = {Item{.id = "9"}}};
    EXPECT_EQ(answer.toString(),
              "WorkOrderAttachmentRemote(attachmentList=[AttachmentResponse(id=9, name=null, path=null, "
              "description=null, url=null)], warning=null)");
    // Answers that differ only in their warning are different records.
    EXPECT_NE(answer, (WorkOrderAttachmentRemote{.attachmentList = {Item{.id = "9"}}, .warning = "w"}));
    // A list hashes from 1; "9" is 57; the null warning adds 0.
    EXPECT_EQ(answer.hashCode(), (31 + 57 * 31 * 31 * 31 * 31) * 31);
}

TEST(WorkOrderAttachmentInfoRemoteJson, ReadCases) {
    const Entry first{.id = 1,
                      .description = "Before",
                      .name = "a.jpg",
                      .timeStamp = "2023-05-04T10:20:00Z",
                      .uri = "https://files.example.test/a.jpg",
                      .noteId = "15",
                      .visibility = "Public"};
    const Entry second{.id = 2, .name = "b.pdf", .timeStamp = "2023-05-04T11:00:00Z", .uri = "https://files.example.test/b.pdf"};
    const Entry third{.id = 3, .name = "c.png", .timeStamp = "2023-05-05T08:00:00Z", .uri = "https://files.example.test/c.png"};

    checkReads<WorkOrderAttachmentInfoRemote>({
        // The OData answer: keys beside "value" are skipped, entries keep the server's order.
        {readFixture("attachment-list.json"), WorkOrderAttachmentInfoRemote{.attachments = {first, second, third}}},
        {R"({"value":[]})", WorkOrderAttachmentInfoRemote{}, R"({"value":[]})"},
        {R"({"value":[{"Uri":"u","TimeStamp":"t","Name":"n","Id":"7","Description":null,"NoteId":null}]})",
         WorkOrderAttachmentInfoRemote{.attachments = {Entry{.id = 7, .name = "n", .timeStamp = "t", .uri = "u"}}},
         R"({"value":[{"Id":7,"Name":"n","TimeStamp":"t","Uri":"u"}]})"},

        {R"({})", MissingKeys{{"value"}, kList}},
        {R"({"Value":[]})", MissingKeys{{"value"}, kList}},
        // The second of three entries lacks Uri: the whole list fails.
        {R"({"value":[{"Id":1,"Name":"a","TimeStamp":"t","Uri":"u"},{"Id":2,"Name":"b","TimeStamp":"t"},)"
         R"({"Id":3,"Name":"c","TimeStamp":"t","Uri":"u"}]})",
         MissingKeys{{"Uri"}, kEntry, "$.value[1]"}},
        {R"({"value":[{"Description":"d"}]})", MissingKeys{{"Id", "Name", "TimeStamp", "Uri"}, kEntry, "$.value[0]"}},
        {R"({"value":null})", BadValue{"$.value"}},
        {R"({"value":[null]})", BadValue{"$.value[0]"}},
        {R"({"value":[{"Id":1,"Name":"a","TimeStamp":"t","Uri":null}]})", BadValue{"$.value[0].Uri"}},
        {R"({"value":[{"Id":"one","Name":"a","TimeStamp":"t","Uri":"u"}]})", BadValue{"$.value[0].Id"}},
    });

    EXPECT_EQ((WorkOrderAttachmentInfoRemote{.attachments = {second}}).toString(),
              "WorkOrderAttachmentInfoRemote(attachments=[AttachmentInfoResponse(id=2, description=null, name=b.pdf, "
              "timeStamp=2023-05-04T11:00:00Z, uri=https://files.example.test/b.pdf, noteId=null, visibility=null)])");
    // Entries that differ only in NoteId are different records (the data source drops it later).
    Entry other = first;
    other.noteId = "16";
    EXPECT_NE(first, other);
    EXPECT_NE(first.hashCode(), other.hashCode());
}

}  // namespace attachment_remote_test
