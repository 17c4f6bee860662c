// The note visibility and the JSON form of the public note.
#include <optional>
#include <string>
#include <vector>

#include "Printing.h"
#include "qorsdk/api/workorder/notes/SdkNote.h"
#include "qorsdk/api/workorder/notes/SdkNoteVisibility.h"
#include "qorsdk/json/JsonException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace note_models_test {

using namespace qorsdk;

// The lookup never fails: a text that matches no entry, or no text at all, gives the entry visible
// to everyone. Callers therefore cannot tell an unknown text from a real "VisibleToEveryone".
TEST(SdkNoteVisibility, FromLooksUpTheServiceTextIgnoringCase) {
    struct Case {
        std::optional<std::string> type;
        SdkNoteVisibility expected;
    };
    // Case is the only difference that is forgiven. The trailing space in "NotVisible " already
    // prevents a match, so nothing is trimmed, and the underscore in "NOT_VISIBLE" does the same.
    const std::vector<Case> cases = {
        {"VisibleToProvider", SdkNoteVisibility::VISIBLE_TO_PROVIDER},
        {"visibletoclient", SdkNoteVisibility::VISIBLE_TO_CLIENT},
        {"notvisible", SdkNoteVisibility::NOT_VISIBLE},
        {"VISIBLETOEVERYONE", SdkNoteVisibility::VISIBLE_TO_EVERY_ONE},
        // Nothing matches: the first entry.
        {std::nullopt, SdkNoteVisibility::VISIBLE_TO_EVERY_ONE},
        {"", SdkNoteVisibility::VISIBLE_TO_EVERY_ONE},
        {"NotVisible ", SdkNoteVisibility::VISIBLE_TO_EVERY_ONE},
        {"NOT_VISIBLE", SdkNoteVisibility::VISIBLE_TO_EVERY_ONE},  // an entry name, not a service text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.value_or("(absent)"));
        EXPECT_EQ(SdkNoteVisibility::from(c.type), c.expected);
    }
}

// The declaration order matters beyond listing: it sets the ordinals, the comparison result and
// which entry serves as the default.
TEST(SdkNoteVisibility, EntriesInDeclarationOrderWithNamesAndServiceTexts) {
    const auto& values = SdkNoteVisibility::values();
    // Must stop the test rather than just record a failure, because the loop runs to values.size()
    // and would read past the four-element arrays below if there were more entries.
    ASSERT_EQ(values.size(), 4u);
    const char* names[] = {"VISIBLE_TO_EVERY_ONE", "VISIBLE_TO_PROVIDER", "VISIBLE_TO_CLIENT", "NOT_VISIBLE"};
    const char* texts[] = {"VisibleToEveryone", "VisibleToProvider", "VisibleToClient", "NotVisible"};
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(values[i].ordinal(), static_cast<std::int32_t>(i));
        EXPECT_EQ(values[i].name(), names[i]);
        EXPECT_EQ(values[i].value(), texts[i]);
        EXPECT_EQ(values[i].toString(), names[i]);
        // Proves a real match only for the entries after the first, since the first is also what a
        // failed lookup returns.
        EXPECT_EQ(SdkNoteVisibility::from(texts[i]), values[i]);
    }
    // Ordinal 1 comes before 3. Sorting by name or by service text would give the opposite answer,
    // as N comes before V, so this pins the comparison to the declaration order.
    EXPECT_LT(SdkNoteVisibility(SdkNoteVisibility::VISIBLE_TO_PROVIDER), SdkNoteVisibility::NOT_VISIBLE);
    EXPECT_EQ(SdkNoteVisibility(), SdkNoteVisibility::VISIBLE_TO_EVERY_ONE);
}

namespace {

// The attachments are filled by position, and all but the id are texts, so two swapped values
// would still compile: the order is id, description, name, uri, visibility, dateTime. The second
// attachment has nothing but its id, to show that empty texts are written too.
const SdkNote sampleNote{
    .id = 901,
    .number = 3,
    .workOrderNumber = "WO-77",
    .isPinned = true,
    .content = "Replaced the \"main\" valve",
    .createdDate = "2024-03-01T10:15:00",
    .actionRequired = false,
    .mailedTo = "a@x.io;b@x.io",
    .createdBy = "J. Doe",
    .visibility = 4,
    .visibilityFormat = SdkNoteVisibility::NOT_VISIBLE,
    .userId = 12,
    .subscriberId = 5,
    .providerId = 0,
    .attachments = {{1, "photo", "valve.jpg", "https://files/1", "Private", "2024-03-01T10:16:00"},
                    {2, "", "", "", "", ""}},
};

// The exact text expected for sampleNote, and also the base that the refusal cases edit. Their
// fragments must occur here literally, so a change to the sample has to be carried over to them.
// The visibility is written as its entry name, not as its service text.
const std::string sampleJson =
    R"({"id":901,"number":3,"workOrderNumber":"WO-77","isPinned":true,)"
    R"("content":"Replaced the \"main\" valve","createdDate":"2024-03-01T10:15:00","actionRequired":false,)"
    R"("mailedTo":"a@x.io;b@x.io","createdBy":"J. Doe","visibility":4,"visibilityFormat":"NOT_VISIBLE",)"
    R"("userId":12,"subscriberId":5,"providerId":0,"attachments":[)"
    R"({"id":1,"description":"photo","name":"valve.jpg","uri":"https://files/1","visibility":"Private",)"
    R"("dateTime":"2024-03-01T10:16:00"},)"
    R"({"id":2,"description":"","name":"","uri":"","visibility":"","dateTime":""}]})";

// Changes only the first occurrence, so a fragment must be specific enough to hit the intended
// place: {"id":2, reaches the second attachment, not the note. A fragment that is not found is
// recorded by the check, after which std::string::replace throws std::out_of_range for the npos
// position, so no case can pass on an unedited text.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

}  // namespace

TEST(SdkNoteJson, WritesEveryKeyInFieldOrderAndReadsBackEqual) {
    // Every key is written, also the defaults (false, 0, ""), with the strict and the HTTP
    // client's settings alike.
    for (const json::Json* json : {&json::defaultJson(), &json::httpClientJson()}) {
        const std::string written = json->encode(sampleNote);
        EXPECT_EQ(written, sampleJson);
        EXPECT_EQ(json->decode<SdkNote>(written), sampleNote);
    }
    // Keys in any order.
    const std::string reordered =
        R"({"attachments":[],"providerId":1,"subscriberId":2,"userId":3,"visibilityFormat":"VISIBLE_TO_CLIENT",)"
        R"("visibility":1,"createdBy":"","mailedTo":"","actionRequired":true,"createdDate":"","content":"c",)"
        R"("isPinned":false,"workOrderNumber":"","number":0,"id":5})";
    // All fifteen keys are present because each is required. The members not named here, such as
    // number and isPinned, are those the text gives as 0, false, empty text or empty list.
    EXPECT_EQ(json::defaultJson().decode<SdkNote>(reordered),
              (SdkNote{.id = 5,
                       .content = "c",
                       .actionRequired = true,
                       .visibility = 1,
                       .visibilityFormat = SdkNoteVisibility::VISIBLE_TO_CLIENT,
                       .userId = 3,
                       .subscriberId = 2,
                       .providerId = 1}));
}

// Two kinds of refusal: an absent key raises MissingFieldException, tried with the strict
// settings, and an unacceptable value raises JsonDecodingException, tried with the HTTP client's
// settings to show that those do not let it through either.
TEST(SdkNoteJson, RefusesMissingKeysNullsAndServiceTexts) {
    const json::Json& json = json::defaultJson();
    const std::string noteName = "com.velmora.qorsdk.api.features.workorder.model.notes.SdkNote";
    const std::string attachmentName = noteName + ".SdkNoteAttachment";
    const std::string visibilityName = "com.velmora.qorsdk.api.features.workorder.model.notes.SdkNoteVisibility";

    struct Missing {
        const char* label;
        std::string text;
        std::vector<std::string> keys;
        std::string serialName;
        std::string path;
    };
    // Each edit removes one comma along with the key so that the rest stays valid JSON: the one
    // after providerId, but the one before dateTime, which is the last key of its object. The
    // empty object must report every key at once, in declaration order.
    const std::vector<Missing> missing = {
        {"without providerId", replaced(sampleJson, R"("providerId":0,)", ""), {"providerId"}, noteName, "$"},
        {"an attachment without dateTime", replaced(sampleJson, R"(,"dateTime":"2024-03-01T10:16:00")", ""),
         {"dateTime"}, attachmentName, "$.attachments[0]"},
        {"an empty object", "{}",
         {"id", "number", "workOrderNumber", "isPinned", "content", "createdDate", "actionRequired", "mailedTo",
          "createdBy", "visibility", "visibilityFormat", "userId", "subscriberId", "providerId", "attachments"},
         noteName, "$"},
    };
    for (const Missing& c : missing) {
        SCOPED_TRACE(c.label);
        try {
            // The result is dropped because only the exception matters; if the call returns, the
            // next line records the failure.
            json.decode<SdkNote>(c.text);
            ADD_FAILURE() << "read";
        } catch (const json::MissingFieldException& e) {
            EXPECT_EQ(e.missingFields(), c.keys);
            EXPECT_EQ(e.serialName(), c.serialName);
            EXPECT_EQ(e.path(), c.path);
        }
    }

    struct Bad {
        const char* label;
        std::string text;
        std::string path;
        std::string named;  // a serial name the message quotes
    };
    // The quoted name depends on who refuses the value: an unknown entry text is blamed on the
    // visibility type, a null on the object holding the field. Unlike SdkNoteVisibility::from,
    // reading JSON neither accepts the service text nor ignores case. The attachments row moves
    // the old array under a key "x" so that the text stays well formed after the null.
    const std::vector<Bad> bad = {
        {"content null", replaced(sampleJson, R"("content":"Replaced the \"main\" valve")", R"("content":null)"),
         "$.content", noteName},
        {"a service text as visibility", replaced(sampleJson, R"("NOT_VISIBLE")", R"("NotVisible")"),
         "$.visibilityFormat", visibilityName},
        {"visibility in lower case", replaced(sampleJson, R"("NOT_VISIBLE")", R"("not_visible")"),
         "$.visibilityFormat", visibilityName},
        {"visibility null", replaced(sampleJson, R"("NOT_VISIBLE")", "null"), "$.visibilityFormat", noteName},
        {"attachments null", replaced(sampleJson, R"("attachments":[)", R"("attachments":null,"x":[)"),
         "$.attachments", noteName},
        {"an attachment's id null", replaced(sampleJson, R"({"id":2,)", R"({"id":null,)"), "$.attachments[1].id",
         attachmentName},
    };
    for (const Bad& c : bad) {
        SCOPED_TRACE(c.label);
        try {
            json::httpClientJson().decode<SdkNote>(c.text);
            ADD_FAILURE() << "read";
        } catch (const json::JsonDecodingException& e) {
            EXPECT_EQ(e.path(), c.path);
            // The closing quote is needed for the check to mean anything: the note's name is also
            // the beginning of the attachment's and the visibility's names, so without it a
            // message naming either of those would pass as naming the note.
            EXPECT_NE(std::string(e.what()).find("'" + c.named + "'"), std::string::npos) << e.what();
        }
    }
}

}  // namespace note_models_test
