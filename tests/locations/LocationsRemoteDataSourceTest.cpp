// The locations data source against a loopback server: the requests it sends, how it reads
// and translates the answers, and the failures it raises.
#include <functional>
#include <string>
#include <vector>

#include "ErrorTestSupport.h"
#include "LocationsTestSupport.h"
#include "LoopHelpers.h"
#include "ReaderFailure.h"
#include "exceptions/FailureMapperImpl.h"
#include "qorsdk/api/exceptions/SdkException.h"
#include "qorsdk/http/ContentConvertException.h"
#include "domain/exceptions/CoreException.h"
#include "qorsdk/json/JsonException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace locations_remote_data_source_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

using LocationData = LocationsPageData::LocationData;

// Each test gets a new fixture, with a working default answer for every path the operations use. A
// test replaces only the answers it is about.
class LocationsRemote : public ::testing::Test {
protected:
    LocationsRemote() {
        server().route("GET", "/GetLocationsMobile",
                       [](const RecordedRequest&) { return ScriptedReply::json(R"({"Locations":[],"Page":1,"TotalPages":1})"); });
        server().route("GET", "/v3/GetLocationDistricts",
                       [](const RecordedRequest&) { return ScriptedReply::json(R"({"Page":1,"TotalPages":1,"Districts":[]})"); });
        server().route("GET", "/locations/42", [](const RecordedRequest&) { return ScriptedReply::json(R"({"Id":42})"); });
        server().route("GET", "/locations/42/notes", [](const RecordedRequest&) { return ScriptedReply::json("[]"); });
        // Sends the request body back, which is enough for an accepted update: the body holds a
        // header and a value, and these are what the answer is read for.
        server().route("POST", "/locations/42/notes", [](const RecordedRequest& r) { return ScriptedReply::json(r.body); });
        server().route("GET", "/locations", [](const RecordedRequest&) {
            return ScriptedReply::json(R"({"Locations":[{"Id":1}],"TotalCount":1})");
        });
    }

    LoopbackServer& server() { return http.stack.server; }
    // Replaces the answer for this method and path from the next request on; the constructor's
    // routes are overridden in this way.
    void answer(std::string method, std::string path, std::string body, int status = 200) {
        server().route(std::move(method), std::move(path),
                       [body, status](const RecordedRequest&) { return ScriptedReply::json(body, status); });
    }
    /// Runs `call` and returns the failure it raised.
    template <class T>
    std::exception_ptr failureOf(Task<T> call) {
        // Takes an exception of any type, so that the caller can test for the type itself. The
        // returned pointer keeps the exception alive after the handler has ended.
        try {
            runTask(std::move(call));
        } catch (...) {
            return std::current_exception();
        }
        // A call that succeeds fails the test at once, but does not end it; the null returned then
        // fails the caller's own check too.
        ADD_FAILURE() << "the call succeeded";
        return nullptr;
    }

    // Declared before `remote`, whose initializer uses it; the members are also destroyed in the
    // reverse order, the data source first.
    LocationsHttp http;
    std::shared_ptr<LocationsRemoteDataSourceImpl> remote = http.makeRemote();
};

// The calls give different result types, so each is reduced to a task without a value. That lets
// one loop run them all and look only at what was sent.
struct RequestCase {
    const char* name;
    std::function<Task<void>(LocationsRemoteDataSource&)> call;
    std::string method;
    std::string path;
    DecodedQuery query;
    std::string body = "";
};

// Discards the value but not a failure: an exception of the awaited call still comes out of this
// task. The task is taken by value, so it lives in the coroutine for as long as it is awaited.
template <class T>
Task<void> drop(Task<T> call) {
    co_await std::move(call);
}

}  // namespace

TEST_F(LocationsRemote, SendsEachOperationsRequest) {
    using Q = DecodedQuery;
    // Coordinates go out only as a pair, and a blank search, no-break spaces included, is left
    // out. A search that is not blank keeps its outer spaces: " x " is sent as " x ". Coordinates
    // turn to exponent form when very small or large: 0.0001 gives "1.0E-4" and 12345678.9 gives
    // "1.23456789E7", while 0.001 and 0.0 stay plain. The note updates need no `drop`, as their
    // task has no value to begin with.
    const std::vector<RequestCase> cases = {
        {"blank search, a lone latitude",
         [](auto& r) { return drop(r.getLocationsPage(2, 20, "  \t", 40.0, std::nullopt, true)); }, "GET",
         "/GetLocationsMobile", Q{{"page", "2"}, {"pageSize", "20"}, {"onlyOpened", "true"}}},
        {"search and both coordinates",
         [](auto& r) { return drop(r.getLocationsPage(1, 10, "Main", 40.0, -73.5, false)); }, "GET",
         "/GetLocationsMobile",
         Q{{"page", "1"}, {"pageSize", "10"}, {"latitude", "40.0"}, {"longitude", "-73.5"}, {"onlyOpened", "false"},
           {"searchExpression", "Main"}}},
        {"page and size 0, a lone longitude, empty search",
         [](auto& r) { return drop(r.getLocationsPage(0, 0, "", std::nullopt, -73.5, false)); }, "GET",
         "/GetLocationsMobile", Q{{"page", "0"}, {"pageSize", "0"}, {"onlyOpened", "false"}}},
        {"coordinate texts in exponent form, a search holding query characters",
         [](auto& r) { return drop(r.getLocationsPage(-1, 5, "a&b=c#d e+f", 0.0001, 12345678.9, true)); }, "GET",
         "/GetLocationsMobile",
         Q{{"page", "-1"}, {"pageSize", "5"}, {"latitude", "1.0E-4"}, {"longitude", "1.23456789E7"},
           {"onlyOpened", "true"}, {"searchExpression", "a&b=c#d e+f"}}},
        {"coordinate texts at the edges of the plain form",
         [](auto& r) { return drop(r.getLocationsPage(1, 1, " x ", 0.001, 0.0, true)); }, "GET", "/GetLocationsMobile",
         Q{{"page", "1"}, {"pageSize", "1"}, {"latitude", "0.001"}, {"longitude", "0.0"}, {"onlyOpened", "true"},
           {"searchExpression", " x "}}},
        {"no-break spaces are blank too",
         [](auto& r) { return drop(r.getLocationsPage(1, 1, "\u00a0\u3000", std::nullopt, std::nullopt, true)); }, "GET",
         "/GetLocationsMobile", Q{{"page", "1"}, {"pageSize", "1"}, {"onlyOpened", "true"}}},
        {"districts without search", [](auto& r) { return drop(r.getDistrictsPage(1, 50, "")); }, "GET",
         "/v3/GetLocationDistricts", Q{{"page", "1"}, {"pageSize", "50"}}},
        {"districts with search", [](auto& r) { return drop(r.getDistrictsPage(3, 0, "North & South")); }, "GET",
         "/v3/GetLocationDistricts", Q{{"page", "3"}, {"pageSize", "0"}, {"searchExpression", "North & South"}}},
        {"by id", [](auto& r) { return drop(r.getLocationById(42)); }, "GET", "/locations/42", Q{}},
        {"notes", [](auto& r) { return drop(r.getLocationNotes(42)); }, "GET", "/locations/42/notes", Q{}},
        {"note update", [](auto& r) { return r.updateLocationNotes(42, {.header = "Gate", .value = "Code 12"}); }, "POST",
         "/locations/42/notes", Q{}, R"({"Header":"Gate","Value":"Code 12"})"},
        {"note update with empty texts", [](auto& r) { return r.updateLocationNotes(42, {}); }, "POST",
         "/locations/42/notes", Q{}, R"({"Header":"","Value":""})"},
        {"empty store identifier", [](auto& r) { return drop(r.getLocationByStoreId("")); }, "GET", "/locations",
         Q{{"storeIdentifier", ""}}},
        {"store identifier holding query characters", [](auto& r) { return drop(r.getLocationByStoreId("S&1=2#3")); },
         "GET", "/locations", Q{{"storeIdentifier", "S&1=2#3"}}},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the record before each call, so that the single request found afterwards belongs
        // to this case.
        server().clear();
        runTask(c.call(*remote));
        const auto requests = server().requests();
        ASSERT_EQ(requests.size(), 1u);
        const RecordedRequest& sent = requests.front();
        EXPECT_EQ(sent.method, c.method);
        EXPECT_EQ(sent.path, c.path);
        // Compared after decoding, so reserved characters such as & and # must have been escaped
        // on the way out to come back as one value.
        EXPECT_EQ(decodeQuery(sent.query), c.query) << sent.query;
        EXPECT_EQ(sent.body, c.body);
        EXPECT_EQ(sent.header("Authorization"), "Bearer AT1");
        if (c.method == "POST") {
            EXPECT_EQ(sent.header("Content-Type"), "application/json");
        }
    }
    // The empty store identifier still goes out as a parameter of its own.
    server().clear();
    runTask(drop(remote->getLocationByStoreId("")));
    // The target is the undecoded text, so this pins down the equals sign after the name as well,
    // which a comparison of decoded pairs need not do.
    EXPECT_EQ(server().requests().front().target, "/locations?storeIdentifier=");
}

TEST_F(LocationsRemote, ReadsTheAddressAnewAtEachCall) {
    // Uses the first address once before it changes, so that an address remembered from the first
    // call would be noticed.
    runTask(drop(remote->getLocationById(42)));
    // Changes the setting beneath a data source that is already in use; it is not built again. The
    // path of the new address is kept, so /locations/7 becomes /v2/locations/7.
    http.stack.urlSettings->setQoAuthorizedUrl(server().baseUrl() + "/v2");
    answer("GET", "/v2/locations/7", R"({"Id":7})");
    answer("GET", "/v2/locations/7/notes", "[]");
    EXPECT_EQ(runTask(remote->getLocationById(7)).id, 7);
    runTask(drop(remote->getLocationNotes(7)));
    const auto requests = server().requests();
    // The record is not cleared between the calls, so all three requests are here in the order
    // they were sent.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].path, "/locations/42");
    EXPECT_EQ(requests[1].path, "/v2/locations/7");
    EXPECT_EQ(requests[2].path, "/v2/locations/7/notes");
}

TEST_F(LocationsRemote, TranslatesAnswersIntoDataRecords) {
    answer("GET", "/GetLocationsMobile", locationFixture("location-page.json"));
    const LocationsPageData page = runTask(remote->getLocationsPage(1, 20, "", std::nullopt, std::nullopt, true));
    EXPECT_EQ(page.page, 2) << "the page the answer reports, not the one asked for";
    EXPECT_EQ(page.totalPages, 3);
    ASSERT_EQ(page.locations.size(), 2u);
    const LocationData expectedFirst{.id = 1041,
                                     .subscriberId = 2001,
                                     .storeId = "ST-0042",
                                     .name = "Harbor Street",
                                     .latitude = 40.7128,
                                     .longitude = -74.006,
                                     .address1 = "12 Harbor Street",
                                     .address2 = "Unit 3",
                                     .city = "New York",
                                     .state = "NY",
                                     .region = "Northeast",
                                     .district = "Manhattan",
                                     .zip = "10004",
                                     .country = "US",
                                     .phone = "+1 212 555 0142",
                                     .contact = "Dana Reed",
                                     .openDate = "2015-03-01T00:00:00",
                                     .closeDate = "2031-12-31T00:00:00",
                                     .notes = {{.id = 7, .headerId = 3, .value = "Code 12", .header = "Gate"},
                                               {.id = 8, .headerId = 4, .value = "", .header = "Dock"}},
                                     .distance = 1.25};
    EXPECT_EQ(page.locations[0], expectedFirst) << page.locations[0].toString();
    // The fields this location lacks take their defaults: zero, an empty text, no notes and no
    // distance.
    EXPECT_EQ(page.locations[1], (LocationData{.id = 1042, .name = "Airport Plaza"}));

    // Only an id: zeros, empty texts, no notes, no distance; "Address" alone fills no field.
    answer("GET", "/locations/42", R"({"Id":42,"Address":"1 Main St","Notes":[{"Id":7}]})");
    const LocationData byId = runTask(remote->getLocationById(42));
    // The one note shows the same rule a level down: with only an id given, its header id is zero
    // and its texts are empty.
    EXPECT_EQ(byId, (LocationData{.id = 42, .notes = {{.id = 7}}}));
    EXPECT_EQ(byId.distance, std::nullopt);

    answer("GET", "/locations/42/notes", locationFixture("location-notes.json"));
    EXPECT_EQ(runTask(remote->getLocationNotes(42)),
              (std::vector<locations::NoteData>{{.id = 7, .headerId = 3, .value = "Code 12", .header = "Gate"}, {.id = 9}}));

    answer("GET", "/v3/GetLocationDistricts", R"({"Page":4,"TotalPages":2,"Districts":["B","A","B"]})");
    // Nothing is corrected at this level: page 4 of 2 is passed on as reported, and the repeated B
    // stays. The host, in contrast, sees each district once.
    EXPECT_EQ(runTask(remote->getDistrictsPage(1, 10, "")),
              (DistrictsPageData{.page = 4, .totalPage = 2, .districts = {"B", "A", "B"}}));

    answer("GET", "/locations", R"({"Locations":[{"Id":5,"StoreId":"S-5"},{"Id":6,"StoreId":"S-5"}],"TotalCount":9})");
    // Two locations share the identifier and the count says nine; the first in the list is taken
    // and the count plays no part.
    EXPECT_EQ(runTask(remote->getLocationByStoreId("S-5")), (LocationData{.id = 5, .storeId = "S-5"}));

    // The update's answer echoes the whole note.
    answer("POST", "/locations/42/notes", R"({"Header":"Gate","Value":"Code 12","Id":5})");
    // There is no value to compare: the step passes if reading the answer raises nothing.
    runTask(remote->updateLocationNotes(42, {.header = "Gate", .value = "Code 12"}));
}

TEST_F(LocationsRemote, FailuresLeaveThroughTheHttpExceptionMapping) {
    // The reported count does not help: with an empty list there is no first location to give.
    answer("GET", "/locations", R"({"Locations":[],"TotalCount":3})");
    auto failure = failureOf(remote->getLocationByStoreId("S-1"));
    ASSERT_TRUE(holds<NoSuchElementException>(failure));
    EXPECT_EQ(held<NoSuchElementException>(failure).message(), "List is empty.");

    answer("GET", "/locations/42", R"({"errorMessage":"boom"})", 500);
    failure = failureOf(remote->getLocationById(42));
    // A status of 500 becomes a server error, while the 404 below becomes a response failure that
    // carries the message of the answer.
    ASSERT_TRUE(holds<CoreException::Network::ServerError>(failure));
    EXPECT_EQ(held<CoreException::Network::ServerError>(failure).code(), 500);

    answer("GET", "/locations/42/notes", R"({"errorCode":"502","errorMessage":"No such location"})", 404);
    failure = failureOf(remote->getLocationNotes(42));
    ASSERT_TRUE(holds<CoreException::Network::Response>(failure));
    // The body holds an error code of its own, "502"; the code reported here is the HTTP status
    // 404.
    EXPECT_EQ(held<CoreException::Network::Response>(failure).httpCode(), 404);
    EXPECT_EQ(held<CoreException::Network::Response>(failure).message(), "No such location");

    // One location without its id fails the whole page; the reading failure is the cause of the
    // conversion failure, which passes the mapping unchanged.
    answer("GET", "/GetLocationsMobile", R"({"Locations":[{"Id":1},{"Name":"x"}],"Page":1,"TotalPages":1})");
    failure = failureOf(remote->getLocationsPage(1, 10, "", std::nullopt, std::nullopt, true));
    // Takes the JSON reader's failure out of the conversion failure that wraps it.
    const auto reader = readerFailure(failure);
    ASSERT_TRUE(holds<json::MissingFieldException>(reader));
    // The second location has a name but no id, and only the id is required.
    EXPECT_EQ(held<json::MissingFieldException>(reader).missingFields(), std::vector<std::string>{"Id"});
    // Tells which record lacked the field: the single location, not the page around it.
    EXPECT_EQ(held<json::MissingFieldException>(reader).serialName(),
              "com.velmora.qorsdk.data.core.remote.models.response.locations.LocationRemote");

    // An accepted update whose answer is no note update is a failed update.
    answer("POST", "/locations/42/notes", R"({"Id":5})");
    // The answer has an id but neither header nor value, so it cannot be read as a note update
    // although its status is 200.
    EXPECT_TRUE(holds<json::MissingFieldException>(readerFailure(failureOf(remote->updateLocationNotes(42, {})))));
    answer("POST", "/locations/42/notes", "");
    // For an empty body any failure is accepted; its type is not checked.
    EXPECT_TRUE(failureOf(remote->updateLocationNotes(42, {})));

    // Nothing answers: the connection failure of the network layer.
    http.stack.urlSettings->setQoAuthorizedUrl("http://127.0.0.1:1");
    // Kept for the end of the test, because the changed address puts the routes above out of
    // reach.
    EXPECT_TRUE(holds<CoreException::Network::NetworkConnection>(failureOf(remote->getDistrictsPage(1, 1, ""))));
}

TEST_F(LocationsRemote, OnlyJsonAnswersAreReadAndEveryOtherFailsAsAConversionFailure) {
    // Builds an answer with exactly the given content type, or with no such header when none is
    // given.
    const auto reply = [](std::optional<std::string> contentType, std::string body) {
        ScriptedReply r;
        if (contentType) r.headers = {{"Content-Type", *contentType}};
        r.body = std::move(body);
        return r;
    };
    struct Case {
        const char* name;
        ScriptedReply answer;
        /// Empty when the answer is read; otherwise the conversion failure's message.
        std::string failure;
        /// Whether the conversion failure's cause is the JSON reader's failure.
        bool readerCause;
    };
    // The common start of the messages; each case adds the content type as the server sent it,
    // with its parameters.
    const std::string notJson = "Expected JSON content (application/json), got ";
    // The content type decides first, whatever the body holds: valid JSON sent as plain text is
    // refused. Case and parameters do not matter and a "+json" ending is accepted, but "jsonx" is
    // not. After that the body must be one complete value: white space may follow it, a second
    // object may not.
    const std::vector<Case> cases{
        {"JSON", reply("application/json", R"({"Id":42})"), "", false},
        {"JSON with a charset", reply("Application/JSON; charset=utf-8", R"({"Id":42})"), "", false},
        {"a JSON subtype", reply("application/problem+json", R"({"Id":42})"), "", false},
        {"an HTML page with 200", reply("text/html; charset=utf-8", "<html>Sign in</html>"),
         notJson + "text/html; charset=utf-8", false},
        {"plain text", reply("text/plain", R"({"Id":42})"), notJson + "text/plain", false},
        {"no content type", reply(std::nullopt, R"({"Id":42})"), notJson + "an answer without a content type", false},
        {"not quite JSON", reply("application/jsonx", R"({"Id":42})"), notJson + "application/jsonx", false},
        {"text after the value", reply("application/json", R"({"Id":42} {"Id":43})"), "Illegal input", true},
        {"white space after the value", reply("application/json", "{\"Id\":42} \r\n\t"), "", false},
        {"a truncated body", reply("application/json", R"({"Id":4)"), "Illegal input", true},
    };
    const FailureMapperImpl hostMapper;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The handler keeps its own copy of the scripted answer, and each round replaces the route
        // of the round before.
        server().route("GET", "/locations/42", [answer = c.answer](const RecordedRequest&) { return answer; });
        // An empty message marks the answers that must be read; for these the id is all there is
        // to check.
        if (c.failure.empty()) {
            EXPECT_EQ(runTask(remote->getLocationById(42)).id, 42);
            continue;
        }
        const auto failure = failureOf(remote->getLocationById(42));
        // Fatal, because the next line takes the exception out as this type.
        ASSERT_TRUE(holds<http::ContentConvertException>(failure)) << describeFailure(failure);
        const auto& conversion = held<http::ContentConvertException>(failure);
        EXPECT_EQ(conversion.message(), c.failure);
        // Tells the two kinds of refusal apart: a wrong content type stops before the JSON reader
        // runs and so has no cause, while a malformed body carries the reader's failure.
        EXPECT_EQ(holds<json::JsonDecodingException>(readerFailure(failure)), c.readerCause);
        if (!c.readerCause) {
            EXPECT_FALSE(conversion.cause());
        }

        // The host sees the library's unknown failure, its cause the conversion failure.
        const auto host = hostMapper.map(failure);
        ASSERT_TRUE(holds<SdkException::UnknownException>(host)) << describeFailure(host);
        EXPECT_EQ(held<SdkException::UnknownException>(host).message(), c.failure);
        // The cause is the same exception object and not a copy, so the whole chain down to the
        // reader's failure stays within the host's reach.
        EXPECT_EQ(held<SdkException::UnknownException>(host).cause(), failure);
    }
}

}  // namespace locations_remote_data_source_test
