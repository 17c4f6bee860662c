// The work-order note with its pin and attachment records, and the note recipients.
#include <string>
#include <vector>

#include "data/core/remote/models/notes/NoteRecipientListRemote.h"
#include "data/core/remote/models/notes/NoteRemote.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace note_remote_test {

using namespace qorsdk;
using namespace qorsdk::remote::notes;
using namespace qorsdk::test;

namespace {

// Prefix of the type names expected in missing-key errors. A nested type is appended after its
// outer type with a dot, as in NoteRemote.NotePinnedInfo, so the class names alone would not
// match.
const std::string kPackage = "com.velmora.qorsdk.data.core.remote.models.response.notes.";
using Pin = NoteRemote::NotePinnedInfo;
using Attachment = NoteRemote::NoteAttachmentRemote;

}  // namespace

// Each row holds a JSON text and either the note it must read as, followed by the text that note
// is written back as, or the error the read must end in. The written text can differ from the
// input, because null and undeclared keys drop out and number-like document ids gain quotes.
TEST(NoteRemoteJson, ReadCases) {
    // Id 0, false and the empty lists are values, so they survive a round trip, while a field that
    // is null leaves no key behind. Error paths start at $ for the note, join keys with dots and
    // count list elements from 0, so the null in [1,null] is reported at $.AttachmentIds[1]. A
    // missing key is reported with the path of the object lacking it ($.PinnedInfo), a bad value
    // with the path of the value itself ($.PinnedInfo.UserId). Null is an error for the required
    // ids of note and pin, but reads as absent for an attachment's optional id.
    checkReads<NoteRemote>({
        {R"({"Id":5})", NoteRemote{.id = 5}, R"({"Id":5})"},
        {R"({"Id":0,"IsPinned":false,"ActionRequired":false,"AttachmentIds":[],"Attachments":[]})",
         NoteRemote{.id = 0, .isPinned = false, .actionRequired = false, .attachmentIds = std::vector<std::int32_t>{},
                    .attachments = std::vector<Attachment>{}},
         R"({"Id":0,"IsPinned":false,"ActionRequired":false,"AttachmentIds":[],"Attachments":[]})"},
        // Nulls and undeclared keys read as absent; ids that are texts keep a bare number's digits.
        {R"({"Id":5,"PinnedInfo":null,"Content":null,"Extra":{"a":[1,2]},"DocumentId":77,"Visibility":2})",
         NoteRemote{.id = 5, .documentId = "77", .visibility = 2}, R"({"Id":5,"DocumentId":"77","Visibility":2})"},
        {R"({"Id":5,"PinnedInfo":{"UserId":0},"Attachments":[{},{"Id":null,"DateTime":"t"}]})",
         NoteRemote{.id = 5, .notePinnedInfo = Pin{.userId = 0}, .attachments = std::vector<Attachment>{{}, {.dateTime = "t"}}},
         R"({"Id":5,"PinnedInfo":{"UserId":0},"Attachments":[{},{"DateTime":"t"}]})"},

        // Every other key but no id.
        {R"({"DocumentId":"d","RecordId":1,"WorkOrderNumber":"w","Number":1,"IsPinned":true,"Content":"c",)"
         R"("CreatedDate":"c","UpdatedDate":"u","ScheduledDate":"s","FollowUpDate":"f","ActionRequired":true,)"
         R"("ReschedReason":"r","MailedTo":"m","CreatedBy":"c","UpdatedBy":"u","Visibility":1,"VisibilityFormat":"v",)"
         R"("UserId":1,"SubscriberId":1,"ProviderId":1,"GroupId":"g","Type":"t","TypeId":1,"PinnedInfo":{"UserId":1},)"
         R"("AttachmentIds":[1],"Attachments":[{}],"TemplateId":"t"})",
         MissingKeys{{"Id"}, kPackage + "NoteRemote"}},
        {R"({"Id":5,"PinnedInfo":{"UserName":"u","Date":"d"}})",
         MissingKeys{{"UserId"}, kPackage + "NoteRemote.NotePinnedInfo", "$.PinnedInfo"}},
        {R"({"Id":null})", BadValue{"$.Id"}},
        {R"({"Id":5,"AttachmentIds":[1,null]})", BadValue{"$.AttachmentIds[1]"}},
        {R"({"Id":5,"Attachments":[{},null]})", BadValue{"$.Attachments[1]"}},
        {R"({"Id":5,"PinnedInfo":{"UserId":null}})", BadValue{"$.PinnedInfo.UserId"}},
        {R"({"Id":5,"Attachments":[{"Id":{}}]})", BadValue{"$.Attachments[0].Id"}},
        {R"({"Id":5,"Attachments":[{"Name":["a"]}]})", BadValue{"$.Attachments[0].Name"}},
        // The note's own visibility is a number, the attachment's a text.
        {R"({"Id":5,"Visibility":"VisibleToEveryone"})", BadValue{"$.Visibility"}},
    });
}

// Sets every field once, so that a key that is dropped, misnamed or written out of order changes
// the compared text. The same values then serve the text form and the comparison.
TEST(NoteRemoteJson, FullNoteKeepsTheTablesOrder) {
    // Numbers and texts differ from field to field, so two swapped fields would show. Only the
    // attachment id 10 appears twice, in the id list and in the attachment itself. Designated
    // initializers must follow the declaration order, so moving a member in the model stops this
    // from compiling.
    const NoteRemote note{.id = 1,
                          .documentId = "d",
                          .recordId = 2,
                          .workOrderNumber = "w",
                          .number = 3,
                          .isPinned = true,
                          .content = "c",
                          .createdDate = "cd",
                          .updatedDate = "ud",
                          .scheduledDate = "sd",
                          .followUpDate = "fd",
                          .actionRequired = false,
                          .reschedReason = "r",
                          .mailedTo = "m",
                          .createdBy = "cb",
                          .updatedBy = "ub",
                          .visibility = 4,
                          .visibilityFormat = "NotVisible",
                          .userId = 5,
                          .subscriberId = 6,
                          .providerId = 7,
                          .groupId = "g",
                          .type = "t",
                          .typeId = 8,
                          .notePinnedInfo = Pin{.userId = 9, .userName = "u", .date = "pd"},
                          .attachmentIds = std::vector<std::int32_t>{10},
                          .attachments = std::vector<Attachment>{{.id = 10,
                                                                  .description = "de",
                                                                  .name = "n",
                                                                  .uri = "x://u",
                                                                  .visibility = "VisibleToClient",
                                                                  .dateTime = "dt"}},
                          .templateId = "tp"};
    // The keys stand in the order of the fields above. The pin is the one to watch: its member is
    // notePinnedInfo but its key is PinnedInfo.
    const std::string json =
        R"({"Id":1,"DocumentId":"d","RecordId":2,"WorkOrderNumber":"w","Number":3,"IsPinned":true,"Content":"c",)"
        R"("CreatedDate":"cd","UpdatedDate":"ud","ScheduledDate":"sd","FollowUpDate":"fd","ActionRequired":false,)"
        R"("ReschedReason":"r","MailedTo":"m","CreatedBy":"cb","UpdatedBy":"ub","Visibility":4,)"
        R"("VisibilityFormat":"NotVisible","UserId":5,"SubscriberId":6,"ProviderId":7,"GroupId":"g","Type":"t",)"
        R"("TypeId":8,"PinnedInfo":{"UserId":9,"UserName":"u","Date":"pd"},"AttachmentIds":[10],)"
        R"("Attachments":[{"Id":10,"Description":"de","Name":"n","Uri":"x://u","Visibility":"VisibleToClient",)"
        R"("DateTime":"dt"}],"TemplateId":"tp"})";
    // The same text is input and expected output, so one row checks reading and writing, including
    // the key order.
    checkReads<NoteRemote>({{json, note, json}});
    // The text form uses the member names rather than the JSON keys, hence notePinnedInfo here and
    // PinnedInfo above. Texts are printed without quotes, and nested objects start with their own
    // short type name, without the outer type.
    EXPECT_EQ(note.toString(),
              "NoteRemote(id=1, documentId=d, recordId=2, workOrderNumber=w, number=3, isPinned=true, content=c, "
              "createdDate=cd, updatedDate=ud, scheduledDate=sd, followUpDate=fd, actionRequired=false, "
              "reschedReason=r, mailedTo=m, createdBy=cb, updatedBy=ub, visibility=4, visibilityFormat=NotVisible, "
              "userId=5, subscriberId=6, providerId=7, groupId=g, type=t, typeId=8, "
              "notePinnedInfo=NotePinnedInfo(userId=9, userName=u, date=pd), attachmentIds=[10], "
              "attachments=[NoteAttachmentRemote(id=10, description=de, name=n, uri=x://u, visibility=VisibleToClient, "
              "dateTime=dt)], templateId=tp)");
    // A copy is changed so that the two notes differ in a single field. The template id is the
    // last one, so a comparison that stopped early would call them equal.
    NoteRemote withoutTemplate = note;
    withoutTemplate.templateId.reset();
    EXPECT_NE(note, withoutTemplate);
}

// Covers the small nested records by themselves, where the hashes are short enough to work out by
// hand.
TEST(NoteRemoteJson, PinAndAttachmentValueMembers) {
    // A null field adds 0 to the hash, so an attachment with nothing set ends at 0.
    EXPECT_EQ(Attachment{}.hashCode(), 0);
    // The date is the last field and is not multiplied any further, so the result is the hash of
    // "a" alone, its character code 97.
    EXPECT_EQ(Attachment{.dateTime = "a"}.hashCode(), 97);
    EXPECT_NE(Attachment{.dateTime = "a"}, Attachment{.dateTime = "b"});
    EXPECT_EQ((Attachment{.id = 1, .name = "n"}), (Attachment{.id = 1, .name = "n"}));
    EXPECT_EQ(Pin{.userId = 3}.toString(), "NotePinnedInfo(userId=3, userName=null, date=null)");
    // Each later field multiplies the running hash by 31 and adds its own. User id 3 is followed
    // by two nulls, which gives 3 * 31 = 93 and then 93 * 31 = 2883.
    EXPECT_EQ(Pin{.userId = 3}.hashCode(), 3 * 31 * 31);
    // No attachment field is required, so the object may be written without a single key.
    EXPECT_EQ(json::httpClientJson().encode(Attachment{}), "{}");
}

// The list must have its Items key, while a recipient inside it may lack every one of its keys.
TEST(NoteRecipientListRemoteJson, ReadCases) {
    using Recipient = NoteRecipientRemote;
    // The second fixture recipient has no email, and its written form has no Email key either. The
    // items member is a plain list, not an optional one: a default-made list equals the one read
    // from an empty array, and a null Items is a bad value. A null element is refused too,
    // although an empty object in the same place is accepted.
    checkReads<NoteRecipientListRemote>({
        {readFixture("note-recipients.json"),
         NoteRecipientListRemote{.items = {Recipient{.id = 12, .userName = "Dana Reed", .email = "dana@example.test",
                                                     .recipientType = "Client"},
                                           Recipient{.id = 300, .userName = "Acme Repairs", .recipientType = "Provider"}}},
         R"({"Items":[{"Id":12,"UserName":"Dana Reed","Email":"dana@example.test","RecipientType":"Client"},)"
         R"({"Id":300,"UserName":"Acme Repairs","RecipientType":"Provider"}]})"},
        {R"({"Items":[]})", NoteRecipientListRemote{}, R"({"Items":[]})"},
        {R"({"Items":[{}]})", NoteRecipientListRemote{.items = {Recipient{}}}, R"({"Items":[{}]})"},

        {R"({})", MissingKeys{{"Items"}, kPackage + "NoteRecipientListRemote"}},
        {R"({"Items":null})", BadValue{"$.Items"}},
        {R"({"Items":[{},null]})", BadValue{"$.Items[1]"}},
        {R"({"Items":[{"Id":[1]}]})", BadValue{"$.Items[0].Id"}},
        {R"({"Items":[{"Email":{}}]})", BadValue{"$.Items[0].Email"}},
    });

    // The first recipient sets the first and last fields, the second just the id, so the text
    // forms below show nulls in the middle and at the end.
    const Recipient a{.id = 1, .recipientType = "Client"}, b{.id = 2};
    EXPECT_NE(a, (Recipient{.id = 1, .recipientType = "Provider"}));
    // The order of the items counts: the same two recipients the other way round make a different
    // list.
    EXPECT_NE((NoteRecipientListRemote{.items = {a, b}}), (NoteRecipientListRemote{.items = {b, a}}));
    EXPECT_EQ(a.toString(), "NoteRecipientRemote(id=1, userName=null, email=null, recipientType=Client)");
    EXPECT_EQ(NoteRecipientListRemote{.items = {b}}.toString(),
              "NoteRecipientListRemote(items=[NoteRecipientRemote(id=2, userName=null, email=null, recipientType=null)])");
}

}  // namespace note_remote_test
