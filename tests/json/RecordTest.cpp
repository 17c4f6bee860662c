/*
 * Reads and writes small records as JSON and checks the results against expected values, exact
 * texts and exception details. Three configurations are shared by the tests, and the same record
 * is often read under two of them to show where they differ. The records' field tables decide
 * which keys are required, which have defaults and in what order fields are written, so changing a
 * table or a member's initial value changes the texts expected here. Later tests cover equality,
 * hash and text form, then reading into storage that was already used.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "TestRecords.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace record_test {

using namespace qorsdk;
using namespace qorsdk::json;
using namespace qorsdk::test;

namespace {

// The tests rely on http skipping unknown keys, taking unquoted words and leaving nulls out when
// writing, while strict refuses unknown keys and writes a null that differs from the default or
// has none. Like strict, root wants a nullable field that has no default.
const Json& http = httpClientJson();
const Json& strict = defaultJson();
const Json root(JsonConfig::rootContainer());

// Both template arguments are given by the caller: E is the expected exception and T the type to
// read. An exception that is not an E leaves the function and fails the test by itself.
template <class E, class T>
std::string failureOf(const Json& json, const std::string& text) {
    try {
        json.decode<T>(text);
    } catch (const E& e) {
        return e.what();
    }
    // A caller that only checks that some text is absent would pass on the empty string returned
    // below, so the failure has to be recorded here.
    ADD_FAILURE() << "no failure for " << text;
    return {};
}

}  // namespace

TEST(RecordRead, OnlyTheRequiredKey) {
    const auto r = http.decode<OrderRemote>(R"({"Id":42})");
    EXPECT_EQ(r, (OrderRemote{.id = 42}));
    // In this condition an optional counts as true when it holds a value, so isInvoiced would fail
    // the check even if it held false.
    EXPECT_FALSE(r.assignee || r.nte || r.workOrderNumber || r.isInvoiced);
    // Written back, only Id remains.
    EXPECT_EQ(http.encode(r), R"({"Id":42})");
}

TEST(RecordRead, RequiredKeyMissingOrNullFails) {
    // Absent, and the lower-case spelling that the record does not declare (skipped).
    for (const std::string text : {R"({})", R"({"id":42})", R"({"Assignee":"a","id":1,"Nte":{}})"}) {
        SCOPED_TRACE(text);
        try {
            http.decode<OrderRemote>(text);
            // This does not leave the loop, so the remaining texts are still tried.
            ADD_FAILURE() << "accepted";
        } catch (const MissingFieldException& e) {
            EXPECT_EQ(e.missingFields(), std::vector<std::string>{"Id"});
            EXPECT_EQ(e.serialName(), "com.example.OrderRemote");
            EXPECT_STREQ(e.what(),
                         "Field 'Id' is required for type with serial name 'com.example.OrderRemote', but it was "
                         "missing at path: $");
        }
    }
    // Here the key is present and its value is wrong, so the message has to name both the field
    // and the record.
    const std::string nullId = failureOf<JsonDecodingException, OrderRemote>(http, R"({"Id":null})");
    EXPECT_NE(nullId.find("'Id'"), std::string::npos) << nullId;
    EXPECT_NE(nullId.find("'com.example.OrderRemote'"), std::string::npos) << nullId;
}

TEST(RecordRead, RepeatedKeyTakesTheLaterValue) {
    // A repeated key is no error, not even for a required scalar.
    EXPECT_EQ(http.decode<OrderRemote>(R"({"Id":1,"Id":2})").id, 2);
    const auto r = http.decode<OrderRemote>(R"({"Id":1,"Nte":{"CurrencyId":5},"Nte":{"Price":2}})");
    ASSERT_TRUE(r.nte);
    EXPECT_FALSE(r.nte->currencyId);  // the later block replaces the earlier one entirely
    EXPECT_EQ(r.nte->price, 2.0f);
    // An alternative key and the main key fill the same field; the later one wins.
    EXPECT_EQ(http.decode<AltRemote>(R"({"code":"a","errorCode":"b","title":"t"})").code, "b");
    // The main key comes first in the line above and last here, so the position in the text
    // decides and not the spelling. The title key above also satisfies the required message.
    EXPECT_EQ(http.decode<AltRemote>(R"({"Code":"a","message":"m","code":"c"})").code, "c");
}

TEST(RecordRead, UnknownKeysAreSkippedAtAnyDepth) {
    const auto r = http.decode<OrderRemote>(
        R"({"x":1,"y":{"a":[1,{"b":null}],"c":"d"},"z":[[],{}],"Id":3,"Nte":{"Extra":{"q":[1]},"Price":1.5},"w":null})");
    EXPECT_EQ(r.id, 3);
    ASSERT_TRUE(r.nte);
    EXPECT_EQ(r.nte->price, 1.5f);
    // The strict configuration refuses them, without echoing the key.
    const std::string message = failureOf<JsonDecodingException, OrderRemote>(strict, R"({"Id":3,"secretKey":1})");
    EXPECT_EQ(message.find("secretKey"), std::string::npos) << message;
    // Offset 8 is the opening quote of the unknown key: the brace, "Id" in quotes, the colon, the
    // 3 and the comma take up offsets 0 to 7.
    EXPECT_NE(message.find("offset 8"), std::string::npos) << message;
}

TEST(RecordRead, FalseStaysFalseAndNullReadsAsAbsent) {
    const auto r = http.decode<OrderRemote>(R"({"Id":1,"IsInvoiced":false,"Assignee":null,"Nte":null})");
    EXPECT_EQ(r.isInvoiced, std::optional<bool>(false));
    EXPECT_FALSE(r.assignee);
    EXPECT_FALSE(r.nte);
    // False is written because it differs from the default null. The two explicit nulls equal
    // their defaults and disappear.
    EXPECT_EQ(http.encode(r), R"({"Id":1,"IsInvoiced":false})");
}

TEST(RecordRead, LenientInputs) {
    const auto r = http.decode<OrderRemote>(R"({Id: 7, Assignee: Bob, IsInvoiced: "true", WorkOrderNumber: 12.50})");
    EXPECT_EQ(r.id, 7);
    EXPECT_EQ(r.assignee, "Bob");
    EXPECT_EQ(r.isInvoiced, std::optional<bool>(true));
    EXPECT_EQ(r.workOrderNumber, "12.50");  // a number read into a text keeps its characters
    // Quoted numbers are numbers in both configurations; quoted booleans only when lenient.
    EXPECT_EQ(strict.decode<OrderRemote>(R"({"Id":"7","Assignee":null,"Nte":null,"WorkOrderNumber":null,"IsInvoiced":null})").id, 7);
    EXPECT_THROW(strict.decode<OrderRemote>(R"({"Id":7,"IsInvoiced":"true","Assignee":null,"Nte":null,"WorkOrderNumber":null})"),
                 JsonDecodingException);
    // The strict configuration does not turn a bare number into text, whereas the lenient read
    // above keeps 12.50 as a string.
    EXPECT_THROW(strict.decode<AltRemote>(R"({"code":12,"message":"m"})"), JsonDecodingException);
}

TEST(RecordRead, WrongKindOrOutOfRangeFailsTheWholeRead) {
    struct Case {
        std::string text;
        std::string path;
    };
    // The first two numbers lie one past each end of the 32-bit range, and 1e39 is above the
    // largest float, about 3.4e38. Each path leads to the innermost value that failed, using list
    // indexes and JSON keys rather than member names. The last text is an object where a list is
    // expected, so its path is the bare root.
    const std::vector<Case> cases = {
        {R"([{"Id":2147483648}])", "$[0].Id"},
        {R"([{"Id":-2147483649}])", "$[0].Id"},
        {R"([{"Id":1.5}])", "$[0].Id"},
        {R"([{"Id":"abc"}])", "$[0].Id"},
        {R"([{"Id":true}])", "$[0].Id"},
        {R"([{"Id":[1]}])", "$[0].Id"},
        {R"([{"Id":1},{"Id":2,"Nte":{"Price":1e39}}])", "$[1].Nte.Price"},
        {R"([{"Id":1},{"Id":2,"Nte":{"Price":"NaN"}}])", "$[1].Nte.Price"},
        {R"([{"Id":1},{"Id":2,"Nte":[]}])", "$[1].Nte"},
        {R"([{"Id":1},{"Id":2,"IsInvoiced":"yes"}])", "$[1].IsInvoiced"},
        {R"([{"Id":1},{"Id":2,"Assignee":{}}])", "$[1].Assignee"},
        {R"({"Id":1})", "$"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            http.decode<std::vector<OrderRemote>>(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const JsonDecodingException& e) {
            EXPECT_EQ(e.path(), c.path);
        }
    }
    // The lower limit itself is still accepted, one above the value refused in the second case.
    EXPECT_EQ(http.decode<OrderRemote>(R"({"Id":-2147483648})").id, std::numeric_limits<std::int32_t>::min());
}

TEST(RecordRead, NumbersBelowTheSmallestValueReadAsTheNearestOne) {
    const std::string zeros(5000, '0');
    const float minFloat = std::numeric_limits<float>::denorm_min();
    // The smallest double is about 4.94e-324, so 2e-324 lies below half of it and rounds to zero,
    // while 3e-324 rounds up to it. For floats the smallest value is about 1.4e-45, so 1e-46
    // becomes zero and 8e-46 becomes that smallest value.
    const double minDouble = std::numeric_limits<double>::denorm_min();
    struct Case {
        std::string text;
        float asFloat;
        double asDouble;
    };
    // However a tiny number is written, it reads as its nearest value: zero of its sign or
    // the smallest subnormal.
    const std::vector<Case> cases = {
        {"1e-999", 0.0f, 0.0},
        {"0." + zeros + "1", 0.0f, 0.0},
        {"-1e-999", -0.0f, -0.0},
        {"-0." + zeros + "1", -0.0f, -0.0},
        {"0." + zeros + "1e10", 0.0f, 0.0},
        {"1e-99999999999999999999", 0.0f, 0.0},
        {"\"0." + zeros + "1\"", 0.0f, 0.0},  // a quoted number
        {"2e-324", 0.0f, 0.0},
        {"3e-324", 0.0f, minDouble},
        {"0." + std::string(323, '0') + "3", 0.0f, minDouble},
        {"1e-46", 0.0f, 1e-46},
        {"8e-46", minFloat, 8e-46},
    };
    // Zero and minus zero compare equal with ==, so the sign bit has to be compared separately.
    const auto sameBits = [](auto a, auto b) { return std::signbit(a) == std::signbit(b) && a == b; };
    for (const Json* json : {&strict, &http}) {
        for (const auto& c : cases) {
            // Some texts have over 5000 characters, so the trace shows only their start.
            SCOPED_TRACE(c.text.substr(0, 24));
            try {
                const float f = json->decode<float>(c.text);
                EXPECT_TRUE(sameBits(f, c.asFloat)) << f;
                const double d = json->decode<double>(c.text);
                EXPECT_TRUE(sameBits(d, c.asDouble)) << d;
            } catch (const JsonDecodingException& e) {
                ADD_FAILURE() << e.what();
            }
        }
    }
    // Too large stays an error, however it is written.
    const std::vector<std::string> tooLarge = {"1e309", "1" + zeros, "1" + zeros + "e-4000", "1e99999999999999999999"};
    for (const auto& text : tooLarge) {
        SCOPED_TRACE(text.substr(0, 24));
        EXPECT_THROW(strict.decode<double>(text), JsonDecodingException);
        EXPECT_THROW(strict.decode<float>(text), JsonDecodingException);
    }
    EXPECT_THROW(strict.decode<float>("1e39"), JsonDecodingException);
}

TEST(RecordRead, ErrorsNeverEchoValues) {
    for (const std::string text : {R"({"Id":"s3cr3t-t0ken"})", R"({"Id":1,"Nte":{"Price":"s3cr3t-t0ken"}})",
                                   R"({"Id":1,"IsInvoiced":s3cr3t-t0ken})"}) {
        const std::string message = failureOf<JsonDecodingException, OrderRemote>(http, text);
        // Only the first part of the value is searched for, so a shortened echo would be noticed
        // too.
        EXPECT_EQ(message.find("s3cr3t"), std::string::npos) << message;
    }
}

TEST(RecordRead, TheFiveCasesUnderEachConfiguration) {
    // Absent keys: the strict and root configurations want the nullable field without default.
    for (const Json* json : {&strict, &root}) {
        try {
            json->decode<CasesRemote>("{}");
            ADD_FAILURE() << "accepted";
        } catch (const MissingFieldException& e) {
            // The missing fields are collected before the read fails, in the order of the field
            // table. With more than one, the message changes to its plural wording.
            EXPECT_EQ(e.missingFields(), (std::vector<std::string>{"req", "plainNullable"}));
            EXPECT_NE(std::string(e.what()).find("Fields [req, plainNullable] are required for type with serial "
                                                 "name 'com.example.CasesRemote'"),
                      std::string::npos);
        }
    }
    const auto absent = http.decode<CasesRemote>(R"({"req":"r"})");
    EXPECT_EQ(absent, (CasesRemote{.req = "r"}));
    // These numbers are spelled out because the comparison above takes both sides from the same
    // member initialisers and would not notice a changed default.
    EXPECT_EQ(absent.count, 7);
    EXPECT_EQ(absent.rank, 5);

    // Nulls: allowed for the nullable cases (even over a non-null default), refused otherwise.
    const auto nulls = http.decode<CasesRemote>(R"({"req":"r","plainNullable":null,"nullDefault":null,"rank":null})");
    EXPECT_FALSE(nulls.rank);
    EXPECT_THROW(http.decode<CasesRemote>(R"({"req":"r","count":null})"), JsonDecodingException);
    EXPECT_THROW(http.decode<CasesRemote>(R"({"req":null})"), JsonDecodingException);
}

TEST(RecordWrite, DefaultsAndNullsPerConfiguration) {
    CasesRemote value{.req = "r"};
    EXPECT_EQ(http.encode(value), R"({"req":"r"})");
    // The plainNullable field has no default, so its null is written, while nullDefault equals its
    // default and is left out.
    EXPECT_EQ(strict.encode(value), R"({"req":"r","plainNullable":null})");
    value.rank.reset();  // differs from its default 5
    // The null rank is left out here, and reading this same text gives rank 5 again.
    EXPECT_EQ(http.encode(value), R"({"req":"r"})");
    EXPECT_EQ(strict.encode(value), R"({"req":"r","plainNullable":null,"rank":null})");

    // Each field differs from its default, so all eleven keys are written. The long number is 2^53
    // + 1, which a double cannot hold, so it survives only if it is never converted to one.
    CasesRemote full{.req = "r\"q",
                     .count = 0,
                     .plainNullable = "p",
                     .nullDefault = "n",
                     .rank = 6,
                     .tags = {"a", "b"},
                     .longs = {std::nullopt, 9007199254740993},
                     .ratios = {{"x", 0.5}},
                     .names = {{-1, "m"}, {2, "t"}},
                     .level = Level::Low,
                     .flag = true};
    const std::string text = http.encode(full);
    EXPECT_EQ(text,
              R"({"req":"r\"q","count":0,"plainNullable":"p","nullDefault":"n","rank":6,"tags":["a","b"],)"
              R"("longs":[null,9007199254740993],"ratios":{"x":0.5},"names":{"-1":"m","2":"t"},"level":"LOW","flag":true})");
    EXPECT_EQ(http.decode<CasesRemote>(text), full);
    EXPECT_EQ(strict.decode<CasesRemote>(strict.encode(full)), full);
}

TEST(RecordRead, EnumsAndMaps) {
    EXPECT_EQ(http.decode<CasesRemote>(R"({"req":"r","level":"LOW"})").level, Level::Low);
    EXPECT_EQ(http.decode<CasesRemote>(R"({"req":"r","level":High})").level, Level::High);
    // Only serial names are accepted, case included.
    EXPECT_THROW(http.decode<CasesRemote>(R"({"req":"r","level":"Low"})"), JsonDecodingException);
    EXPECT_THROW(http.decode<CasesRemote>(R"({"req":"r","names":{"x":"y"}})"), JsonDecodingException);
    // The key is one above the largest 32-bit integer, so map keys are range-checked just as
    // values are.
    EXPECT_THROW(http.decode<CasesRemote>(R"({"req":"r","names":{"2147483648":"y"}})"), JsonDecodingException);
    const auto r = http.decode<CasesRemote>(R"({"req":"r","names":{"3":"a","3":"b"},"ratios":{"k":1,"k":2}})");
    EXPECT_EQ(r.names, (std::map<std::int32_t, std::string>{{3, "b"}}));
    EXPECT_EQ(r.ratios.at("k"), 2.0);
}

TEST(RecordValue, EqualityHashAndText) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    OrderRemote a{.id = 42, .nte = OrderRemote::Nte{.currencyId = 1, .price = nan}, .isInvoiced = false};
    OrderRemote b = a;
    // Negating flips the sign bit, so the two NaNs differ in their bits, yet they must be equal
    // and share one hash.
    b.nte->price = -nan;
    EXPECT_EQ(a, b);  // NaN is one value
    EXPECT_EQ(a.hashCode(), b.hashCode());
    b.nte->price = 0.0f;
    a.nte->price = -0.0f;
    EXPECT_NE(a, b);  // floats compare by bit pattern
    a.nte->price = 250.0f;
    EXPECT_EQ(a.toString(),
              "OrderRemote(assignee=null, id=42, nte=Nte(currencyId=1, price=250.0), workOrderNumber=null, "
              "isInvoiced=false)");
    EXPECT_EQ(textOf(a), a.toString());
    EXPECT_EQ(hashOf(a), a.hashCode());

    // 31-fold over the fields, text over UTF-16 units, booleans 1/0, floats by bit pattern.
    const std::int32_t nteHash = hashStep(1, static_cast<std::int32_t>(0x437a0000));
    // From the inside out, the steps add the null assignee as 0, the id 42, the nte block, the
    // null workOrderNumber as 0 and false as 0.
    const std::int32_t expected = hashStep(hashStep(hashStep(hashStep(hashStep(0, 0), 42), nteHash), 0), 0);
    EXPECT_EQ(a.hashCode(), expected);
    // This gives 97 * 31 + 98 = 3105.
    EXPECT_EQ((AltRemote{"a", "b"}).hashCode(), 'a' * 31 + 'b');

    const CasesRemote c{.req = "r", .level = Level::High};
    EXPECT_EQ(c.toString(),
              "Cases(req=r, count=7, plainNullable=null, nullDefault=null, rank=5, tags=[], longs=[], ratios={}, "
              "names={}, level=High, flag=false)");
}

TEST(RecordRead, TopLevelValuesOfOtherKinds) {
    EXPECT_EQ(strict.decode<std::vector<std::int32_t>>(" [ 1 , -2 ] "), (std::vector<std::int32_t>{1, -2}));
    EXPECT_EQ(strict.decode<std::optional<std::string>>("null"), std::nullopt);
    using Pair = std::pair<std::string, std::int32_t>;
    // A pair reads like a record with the required keys first and second, which may come in either
    // order but are written with first leading.
    EXPECT_EQ(strict.decode<Pair>(R"({"second":2,"first":"a"})"), Pair("a", 2));
    EXPECT_THROW(strict.decode<Pair>(R"({"first":"a","second":2,"third":3})"), JsonDecodingException);
    EXPECT_THROW(strict.decode<Pair>(R"({"first":"a"})"), MissingFieldException);
    EXPECT_EQ(strict.encode(Pair("a", 2)), R"({"first":"a","second":2})");
}

TEST(RecordValue, PlainFieldsOfDataRecords) {
    const auto source = std::make_shared<const AltRemote>(AltRemote{"c", "m"});
    const PlainData a{{1, 2}, source};
    EXPECT_EQ(a, (PlainData{{1, 2}, source}));
    // The copied source has the same content at another address, which is enough to make the
    // records unequal.
    EXPECT_NE(a, (PlainData{{1, 2}, std::make_shared<const AltRemote>(*source)}));
    EXPECT_EQ(a.toString(), "PlainData(bytes=[1, 2], source=AltRemote(code=c, message=m))");
    // The hash uses the content behind the pointer, so the two unequal records above still share a
    // hash, which equality allows.
    EXPECT_EQ(a.hashCode(), hashStep(hashOf(std::vector<std::uint8_t>{1, 2}), source->hashCode()));
}

// A list read into a list keeps the list's room and reads as a new list: nothing of the elements
// it held stays. The tree's room goes back to its owner, also when the reading fails.
TEST(RecordRead, AListReadIntoAListKeepsItsRoomAndReadsAsANewOne) {
    TreeStorage tree;
    std::optional<std::vector<OrderRemote>> orders;
    // The first elements carry an assignee, a block and a work order number, so leftovers would
    // show up in the comparison after the next read.
    http.decodeInto(R"([{"Id":1,"Assignee":"Ann","Nte":{"Price":2.5}},{"Id":2,"WorkOrderNumber":"WO2"},{"Id":3}])", orders,
                    tree);
    ASSERT_TRUE(orders);
    ASSERT_EQ(orders->size(), 3u);
    const OrderRemote* room = orders->data();
    const std::size_t treeRoom = tree.roomBytes();
    EXPECT_GT(treeRoom, 0u);

    http.decodeInto(R"([{"Id":5},{"Id":6,"IsInvoiced":true}])", orders, tree);
    EXPECT_EQ(orders, (std::optional<std::vector<OrderRemote>>{{{.id = 5}, {.id = 6, .isInvoiced = true}}}));
    // Two elements fit into the room made for three, so the list must not have been reallocated.
    EXPECT_EQ(orders->data(), room);
    EXPECT_EQ(tree.roomBytes(), treeRoom);

    EXPECT_THROW(http.decodeInto(R"([{"Assignee":"no id"}])", orders, tree), MissingFieldException);
    EXPECT_EQ(tree.roomBytes(), treeRoom) << "the room is given back after a failed reading";

    // A top-level null empties the optional itself, which is different from leaving an empty list
    // in it.
    http.decodeInto("null", orders, tree);
    EXPECT_FALSE(orders);
    EXPECT_EQ(http.decode<std::vector<OrderRemote>>(R"([{"Id":7}])", tree), (std::vector<OrderRemote>{{.id = 7}}));
}

}  // namespace record_test
