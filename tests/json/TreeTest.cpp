#include <string>
#include <utility>
#include <vector>

#include "qorsdk/json/JsonException.h"
#include "qorsdk/json/Tree.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace tree_test {

using namespace qorsdk::json;

namespace {
const ParseOptions kStrict{};
const ParseOptions kLenient{true, 200};
}  // namespace

TEST(JsonTree, ScalarsKeepTheirSourceTextAndQuoting) {
    const auto doc = Document::parse(R"( {"a": 12.50, "b": "12.50", "c": true, "d": null, "e": [1, "x"], "f": {}} )");
    const NodeRef root = doc.root();
    ASSERT_TRUE(root.isObject());
    EXPECT_EQ(root.size(), 6u);
    EXPECT_EQ(root.find("a")->text(), "12.50");
    EXPECT_FALSE(root.find("a")->quoted());
    EXPECT_EQ(root.find("b")->text(), "12.50");
    EXPECT_TRUE(root.find("b")->quoted());
    EXPECT_EQ(root.find("c")->kind(), NodeKind::Literal);
    EXPECT_TRUE(root.find("d")->isNull());
    std::vector<std::string> elements;
    for (const NodeRef e : root.find("e")->elements()) elements.emplace_back(e.text());
    EXPECT_EQ(elements, (std::vector<std::string>{"1", "x"}));
    EXPECT_EQ(root.find("f")->size(), 0u);
    EXPECT_FALSE(root.find("g").has_value());
}

TEST(JsonTree, EscapesAreDecoded) {
    const auto doc = Document::parse(R"(["a\"b\\c\/d\n\t\r\b\f", "\u00e9\u20ac", "\ud83d\ude00", "\ud83d x", "\ude00"])");
    std::vector<std::string> texts;
    for (const NodeRef e : doc.root().elements()) texts.emplace_back(e.text());
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], "a\"b\\c/d\n\t\r\b\f");
    EXPECT_EQ(texts[1], "\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(texts[2], "\xF0\x9F\x98\x80");
    EXPECT_EQ(texts[3], "\xEF\xBF\xBD x");  // a lone surrogate becomes U+FFFD
    EXPECT_EQ(texts[4], "\xEF\xBF\xBD");
}

TEST(JsonTree, LenientInputs) {
    const auto doc = Document::parse(R"({name: Bob, "active": "true", id: 7, list: [a, "b"]})", kLenient);
    const NodeRef root = doc.root();
    EXPECT_EQ(root.find("name")->text(), "Bob");
    EXPECT_FALSE(root.find("name")->quoted());
    EXPECT_EQ(root.find("active")->text(), "true");
    EXPECT_TRUE(root.find("active")->quoted());
    EXPECT_EQ(root.find("list")->size(), 2u);
    // The same text is not standard JSON.
    EXPECT_THROW(Document::parse(R"({name: Bob})"), JsonDecodingException);
}

TEST(JsonTree, MalformedTextFailsWithItsOffset) {
    struct Case {
        std::string text;
        bool lenientAccepts;
        std::size_t offset;
    };
    const std::vector<Case> cases = {
        {"", false, 0},
        {"   ", false, 3},
        {"{", false, 1},
        {R"({"a":1,})", false, 7},
        {"[1,]", false, 3},
        {R"({"a" 1})", false, 5},
        {R"({"a":1 "b":2})", false, 7},
        {R"({a:1})", true, 1},
        {R"(["x])", false, 1},
        {R"(["\x"])", false, 2},
        {R"(["\u12G4"])", false, 4},
        {"[01]", true, 1},
        {"[1.]", true, 1},
        {"[+1]", true, 1},
        {"[.5]", true, 1},
        {"[tru]", true, 1},
        {"[\"a\x01\"]", true, 3},
        {"1 2", false, 2},
        {"{}}", false, 2},
        {"[1]x", false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Document::parse(c.text, kStrict);
            ADD_FAILURE() << "accepted";
        } catch (const JsonDecodingException& e) {
            EXPECT_EQ(e.offset(), c.offset);
            EXPECT_NE(std::string(e.what()).find("offset " + std::to_string(c.offset)), std::string::npos) << e.what();
        }
        if (c.lenientAccepts) {
            EXPECT_NO_THROW(Document::parse(c.text, kLenient));
        } else {
            EXPECT_THROW(Document::parse(c.text, kLenient), JsonDecodingException);
        }
    }
}

// Strings are scanned several bytes at a time: each kind of stop is placed at every position of
// the first words of the text, and the string's end just before, in and after them.
TEST(JsonTree, StringStopsAreFoundWhereverTheyFall) {
    for (std::size_t before = 0; before < 20; ++before) {
        const std::string pad(before, 'a');
        SCOPED_TRACE("stop after " + std::to_string(before) + " characters");
        struct Case {
            std::string inner;     // between the quotes
            std::string expected;  // the node's text
        };
        const Case cases[] = {
            {pad, pad},
            {pad + "\\\"" + pad, pad + "\"" + pad},
            {pad + "\\n" + pad, pad + "\n" + pad},
            {pad + "\xC3\xA9" + pad, pad + "\xC3\xA9" + pad},
            {pad + "\xFF" + pad, pad + "\xEF\xBF\xBD" + pad},
        };
        for (const Case& c : cases) {
            const std::string text = "[\"" + c.inner + "\",1]";
            const auto doc = Document::parse(text);
            ASSERT_EQ(doc.root().size(), 2u);
            EXPECT_EQ((*doc.root().elements().begin()).text(), c.expected);
        }
        // A raw control character: refused where it is when strict, kept when lenient.
        const std::string control = "[\"" + pad + "\t" + pad + "\"]";
        try {
            Document::parse(control);
            ADD_FAILURE() << "accepted";
        } catch (const JsonDecodingException& e) {
            EXPECT_EQ(e.offset(), 2 + before);
        }
        EXPECT_EQ((*Document::parse(control, kLenient).root().elements().begin()).text(), pad + "\t" + pad);
        // No closing quote: the text ends inside the string.
        EXPECT_THROW(Document::parse("[\"" + pad), JsonDecodingException);
    }
}

namespace {
// Every node in document order: its kind, whether it was quoted, its text and size.
std::vector<std::string> nodesOf(NodeRef node) {
    std::vector<std::string> out;
    const auto visit = [&](const auto& self, NodeRef n) -> void {
        out.push_back(std::to_string(static_cast<int>(n.kind())) + (n.quoted() ? "q " : "  ") + std::string(n.text()) + " #" +
                      std::to_string(n.size()));
        for (const JsonMember m : n.members()) {
            out.push_back("key " + std::string(m.key()));
            self(self, m.value);
        }
        for (const NodeRef e : n.elements()) self(self, e);
    };
    visit(visit, node);
    return out;
}
}  // namespace

// A reader of one text after another builds each tree in the room of the one before: what the
// room held never shows through, and no room is allocated while it is large enough.
TEST(JsonTree, ADocumentBuiltInTheRoomOfAnEarlierOneReadsAsAFreshOne) {
    std::string large = "[";
    for (int i = 0; i < 200; ++i) large += std::string(i ? "," : "") + R"({"text":"line\n)" + std::to_string(i) + R"(\u00e9"})";
    large += "]";
    TreeStorage room = Document::parse(large).takeStorage();
    const detail::Node* nodes = room.nodes.data();
    const char* unescaped = room.unescaped.data();
    const std::size_t bytes = room.roomBytes();

    const std::vector<std::string> smaller = {R"(["a\tb", "plain", {"k": "\u00e9", "n": 12.5, "z": null}])", "{}",
                                              R"({"text":"x"})"};
    for (const std::string& small : smaller) {
        SCOPED_TRACE(small);
        Document reused = Document::parse(small, kStrict, std::move(room));
        EXPECT_EQ(nodesOf(reused.root()), nodesOf(Document::parse(small).root()));
        room = std::move(reused).takeStorage();
        EXPECT_EQ(room.nodes.data(), nodes);
        EXPECT_EQ(room.unescaped.data(), unescaped);
        EXPECT_EQ(room.roomBytes(), bytes);
    }
    // A larger text than the room grows it, and reads as a fresh one too.
    const std::string twice = "[" + large + "," + large + "]";
    Document grown = Document::parse(twice, kStrict, std::move(room));
    EXPECT_EQ(nodesOf(grown.root()), nodesOf(Document::parse(twice).root()));
    EXPECT_GT(std::move(grown).takeStorage().roomBytes(), bytes);
}

TEST(JsonTree, AMovedDocumentKeepsItsNodes) {
    const std::string text = R"({"key": "va\"lue", "list": [1, 2]})";
    auto first = Document::parse(text);
    const Document second = std::move(first);
    EXPECT_EQ(second.root().find("key")->text(), "va\"lue");
    EXPECT_EQ(second.root().find("list")->size(), 2u);
}

TEST(JsonTree, NestingDepthIsBounded) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NO_THROW(Document::parse(nested(200)));
    EXPECT_THROW(Document::parse(nested(201)), JsonDecodingException);
    // Far deeper input fails cleanly instead of exhausting the stack.
    EXPECT_THROW(Document::parse(std::string(1'000'000, '[')), JsonDecodingException);
    EXPECT_THROW(Document::parse(std::string(1'000'000, '{'), kLenient), JsonDecodingException);
}

}  // namespace tree_test
