// Trades and weather-event types, both read from bare arrays.
#include <string>
#include <vector>

#include "ListReads.h"
#include "data/core/remote/models/reference/TradeRemote.h"
#include "data/core/remote/models/reference/WeatherTypeRemote.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace trade_remote_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

// Trades and weather types share this prefix in the type names that missing-key errors carry.
const std::string kPackage = "com.velmora.qorsdk.data.core.remote.models.response.workorder.";

}  // namespace

// Just the id is required. A trade is first read as a single object and then as an element of a
// bare array, where one bad element must fail the whole read.
TEST(TradeRemoteJson, ReadCases) {
    // Keys may arrive in any order but are written as Id, Name, SubscriberId. They match by exact
    // case, so a lower-case id is skipped as undeclared and Id is then reported missing.
    checkReads<TradeRemote>({
        {R"({"Id":1})", TradeRemote{.id = 1}, R"({"Id":1})"},
        {R"({"Id":1,"Name":null,"SubscriberId":null})", TradeRemote{.id = 1}, R"({"Id":1})"},
        {R"({"SubscriberId":0,"Name":"","Id":1})", TradeRemote{.id = 1, .name = "", .subscriberId = 0},
         R"({"Id":1,"Name":"","SubscriberId":0})"},
        {R"({"id":1})", MissingKeys{{"Id"}, kPackage + "TradeRemote"}},
        {R"({"Id":null})", BadValue{"$.Id"}},
    });
    // The third trade has nothing but its id, so name and subscriber must stay null instead of
    // taking over values from the trade before it.
    expectListReads<TradeRemote>(readFixture("trades.json"), {{.id = 1, .name = "Plumbing", .subscriberId = 2001},
                                                              {.id = 2, .name = "HVAC", .subscriberId = 2001},
                                                              {.id = 3}});
    expectListReads<TradeRemote>("[]", {});
    const json::Json& http = json::httpClientJson();
    // The first element is valid in both reads, so the failure comes from the second: an object
    // without Id raises the missing-field error, a null element the decoding error.
    EXPECT_THROW(http.decode<std::vector<TradeRemote>>(R"([{"Id":1},{"Name":"x"}])"), json::MissingFieldException);
    EXPECT_THROW(http.decode<std::vector<TradeRemote>>(R"([{"Id":1},null])"), json::JsonDecodingException);
}

TEST(TradeRemoteJson, WritingAndValueMembers) {
    const json::Json& http = json::httpClientJson();
    // Id 0, the empty name and subscriber 0 are written out; only null fields are left out.
    EXPECT_EQ(http.encode(TradeRemote{.id = 1, .name = "", .subscriberId = 0}), R"({"Id":1,"Name":"","SubscriberId":0})");
    EXPECT_EQ(http.encode(TradeRemote{.id = 0}), R"({"Id":0})");

    const TradeRemote trade = http.decode<TradeRemote>(R"({"Id":1})");
    // Id 1 is multiplied by 31 for each of the two null fields after it: 1 * 31 * 31 = 961.
    EXPECT_EQ(trade.hashCode(), 961);
    EXPECT_EQ(trade.toString(), "TradeRemote(id=1, name=null, subscriberId=null)");
    // The empty name and subscriber 0 are values of their own.
    EXPECT_NE(trade, (TradeRemote{.id = 1, .name = ""}));
    // Zero and null add the same to the hash, so equality has to compare the optional itself to
    // tell these two apart.
    EXPECT_NE(trade, (TradeRemote{.id = 1, .subscriberId = 0}));
}

TEST(WeatherTypeRemoteJson, ReadCases) {
    // A weather type declares no subscriber, so SubscriberId is skipped on reading and is gone
    // from the written text.
    checkReads<WeatherTypeRemote>({
        {R"({"Id":1})", WeatherTypeRemote{.id = 1}, R"({"Id":1})"},
        {R"({"Id":2,"Name":"Snow","SubscriberId":2001})", WeatherTypeRemote{.id = 2, .name = "Snow"},
         R"({"Id":2,"Name":"Snow"})"},
        {R"({"id":1,"Name":"Snow"})", MissingKeys{{"Id"}, kPackage + "WeatherTypeRemote"}},
    });
    expectListReads<WeatherTypeRemote>(readFixture("weather-types.json"),
                                       {{.id = 1, .name = "Snow"}, {.id = 2, .name = "Flood"}, {.id = 3}});

    const WeatherTypeRemote type = json::httpClientJson().decode<WeatherTypeRemote>(R"({"Id":1})");
    // One null field follows the id, so the hash is 1 * 31 + 0 = 31.
    EXPECT_EQ(type.hashCode(), 31);
    EXPECT_EQ(type.toString(), "WeatherTypeRemote(id=1, name=null)");
}

}  // namespace trade_remote_test
