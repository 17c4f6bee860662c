// Records with identity held by shared pointers, insertion-ordered maps, and the refusal of
// special floating-point values.
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/core/LinkedMap.h"
#include "qorsdk/json/Record.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace record_kinds_test {

using namespace qorsdk;
using namespace qorsdk::json;

namespace {

/// A plain object: equal only to itself.
struct Tag {
    std::optional<std::string> name{};
    QORSDK_IDENTITY_RECORD(Tag)
};

/// A value record holding an identity record, an ordered map and a float.
struct Holder {
    std::int32_t id = 0;
    std::shared_ptr<const Tag> tag{};
    std::optional<LinkedMap<std::string, std::string>> codes{};
    LinkedMap<std::int32_t, std::string> names{};
    std::optional<float> amount{};
    QORSDK_RECORD(Holder)
};

const Json& http = httpClientJson();

template <class E>
std::string failureOf(const std::string& text) {
    try {
        http.decode<Holder>(text);
    } catch (const E& e) {
        return e.what();
    }
    ADD_FAILURE() << "no failure for " << text;
    return {};
}

}  // namespace

const RecordInfo& Tag::jsonRecord() {
    static const auto info = record<Tag>("com.example.Holder.Tag", nullableDefaultNull(&Tag::name, "name", "Name"));
    return info;
}

const RecordInfo& Holder::jsonRecord() {
    using T = Holder;
    static const auto info = record<T>("com.example.Holder", required(&T::id, "id", "Id"),
                                       nullableDefaultNull(&T::tag, "tag", "Tag"),
                                       nullableDefaultNull(&T::codes, "codes", "Codes"),
                                       withDefault(&T::names, "names", "Names"),
                                       nullableDefaultNull(&T::amount, "amount", "Amount"));
    return info;
}

TEST(IdentityRecord, EqualOnlyToItselfAndHeldByIdentity) {
    const auto a = http.decode<Holder>(R"({"Id":1,"Tag":{"Name":"x"}})");
    const auto b = http.decode<Holder>(R"({"Id":1,"Tag":{"Name":"x"}})");
    ASSERT_TRUE(a.tag && b.tag);
    EXPECT_EQ(a.tag->name, "x");
    EXPECT_NE(a, b);  // each read makes its own object
    const Holder copy = a;
    EXPECT_EQ(copy, a);  // a copy shares the object
    EXPECT_EQ(copy.hashCode(), a.hashCode());
    EXPECT_EQ(a.tag->hashCode(), identityHashCode(a.tag.get()));
    EXPECT_GE(a.tag->hashCode(), 0);

    // Text form: serial name, '@', identity hash in lower-case hexadecimal; shown inside the holder.
    const std::string text = a.tag->toString();
    ASSERT_EQ(text.rfind("com.example.Holder.Tag@", 0), 0u) << text;
    const std::string hex = text.substr(text.find('@') + 1);
    EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos) << text;
    EXPECT_EQ(std::stoul(hex, nullptr, 16), static_cast<std::uint32_t>(a.tag->hashCode()));
    EXPECT_NE(a.toString().find("tag=" + text), std::string::npos) << a.toString();

    // Without a tag, holders read from the same text are equal values.
    const auto c = http.decode<Holder>(R"({"Id":1,"Tag":null})");
    EXPECT_EQ(c, http.decode<Holder>(R"({"Id":1})"));
    EXPECT_FALSE(c.tag);
    EXPECT_NE(c.toString().find("tag=null"), std::string::npos);

    // Written as its fields; an empty object is still an object, a repeated one is replaced whole.
    EXPECT_EQ(http.encode(a), R"({"Id":1,"Tag":{"Name":"x"}})");
    EXPECT_EQ(http.encode(http.decode<Holder>(R"({"Id":1,"Tag":{}})")), R"({"Id":1,"Tag":{}})");
    EXPECT_FALSE(http.decode<Holder>(R"({"Id":1,"Tag":{"Name":"x"},"Tag":{}})").tag->name);
    EXPECT_THROW(http.decode<Holder>(R"({"Id":1,"Tag":[]})"), JsonDecodingException);
}

TEST(LinkedMapValue, KeepsFirstInsertionOrderAndComparesAsAMap) {
    LinkedMap<std::string, std::string> m{{"PO", "1"}, {"GL", "2"}, {"PO", "3"}};
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m.begin()->first, "PO");  // a repeated key keeps its first place...
    EXPECT_EQ(*m.find("PO"), "3");      // ...and takes the last value
    EXPECT_EQ(m.find("XX"), nullptr);
    EXPECT_EQ(m.toString(), "{PO=3, GL=2}");

    const LinkedMap<std::string, std::string> reversed{{"GL", "2"}, {"PO", "3"}};
    EXPECT_EQ(m, reversed);  // order does not take part in equality or hash
    EXPECT_EQ(m.hashCode(), reversed.hashCode());
    EXPECT_EQ(m.hashCode(), (hashText("PO") ^ hashText("3")) + (hashText("GL") ^ hashText("2")));
    EXPECT_NE(m, (LinkedMap<std::string, std::string>{{"GL", "2"}, {"PO", "4"}}));
    EXPECT_NE(m, (LinkedMap<std::string, std::string>{{"GL", "2"}}));
}

TEST(LinkedMapValue, ReadAndWrittenInDocumentOrder) {
    const auto h = http.decode<Holder>(R"({"Id":1,"Codes":{"Z":"1","A":2,"M":"x","Z":"9"},"Names":{"7":"b","-1":"a"}})");
    ASSERT_TRUE(h.codes);
    EXPECT_EQ(h.codes->toString(), "{Z=9, A=2, M=x}");
    EXPECT_EQ(h.names.toString(), "{7=b, -1=a}");
    EXPECT_EQ(http.encode(h), R"({"Id":1,"Codes":{"Z":"9","A":"2","M":"x"},"Names":{"7":"b","-1":"a"}})");

    // An empty map is not null; a default-equal one is not written.
    EXPECT_EQ(http.encode(Holder{.id = 1, .codes = LinkedMap<std::string, std::string>{}}), R"({"Id":1,"Codes":{}})");
    EXPECT_EQ(http.decode<Holder>(R"({"Id":1,"Codes":null})").codes, std::nullopt);

    for (const std::string text : {R"({"Id":1,"Codes":{"A":null}})", R"({"Id":1,"Codes":{"A":{}}})",
                                   R"({"Id":1,"Codes":[]})", R"({"Id":1,"Names":{"x":"a"}})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(http.decode<Holder>(text), JsonDecodingException);
    }
}

TEST(SpecialFloats, RefusedOnReadingAndWritingWithTheirOwnMessage) {
    struct Case {
        std::string text;
        std::string name;
    };
    const std::vector<Case> cases = {
        {R"({"Id":1,"Amount":1e39})", "Infinity"},    {R"({"Id":1,"Amount":-3.5e38})", "-Infinity"},
        {R"({"Id":1,"Amount":"NaN"})", "NaN"},        {R"({"Id":1,"Amount":NaN})", "NaN"},
        {R"({"Id":1,"Amount":-Infinity})", "-Infinity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string message = failureOf<JsonDecodingException>(c.text);
        EXPECT_EQ(message.rfind("Unexpected special floating-point value " + c.name, 0), 0u) << message;
        EXPECT_NE(message.find("'Amount' of 'com.example.Holder'"), std::string::npos) << message;
    }
    // Too small is no special value: it rounds to zero. The largest float reads.
    EXPECT_EQ(http.decode<Holder>(R"({"Id":1,"Amount":1e-50})").amount, 0.0f);
    EXPECT_EQ(http.decode<Holder>(R"({"Id":1,"Amount":3.4028235e38})").amount, std::numeric_limits<float>::max());
    // A word is a wrong kind, not a special value.
    const std::string word = failureOf<JsonDecodingException>(R"({"Id":1,"Amount":"many"})");
    EXPECT_EQ(word.rfind("Unexpected JSON token", 0), 0u) << word;

    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()}) {
        try {
            http.encode(Holder{.id = 1, .amount = bad});
            ADD_FAILURE() << "written";
        } catch (const JsonEncodingException& e) {
            const std::string expected =
                std::string("Unexpected special floating-point value ") + (std::isnan(bad) ? "NaN" : "-Infinity");
            EXPECT_EQ(std::string(e.what()).rfind(expected, 0), 0u) << e.what();
        }
    }
}

}  // namespace record_kinds_test
