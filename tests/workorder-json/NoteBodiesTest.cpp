// The bodies that add a note and change a note, and the answer naming a new note.
#include <concepts>
#include <string>
#include <vector>

#include "data/core/remote/models/notes/PostNoteRemoteParams.h"
#include "data/core/remote/models/notes/UpdateNoteRemoteParams.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace note_bodies_test {

using namespace qorsdk;
using namespace qorsdk::remote::notes;
using namespace qorsdk::test;

namespace {

// Covers the two request bodies for notes and the short answer with a new note's id. The two
// bodies follow opposite rules: the one that adds a note leaves out null fields, while the one
// that changes a note has no optional keys and wraps each text in an object with a Value. The
// tests check the exact text written, then which inputs are refused and at what path, and last
// that the three wrapped texts stay separate types. The package prefix is joined with a record's
// name to give the name expected in missing-key errors.
const std::string kPackage = "com.velmora.qorsdk.data.core.remote.models.response.notes.";
using Ids = std::vector<std::int32_t>;

}  // namespace

TEST(PostNoteRemoteParamsJson, Writing) {
    const json::Json& http = json::httpClientJson();
    // No field has a default: only null is left out.
    EXPECT_EQ(http.encode(PostNoteRemoteParams{.note = ""}), R"({"Note":""})");
    // An empty text, false and an empty list are values and are written; compare the first check,
    // where the same three fields are null and vanish.
    EXPECT_EQ(http.encode(PostNoteRemoteParams{.note = "x", .mailedTo = "", .actionRequired = false, .attachmentsIds = Ids{}}),
              R"({"Note":"x","MailedTo":"","ActionRequired":false,"AttachmentsIds":[]})");
    EXPECT_EQ(http.encode(PostNoteRemoteParams{.note = "x", .attachmentsIds = Ids{3, 4}}),
              R"({"Note":"x","AttachmentsIds":[3,4]})");
    EXPECT_EQ((PostNoteRemoteParams{.note = "x", .actionRequired = true, .attachmentsIds = Ids{3}}).toString(),
              "PostNoteRemoteParams(note=x, mailedTo=null, actionRequired=true, attachmentsIds=[3])");
}

TEST(PostNoteRemoteParamsJson, ReadCases) {
    const std::string kBody = kPackage + "PostNoteRemoteParams";
    // Only Note is required. Since unknown keys are skipped, the misspelt AttachmentIds raises no
    // error and its ids are simply not read, so the exact spelling of the key matters. Inside the
    // list a null is refused and reported with its index.
    checkReads<PostNoteRemoteParams>({
        {R"({"Note":"x"})", PostNoteRemoteParams{.note = "x"}, R"({"Note":"x"})"},
        {R"({"Note":"x","MailedTo":null,"ActionRequired":null,"AttachmentsIds":null})", PostNoteRemoteParams{.note = "x"}},
        // The note record's singular key is another key here.
        {R"({"Note":"x","AttachmentIds":[1]})", PostNoteRemoteParams{.note = "x"}},
        {R"({"MailedTo":"m","ActionRequired":true,"AttachmentsIds":[]})", MissingKeys{{"Note"}, kBody}},
        {R"({"Note":null})", BadValue{"$.Note"}},
        {R"({"Note":{}})", BadValue{"$.Note"}},
        {R"({"Note":"x","AttachmentsIds":"1,2"})", BadValue{"$.AttachmentsIds"}},
        {R"({"Note":"x","AttachmentsIds":[1,null]})", BadValue{"$.AttachmentsIds[1]"}},
    });
}

TEST(PostNoteRemoteParamsJson, NullableKeysHaveNoDefault) {
    // Only the client's settings let the three nullable keys be absent: a reader that demands
    // explicit nulls names them.
    const json::Json explicitNulls(json::JsonConfig::rootContainer());
    try {
        // Note is given, so the error should name just the other three keys, in the order the
        // record declares them.
        explicitNulls.decode<PostNoteRemoteParams>(R"({"Note":"x"})");
        // Reached only if the decoding returns. An exception of another type would leave the try
        // block and fail the test as well.
        ADD_FAILURE() << "accepted";
    } catch (const json::MissingFieldException& e) {
        EXPECT_EQ(e.missingFields(), (std::vector<std::string>{"MailedTo", "ActionRequired", "AttachmentsIds"}));
    }
}

TEST(PostNoteRemoteJson, ReadCases) {
    // Id 0 counts as present and is written back. WorkOrderId and Links in the second row are
    // unknown here, so they are skipped and do not reappear in the output.
    checkReads<PostNoteRemote>({
        {R"({"Id":0})", PostNoteRemote{.id = 0}, R"({"Id":0})"},
        {R"({"Id":812,"WorkOrderId":3,"Links":[]})", PostNoteRemote{.id = 812}, R"({"Id":812})"},
        {R"({})", MissingKeys{{"Id"}, kPackage + "PostNoteRemote"}},
        {R"({"Id":null})", BadValue{"$.Id"}},
        {R"({"Id":"abc"})", BadValue{"$.Id"}},
    });
    EXPECT_EQ(PostNoteRemote{.id = 8}.toString(), "PostNoteRemote(id=8)");
}

TEST(UpdateNoteRemoteParamsJson, PatchBodyIsAnArrayOfOne) {
    const json::Json& http = json::httpClientJson();
    // A default body is still written in full, with zeros and empty Value texts, because nothing
    // in this record is dropped for holding its default. The array around it is part of the
    // request format, so even a single change is encoded as a vector.
    const std::vector<UpdateNoteRemoteParams> body{UpdateNoteRemoteParams{}};
    EXPECT_EQ(http.encode(body),
              R"([{"WorkOrderId":0,"NoteId":0,"MailedTo":{"Value":""},"Note":{"Value":""},"OriginalNote":{"Value":""}}])");

    // Each text record is built from one string in braces. The new text goes into note and the old
    // one into originalNote; the compiler takes a plain string for either, so mixing them up shows
    // only in the output.
    const UpdateNoteRemoteParams change{.workOrderId = 3, .noteId = 701, .mailedTo = {"ops@example.test"},
                                        .note = {"New text"}, .originalNote = {"Old text"}};
    EXPECT_EQ(http.encode(std::vector<UpdateNoteRemoteParams>{change}),
              R"([{"WorkOrderId":3,"NoteId":701,"MailedTo":{"Value":"ops@example.test"},"Note":{"Value":"New text"},)"
              R"("OriginalNote":{"Value":"Old text"}}])");
    EXPECT_EQ(change.toString(),
              "UpdateNoteRemoteParams(workOrderId=3, noteId=701, mailedTo=MailedTo(value=ops@example.test), "
              "note=Note(value=New text), originalNote=OriginalNote(value=Old text))");
    // Braces around a record deduce a vector of that record, so both sides compare lists of one.
    EXPECT_TRUE(http.decode<std::vector<UpdateNoteRemoteParams>>(http.encode(std::vector{change})) ==
                std::vector{change});
}

TEST(UpdateNoteRemoteParamsJson, ReadCases) {
    const std::string kBody = kPackage + "UpdateNoteRemoteParams";
    // The first row gives the keys in another order and adds an Extra inside Note; the output has
    // the declared order and no Extra. When Value is missing inside MailedTo, the error names the
    // nested record and its path $.MailedTo, not the outer body.
    checkReads<UpdateNoteRemoteParams>({
        {R"({"OriginalNote":{"Value":"o"},"Note":{"Value":"n","Extra":1},"MailedTo":{"Value":"m"},"NoteId":2,"WorkOrderId":1})",
         UpdateNoteRemoteParams{.workOrderId = 1, .noteId = 2, .mailedTo = {"m"}, .note = {"n"}, .originalNote = {"o"}},
         R"({"WorkOrderId":1,"NoteId":2,"MailedTo":{"Value":"m"},"Note":{"Value":"n"},"OriginalNote":{"Value":"o"}})"},
        {R"({"WorkOrderId":1,"NoteId":2,"MailedTo":{"Value":"m"},"Note":{"Value":"n"}})",
         MissingKeys{{"OriginalNote"}, kBody}},
        {R"({})", MissingKeys{{"WorkOrderId", "NoteId", "MailedTo", "Note", "OriginalNote"}, kBody}},
        {R"({"WorkOrderId":1,"NoteId":2,"MailedTo":{},"Note":{"Value":"n"},"OriginalNote":{"Value":"o"}})",
         MissingKeys{{"Value"}, kBody + ".MailedTo", "$.MailedTo"}},
        // The texts are objects, never bare texts, and never null.
        {R"({"WorkOrderId":1,"NoteId":2,"MailedTo":"m","Note":{"Value":"n"},"OriginalNote":{"Value":"o"}})",
         BadValue{"$.MailedTo"}},
        {R"({"WorkOrderId":1,"NoteId":2,"MailedTo":{"Value":"m"},"Note":{"Value":null},"OriginalNote":{"Value":"o"}})",
         BadValue{"$.Note.Value"}},
        {R"({"WorkOrderId":{},"NoteId":2,"MailedTo":{"Value":"m"},"Note":{"Value":"n"},"OriginalNote":{"Value":"o"}})",
         BadValue{"$.WorkOrderId"}},
    });
}

TEST(UpdateNoteRemoteParamsJson, TextRecordsAreThreeKinds) {
    using P = UpdateNoteRemoteParams;
    // A Note never equals an OriginalNote or a MailedTo: there is no comparison between the kinds.
    static_assert(!std::equality_comparable_with<P::Note, P::OriginalNote>);
    // These hold at compile time: a shared comparison or an implicit conversion that made two
    // kinds comparable would stop the build here.
    static_assert(!std::equality_comparable_with<P::Note, P::MailedTo>);
    static_assert(!std::equality_comparable_with<P::MailedTo, P::OriginalNote>);
    const P::Note note{"same"};
    const P::OriginalNote original{"same"};
    // The printed form starts with the record's own name, so Note(value=same) and
    // OriginalNote(value=same) differ although the text is the same.
    EXPECT_NE(note.toString(), original.toString());
    EXPECT_EQ(note, P::Note{"same"});
    EXPECT_EQ(note.hashCode(), (P::Note{"same"}).hashCode());
    EXPECT_NE(note, P::Note{"other"});
    // Swapping the new and the old text gives another change.
    EXPECT_NE((P{.note = {"a"}, .originalNote = {"b"}}), (P{.note = {"b"}, .originalNote = {"a"}}));
}

}  // namespace note_bodies_test
