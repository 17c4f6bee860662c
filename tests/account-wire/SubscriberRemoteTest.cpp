// The subsidiaries answer: a bare array of subscribers.
#include <string>
#include <vector>

#include "AccountFixtures.h"
#include "data/core/remote/models/user/SubscriberRemote.h"
#include "data/mapper/account/SubscriberRemoteMapper.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace subscriber_remote_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

using List = std::vector<SubscriberRemote>;
// Failures report this dotted name and not the C++ one, so it is compared as a literal.
const std::string kSubscriber = "com.velmora.qorsdk.data.core.remote.models.response.user.SubscriberRemote";

/// Reading the answer as a list, and what becomes of it: either the list, or the failure's path.
struct ListCase {
    std::string json;
    // No value means that reading must fail. An empty list is a proper result, as the "[]" case
    // shows.
    std::optional<List> expected;
    std::string failurePath{};
};

}  // namespace

TEST(SubscriberRemoteJson, ReadsTheBareArray) {
    const json::Json& http = json::httpClientJson();
    // Quoting is lenient in both directions: "7" is read as the id 7, and the bare 12 as the name
    // "12". One bad element fails the whole list. A missing key is reported at the element that
    // lacks it, $[1], while a null value is reported at the key itself, $[0].Id.
    const ListCase cases[] = {
        {accountFixture("subsidiaries.json"),
         List{{.id = 2001, .name = "ACME North", .description = "Northern stores"}, {.id = 2002}, {.id = 2003}}},
        {"[]", List{}},
        {R"([{"Id":"7","ShortName":12}])", List{{.id = 7, .name = "12"}}},
        {R"([{"Id":1},{"ShortName":"no id"}])", std::nullopt, "$[1]"},
        {R"([{"Id":null}])", std::nullopt, "$[0].Id"},
        {R"([{"Id":1},null])", std::nullopt, "$[1]"},
        {R"({"Id":1})", std::nullopt, "$"},
        {R"({"Items":[{"Id":1}]})", std::nullopt, "$"},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.json);
        if (c.expected) {
            const List read = http.decode<List>(c.json);
            EXPECT_EQ(read, *c.expected);
        } else {
            try {
                http.decode<List>(c.json);
                // This is reached only when decode did not throw, so a wrongly accepted answer
                // cannot pass unnoticed.
                ADD_FAILURE() << "accepted";
            } catch (const json::MissingFieldException& e) {
                // The case does not say which of the two exceptions it expects. A missing key must
                // also name "Id" and the record, while for the other kind the path alone decides.
                EXPECT_EQ(e.missingFields(), std::vector<std::string>{"Id"});
                EXPECT_EQ(e.serialName(), kSubscriber);
                EXPECT_EQ(e.path(), c.failurePath);
            } catch (const json::JsonDecodingException& e) {
                EXPECT_EQ(e.path(), c.failurePath) << e.what();
            }
        }
    }
}

TEST(SubscriberRemoteJson, ReadCasesOfOneElement) {
    // Only "Id" is required, and its key is case-sensitive: with "id" the record counts as lacking
    // it. A fraction such as 5.5 fails and is not rounded.
    checkReads<SubscriberRemote>({
        {R"({"Id":5,"ShortName":"S","Description":"D"})", SubscriberRemote{.id = 5, .name = "S", .description = "D"},
         R"({"Id":5,"ShortName":"S","Description":"D"})"},
        // "ShortName" null, with a key the record does not know: the name is null.
        {R"({"Id":5,"ShortName":null,"Extra":{"x":[1]}})", SubscriberRemote{.id = 5}, R"({"Id":5})"},
        {R"({"Id":5})", SubscriberRemote{.id = 5}, R"({"Id":5})"},
        {R"({"Id":5,"Description":null})", SubscriberRemote{.id = 5}, R"({"Id":5})"},
        {R"({"id":5,"ShortName":"S"})", MissingKeys{{"Id"}, kSubscriber}},
        {R"({"Id":5.5})", BadValue{"$.Id"}},
    });
    const SubscriberRemote s{.id = 5};
    // Null members are left out of the JSON, whereas the text form below prints them as null.
    EXPECT_EQ(json::httpClientJson().encode(s), R"({"Id":5})");
    EXPECT_EQ(s.toString(), "SubscriberRemote(id=5, name=null, description=null)");
    EXPECT_EQ((SubscriberRemote{.id = 5, .name = "S", .description = "D"}).toString(),
              "SubscriberRemote(id=5, name=S, description=D)");
    // An empty name and a null name are different values in this record. The mapper below is what
    // turns both into the same empty text.
    EXPECT_NE(s, (SubscriberRemote{.id = 5, .name = ""}));
}

TEST(SubscriberRemoteJson, TheAnswerBecomesSubscribersInItsOrder) {
    // This runs both steps, decoding the fixture and mapping the list, so a fault in either shows
    // here.
    const std::vector<SubscriberData> subscribers =
        SubscriberRemoteMapper{}.map(json::httpClientJson().decode<List>(accountFixture("subsidiaries.json")));
    // The null names and descriptions of 2002 and 2003 arrive as empty texts. isCurrent is false
    // throughout, so marking the current subscriber is not the mapper's work.
    const std::vector<SubscriberData> expected = {
        {.id = 2001, .name = "ACME North", .description = "Northern stores", .isCurrent = false},
        {.id = 2002, .name = "", .description = "", .isCurrent = false},
        {.id = 2003, .name = "", .description = "", .isCurrent = false},
    };
    EXPECT_EQ(subscribers, expected);
    EXPECT_TRUE(SubscriberRemoteMapper{}.map(List{}).empty());
}

}  // namespace subscriber_remote_test
