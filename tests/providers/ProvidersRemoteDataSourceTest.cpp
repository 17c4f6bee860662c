// The providers data source against a loopback server: the requests as they arrive, the
// answers read and mapped, and failures as the network layer's own.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ReaderFailure.h"
#include "LoopHelpers.h"
#include "ProvidersTestSupport.h"
#include "data/core/remote/feature/AuthorizationHeaderFeature.h"
#include "domain/exceptions/CoreException.h"
#include "qorsdk/json/JsonException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace providers_remote_data_source_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

using Names = LinkedMap<std::int32_t, std::string>;
using Reviews = provider::ProviderData::ReviewsInfo;

// Inheriting from the stack lets each test use its source, server and answer helper directly, with
// a fresh set for every test.
class ProvidersRemote : public ::testing::Test, protected ProvidersRemoteStack {
protected:
    // Needs at least one recorded request, since back() on an empty list is undefined. The result
    // is a copy, so it stays valid while later calls add requests.
    RecordedRequest lastRequest() const { return http.server.requests().back(); }
};

}  // namespace

TEST_F(ProvidersRemote, RequestsCarryTheirAddressesAsSentAndTheSessionsAuthorization) {
    // Both answers are in place before the first call, so each request finds its reply when it
    // arrives.
    answer(kAssignedPath, R"({"value":[]})");
    answer(kDetailsPath, R"({"Id":7})");

    runTask(source->getProviders());
    RecordedRequest sent = lastRequest();
    EXPECT_EQ(sent.method, "GET");
    EXPECT_EQ(sent.target, kAssignedPath);  // parentheses literal, no query
    EXPECT_EQ(sent.body, "");
    EXPECT_EQ(sent.header("Authorization"), "Bearer AT1");

    runTask(source->getProviderById(7));
    sent = lastRequest();
    EXPECT_EQ(sent.method, "GET");
    // Neither decoded nor encoded again on the way.
    EXPECT_EQ(sent.target, std::string(kDetailsPath) + "?" + kDetailsQuery);
    // The header has to be present on the details request too, although its address carries
    // parentheses and a query.
    EXPECT_EQ(sent.header("Authorization"), "Bearer AT1");
    EXPECT_EQ(sent.header("User-Agent"), "ios/1.2.3");
    // Two calls make exactly two requests: nothing is retried or fetched on the side.
    EXPECT_EQ(http.server.requests().size(), 2U);
}

// Checks the whole target text, so the order of the parameters and their exact escaping both
// count.
TEST_F(ProvidersRemote, ByTradeQueriesStandInOrderWithTheAssetOnlyWhenGiven) {
    answer(kByTradePath, "{}");
    struct Case {
        std::string trade;
        std::optional<std::int32_t> assetId;
        std::string query;
    };
    // Only an absent asset id drops the parameter; 0 and -1 are sent like any other number. An
    // empty trade keeps its key with nothing after the equals sign. Reserved characters are
    // escaped so they cannot split the query: & becomes %26 and = becomes %3D. A space becomes
    // %20, not +, and a real + becomes %2B. Letters outside ASCII go out as their UTF-8 bytes, so
    // é is %C3%A9.
    const Case cases[] = {
        {"HVAC", std::nullopt, "locationId=5&trade=HVAC"},
        {"HVAC", 9, "locationId=5&trade=HVAC&assetId=9"},
        {"HVAC", 0, "locationId=5&trade=HVAC&assetId=0"},
        {"", std::nullopt, "locationId=5&trade="},
        // Each of these stays one value of "trade".
        {"A&B=C", std::nullopt, "locationId=5&trade=A%26B%3DC"},
        {"Heat + Air #2", -1, "locationId=5&trade=Heat%20%2B%20Air%20%232&assetId=-1"},
        {"Électricité", std::nullopt, "locationId=5&trade=%C3%89lectricit%C3%A9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trade);
        // The scripted "{}" has no provider list, which reads as an empty result and not as a
        // failure.
        EXPECT_TRUE(runTask(source->getProviderByTrade(5, c.trade, c.assetId)).empty());
        const RecordedRequest sent = lastRequest();
        EXPECT_EQ(sent.method, "GET");
        EXPECT_EQ(sent.target, std::string(kByTradePath) + "?" + c.query);
        EXPECT_EQ(sent.header("Authorization"), "Bearer AT1");
    }
}

// The source is built once, before the address changes, so the later requests can only follow if
// the address is looked up per call.
TEST_F(ProvidersRemote, EachCallReadsTheBaseAddressAnew) {
    // One body serves both kinds of request: each reader takes the key it needs, "value" or "Id",
    // and ignores the other. The fallback also answers paths under the new prefix, which no test
    // has scripted.
    http.server.fallback([](const RecordedRequest&) { return ScriptedReply::json(R"({"value":[],"Id":7})"); });
    runTask(source->getProviders());
    // From here on the prefix comes before the same service path; only the first request goes out
    // without it.
    http.urlSettings->setQoAuthorizedUrl(http.server.url("/tenant-b"));
    runTask(source->getProviders());
    runTask(source->getProviderById(7));
    const auto sent = http.server.requests();
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_EQ(sent[0].path, kAssignedPath);
    EXPECT_EQ(sent[1].path, std::string("/tenant-b") + kAssignedPath);
    EXPECT_EQ(sent[2].path, std::string("/tenant-b") + kDetailsPath);
    // The session's token must still be attached after the base address has moved, so the check
    // runs over all three requests.
    for (const auto& request : sent) EXPECT_EQ(request.header("Authorization"), "Bearer AT1") << request.target;
}

TEST_F(ProvidersRemote, AnswersReadAndMapped) {
    // An empty marker type, so that an expected failure is a variant alternative of its own and
    // cannot be confused with an empty result.
    struct Refused {};  // a reading failure of the whole answer
    using Offered = std::vector<servicerequestinfo::ProviderData>;
    using Expected = std::variant<provider::ProviderData, Names, Offered, Refused>;
    struct Case {
        const char* path;
        const char* answer;
        Expected expected;
    };
    // Null or missing members become defaults in the mapped value, so an absent summary, a null
    // one and an empty one all equal this record.
    const provider::ProviderData bare{.id = 7};  // six empty texts, (0.0, "", 0)
    // Duplicate ids in the assigned list fold into one entry: 3 "A", 1, 3 "C" gives 3 "C" then 1
    // "", so the last name wins while the id keeps its first position. The lists differ on null:
    // "Providers" may be null or absent and reads as empty, but "value" must be present. A null
    // element refuses the whole answer in either list.
    const Case cases[] = {
        {kDetailsPath, R"({"Id":7})", bare},
        {kDetailsPath, R"({"Id":7,"MyProviderReview":{"Id":1,"Score":5,"Comment":"fine"}})", bare},
        {kDetailsPath, R"({"Id":7,"ReviewsInfo":null})", bare},
        {kDetailsPath, R"({"Id":7,"ReviewsInfo":{}})", bare},
        {kDetailsPath, R"({"Id":7,"ReviewsInfo":{"AverageRating":4.5}})",
         provider::ProviderData{.id = 7, .reviewsInfo = Reviews{.averageRating = 4.5F}}},
        {kDetailsPath,
         R"({"Id":7,"City":"Springfield","Email":"desk@fixers.test","Name":"Fixers","Phone":"555-0100","State":"IL",)"
         R"("Zip":"62701","ReviewsInfo":{"AverageRating":3.25,"RecentReviewDate":"2024-03-01","ReviewsNumber":12}})",
         provider::ProviderData{.id = 7,
                                .city = "Springfield",
                                .email = "desk@fixers.test",
                                .name = "Fixers",
                                .phone = "555-0100",
                                .reviewsInfo = Reviews{3.25F, "2024-03-01", 12},
                                .state = "IL",
                                .zip = "62701"}},
        {kDetailsPath, R"({"Name":"Fixers"})", Refused{}},
        {kAssignedPath, R"({"value":[{"Id":3,"Name":"A"},{"Id":1},{"Id":3,"Name":"C"}]})", Names{{3, "C"}, {1, ""}}},
        {kAssignedPath, R"({"value":[{"Id":4,"Name":null}]})", Names{{4, ""}}},
        {kAssignedPath, R"({"value":[]})", Names{}},
        {kAssignedPath, R"({})", Refused{}},
        {kAssignedPath, R"({"value":null})", Refused{}},
        {kAssignedPath, R"({"value":[{"Id":3,"Name":"A"},null]})", Refused{}},
        {kAssignedPath, R"({"value":[{"Id":3,"Name":"A"},{"Name":"B"}]})", Refused{}},
        {kByTradePath, R"({})", Offered{}},
        {kByTradePath, R"({"Providers":null})", Offered{}},
        {kByTradePath, R"({"Providers":[]})", Offered{}},
        {kByTradePath, R"({"Providers":[{"Id":4,"ProviderId":40,"Name":"Fixers"},{"Id":2}]})",
         Offered{{.id = 4, .providerId = 40, .name = "Fixers"}, {.id = 2}}},
        {kByTradePath, R"({"Providers":[{"Id":4},null]})", Refused{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The reply is set anew in each round, which lets many rows use the same path.
        answer(c.path, c.answer);
        // Turned into a string so that the comparisons below look at the text; comparing the raw
        // character pointers would compare addresses.
        const std::string path = c.path;
        // The path picks the call, and the row must hold the type that call returns: std::get
        // throws when the two do not match.
        if (std::holds_alternative<Refused>(c.expected)) {
            if (path == kDetailsPath) {
                EXPECT_THROW(runTask(source->getProviderById(7)), http::ContentConvertException);
            } else if (path == kByTradePath) {
                EXPECT_THROW(runTask(source->getProviderByTrade(5, "HVAC", std::nullopt)), http::ContentConvertException);
            } else {
                EXPECT_THROW(runTask(source->getProviders()), http::ContentConvertException);
            }
        } else if (path == kDetailsPath) {
            EXPECT_EQ(runTask(source->getProviderById(7)), std::get<provider::ProviderData>(c.expected));
        } else if (path == kByTradePath) {
            EXPECT_EQ(runTask(source->getProviderByTrade(5, "HVAC", std::nullopt)), std::get<Offered>(c.expected));
        } else {
            // Kept in a variable because begin() and end() below must come from the same map.
            const Names read = runTask(source->getProviders());
            const Names& expected = std::get<Names>(c.expected);
            EXPECT_EQ(read, expected);
            // The map keeps the answer's order.
            EXPECT_EQ(std::vector(read.begin(), read.end()), std::vector(expected.begin(), expected.end()));
        }
    }
}

// The reading failure arrives wrapped, so the test catches it whole, unwraps it and then checks
// which key and which record it names.
TEST_F(ProvidersRemote, AMissingKeyIsNamedWithItsRecord) {
    answer(kAssignedPath, R"({"value":[{"Id":3},{"Name":"B"}]})");
    // Holds the exception beyond its catch block. FAIL() returns from the test, so this is set
    // whenever the second try is reached.
    std::exception_ptr failure;
    try {
        runTask(source->getProviders());
        FAIL() << "accepted";
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        // Anything other than a missing-field error leaves this try uncaught and fails the test.
        std::rethrow_exception(readerFailure(failure));
    } catch (const json::MissingFieldException& e) {
        // The first element is complete; the second has a name but no "Id", so the nested record
        // is named and not the list around it.
        EXPECT_EQ(e.missingFields(), std::vector<std::string>{"Id"});
        EXPECT_EQ(e.serialName(),
                  "com.velmora.qorsdk.data.core.remote.models.response.providers.ShortProviderListRemote.ShortProviderRemote");
    }
}

TEST_F(ProvidersRemote, TransportAndStatusFailuresArriveAsTheNetworkLayersOwn) {
    // The two codes come from different places: 404 is the reply's status, 502 is the errorCode
    // text in the body, read as a number.
    answer(kDetailsPath, R"({"errorCode":"502","errorMessage":"Not found"})", 404);
    try {
        runTask(source->getProviderById(7));
        FAIL() << "accepted";
    } catch (const CoreException::Network::Response& e) {
        EXPECT_EQ(e.httpCode(), 404);
        EXPECT_EQ(e.internalCode(), 502);
    }
    // The body is not JSON here, yet the failure must still be a ServerError carrying the status
    // 500, not a complaint about the content.
    answer(kAssignedPath, "oops", 500);
    try {
        runTask(source->getProviders());
        FAIL() << "accepted";
    } catch (const CoreException::Network::ServerError& e) {
        EXPECT_EQ(e.code(), 500);
    }
    // Nobody listens on port 1.
    http.urlSettings->setQoAuthorizedUrl("http://127.0.0.1:1");
    EXPECT_THROW(runTask(source->getProviders()), CoreException::Network::NetworkConnection);

    // Without a stored base address the request fails before anything is sent.
    http.server.clear();
    // Settings over a new, empty store, so no base address was ever set for them.
    const auto unset = std::make_shared<UrlSettingsImpl>(std::make_shared<MemorySettingsStore>());
    // Shares the fixture's client and exception mapper; the settings behind the URL delegate are
    // what sets it apart from the working source.
    ProvidersRemoteDataSourceImpl unconfigured(http.client, std::make_shared<ProvidersUrlProviderDelegateImpl>(unset),
                                               exceptionMapper, std::make_shared<ProviderRemoteMapper>(),
                                               std::make_shared<ProviderDataMapper>());
    // Only the fact of a failure is fixed here, not its type.
    EXPECT_ANY_THROW(runTask(unconfigured.getProviderById(7)));
    EXPECT_ANY_THROW(runTask(unconfigured.getProviderByTrade(5, "HVAC", std::nullopt)));
    // Relies on the server's record having been cleared above, since the earlier calls did reach
    // it.
    EXPECT_TRUE(http.server.requests().empty());
}

// The details address extends its authorization-list entry "…/Service.Get" inside its last
// segment: it is under that entry on the same origin, and on no other.
TEST(ProviderDetailsAddress, LiesUnderItsAuthorizationEntryOnTheSameOriginOnly) {
    const std::string entry = "https://api.test/v3/odata/detailedProviders/Service.Get";
    // The address goes on with "(" directly after "Get", without a slash, so a rule that accepts
    // only whole path segments would refuse it. The query does not matter either.
    EXPECT_TRUE(addressIsUnder(entry + "(providerId=7)?" + kDetailsQuery, entry));
    EXPECT_TRUE(addressIsUnder(entry + "(providerId=-1)", entry));
    // Each refused address departs from the entry's origin in one part while the path still fits:
    // another host here, then http in place of https, then port 8443 in place of the default.
    EXPECT_FALSE(addressIsUnder("https://other.test/v3/odata/detailedProviders/Service.Get(providerId=7)", entry));
    EXPECT_FALSE(addressIsUnder("http://api.test/v3/odata/detailedProviders/Service.Get(providerId=7)", entry));
    EXPECT_FALSE(addressIsUnder("https://api.test:8443/v3/odata/detailedProviders/Service.Get(providerId=7)", entry));
}

}  // namespace providers_remote_data_source_test
