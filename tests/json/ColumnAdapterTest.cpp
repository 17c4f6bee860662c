/*
 * Checks the adapters that turn lists, pairs and small records into JSON text for local storage
 * and back. Valid values go through encode and decode against one exact text, then looser
 * spellings are only decoded, and malformed texts must raise a serialization error. Reading is
 * strict: unknown keys, nulls and missing members are refused, whereas the order of members and
 * whitespace are free. The last test covers the text form, JSON form and hash of the local records
 * themselves.
 */
#include <limits>
#include <string>
#include <vector>

#include "data/core/local/adapters/common/ListIntAdapter.h"
#include "data/core/local/adapters/common/ListStringAdapter.h"
#include "data/core/local/adapters/common/PairStringIntAdapter.h"
#include "data/core/local/adapters/profile/DashboardAdapter.h"
#include "data/core/local/adapters/profile/UserRoleAdapter.h"
#include "data/core/local/adapters/storelocations/StoreLocationNoteAdapter.h"
#include "qorsdk/settings/ProfileSettingsLocal.h"
#include "qorsdk/json/JsonException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace column_adapter_test {

using namespace qorsdk;

namespace {

// The stored text must be spelled exactly as encode writes it, without spaces and with members in
// order. Both directions start from the given arguments, so an error in encode cannot be hidden by
// a matching one in decode.
template <class Adapter, class Value>
void expectRoundTrip(const Adapter& adapter, const Value& value, const std::string& stored) {
    EXPECT_EQ(adapter.encode(value), stored);
    EXPECT_EQ(adapter.decode(stored), value);
}

}  // namespace

TEST(ColumnAdapters, RoundTripTheirStoredText) {
    const std::int32_t min = std::numeric_limits<std::int32_t>::min();
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    expectRoundTrip(ListIntAdapter(), std::vector<std::int32_t>{}, "[]");
    // The extremes of the 32-bit range show that neither sign nor size is lost.
    expectRoundTrip(ListIntAdapter(), std::vector<std::int32_t>{3, min, max, 0}, "[3,-2147483648,2147483647,0]");
    expectRoundTrip(UserRoleAdapter(), std::vector<std::int32_t>{3, min, max, 0}, "[3,-2147483648,2147483647,0]");
    expectRoundTrip(ListStringAdapter(), std::vector<std::string>{}, "[]");
    expectRoundTrip(ListStringAdapter(), std::vector<std::string>{"say \"hi\"", "C:\\dir", "two\nlines", "é", ""},
                    R"(["say \"hi\"","C:\\dir","two\nlines","é",""])");
    expectRoundTrip(PairStringIntAdapter(), std::pair<std::string, std::int32_t>{"boxes", 12},
                    R"({"first":"boxes","second":12})");
    expectRoundTrip(DashboardAdapter(), std::vector<DashboardDataLocal>{},  "[]");
    // The three hex bytes are the UTF-8 form of the euro sign, which appears unescaped in the
    // stored text.
    expectRoundTrip(DashboardAdapter(),
                    std::vector<DashboardDataLocal>{{1, "Main"}, {2, "Q\"uote \\ back \xE2\x82\xAC"}},
                    R"([{"id":1,"name":"Main"},{"id":2,"name":"Q\"uote \\ back €"}])");
    expectRoundTrip(StoreLocationNoteAdapter(), std::vector<StoreLocationNoteDataLocal>{{7, 3, "Gate\ncode \"12\"", "Access"}},
                    R"([{"id":7,"headerId":3,"value":"Gate\ncode \"12\"","header":"Access"}])");
}

TEST(ColumnAdapters, ReadAnyWhitespaceAndMemberOrder) {
    EXPECT_EQ(ListIntAdapter().decode(" [ 1 ,\n\t2 ] "), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(DashboardAdapter().decode(R"([{"name":"Main","id":1}])"),
              (std::vector<DashboardDataLocal>{{1, "Main"}}));
    // Members are matched by key, so "second" may come before "first".
    EXPECT_EQ(PairStringIntAdapter().decode(R"( { "second" : 4 , "first" : "a" } )"),
              (std::pair<std::string, std::int32_t>{"a", 4}));
}

TEST(ColumnAdapters, RefuseTextOfAnotherShape) {
    // std::function gives the lambdas one type, so calls to different adapters fit in a single
    // table.
    struct Case {
        std::string name;
        std::function<void()> decode;
    };
    // 2147483648 is the first integer too large for 32 bits, and 1.5 is refused, not rounded. An
    // empty text is an error too; an empty list has to be stored as [].
    const std::vector<Case> cases = {
        {"pair with a third key", [] { PairStringIntAdapter().decode(R"({"first":"a","second":1,"third":2})"); }},
        {"pair without second", [] { PairStringIntAdapter().decode(R"({"first":"a"})"); }},
        {"pair with a null member", [] { PairStringIntAdapter().decode(R"({"first":null,"second":1})"); }},
        {"number beyond 32 bits", [] { ListIntAdapter().decode("[1,2147483648]"); }},
        {"fraction", [] { UserRoleAdapter().decode("[1.5]"); }},
        {"null element", [] { ListIntAdapter().decode("[1,null]"); }},
        {"unquoted string", [] { ListStringAdapter().decode("[abc]"); }},
        {"number for a string", [] { ListStringAdapter().decode("[12]"); }},
        {"empty text", [] { ListStringAdapter().decode(""); }},
        {"not an array", [] { ListIntAdapter().decode(R"({"a":1})"); }},
        {"dashboard without name", [] { DashboardAdapter().decode(R"([{"id":1}])"); }},
        {"dashboard with null name", [] { DashboardAdapter().decode(R"([{"id":1,"name":null}])"); }},
        {"dashboard with an unknown key", [] { DashboardAdapter().decode(R"([{"id":1,"name":"a","SetupId":1}])"); }},
        {"note without headerId", [] { StoreLocationNoteAdapter().decode(R"([{"id":1,"value":"v","header":"h"}])"); }},
    };
    for (const auto& c : cases) {
        // Adds the case name to a failure message, which would otherwise show only the shared line
        // below.
        SCOPED_TRACE(c.name);
        // Exceptions derived from this type also pass, so missing members and malformed text can
        // share the loop.
        EXPECT_THROW(c.decode(), json::SerializationException);
    }
    try {
        // The first element is complete, so the error must name the second, at index 1 of the root
        // array.
        DashboardAdapter().decode(R"([{"id":1,"name":"a"},{"id":2}])");
        ADD_FAILURE() << "accepted";
    } catch (const json::MissingFieldException& e) {
        EXPECT_EQ(e.missingFields(), std::vector<std::string>{"name"});
        EXPECT_EQ(e.path(), "$[1]");
    }
}

TEST(LocalJsonRecords, TextForms) {
    EXPECT_EQ((DashboardDataLocal{1, "Main"}).toString(), "DashboardDataLocal(id=1, name=Main)");
    EXPECT_EQ((ProfileSettingsLocal{"jdoe", "John Doe", "j@x.com"}).toString(),
              "ProfileSettingsLocal(name=jdoe, fullName=John Doe, email=j@x.com)");
    EXPECT_EQ((StoreLocationNoteDataLocal{1, 2, "v", "h"}).toString(),
              "StoreLocationNoteDataLocal(id=1, headerId=2, value=v, header=h)");
    EXPECT_EQ(json::defaultJson().encode(ProfileSettingsLocal{"a", "b", "c"}), R"({"name":"a","fullName":"b","email":"c"})");
    // Records that differ only in name must hash apart here, which shows that name takes part in
    // the hash.
    EXPECT_NE((DashboardDataLocal{1, "a"}).hashCode(), (DashboardDataLocal{1, "b"}).hashCode());
}

}  // namespace column_adapter_test
