/*
 * Checks how HTTP failures are turned into the core network failures. Small helpers build client
 * and server failures from a status, a body and headers, and a table pairs each input with the
 * failure the mapper should give. Further tests cover failures that must come back untouched, the
 * order of the mapper's checks and the optional extra info. Failures travel as exception_ptr, so
 * `==` asks for the same exception object, while failuresEqual also accepts a separate record with
 * equal fields.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ErrorTestSupport.h"
#include "data/core/remote/errors/HttpExceptionMapper.h"
#include "providers/ExceptionsProviderImpl.h"
#include "qorsdk/api/exceptions/Exceptions.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace http_exception_mapper_test {

using namespace qorsdk;

namespace {

using Network = CoreException::Network;

// Takes the failure by value and wraps it under its static type, so pass the concrete type and not
// a reference to a base. Each call makes a new exception object: two results from equal arguments
// are not `==`.
std::exception_ptr ptr(auto failure) { return std::make_exception_ptr(std::move(failure)); }

// The default message is not empty on purpose of the fallback rows: a body whose code is no
// integer gives this text, and only a row that passes "" falls through to the body's first line.
std::exception_ptr clientFailure(std::int32_t status, std::string body, http::Headers headers = {},
                                 std::string message = "Client request invalid") {
    return ptr(ClientRequestException(HttpResponseSnapshot(status, std::move(headers), std::move(body)),
                                      std::move(message)));
}

// Same shape as clientFailure, but the mapper reads the result differently: here the internal code
// comes from the error-code header alone, and there is no list of codes.
std::exception_ptr serverFailure(std::int32_t status, std::string body, http::Headers headers = {},
                                 std::string message = "Server error") {
    return ptr(ServerResponseException(HttpResponseSnapshot(status, std::move(headers), std::move(body)),
                                       std::move(message)));
}

// An exceptions provider that calls everything a connection error: shows which tests come
// before the provider is asked.
class EverythingIsOffline final : public ExceptionsProvider {
public:
    // Says yes to every failure, so a result other than NetworkConnection shows that an earlier
    // check of the mapper took the failure.
    bool isNetworkConnectionError(const std::exception_ptr&) const override { return true; }
    std::string getErrorMessage(const std::exception_ptr&) const override { return "offline"; }
};

// The default is the real provider; a test passes another one to see when the mapper asks it.
HttpExceptionMapper makeMapper(std::shared_ptr<const ExceptionsProvider> provider =
                                   std::make_shared<const ExceptionsProviderImpl>()) {
    return HttpExceptionMapper(std::make_shared<const ErrorCodeMapper>(), std::move(provider));
}

struct Row {
    const char* name;
    std::exception_ptr input;
    std::exception_ptr expected;  // null: the input itself comes back
};

}  // namespace

TEST(HttpExceptionMapper, MapsEveryFailureInOrder) {
    // The two optional texts are absent and print as "null" in the expected reason. That reason is
    // compared as a whole string, so its punctuation counts too: there is no space before
    // localizedFailureReason.
    const auto transport = ptr(HttpTransportException(
        TransportError{kCurlErrorDomain, 7, std::nullopt, "Couldn't connect to server", std::nullopt}));
    // The same exception object goes into the input and into the expected time-out, so the row
    // also holds where causes are compared by identity.
    const auto cause = ptr(std::runtime_error("reset by peer"));
    // The code is a JSON string here, yet the expected failure holds the integer 502, both as the
    // internal code and as the one entry of the code list.
    const auto notFound = R"({"errorCode":"502","errorMessage":"Not found"})";

    // Codes, traced: body code "502" with header 40304 gives 502 and the list {502, 40304}; the
    // list ["504","x","40002"] loses its "x" and becomes {504, 40002}, while the single code stays
    // 401. For the server rows, header 12 wins over body code 77, and without a header the code is
    // absent, not 77. Texts: the 409 and 502 rows have an error-code header but no JSON and expect
    // the body's first line, although the failure has a message of its own.
    const std::vector<Row> rows = {
        // 1. client errors
        {"client error with an error body", clientFailure(404, notFound), ptr(Network::Response(404, 502, {502}, "Not found"))},
        {"client error, error body followed by more lines",
         clientFailure(404, std::string(notFound) + "\nat Service.find\n"), ptr(Network::Response(404, 502, {502}, "Not found"))},
        {"client error, header code appended", clientFailure(404, notFound, {{"error-code", "40304"}}),
         ptr(Network::Response(404, 502, {502, 40304}, "Not found"))},
        {"client error, alternative keys and code filtering",
         clientFailure(401, R"({"code":"401","title":"Expired","ErrorCodes":["504","x","40002"]})"),
         ptr(Network::Response(401, 401, {504, 40002}, "Expired"))},
        {"client error, code no integer: the failure's message",
         clientFailure(400, R"({"errorCode":"E12","errorMessage":"Bad"})"),
         ptr(Network::Response(400, 0, {}, "Client request invalid"))},
        {"client error, empty failure message: the body's first line",
         clientFailure(400, "Bad things\nhappened", {}, ""), ptr(Network::Response(400, 0, {}, "Bad things"))},
        {"client error, no JSON, header no integer", clientFailure(409, "Conflict\nsecond line", {{"error-code", "x"}}),
         ptr(Network::Response(409, 0, {}, "Conflict"))},
        {"client error, error body message may be empty",
         clientFailure(400, R"({"errorCode":"1","errorMessage":""})", {}, ""), ptr(Network::Response(400, 1, {1}, ""))},
        // 2. server errors
        {"server error with body and header",
         serverFailure(503, R"({"errorCode":"77","errorMessage":"Maintenance"})", {{"error-code", "12"}}),
         ptr(Network::ServerError(503, 12, std::string("Maintenance")))},
        {"server error, body codes are not used", serverFailure(500, R"({"errorCode":"77","errorMessage":"Down"})"),
         ptr(Network::ServerError(500, std::nullopt, std::string("Down")))},
        {"server error without body and header", serverFailure(503, ""),
         ptr(Network::ServerError(503, std::nullopt, std::string("Server error")))},
        {"server error, header only: the body's first line", serverFailure(502, "Bad gateway\n<hr>", {{"error-code", "9"}}),
         ptr(Network::ServerError(502, 9, std::string("Bad gateway")))},
        // 5.-7. time-outs
        {"request time-out", ptr(HttpRequestTimeoutException(std::string("Request timeout has expired"))),
         ptr(Network::Timeout(CoreTimeoutCause::HttpRequestTimeout::shared()))},
        {"connect time-out without message", ptr(ConnectTimeoutException()),
         ptr(Network::Timeout(std::make_shared<const CoreTimeoutCause::ConnectTimeout>("")))},
        {"connect time-out with message and cause", ptr(ConnectTimeoutException(std::string("connect"), cause)),
         ptr(Network::Timeout(std::make_shared<const CoreTimeoutCause::ConnectTimeout>("connect", cause)))},
        {"socket time-out", ptr(SocketTimeoutException(std::string("stalled"))),
         ptr(Network::Timeout(std::make_shared<const CoreTimeoutCause::SocketTimeout>("stalled")))},
        // 8. transport failures
        {"transport failure", transport,
         ptr(Network::NetworkConnection("HttpTransportException, domain = CurlErrorDomain, code = 7, helpAnchor = null, "
                                        "localizedDescription = Couldn't connect to server,localizedFailureReason = null"))},
    };
    const auto mapper = makeMapper();
    for (const auto& row : rows) {
        // All rows share one EXPECT line, so the row's name in the trace is what tells which one
        // failed.
        SCOPED_TRACE(row.name);
        const auto mapped = mapper.map(row.input);
        EXPECT_TRUE(failuresEqual(mapped, row.expected)) << describeFailure(mapped);
    }
}

TEST(HttpExceptionMapper, PassesEverythingElseUnchanged) {
    // The first entry is already a mapped failure, so mapping a second time must leave it alone.
    // The redirect has a response too, but status 302 is neither a client nor a server failure.
    const std::vector<std::exception_ptr> unchanged = {
        ptr(Network::Response(400, 1, {1}, "m")),                      // 3.
        Network::Unauthorized::shared(),                               // 4.
        SdkException::UpdateApplicationException::shared(),            // 9.
        ptr(RedirectResponseException(HttpResponseSnapshot(302, {{"Location", "/x"}}, ""), "Unhandled redirect")),
        ptr(CancellationException()),
        ptr(std::runtime_error("data source bug")),
    };
    const auto mapper = makeMapper();
    for (const auto& failure : unchanged) {
        SCOPED_TRACE(describeFailure(failure));
        // Compares the pointers: an equal copy would fail, because the mapper must hand back the
        // object it was given.
        EXPECT_EQ(mapper.map(failure), failure);
    }
}

// Uses the provider that calls everything offline. Whatever still comes out as a Response, a
// ServerError, a Timeout or the input itself was decided before the provider's answer could count.
TEST(HttpExceptionMapper, AnswersAndTimeOutsAreTestedBeforeTheProvider) {
    const auto mapper = makeMapper(std::make_shared<const EverythingIsOffline>());
    // The bodies are empty, so the kind of the failure alone has to select the result; `holds`
    // looks at the type and not at the fields.
    EXPECT_TRUE(test::holds<Network::Response>(mapper.map(clientFailure(404, ""))));
    EXPECT_TRUE(test::holds<Network::ServerError>(mapper.map(serverFailure(500, ""))));
    EXPECT_TRUE(test::holds<Network::Timeout>(mapper.map(ptr(SocketTimeoutException()))));
    const auto response = ptr(Network::Response(400, 1, {1}, "m"));
    EXPECT_EQ(mapper.map(response), response);
    // A cancellation keeps cancelling whatever the provider says.
    const auto cancelled = ptr(CancellationException());
    // Turning a cancellation into a connection error would hide from the caller that the work was
    // cancelled, so the same object must come back.
    EXPECT_EQ(mapper.map(cancelled), cancelled);
    // Anything else is the provider's call.
    EXPECT_TRUE(failuresEqual(mapper.map(ptr(std::runtime_error("x"))), ptr(Network::NetworkConnection("offline"))));
}

TEST(HttpExceptionMapper, AnErrorBodyFollowedByMoreTextKeepsItsCodes) {
    // The JSON object ends before the line break and plain text follows. If the whole body had to
    // be valid JSON, code 502 would be lost.
    const auto mapped = makeMapper().map(clientFailure(404, "{\"errorCode\":\"502\",\"errorMessage\":\"Not found\"}\nmore text"));
    EXPECT_EQ(test::held<Network::Response>(mapped).toString(),
              "Response(httpCode=404, internalCode=502, internalCodes=[502], message=Not found, extraInfo=null)");
}

TEST(HttpExceptionMapper, ResponseBodyStaysReadable) {
    const auto failure = clientFailure(404, R"({"errorCode":"502","errorMessage":"Not found"})");
    // Maps one failure twice. A body that could be read just once would give the second call
    // nothing to parse, and the two results would differ.
    const auto mapper = makeMapper();
    const auto first = mapper.map(failure);
    const auto second = mapper.map(failure);
    EXPECT_TRUE(failuresEqual(first, second));
    EXPECT_EQ(test::held<ClientRequestException>(failure).response().body(),
              R"({"errorCode":"502","errorMessage":"Not found"})");
}

TEST(HttpExceptionMapper, ExtraInfoIsAttachedOnlyToAGivenResponse) {
    const auto mapper = makeMapper();
    const auto response = ptr(Network::Response(400, 503, {503}, "Bad request"));

    const auto withInfo = mapper.map(response, std::string("registration"));
    // The info arrives in a new failure object; the one passed in is not the one returned.
    EXPECT_NE(withInfo, response);
    EXPECT_TRUE(failuresEqual(withInfo, ptr(Network::Response(400, 503, {503}, "Bad request", std::string("registration")))));

    // An empty string counts as no info, just like nullopt, so the input object itself comes back
    // in both cases.
    EXPECT_EQ(mapper.map(response, std::string()), response);
    EXPECT_EQ(mapper.map(response, std::nullopt), response);

    // Here the Response is made by the mapper from a client failure, and the info is dropped: the
    // expected record has none.
    const auto fromClient = mapper.map(clientFailure(400, R"({"errorCode":"503","errorMessage":"Bad request"})"),
                                       std::string("registration"));
    EXPECT_TRUE(failuresEqual(fromClient, ptr(Network::Response(400, 503, {503}, "Bad request"))))
        << describeFailure(fromClient);
}

}  // namespace http_exception_mapper_test
