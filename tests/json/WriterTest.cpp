/*
 * Checks the exact text the JSON writer produces and, for floats and strings, that reading it back
 * gives the same value. Most tests go through the default configuration's encode and decode, while
 * the last drives a Writer call by call, where begin and end calls must pair up and the text is
 * taken after the outermost end.
 */
#include <limits>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace writer_test {

using namespace qorsdk::json;

TEST(JsonWriter, FloatsUseTheShortestRoundTripText) {
    // Every value needs a fraction digit, even a whole one, and large or tiny ones switch to an
    // exponent: 250 stays "250.0", 16777216 becomes "1.6777216E7".
    const std::vector<std::pair<float, std::string>> cases = {
        {250.0f, "250.0"}, {0.1f, "0.1"}, {12.5f, "12.5"}, {-3.0f, "-3.0"}, {0.0f, "0.0"}, {16777216.0f, "1.6777216E7"},
        {1.0e-5f, "1.0E-5"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(defaultJson().encode(value), text);
        EXPECT_EQ(defaultJson().decode<float>(text), value) << text;
    }
    EXPECT_EQ(defaultJson().encode(0.1), "0.1");
    // The smallest 64-bit value is built by subtraction because 9223372036854775808 alone does not
    // fit a signed 64-bit literal.
    EXPECT_EQ(defaultJson().encode(std::vector<std::int64_t>{-9223372036854775807 - 1}), "[-9223372036854775808]");
}

TEST(JsonWriter, NonFiniteNumbersAreRefused) {
    EXPECT_THROW(defaultJson().encode(std::numeric_limits<float>::quiet_NaN()), JsonEncodingException);
    EXPECT_THROW(defaultJson().encode(std::numeric_limits<double>::infinity()), JsonEncodingException);
    // One bad element refuses the whole list.
    EXPECT_THROW(defaultJson().encode(std::vector<float>{1.0f, -std::numeric_limits<float>::infinity()}),
                 JsonEncodingException);
}

TEST(JsonWriter, StringsUseStandardEscapesAndReadBackUnchanged) {
    const std::string tricky = "q\"b\\s/n\nr\rt\tc\x01\x1f é \xF0\x9F\x98\x80";
    const std::string text = defaultJson().encode(std::vector<std::string>{tricky, ""});
    EXPECT_EQ(text, "[\"q\\\"b\\\\s/n\\nr\\rt\\tc\\u0001\\u001f é \xF0\x9F\x98\x80\",\"\"]");
    EXPECT_EQ(defaultJson().decode<std::vector<std::string>>(text), (std::vector<std::string>{tricky, ""}));
}

TEST(JsonWriter, NestedContainersAreCompact) {
    const Json& json = defaultJson();
    // The calls name only structure; the Writer itself must place commas and colons, including
    // after empty containers.
    Writer w(json.config());
    w.beginObject();
    w.key("a");
    w.beginArray();
    w.beginObject();
    w.endObject();
    w.beginArray();
    w.endArray();
    w.null();
    w.endArray();
    w.key("b");
    w.boolean(false);
    w.endObject();
    EXPECT_EQ(w.text(), R"({"a":[{},[],null],"b":false})");
}

}  // namespace writer_test
