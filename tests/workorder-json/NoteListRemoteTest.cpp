// A page of a work order's notes, and the last notes with their request body.
#include <string>
#include <vector>

#include "data/core/remote/models/notes/NoteListRemote.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace note_list_remote_test {

using namespace qorsdk;
using namespace qorsdk::remote::notes;
using namespace qorsdk::test;

namespace {

// Checks the two answers that carry notes, a numbered page and the plain list of last notes, and
// the request body that asks for the latter. Both answers hold the same note record, so an error
// inside a note is reported under the note's name with its index in Items. The table rows cover
// reading and writing; the checks after them cover equality, order and printing.
const std::string kPackage = "com.velmora.qorsdk.data.core.remote.models.response.notes.";

// The expected value of the first note in note-page.json, so the two have to be changed together.
// The second attachment sets only its id, which covers an attachment whose optional fields are
// absent.
NoteRemote fixtureNote() {
    return NoteRemote{
        .id = 701,
        .documentId = "D-701",
        .recordId = 9001,
        .workOrderNumber = "WO-1001",
        .number = 2,
        .isPinned = true,
        .content = "Technician on site",
        .createdDate = "2024-03-05T10:15:00",
        .updatedDate = "2024-03-05T11:00:00",
        .scheduledDate = "2024-03-06T08:00:00",
        .followUpDate = "2024-03-07T08:00:00",
        .actionRequired = false,
        .reschedReason = "Parts",
        .mailedTo = "ops@example.test",
        .createdBy = "Dana Reed",
        .updatedBy = "Lee Park",
        .visibility = 1,
        .visibilityFormat = "VisibleToEveryone",
        .userId = 12,
        .subscriberId = 2001,
        .providerId = 300,
        .groupId = "G1",
        .type = "Note",
        .typeId = 5,
        .notePinnedInfo = NoteRemote::NotePinnedInfo{.userId = 12, .userName = "Dana Reed", .date = "2024-03-05T10:20:00"},
        .attachmentIds = std::vector<std::int32_t>{81, 82},
        .attachments = std::vector<NoteRemote::NoteAttachmentRemote>{{.id = 81,
                                                                     .description = "Front door",
                                                                     .name = "door.jpg",
                                                                     .uri = "https://files.example.test/81",
                                                                     .visibility = "VisibleToProvider",
                                                                     .dateTime = "2024-03-05T10:16:00"},
                                                                    {.id = 82}},
        .templateId = "T-3",
    };
}

}  // namespace

TEST(NoteListRemoteJson, ReadCases) {
    const std::string kPage = kPackage + "NoteListRemote";
    // Serves as both input and expected output. IsPinned false and an empty AttachmentIds are
    // present values and have to survive, whereas a null would be left out. ItemsCount is 0 beside
    // one item: the counts are read as they stand and not compared with the list.
    const std::string zeroPage =
        R"({"Page":0,"PageSize":0,"ItemsCount":0,"PagesCount":0,"Items":[{"Id":5,"IsPinned":false,"AttachmentIds":[]}]})";
    // The five page keys are all required, even though the record has defaults for them in C++: {}
    // is refused with the five names. Unknown keys such as Sort are skipped. Errors point as deep
    // as they can, so a null attachment id in the first note is reported at
    // $.Items[0].AttachmentIds[1].
    checkReads<NoteListRemote>({
        {readFixture("note-page.json"),
         NoteListRemote{.page = 1,
                        .pageSize = 20,
                        .itemsCount = 2,
                        .pagesCount = 1,
                        .items = {fixtureNote(),
                                  NoteRemote{.id = 702, .isPinned = false, .attachmentIds = std::vector<std::int32_t>{}}}}},
        // Zeros and empty lists are written back byte for byte.
        {zeroPage,
         NoteListRemote{.items = {NoteRemote{.id = 5, .isPinned = false, .attachmentIds = std::vector<std::int32_t>{}}}},
         zeroPage},
        {R"({"Page":1,"PageSize":20,"ItemsCount":0,"PagesCount":0,"Items":[],"Sort":"date"})",
         NoteListRemote{.page = 1, .pageSize = 20}, R"({"Page":1,"PageSize":20,"ItemsCount":0,"PagesCount":0,"Items":[]})"},

        {R"({"Page":1,"PageSize":20,"ItemsCount":0,"Items":[]})", MissingKeys{{"PagesCount"}, kPage}},
        {R"({})", MissingKeys{{"Page", "PageSize", "ItemsCount", "PagesCount", "Items"}, kPage}},
        {R"({"Page":1,"PageSize":20,"ItemsCount":2,"PagesCount":1,"Items":[{"Id":1},{"Content":"x"}]})",
         MissingKeys{{"Id"}, kPackage + "NoteRemote", "$.Items[1]"}},
        {R"({"Page":1,"PageSize":20,"ItemsCount":0,"PagesCount":0,"Items":null})", BadValue{"$.Items"}},
        {R"({"Page":null,"PageSize":20,"ItemsCount":0,"PagesCount":0,"Items":[]})", BadValue{"$.Page"}},
        {R"({"Page":{},"PageSize":20,"ItemsCount":0,"PagesCount":0,"Items":[]})", BadValue{"$.Page"}},
        {R"({"Page":1,"PageSize":20,"ItemsCount":0,"PagesCount":0,"Items":3})", BadValue{"$.Items"}},
        {R"({"Page":1,"PageSize":20,"ItemsCount":0,"PagesCount":0,"Items":[null]})", BadValue{"$.Items[0]"}},
        {R"({"Page":1,"PageSize":20,"ItemsCount":1,"PagesCount":1,"Items":[{"Id":5,"AttachmentIds":[1,null]}]})",
         BadValue{"$.Items[0].AttachmentIds[1]"}},
    });

    // Same notes in another order make another page.
    const NoteListRemote page{.items = {NoteRemote{.id = 1}, NoteRemote{.id = 2}}};
    EXPECT_EQ(page, (NoteListRemote{.items = {NoteRemote{.id = 1}, NoteRemote{.id = 2}}}));
    // Equal pages must hash alike; the page is built a second time so that the check compares
    // contents and not one object with itself.
    EXPECT_EQ(page.hashCode(), (NoteListRemote{.items = {NoteRemote{.id = 1}, NoteRemote{.id = 2}}}).hashCode());
    EXPECT_NE(page, (NoteListRemote{.items = {NoteRemote{.id = 2}, NoteRemote{.id = 1}}}));
    // The defaults are zeros and an empty list, which is why the rows above can leave out the
    // counts when they expect 0.
    EXPECT_EQ(NoteListRemote{}.toString(), "NoteListRemote(page=0, pageSize=0, itemsCount=0, pagesCount=0, items=[])");
}

TEST(LastNoteListRemoteJson, ReadCases) {
    // This answer has no page numbers or counts, only Items, and that key is required even when
    // the list is empty. In the last row the first note is valid and the second lacks its Id, so
    // the error carries index 1 and the whole answer is refused.
    checkReads<LastNoteListRemote>({
        {readFixture("last-notes.json"),
         LastNoteListRemote{.items = {NoteRemote{.id = 702, .workOrderNumber = "WO-1001", .content = "Closed out"},
                                      NoteRemote{.id = 803, .workOrderNumber = "WO-1002", .visibility = 2,
                                                 .visibilityFormat = "VisibleToClient"}}},
         R"({"Items":[{"Id":702,"WorkOrderNumber":"WO-1001","Content":"Closed out"},)"
         R"({"Id":803,"WorkOrderNumber":"WO-1002","Visibility":2,"VisibilityFormat":"VisibleToClient"}]})"},
        {R"({"Items":[]})", LastNoteListRemote{}, R"({"Items":[]})"},
        {R"({})", MissingKeys{{"Items"}, kPackage + "LastNoteListRemote"}},
        {R"({"Items":null})", BadValue{"$.Items"}},
        {R"({"Items":[{"Id":1},{"IsPinned":true}]})", MissingKeys{{"Id"}, kPackage + "NoteRemote", "$.Items[1]"}},
    });
    // The prefix is 36 characters long: 18 for the record name, 8 for "(items=[" and 10 for
    // "NoteRemote". Only this much is compared, so the check does not depend on how a note prints
    // its own fields.
    EXPECT_EQ(LastNoteListRemote{.items = {NoteRemote{.id = 1}}}.toString().substr(0, 36),
              "LastNoteListRemote(items=[NoteRemote");
}

TEST(LastNoteRemoteParamsJson, RequestBody) {
    const json::Json& http = json::httpClientJson();
    // An empty request still writes its key with [], since the reader of this body requires
    // WorkOrderIds.
    EXPECT_EQ(http.encode(LastNoteRemoteParams{}), R"({"WorkOrderIds":[]})");
    EXPECT_EQ(http.encode(LastNoteRemoteParams{.workOrderIds = {0}}), R"({"WorkOrderIds":[0]})");
    // The ids keep the order they were given, 4 before 2; they are not sorted.
    EXPECT_EQ((LastNoteRemoteParams{.workOrderIds = {4, 2}}).toString(), "LastNoteRemoteParams(workOrderIds=[4, 2])");
    // A null among the ids refuses the whole body at its index and is not skipped.
    checkReads<LastNoteRemoteParams>({
        {R"({"WorkOrderIds":[4,2]})", LastNoteRemoteParams{.workOrderIds = {4, 2}}, R"({"WorkOrderIds":[4,2]})"},
        {R"({})", MissingKeys{{"WorkOrderIds"}, kPackage + "LastNoteRemoteParams"}},
        {R"({"WorkOrderIds":[4,null]})", BadValue{"$.WorkOrderIds[1]"}},
    });
}

}  // namespace note_list_remote_test
