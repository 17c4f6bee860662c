/*
 * Exercises the HTTP client end to end and checks what callers, servers and engines observe. Some
 * tests run the real curl engine against loopback servers; others plug in a scripted engine, which
 * serves addresses no local server can answer and lets a test throw engine errors or follow a
 * body's memory. A request goes from a builder through the client's interceptors to an engine, and
 * its answer comes back through receive interceptors, redirect handling and validation. With the
 * shared baseline settings an unsuccessful status ends in an exception, which a helper catches and
 * hands to the test for inspection.
 */
#include <curl/curl.h>

#include "LoopHelpers.h"
#include "LoopbackServer.h"
#include "RawTcpServer.h"
#include "TlsIdentity.h"
#include "data/core/remote/errors/HttpFailures.h"
#include "qorsdk/http/HttpClient.h"
#include "qorsdk/http/JsonContent.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace http_client_test {

using namespace qorsdk;
using namespace qorsdk::http;
using namespace std::chrono_literals;
using qorsdk::test::LoopbackServer;
using qorsdk::test::ScriptedReply;

namespace {

// Returns a fresh value each time, so a test can change one field on its own copy, as the lenient
// validation check and the traffic logging test do, without touching other tests.
HttpClientConfig standardConfig() {
    HttpClientConfig config;
    config.expectSuccess = true;
    config.followRedirects = true;
    config.acceptJson = true;
    // Far beyond what an exchange here takes on a machine slowed down many times: no test of
    // this file is about the limits.
    config.timeouts = {60000ms, 60000ms, 60000ms};
    return config;
}

// The default argument is evaluated again on each call, and the empty braces give the curl engine
// no host configuration. Tests that need engine options or a scripted engine call
// HttpClient::create themselves.
std::shared_ptr<HttpClient> makeClient(HttpClientConfig config = standardConfig()) {
    return HttpClient::create(curlEngineFactory()({}), std::move(config));
}

// An engine that answers from a script, for addresses no loopback server can serve.
class ScriptedEngine : public HttpEngine {
public:
    // Must be set before the first execute: calling an empty std::function throws
    // std::bad_function_call instead of giving an answer.
    std::function<HttpResponseData(const HttpRequest&)> answer;
    std::vector<HttpRequest> seen;
    // The request is copied into the record before the script runs, so it is recorded even when
    // the script throws, and the copy stays readable after the client lets its own request go. The
    // timeouts are left unnamed because a scripted answer does not wait.
    Task<HttpResponseData> execute(std::shared_ptr<const HttpRequest> request, Timeouts) override {
        seen.push_back(*request);
        co_return answer(*request);
    }
};

// A scripted engine that records the bodies given back to it and the requests to free them.
class RecyclingEngine : public ScriptedEngine {
public:
    std::vector<std::string> recycled;
    int releases = 0;
    void recycleBody(std::string body) noexcept override { recycled.push_back(std::move(body)); }
    void releaseSpareBodies() noexcept override { ++releases; }
};

// Builds an answer without a body. The location may be absolute or a bare path such as "/landing",
// so tests can cover both a change of scheme and a relative target.
HttpResponseData redirectTo(std::string location, int status = 302) {
    HttpResponseData r;
    r.status = status;
    r.headers.append("Location", std::move(location));
    return r;
}

// Returns a copy of the caught exception so that the test can examine it after the handler ends.
// An exception of another type passes through and fails the test with its own message. The builder
// is taken by value, which lets a test pass the same named request several times.
template <class E>
E expectFailure(const std::shared_ptr<HttpClient>& client, HttpRequestBuilder request) {
    try {
        test::runTask(client->execute(std::move(request)));
    } catch (const E& e) {
        return e;
    }
    // Stands outside the try block, so it cannot be caught by the handler above and mistaken for
    // the expected failure, even if E were a base class of std::runtime_error.
    throw std::runtime_error("expected failure was not raised");
}

}  // namespace

TEST(HttpClient, RequestPhasesRunEarliestFirstAndBodiesCarryTheirContentType) {
    LoopbackServer server;
    // The body is pasted in without escaping, so the expected text at the end of the test is
    // compared as raw characters and not parsed.
    server.fallback([](auto& r) { return ScriptedReply::json(R"({"echo":")" + r.body + "\"}"); });
    auto client = makeClient();
    std::vector<std::string> order;
    // Registered before the Before interceptor on purpose: the recorded order "before",
    // "transform" then proves that the phase decides the order and not the registration.
    client->interceptRequest(RequestPhase::Transform, [&](HttpRequestBuilder& r) -> Task<void> {
        order.push_back("transform");
        r.headers.append("X-Late", "1");
        co_return;
    });
    client->interceptRequest(RequestPhase::Before, [&](HttpRequestBuilder& r) -> Task<void> {
        order.push_back("before");
        r.headers.append("X-Early", "1");
        co_return;
    });

    HttpRequestBuilder form(HttpMethod::Post, server.url("/oauth/form"));
    form.body = FormBody{{{"grant_type", "refresh_token"}, {"refresh_token", "RT+/=1"}, {"scope", "a b"}}};
    test::runTask(client->execute(form));
    auto seen = server.requests().at(0);
    EXPECT_EQ(order, (std::vector<std::string>{"before", "transform"}));
    // Form encoding turns a space into "+", so a literal plus has to be escaped or the server
    // would read it as a space: "RT+/=1" becomes "RT%2B%2F%3D1", while "a b" becomes "a+b".
    EXPECT_EQ(seen.body, "grant_type=refresh_token&refresh_token=RT%2B%2F%3D1&scope=a+b");
    EXPECT_EQ(seen.headerNames(),
              (std::vector<std::string>{"Host", "X-Early", "X-Late", "Accept", "Content-Type", "Content-Length"}));
    EXPECT_EQ(seen.header("Content-Type"), "application/x-www-form-urlencoded; charset=UTF-8");
    EXPECT_EQ(seen.header("Accept"), "application/json");

    HttpRequestBuilder json(HttpMethod::Put, server.url("/items"));
    json.body = JsonBody{R"({"a":1})"};
    auto answer = test::runTask(client->execute(json));
    EXPECT_EQ(server.requests().at(1).header("Content-Type"), "application/json");
    EXPECT_EQ(answer.bodyText(), R"({"echo":"{"a":1}"})");
}

// The interceptor runs once for each of the two exchanges. The 401 arrives first, before
// validation could raise it; the resend through the client passes the same interceptor with 200,
// and that finished answer is then handed to the outer proceed. This gives two server calls and
// the statuses 401, 200.
TEST(HttpClient, ReceiveInterceptorsSeeEveryAnswerBeforeValidationAndCanResend) {
    LoopbackServer server;
    int calls = 0;
    server.route("GET", "/flaky", [&](const test::RecordedRequest& r) {
        ++calls;
        return r.header("X-Retry") ? ScriptedReply::json("{}") : ScriptedReply::json(R"({"errorCode":1})", 401);
    });
    auto client = makeClient();
    const AttributeKey<Unit> marker("Retried");
    std::vector<int> seenStatuses;
    client->interceptReceive([&](std::shared_ptr<HttpClient> c, HttpResponse answer, ReceiveProceed proceed) -> Task<HttpResponse> {
        seenStatuses.push_back(answer.status());
        // The marker limits the resend to one. The copy sent below carries it, so a second 401
        // would go on to validation instead of starting another round.
        if (answer.status() == 401 && !answer.request().attributes->contains(marker)) {
            auto copy = HttpRequestBuilder::copyOf(answer.request());
            copy.attributes->put(marker, Unit{});
            copy.headers.append("X-Retry", "1");
            co_return co_await proceed(co_await c->execute(std::move(copy)));
        }
        co_return co_await proceed(std::move(answer));
    });
    HttpRequestBuilder request(HttpMethod::Get, server.url("/flaky"));
    const AttributeKey<std::string> tag("Tag");
    request.attributes->put(tag, std::string("kept"));
    auto answer = test::runTask(client->execute(request));
    EXPECT_EQ(answer.status(), 200);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(seenStatuses, (std::vector<int>{401, 200}));
    EXPECT_EQ(*answer.request().attributes->get(tag), "kept") << "the copy carries every attribute";
    // The resend starts from the request as sent, which already holds Accept. X-Retry therefore
    // follows it, and Accept must not appear a second time.
    EXPECT_EQ(server.requests().at(1).headerNames(), (std::vector<std::string>{"Host", "Accept", "X-Retry"}));
}

TEST(HttpClient, ValidationRaisesResponseFailuresWithReadableBodies) {
    LoopbackServer server;
    server.route("GET", "/missing", [](auto&) { return ScriptedReply::json(R"({"errorCode":502})", 404); });
    server.route("GET", "/broken", [](auto&) { return ScriptedReply::text("down", 500); });
    auto client = makeClient();
    auto notFound = expectFailure<ClientRequestException>(client, {HttpMethod::Get, server.url("/missing?token=secret")});
    EXPECT_EQ(notFound.response().status(), 404);
    EXPECT_EQ(notFound.response().body(), R"({"errorCode":502})");
    EXPECT_EQ(notFound.response().body(), R"({"errorCode":502})") << "readable more than once";
    EXPECT_EQ(notFound.message()->find("secret"), std::string::npos) << "no query text in the message";
    auto serverError = expectFailure<ServerResponseException>(client, {HttpMethod::Get, server.url("/broken")});
    EXPECT_EQ(serverError.response().status(), 500);

    // With expectSuccess off, the same 404 comes back as an ordinary answer and the caller has to
    // look at the status.
    HttpClientConfig lenient = standardConfig();
    lenient.expectSuccess = false;
    EXPECT_EQ(test::runTask(makeClient(lenient)->execute({HttpMethod::Get, server.url("/missing")})).status(), 404);
}

TEST(HttpClient, RedirectsAreFollowedForEveryMethodWithinLimits) {
    LoopbackServer server;
    LoopbackServer other;
    server.route("POST", "/start", [](auto&) { return ScriptedReply::redirect(302, "/next?x=1"); });
    // Registered for POST alone and echoing the body, so the expected "{}" shows that a 302 kept
    // both the method and the body rather than turning the request into a GET.
    server.route("POST", "/next", [](auto& r) { return ScriptedReply::json(R"({"got":")" + r.body + "\"}"); });
    // The second server listens at a different address, which makes this a redirect to another
    // origin; the Authorization header must be dropped on that hop.
    server.route("GET", "/away", [&](auto&) { return ScriptedReply::redirect(307, other.url("/landing")); });
    server.route("GET", "/loop", [](auto&) { return ScriptedReply::redirect(302, "/loop"); });
    other.fallback([](auto&) { return ScriptedReply::json("{}"); });
    auto client = makeClient();

    HttpRequestBuilder post(HttpMethod::Post, server.url("/start"));
    post.body = JsonBody{"{}"};
    auto answer = test::runTask(client->execute(post));
    EXPECT_EQ(answer.bodyText(), R"({"got":"{}"})");
    EXPECT_EQ(server.requests().at(1).target, "/next?x=1");

    HttpRequestBuilder away(HttpMethod::Get, server.url("/away"));
    away.headers.append("Authorization", "Bearer secret");
    auto landed = test::runTask(client->execute(away));
    EXPECT_FALSE(other.requests().at(0).header("Authorization")) << "no credential for another origin";
    EXPECT_EQ(landed.request().url, server.url("/away")) << "the answer keeps the request as sent";
    EXPECT_EQ(landed.request().headers.get("Authorization"), "Bearer secret");

    auto tooMany = expectFailure<HttpTransportException>(client, {HttpMethod::Get, server.url("/loop")});
    EXPECT_EQ(tooMany.origin().code, 47);
    EXPECT_EQ(server.count("/loop"), 11u) << "the first request and ten redirects";
}

// A refused redirect is not followed but handed on as the answer it is, so validation raises it
// with status 302. The engine having seen a single request proves that nothing went out over plain
// http.
TEST(HttpClient, HttpsIsNeverRedirectedToHttp) {
    auto engine = std::make_shared<ScriptedEngine>();
    engine->answer = [](const HttpRequest& r) {
        if (r.url == "https://api.example.test/start") return redirectTo("http://api.example.test/plain");
        if (r.url == "https://api.example.test/same") return redirectTo("/landing");
        HttpResponseData ok;
        ok.status = 200;
        return ok;
    };
    auto client = HttpClient::create(engine, standardConfig());
    HttpRequestBuilder request(HttpMethod::Get, "https://api.example.test/start");
    request.headers.append("Authorization", "Bearer secret");
    auto refused = expectFailure<RedirectResponseException>(client, request);
    EXPECT_EQ(refused.response().status(), 302);
    EXPECT_EQ(engine->seen.size(), 1u);

    HttpRequestBuilder same(HttpMethod::Get, "https://api.example.test/same");
    same.headers.append("Authorization", "Bearer secret");
    test::runTask(client->execute(same));
    EXPECT_EQ(engine->seen.back().url, "https://api.example.test/landing");
    EXPECT_EQ(engine->seen.back().headers.get("Authorization"), "Bearer secret") << "same origin keeps it";
}

// A host option that turns on curl's own redirect following must not let curl follow what the
// client refuses: an https answer that leads to plain http.
TEST(HttpClient, AHostsEngineOptionsCannotMakeTheEngineFollowRedirects) {
    LoopbackServer plain;
    plain.fallback([](auto&) { return ScriptedReply::json("{}"); });
    // Declared before the server that receives its address, so it is destroyed after it.
    test::TlsIdentity identity;
    test::RawTcpServer secure(
        [&](test::RawConnection& c) {
            if (!c.readHead().empty())
                c.write("HTTP/1.1 302 Found\r\nLocation: " + plain.url("/landing") + "\r\nContent-Length: 0\r\n\r\n");
        },
        &identity);
    auto config = standardConfig();
    auto engine = curlEngineFactory()({[&](EngineConfiguration& c) {
        // Lets curl verify the test server's certificate; without it the TLS handshake would fail
        // and the expected redirect failure would never be reached.
        c.caBundlePath = identity.certificateFile();
        // The first option makes curl follow Location by itself, the second lets it send
        // credentials on to other hosts. Had they taken effect, the plain server would have
        // recorded a request.
        c.numericOptions = {{CURLOPT_FOLLOWLOCATION, 1L}, {CURLOPT_UNRESTRICTED_AUTH, 1L}};
    }});
    auto client = HttpClient::create(engine, config);
    HttpRequestBuilder request(HttpMethod::Get, secure.url("/start"));
    request.headers.append("Authorization", "Bearer secret");
    auto refused = expectFailure<RedirectResponseException>(client, request);
    EXPECT_EQ(refused.response().status(), 302);
    EXPECT_TRUE(plain.requests().empty()) << "the plain server heard from nobody";
}

TEST(HttpClient, EngineFailuresBecomeTheClientsTimeoutAndTransportFailures) {
    auto engine = std::make_shared<ScriptedEngine>();
    EngineFailureKind kind{};
    // Reads kind by reference, so each assignment below changes what the next call throws. The
    // number 28 stays the same throughout, which shows that the client chooses the exception type
    // by kind and not by code. The return type is spelled out because a body that only throws
    // would otherwise be deduced as void.
    engine->answer = [&](const HttpRequest&) -> HttpResponseData {
        throw HttpEngineException(kind, 28, "Timeout was reached", std::string("details"));
    };
    auto client = HttpClient::create(engine, standardConfig());
    HttpRequestBuilder request(HttpMethod::Get, "https://api.example.test/x");
    kind = EngineFailureKind::RequestTimeout;
    expectFailure<HttpRequestTimeoutException>(client, request);
    kind = EngineFailureKind::ConnectTimeout;
    expectFailure<ConnectTimeoutException>(client, request);
    kind = EngineFailureKind::SocketTimeout;
    expectFailure<SocketTimeoutException>(client, request);
    kind = EngineFailureKind::Transport;
    auto transport = expectFailure<HttpTransportException>(client, request);
    EXPECT_EQ(transport.origin().domain, kCurlErrorDomain);
    EXPECT_EQ(transport.origin().code, 28);
    EXPECT_EQ(transport.origin().localizedDescription, "Timeout was reached");
    EXPECT_EQ(transport.origin().localizedFailureReason, "details");
}

TEST(HttpClient, TrafficLoggingMasksCredentialsAndLeavesTokenBodiesOut) {
    LoopbackServer server;
    server.fallback([](const test::RecordedRequest& r) {
        // The token path answers with a credential in its body, the other path with an empty
        // object, so body logging can be checked for both cases in one log.
        auto reply = ScriptedReply::json(r.path == "/api/oauth/token" ? R"({"access_token":"AT-SECRET"})" : "{}");
        reply.headers.emplace_back("Set-Cookie", "session=COOKIE-SECRET");
        return reply;
    });
    std::vector<std::string> lines;
    auto config = standardConfig();
    config.trafficLogger = [&](const std::string& text) { lines.push_back(text); };
    auto client = makeClient(config);

    HttpRequestBuilder token(HttpMethod::Post, server.url("/api/oauth/token"));
    // The lower-case name checks that masking does not depend on the header's spelling; the log
    // line expected below keeps that spelling and replaces the value.
    token.headers.append("authorization", "Basic CLIENT-SECRET");
    token.body = FormBody{{{"password", "PW-SECRET"}}};
    test::runTask(client->execute(token));
    HttpRequestBuilder feature(HttpMethod::Post, server.url("/v3/workorders?pushToken=PUSH-SECRET&page=2"));
    feature.body = JsonBody{R"({"Id":7})"};
    test::runTask(client->execute(feature));

    // The entries are joined so that the search covers the whole log, whichever entry a value
    // might land in.
    std::string all;
    for (const auto& l : lines) all += l;
    for (const char* secret : {"CLIENT-SECRET", "PW-SECRET", "AT-SECRET", "COOKIE-SECRET", "PUSH-SECRET"})
        EXPECT_EQ(all.find(secret), std::string::npos) << secret;
    EXPECT_NE(all.find("-> authorization: REDACTED"), std::string::npos);
    EXPECT_NE(all.find(R"({"Id":7})"), std::string::npos) << "feature bodies are logged";
    EXPECT_NE(all.find("page=2"), std::string::npos);
    // Two exchanges give four logger calls, so an added or split entry fails here even when no
    // masked value leaks.
    EXPECT_EQ(lines.size(), 4u);
}

// An answer's body goes back to the engine once its last reader lets it go, for a later answer
// to be collected in its room; the tree room of a reading stays with the client; both are freed
// on request.
TEST(HttpClient, AnAnswersMemoryIsKeptForTheNextAnswerUntilReleased) {
    auto engine = std::make_shared<RecyclingEngine>();
    // The padding is whitespace that JSON allows, so the list still reads as 1, 2, 3. Its length
    // matters: a body this long lives on the heap and keeps its address when the string is moved,
    // whereas a short one could sit inside the string object and change address with each move.
    const std::string json = "[" + std::string(100000, ' ') + "1,2,3]";
    engine->answer = [&](const HttpRequest&) {
        HttpResponseData r;
        r.status = 200;
        r.headers.append("Content-Type", "application/json");
        r.body = json;
        return r;
    };
    auto client = HttpClient::create(engine, standardConfig());
    // Held in an optional so that reset can end the answer's life at a chosen point.
    std::optional<HttpResponse> answer = test::runTask(client->execute({HttpMethod::Get, "https://service.example/list"}));
    const char* body = answer->bodyText().data();
    EXPECT_EQ(bodyAs<std::vector<int>>(*answer, *client), (std::vector<int>{1, 2, 3}));
    json::TreeStorage room = client->takeTreeStorage();
    EXPECT_GT(room.roomBytes(), 0u) << "the reading's tree room stays with the client";
    // Taking the storage removes it from the client, so it is put back. Otherwise the check for
    // zero room after the release would pass without the release having done anything.
    client->keepTreeStorage(std::move(room));

    std::optional<HttpResponse> copy = answer;
    answer.reset();
    EXPECT_TRUE(engine->recycled.empty()) << "a copy still reads the body";
    copy.reset();
    ASSERT_EQ(engine->recycled.size(), 1u);
    EXPECT_EQ(engine->recycled[0].data(), body) << "the body itself, with its room";

    // A sign-out while an answer is still read: its body is not kept afterwards.
    std::optional<HttpResponse> late = test::runTask(client->execute({HttpMethod::Get, "https://service.example/list"}));
    client->releaseAnswerBuffers();
    EXPECT_EQ(engine->releases, 1);
    EXPECT_EQ(client->takeTreeStorage().roomBytes(), 0u);
    late.reset();
    EXPECT_EQ(engine->recycled.size(), 1u) << "the body of the call before the sign-out is not given back";
    // The returned answer is a temporary that dies at the end of this statement, which is why its
    // body is already back with the engine on the next line.
    test::runTask(client->execute({HttpMethod::Get, "https://service.example/list"}));
    EXPECT_EQ(engine->recycled.size(), 2u) << "later answers are";
}

TEST(HttpClient, RandomUuidIsUpperCaseAndNew) {
    const auto a = randomUUID();
    const auto b = randomUUID();
    EXPECT_NE(a, b);
    // Stops the test on a wrong length, before the loop indexes up to position 23. The dashes
    // split the 36 characters into groups of 8, 4, 4, 4 and 12.
    ASSERT_EQ(a.size(), 36u);
    for (std::size_t i : {8u, 13u, 18u, 23u}) EXPECT_EQ(a[i], '-');
    EXPECT_EQ(a.find_first_of("abcdef"), std::string::npos);
}

}  // namespace http_client_test
