// Texts are well-formed UTF-8 on both sides: ill-formed input reads as U+FFFD, one per
// maximal subpart, and nothing ill-formed is ever written.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "TestRecords.h"
#include "json/Utf8.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace utf8_test {

using namespace qorsdk;
using namespace qorsdk::json;
using namespace qorsdk::test;

namespace {

// Two configurations run through the same cases. The HTTP client's accepts bare words and skips
// unknown keys, as the second test shows. Both are references to long-lived objects, which lets
// the first test tell them apart by address when it labels a failure.
const Json& http = httpClientJson();
const Json& strict = defaultJson();

// A macro and not a constant, because only literals join at compile time: "caf" R becomes one
// string. It is undefined again at the end, since a macro ignores namespaces and would leak into
// the other test files of the unit.
#define R "\xEF\xBF\xBD"  // U+FFFD

struct Repair {
    const char* name;
    std::string source;  // between the quotes of a JSON string
    std::string text;    // what the text field holds
    // Needed only where the text holds a character the writer must escape: the newline read from
    // the escape \n goes out again as backslash and n, so text and output differ.
    std::optional<std::string> written{};  // between the quotes when written back; `text` when absent
};

// The number of R in a row follows from how far the bytes could still begin a valid character. E2
// 82 is a valid start of a three-byte form, so the pair gives one R; 80 can never follow E0, so E0
// 80 AF gives three. In the last row F1 80 80, E1 80 and C2 give one each. Its literals are split
// before b, c and d because these are hex digits and would be taken into the preceding \x escape.
const std::vector<Repair> kIllFormed = {
    {"lone continuation byte", "\x81", R},
    {"Latin-1 byte", "caf\xE9", "caf" R},
    {"byte FF", "\xFF", R},
    {"overlong '/' in two bytes", "\xC0\xAF", R R},
    {"overlong '/' in three bytes", "\xE0\x80\xAF", R R R},
    {"overlong '/' in four bytes", "\xF0\x80\x80\xAF", R R R R},
    {"encoded surrogate", "\xED\xA0\x80", R R R},
    {"encoded surrogate pair", "\xED\xA0\xBD\xED\xB8\x80", R R R R R R},
    {"above U+10FFFF", "\xF4\x90\x80\x80", R R R R},
    {"lead byte F5", "\xF5\x80\x80\x80", R R R R},
    {"six-byte form", "\xFC\x83\xBF\xBF\xBF\xBF", R R R R R R},
    {"cut short at the end", "\xE2\x82", R},
    {"cut short before a letter", "\xF0\x9F\x98x", R "x"},
    {"cut short before an escape", "\xE2\x82\\n\xC3", R "\n" R, R "\\n" R},
    {"between well-formed text", "\xE6\x97\xA5\xD1\x88\xFA", "\xE6\x97\xA5\xD1\x88" R},
    // The example of the Unicode standard's chapter on U+FFFD substitution.
    {"maximal subparts", "a\xF1\x80\x80\xE1\x80\xC2" "b\x80" "c\x80\xBF" "d", "a" R R R "b" R "c" R R "d"},
};

}  // namespace

TEST(Utf8, IllFormedInputReadsAsReplacementAndIsWrittenBackWellFormed) {
    for (const Json* json : {&strict, &http}) {
        for (const auto& c : kIllFormed) {
            SCOPED_TRACE(std::string(c.name) + (json == &http ? " (HTTP client)" : " (strict)"));
            // The source is pasted between the quotes unchanged, so the reader meets the raw bytes
            // and any escapes exactly as the table lists them.
            const auto record = json->decode<AltRemote>("{\"code\":\"" + c.source + "\",\"message\":\"m\"}");
            EXPECT_EQ(record.code, c.text);
            const std::string written = json->encode(record);
            EXPECT_EQ(written, "{\"code\":\"" + c.written.value_or(c.text) + "\",\"message\":\"m\"}");
            // A second reading must give the same record: a replacement character is itself
            // well-formed and is not repaired again.
            EXPECT_EQ(json->decode<AltRemote>(written), record);
        }
    }
}

TEST(Utf8, BareWordsAndKeysAreRepairedToo) {
    // Both the quoted and the bare key with a bad first byte are unknown to the record. They must
    // be skipped without disturbing the two fields already read.
    const auto record = http.decode<AltRemote>("{code: caf\xE9, message: \xC0\xAF, \"\xFFx\": 1, \xFEy: 2}");
    EXPECT_EQ(record.code, "caf" R);
    EXPECT_EQ(record.message, R R);
    EXPECT_EQ(http.encode(record), "{\"code\":\"caf" R "\",\"message\":\"" R R "\"}");

    // These options admit bare words, which the default ones below refuse. The last value is cut
    // short right before the closing brace: E2 82 becomes one R, and the brace must still end the
    // object and not be swallowed as a third byte.
    const auto doc = Document::parse("{\"\xFFx\": 1, \xFEy: \xE2\x82}", {true, 200});
    std::vector<std::string> seen;
    for (const NodeRef::Member m : doc.root().members()) {
        seen.emplace_back(m.key());
        seen.emplace_back(m.value.text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{R "x", "1", R "y", R}));
    // Strict reading still refuses bare words, whatever their bytes.
    EXPECT_THROW(Document::parse("[caf\xE9]"), JsonDecodingException);
}

TEST(Utf8, WellFormedStringsReadAndWriteUnchanged) {
    struct Case {
        const char* name;
        std::string source;
        std::string text;
    };
    // Mostly the edges of each sequence length and of the surrogate gap, where a range check off
    // by one would show, plus noncharacters, which are still valid UTF-8. The escaped pair D801
    // DC37 gives 0x10000 + 0x400 + 0x37 = U+10437, hence F0 90 90 B7.
    const std::vector<Case> cases = {
        {"utf8", "\xE2\x82\xAC\xF0\x9D\x84\x9E", "\xE2\x82\xAC\xF0\x9D\x84\x9E"},
        {"pi", "\xCF\x80", "\xCF\x80"},
        {"first two-byte U+0080", "\xC2\x80", "\xC2\x80"},
        {"last two-byte U+07FF", "\xDF\xBF", "\xDF\xBF"},
        {"first three-byte U+0800", "\xE0\xA0\x80", "\xE0\xA0\x80"},
        {"last before the surrogates U+D7FF", "\xED\x9F\xBF", "\xED\x9F\xBF"},
        {"first after the surrogates U+E000", "\xEE\x80\x80", "\xEE\x80\x80"},
        {"first four-byte U+10000", "\xF0\x90\x80\x80", "\xF0\x90\x80\x80"},
        {"nonCharacterInUTF-8 U+FFFF", "\xEF\xBF\xBF", "\xEF\xBF\xBF"},
        {"nonCharacterInUTF-8 U+10FFFF", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"reservedCharacterInUTF-8 U+1BFFF", "\xF0\x9B\xBF\xBF", "\xF0\x9B\xBF\xBF"},
        {"unicode U+FDD0 nonchar", "\xEF\xB7\x90", "\xEF\xB7\x90"},
        {"u+2028 line sep", "\xE2\x80\xA8", "\xE2\x80\xA8"},
        {"replacement character itself", R, R},
        {"accepted surrogate pair", "\\uD801\\udc37", "\xF0\x90\x90\xB7"},
        {"last surrogates 1 and 2", "\\uDBFF\\uDFFF", "\xF4\x8F\xBF\xBF"},
        {"two-byte-utf-8", "\\u0123", "\xC4\xA3"},
        {"three-byte-utf-8", "\\u0821", "\xE0\xA0\xA1"},
        {"nbsp uescaped", "new\\u00A0line", "new\xC2\xA0line"},
        {"escaped and raw", "\\n\xC3\xA9\\t\xE2\x82\xAC", "\n\xC3\xA9\t\xE2\x82\xAC"},
    };
    for (const Json* json : {&strict, &http}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(json->decode<std::vector<std::string>>("[\"" + c.source + "\"]"),
                      std::vector<std::string>{c.text});
            if (c.source.find('\\') == std::string::npos) {
                EXPECT_EQ(json->encode(std::vector<std::string>{c.text}), "[\"" + c.source + "\"]");
            }
        }
    }
}

TEST(Utf8, TextsFromTheHostAreWrittenWellFormed) {
    const std::vector<std::string> texts = {"plain", "a\xFF" "b", "\xED\xA0\x80", "\xE2\x82", "\"\xC0\"\n"};
    // These strings never passed the reader, so the repair has to happen in the writer. The last
    // one mixes both jobs: its quotes and newline are escaped while the C0 between them is
    // replaced.
    EXPECT_EQ(strict.encode(texts),
              "[\"plain\",\"a" R "b\",\"" R R R "\",\"" R "\",\"\\\"" R "\\\"\\n\"]");
    // Map keys take the same repair as values.
    EXPECT_EQ(strict.encode(std::map<std::string, std::int32_t>{{"k\xC0", 1}}), "{\"k" R "\":1}");
    EXPECT_EQ(http.encode(AltRemote{.code = "\xF8\x88\x80\x80\x80", .message = "ok"}),
              "{\"code\":\"" R R R R R "\",\"message\":\"ok\"}");
    for (const auto& text : texts) EXPECT_TRUE(json::detail::isWellFormedUtf8(strict.encode(text))) << text;
}

}  // namespace utf8_test

#undef R
