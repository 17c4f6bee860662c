#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include <curl/curl.h>

#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>

#include "LoopHelpers.h"
#include "LoopbackServer.h"
#include "RawTcpServer.h"
#include "RefusingPort.h"
#include "TlsIdentity.h"
#include "qorsdk/core/MainLoopDispatcher.h"
#include "platform/curl/SocketFaults.h"
#include "qorsdk/http/HttpEngine.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace curl_engine_test {

using namespace qorsdk;
using namespace qorsdk::http;
using namespace std::chrono_literals;
using qorsdk::test::LoopbackServer;
using qorsdk::test::RawConnection;
using qorsdk::test::RawTcpServer;
using qorsdk::test::ScriptedReply;

namespace {

std::vector<std::uint8_t> bytes(std::string_view s) { return {s.begin(), s.end()}; }

// The limits of an exchange whose test is not about them: far beyond what any exchange here
// takes on a machine slowed down many times (a TLS handshake, which reads the trusted
// certificates, and a large upload take most of a second in a sanitized build on their own).
constexpr Timeouts kAmpleLimits{60000ms, 60000ms, 60000ms};

HttpRequest request(HttpMethod method, std::string url, Timeouts timeouts = kAmpleLimits) {
    HttpRequest r;
    r.method = method;
    r.url = std::move(url);
    r.timeouts = timeouts;
    return r;
}

// Hands the engine its own copy of `r`, within the request's limits.
Task<HttpResponseData> send(HttpEngine& engine, const HttpRequest& r) {
    return engine.execute(std::make_shared<const HttpRequest>(r), r.timeouts.value_or(Timeouts{}));
}

// Starts `count` GETs of `prefix` followed by their number, all at once, and waits for every
// one: the body of each answer, none for a failure; nothing when they did not all end in time.
// (An exchange's limits count from its start, its wait for a connection included: the last of
// many exchanges over a few connections waits for all the others.)
std::vector<std::optional<std::string>> getAllAtOnce(HttpEngine& engine, const LoopbackServer& server,
                                                     const std::string& prefix, int count) {
    std::vector<std::optional<std::string>> bodies(count);
    int finished = 0;
    for (int i = 0; i < count; ++i) {
        launch(MainLoop::instance().executor(), send(engine, request(HttpMethod::Get, server.url(prefix + std::to_string(i)))),
               [&, i](std::exception_ptr e, HttpResponseData r) {
                   if (!e) bodies[i] = r.bodyText();
                   ++finished;
               });
    }
    if (!test::runUntil([&] { return finished == count; }, std::chrono::seconds(60))) return {};
    return bodies;
}

EngineFailureKind failureKindOf(const std::shared_ptr<HttpEngine>& engine, const HttpRequest& r) {
    try {
        test::runTask(send(*engine, r));
    } catch (const HttpEngineException& e) {
        return e.kind();
    }
    ADD_FAILURE() << "the request did not fail";
    return EngineFailureKind::Transport;
}

// A listening socket whose accept queue is full: further connection attempts get no answer.
class BlackholeListener {
public:
    BlackholeListener() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listener_, 0);
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        for (int i = 0; i < 8; ++i) {
            int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            ::fcntl(fd, F_SETFL, O_NONBLOCK);
            ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
            fillers_.push_back(fd);
        }
        // The first filler takes the queue's one place once its connection stands: wait for
        // that, so that no later attempt can find the place still free.
        pollfd first{fillers_.front(), POLLOUT, 0};
        ::poll(&first, 1, 10000);
    }
    ~BlackholeListener() {
        for (int fd : fillers_) ::close(fd);
        ::close(listener_);
    }
    std::uint16_t port() const { return port_; }

private:
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::vector<int> fillers_;
};

// This machine's name when the resolver maps it to 127.0.0.1 and nothing else.
std::optional<std::string> loopbackHostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return std::nullopt;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(name, nullptr, &hints, &found) != 0) return std::nullopt;
    bool onlyLoopback = found != nullptr;
    for (const addrinfo* a = found; a; a = a->ai_next) {
        onlyLoopback = onlyLoopback && a->ai_family == AF_INET &&
                       ntohl(reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr.s_addr) == INADDR_LOOPBACK;
    }
    ::freeaddrinfo(found);
    if (!onlyLoopback) return std::nullopt;
    return std::string(name);
}

class CurlEngineTest : public ::testing::Test {
protected:
    LoopbackServer server;
    std::shared_ptr<HttpEngine> engine = curlEngineFactory()({});
};

}  // namespace

TEST_F(CurlEngineTest, SendsExactlyTheGivenHeadersInOrderAndReturnsTheAnswer) {
    server.route("GET", "/items", [](const test::RecordedRequest&) {
        auto reply = ScriptedReply::json(R"({"ok":true})");
        reply.headers.emplace_back("X-Multi", "a");
        reply.headers.emplace_back("X-Multi", "b");
        return reply;
    });
    auto r = request(HttpMethod::Get, server.url("/items?x=1&y=%20"));
    r.headers.append("X-User-Details", "QOR;1.0");
    r.headers.append("Accept-Language", "en;q=1.0");
    r.headers.append("X-Empty", "");
    auto response = test::runTask(send(*engine, r));
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.bodyText(), R"({"ok":true})");
    EXPECT_EQ(response.headers.getAll("x-multi"), (std::vector<std::string>{"a", "b"}));

    const auto seen = server.requests().at(0);
    EXPECT_EQ(seen.target, "/items?x=1&y=%20");
    EXPECT_EQ(seen.headerNames(), (std::vector<std::string>{"Host", "X-User-Details", "Accept-Language", "X-Empty"}));
    EXPECT_EQ(seen.header("X-Empty"), "");
}

// One exchange after another reuses one curl handle: each still sends exactly its own lines.
TEST_F(CurlEngineTest, EachExchangeOnAReusedHandleSendsItsOwnHeaders) {
    using Lines = std::vector<std::pair<std::string, std::string>>;
    const std::vector<Lines> sequence = {
        {{"X-A", "one"}, {"Accept", "text/plain"}},
        {{"X-A", "one"}, {"Accept", "text/plain"}},  // the same again
        {{"X-A", "two"}, {"Accept", "text/plain"}},  // a value of the same length changed
        {{"X-B", "one"}, {"Accept", "text/plain"}},  // a name changed
        {{"X-A", "one"}},                            // one line fewer: curl's Accept stays out
        {{"X-A", "one"}, {"X-A", "one"}, {"Accept", "text/plain"}},
        {},
        {{"X-A", ""}},
    };
    for (const auto& lines : sequence) {
        auto r = request(HttpMethod::Get, server.url("/h"));
        for (const auto& [name, value] : lines) r.headers.append(name, value);
        test::runTask(send(*engine, r));
    }
    // A request with a body in between resets the handle; the GET after it sends its own lines.
    auto post = request(HttpMethod::Post, server.url("/h"));
    post.body = BytesBody{bytes("x"), ""};
    post.headers.append("Content-Type", "text/plain");
    test::runTask(send(*engine, post));
    auto last = request(HttpMethod::Get, server.url("/h"));
    last.headers.append("X-A", "one");
    test::runTask(send(*engine, last));

    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), sequence.size() + 2);
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        Lines expected = {{"Host", "127.0.0.1:" + std::to_string(server.port())}};
        expected.insert(expected.end(), sequence[i].begin(), sequence[i].end());
        EXPECT_EQ(seen[i].headers, expected) << "request " << i;
    }
    EXPECT_EQ(seen.back().headerNames(), (std::vector<std::string>{"Host", "X-A"}));
}

TEST_F(CurlEngineTest, SendsBodiesForEveryMethod) {
    server.fallback([](const test::RecordedRequest& r) { return ScriptedReply::text(r.method + ":" + r.body); });
    for (auto method : {HttpMethod::Post, HttpMethod::Put, HttpMethod::Patch, HttpMethod::Delete}) {
        auto r = request(method, server.url("/echo"));
        r.headers.append("Content-Type", "application/json");
        r.body = JsonBody{R"({"a":1})"};
        auto response = test::runTask(send(*engine, r));
        EXPECT_EQ(response.bodyText(), std::string(methodName(method)) + R"(:{"a":1})");
    }
    auto empty = request(HttpMethod::Post, server.url("/echo"));
    EXPECT_EQ(test::runTask(send(*engine, empty)).bodyText(), "POST:");
}

TEST_F(CurlEngineTest, SendsMultipartBodies) {
    server.fallback([](const test::RecordedRequest& r) { return ScriptedReply::text(r.body); });
    auto r = request(HttpMethod::Post, server.url("/upload"));
    r.body = MultipartBody{{{"file", "photo.jpg", "image/jpeg", bytes("JPEGDATA"), {}},
                            {"note", std::nullopt, std::nullopt, bytes("hello"), {}}}};
    auto body = test::runTask(send(*engine, r)).bodyText();
    EXPECT_NE(body.find("name=\"file\"; filename=\"photo.jpg\""), std::string::npos);
    EXPECT_NE(body.find("Content-Type: image/jpeg\r\n\r\nJPEGDATA"), std::string::npos);
    EXPECT_NE(body.find("name=\"note\"\r\n\r\nhello"), std::string::npos);
    EXPECT_NE(server.requests().at(0).header("Content-Type")->find("multipart/form-data; boundary="), std::string::npos);
}

TEST_F(CurlEngineTest, ANullRequestIsRefusedAtOnce) {
    EXPECT_THROW(static_cast<void>(engine->execute(nullptr, Timeouts{})), std::invalid_argument);
}

TEST_F(CurlEngineTest, ErrorStatusesAndRedirectsAreAnswersNotFailures) {
    server.route("GET", "/missing", [](auto&) { return ScriptedReply::json(R"({"errorCode":1})", 404); });
    server.route("GET", "/moved", [&](auto&) { return ScriptedReply::redirect(302, "/missing"); });
    auto missing = test::runTask(send(*engine, request(HttpMethod::Get, server.url("/missing"))));
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.bodyText(), R"({"errorCode":1})");
    auto moved = test::runTask(send(*engine, request(HttpMethod::Get, server.url("/moved"))));
    EXPECT_EQ(moved.status, 302);
    EXPECT_EQ(moved.headers.get("location"), "/missing");
    EXPECT_EQ(server.count("/missing"), 1u) << "the engine itself follows no redirect";
}

TEST_F(CurlEngineTest, TheThreeTimeOutsAndTransportFailuresAreToldApart) {
    // The answer to "/held" waits until the end of the test, the body of "/stall" for longer
    // than the test runs: only the limits can end these exchanges.
    const auto held = std::make_shared<test::AnswerGate>();
    server.route("GET", "/held", [held](auto&) {
        auto reply = ScriptedReply::text("late");
        reply.heldBy = held;
        return reply;
    });
    server.route("GET", "/stall", [](auto&) {
        auto reply = ScriptedReply::text("stalled body");
        reply.stallBeforeBody = 600000ms;
        return reply;
    });
    EXPECT_EQ(failureKindOf(engine, request(HttpMethod::Get, server.url("/held"), {400ms, 5000ms, 5000ms})),
              EngineFailureKind::RequestTimeout);
    EXPECT_EQ(failureKindOf(engine, request(HttpMethod::Get, server.url("/stall"), {10000ms, 5000ms, 400ms})),
              EngineFailureKind::SocketTimeout);

    BlackholeListener blackhole;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(failureKindOf(engine, request(HttpMethod::Get, "http://127.0.0.1:" + std::to_string(blackhole.port()) + "/",
                                            {10000ms, 400ms, 10000ms})),
              EngineFailureKind::ConnectTimeout);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 8000ms) << "well before the 10 s request limit";

    // A port nobody listens on: refused at once.
    test::RefusingPort refusing;
    EXPECT_EQ(failureKindOf(engine, request(HttpMethod::Get, refusing.baseUrl() + "/")),
              EngineFailureKind::Transport);
    held->open();
}

TEST_F(CurlEngineTest, TheLoopKeepsRunningDuringATransferAndCancellationIsPrompt) {
    // The answer waits until the end of the test: the exchange is in flight until it is cancelled.
    const auto held = std::make_shared<test::AnswerGate>();
    server.route("GET", "/held", [held](auto&) {
        auto reply = ScriptedReply::text("late");
        reply.heldBy = held;
        return reply;
    });
    boost::asio::cancellation_signal signal;
    std::optional<std::exception_ptr> outcome;
    launch(MainLoop::instance().executor(), send(*engine, request(HttpMethod::Get, server.url("/held"))),
           boost::asio::bind_cancellation_slot(signal.slot(),
                                               [&](std::exception_ptr e, HttpResponseData) { outcome = e; }));
    bool ticked = false;
    MainLoopDispatcher::instance().invokeOnTimeout(50, [&] { ticked = true; });
    ASSERT_TRUE(test::runUntil([&] { return ticked && server.count("/held") == 1; }))
        << "the loop must not block on the transfer";
    EXPECT_FALSE(outcome.has_value());
    signal.emit(boost::asio::cancellation_type::terminal);
    ASSERT_TRUE(test::runUntil([&] { return outcome.has_value(); }));
    EXPECT_TRUE(isCancellation(*outcome)) << "ended by the cancellation, its answer still held";
    held->open();
}

TEST_F(CurlEngineTest, KeepsOneConnectionAliveAndRunsManyExchangesAtOnce) {
    server.fallback([](const test::RecordedRequest& r) { return ScriptedReply::text(r.target); });
    for (int i = 0; i < 20; ++i) {
        const auto path = "/seq/" + std::to_string(i);
        EXPECT_EQ(test::runTask(send(*engine, request(HttpMethod::Get, server.url(path)))).bodyText(), path);
    }
    EXPECT_EQ(server.connectionCount(), 1u) << "sequential exchanges reuse the kept-alive connection";

    constexpr int kAtOnce = 16;
    const auto bodies = getAllAtOnce(*engine, server, "/par/", kAtOnce);
    ASSERT_EQ(bodies.size(), std::size_t{kAtOnce});
    for (int i = 0; i < kAtOnce; ++i) EXPECT_EQ(bodies[i], "/par/" + std::to_string(i));
}

// An upload far larger than the socket's buffers makes the engine wait for the socket to take
// more; the same connection then serves plain reads again.
TEST_F(CurlEngineTest, ALargeUploadAndTheReadsAfterItShareTheConnection) {
    server.fallback([](const test::RecordedRequest& r) {
        return ScriptedReply::text(r.method + ":" + std::to_string(r.body.size()) + ":" + r.path);
    });
    constexpr std::size_t kUpload = 4u << 20;
    for (int round = 0; round < 2; ++round) {
        auto upload = request(HttpMethod::Post, server.url("/upload"));
        upload.body = BytesBody{std::vector<std::uint8_t>(kUpload, 'x'), ""};
        EXPECT_EQ(test::runTask(send(*engine, upload)).bodyText(), "POST:" + std::to_string(kUpload) + ":/upload");
        for (const char* path : {"/a", "/b"})
            EXPECT_EQ(test::runTask(send(*engine, request(HttpMethod::Get, server.url(path)))).bodyText(),
                      std::string("GET:0:") + path);
    }
    EXPECT_EQ(server.connectionCount(), 1u);
}

TEST_F(CurlEngineTest, ResolvesHostNamesWhileTheLoopRuns) {
    // A name goes through curl's resolver, whose own sockets come and go between exchanges
    // ("localhost" would not: curl answers that name itself).
    const auto name = loopbackHostName();
    if (!name) GTEST_SKIP() << "this machine's name does not lead to 127.0.0.1 only";
    server.fallback([](const test::RecordedRequest& r) { return ScriptedReply::text(r.path); });
    const std::string base = "http://" + *name + ":" + std::to_string(server.port());
    for (const char* path : {"/a", "/b", "/c"})
        EXPECT_EQ(test::runTask(send(*engine, request(HttpMethod::Get, base + path))).bodyText(), path);
}

TEST_F(CurlEngineTest, AConnectionTheServerDroppedIsReplaced) {
    server.fallback([](const test::RecordedRequest& r) {
        auto reply = ScriptedReply::text(r.path);
        reply.closeAfter = r.path == "/last-on-this-connection";
        return reply;
    });
    for (const char* path : {"/first", "/last-on-this-connection", "/next", "/after"})
        EXPECT_EQ(test::runTask(send(*engine, request(HttpMethod::Get, server.url(path)))).bodyText(), path);
    EXPECT_EQ(server.connectionCount(), 2u);
}

TEST_F(CurlEngineTest, AnIdleEngineLeavesNoWorkOnTheLoop) {
    server.fallback([](auto&) { return ScriptedReply::text("ok"); });
    // Limits of every kind set: their timers must go with the exchanges. A scheme the engine
    // refuses ends the exchange while it starts; the task hears of it later and goes on.
    const Timeouts limits{60000ms, 60000ms, 60000ms};
    const std::vector<std::string> urls{server.url("/"), "ftp://127.0.0.1/refused", "ftp://127.0.0.1/refused", server.url("/"),
                                        "ftp://127.0.0.1/refused"};
    std::vector<std::string> outcomes;
    auto exchanges = [&]() -> Task<void> {
        for (const auto& url : urls) {
            try {
                outcomes.push_back(std::to_string((co_await send(*engine, request(HttpMethod::Get, url, limits))).status));
            } catch (const HttpEngineException& e) {
                outcomes.push_back(e.description());
            }
        }
    };
    bool done = false;
    launch(MainLoop::instance().executor(), exchanges(), [&](std::exception_ptr) { done = true; });
    // Run until the loop is out of work; a guard stops it if the engine still holds some. The
    // guard waits far longer than the exchanges take, and far less than their limits.
    std::atomic<bool> returned{false};
    std::atomic<bool> stoppedByGuard{false};
    std::thread guard([&] {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!returned && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
        if (!returned) {
            stoppedByGuard = true;
            MainLoop::instance().stop();
        }
    });
    MainLoop::instance().run();
    returned = true;
    guard.join();
    EXPECT_FALSE(stoppedByGuard) << "the idle engine kept work on the loop";
    ASSERT_TRUE(done);
    const std::string refused = curl_easy_strerror(CURLE_UNSUPPORTED_PROTOCOL);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"200", refused, refused, "200", refused}));
}

TEST_F(CurlEngineTest, ClosingTheEngineEndsItsExchanges) {
    // The answer waits until the end of the test: only the engine's closing can end the exchange.
    const auto held = std::make_shared<test::AnswerGate>();
    server.route("GET", "/held", [held](auto&) {
        auto reply = ScriptedReply::text("late");
        reply.heldBy = held;
        return reply;
    });
    std::optional<std::exception_ptr> outcome;
    launch(MainLoop::instance().executor(), send(*engine, request(HttpMethod::Get, server.url("/held"))),
           [&](std::exception_ptr e, HttpResponseData) { outcome = e; });
    ASSERT_TRUE(test::runUntil([&] { return server.count("/held") == 1; }));
    engine.reset();
    ASSERT_TRUE(test::runUntil([&] { return outcome.has_value(); }));
    held->open();
    try {
        std::rethrow_exception(*outcome);
    } catch (const HttpEngineException& e) {
        EXPECT_EQ(e.kind(), EngineFailureKind::Transport);
        EXPECT_EQ(e.message(), "The engine was closed");
    } catch (...) {
        ADD_FAILURE() << "expected the engine's failure";
    }
}

TEST(CurlEngineFactory, RunsTheConfigurationStepsOnceInOrderAtCreation) {
    std::vector<int> calls;
    auto engine = curlEngineFactory()({[&](EngineConfiguration&) { calls.push_back(1); },
                                       [&](EngineConfiguration& c) {
                                           calls.push_back(2);
                                           c.proxy = "";  // no proxy
                                       }});
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_TRUE(engine->isPlatformEngine());
    LoopbackServer server;
    server.fallback([](auto&) { return ScriptedReply::text("ok"); });
    EXPECT_EQ(test::runTask(send(*engine, request(HttpMethod::Get, server.url("/")))).status, 200);
    EXPECT_EQ(calls.size(), 2u);
}

// Exchanges started together to one host share at most the host's configured cap of
// connections; the others wait their turn, and every one of them is answered.
TEST(CurlEngineConnections, ExchangesAtOnceToOneHostOpenAtMostTheCapOfConnections) {
    struct Case {
        std::vector<EngineConfigurationStep> steps;
        std::size_t cap;
    };
    const std::vector<Case> cases{
        {{}, 6u},  // the default
        {{[](EngineConfiguration& c) { c.maxConnectionsPerHost = 2; }}, 2u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cap);
        LoopbackServer server;
        server.fallback([](const test::RecordedRequest& r) { return ScriptedReply::text(r.target); });
        auto engine = curlEngineFactory()(c.steps);
        constexpr int kAtOnce = 200;
        const auto bodies = getAllAtOnce(*engine, server, "/", kAtOnce);
        ASSERT_EQ(bodies.size(), std::size_t{kAtOnce});
        for (int i = 0; i < kAtOnce; ++i) EXPECT_EQ(bodies[i], "/" + std::to_string(i));
        EXPECT_GE(server.connectionCount(), 1u);
        EXPECT_LE(server.connectionCount(), c.cap);
    }
}

// The server closes every third connection right after its answer, so now and then a request
// goes out on a connection the server has just closed. curl then retries on a fresh connection;
// its count of such retries must start afresh with every exchange, or a long-lived handle
// sooner or later gives up with "Connection reset by peer".
TEST_F(CurlEngineTest, ConnectionsTheServerClosesNeverFailAnExchange) {
    std::atomic<int> answered{0};
    server.fallback([&](const test::RecordedRequest&) {
        auto reply = ScriptedReply::text("ok");
        reply.closeAfter = ++answered % 3 == 0;
        return reply;
    });
    constexpr int kRequests = 1500;
    int failures = 0;
    std::string firstFailure;
    auto exchanges = [&]() -> Task<void> {
        for (int i = 0; i < kRequests; ++i) {
            try {
                co_await send(*engine, request(HttpMethod::Get, server.url("/r")));
            } catch (const HttpEngineException& e) {
                if (failures++ == 0) firstFailure = e.message().value_or(e.description());
            }
        }
    };
    test::runTask(exchanges(), 120000ms);
    EXPECT_EQ(failures, 0) << "first: " << firstFailure;
}

// The socket limit is the longest silence between two bytes, in either direction, counted from
// the moment the connection stands. Several limits run at once against one silent server.
TEST_F(CurlEngineTest, ASilentServerIsCutOffWhenTheSocketLimitRunsOut) {
    RawTcpServer silent([](RawConnection& c) {
        c.readHead();
        c.holdOpen();
    });
    const std::vector<std::chrono::milliseconds> limits{1000ms, 2000ms, 3000ms};
    struct Outcome {
        std::optional<EngineFailureKind> kind;
        std::chrono::steady_clock::duration took{};
        bool done = false;
    };
    std::vector<Outcome> outcomes(limits.size());
    for (std::size_t i = 0; i < limits.size(); ++i) {
        const auto started = std::chrono::steady_clock::now();
        launch(MainLoop::instance().executor(), send(*engine, request(HttpMethod::Get, silent.url("/"), {30000ms, 30000ms, limits[i]})),
               [&, i, started](std::exception_ptr e, HttpResponseData) {
                   outcomes[i].took = std::chrono::steady_clock::now() - started;
                   try {
                       if (e) std::rethrow_exception(e);
                   } catch (const HttpEngineException& failure) {
                       outcomes[i].kind = failure.kind();
                   } catch (...) {
                   }
                   outcomes[i].done = true;
               });
    }
    ASSERT_TRUE(test::runUntil([&] { return std::all_of(outcomes.begin(), outcomes.end(), [](auto& o) { return o.done; }); },
                               20000ms));
    for (std::size_t i = 0; i < limits.size(); ++i) {
        SCOPED_TRACE(limits[i].count());
        EXPECT_EQ(outcomes[i].kind, EngineFailureKind::SocketTimeout);
        EXPECT_GE(outcomes[i].took, limits[i]);
        // Silence counted from a later moment than the connection's (from the first look at
        // the limits, say) would take a whole limit more.
        EXPECT_LT(outcomes[i].took, 2 * limits[i]) << "the limit runs once, from the moment the connection stood";
    }
}

// A server that trickles its header one byte every tenth of a second is slow, not silent: the
// socket limit of 3 s, thirty times the pause, never runs out, and the request limit ends the
// exchange.
TEST_F(CurlEngineTest, BytesTricklingInKeepTheSocketLimitAtBay) {
    RawTcpServer trickle([](RawConnection& c) {
        c.readHead();
        const std::string head = "HTTP/1.1 200 OK\r\nX-Slow: " + std::string(100, 'a');
        for (char byte : head)
            if (!c.write(std::string_view(&byte, 1)) || !c.pause(100ms)) return;
    });
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(failureKindOf(engine, request(HttpMethod::Get, trickle.url("/"), {5000ms, 5000ms, 3000ms})),
              EngineFailureKind::RequestTimeout);
    EXPECT_GE(std::chrono::steady_clock::now() - started, 5000ms);
}

// When the loop cannot watch a socket of curl's, the exchange fails at once, with no limits set:
// every registration failing left it waiting for ever, and a failed wait while connecting went
// unheard (curl checks the connection itself and the exchange carried on).
TEST(CurlEngineSockets, ASocketTheLoopCannotWatchFailsTheExchangeAtOnce) {
    test::TlsIdentity identity;
    RawTcpServer server(
        [](RawConnection& c) {
            while (!c.readHead().empty()) {
                if (!c.pause(200ms) || !c.write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok")) return;
            }
        },
        &identity);
    auto engine = curlEngineFactory()({[&](EngineConfiguration& c) { c.caBundlePath = identity.certificateFile(); }});
    auto& faults = curl::SocketFaults::injected();
    // Whatever becomes of a case, the exchanges of later tests run without injected faults.
    struct NoFaultsLeft {
        ~NoFaultsLeft() { curl::SocketFaults::injected() = {}; }
    } noFaultsLeft;
    struct Case {
        const char* name;
        int curl::SocketFaults::*fault;
        int count;
    };
    const Case cases[] = {
        {"every registration", &curl::SocketFaults::failRegistrations, 1000},
        {"the first wait", &curl::SocketFaults::failWaits, 1},
    };
    const Timeouts noLimits{0ms, 0ms, 0ms};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        faults.*c.fault = c.count;
        try {
            test::runTask(send(*engine, request(HttpMethod::Get, server.url("/"), noLimits)));
            ADD_FAILURE() << "the exchange succeeded";
        } catch (const HttpEngineException& e) {
            EXPECT_EQ(e.kind(), EngineFailureKind::Transport);
            EXPECT_EQ(e.reason(), "The loop could not watch the connection's socket");
        }
        faults.*c.fault = 0;
        // The engine goes on with the next exchange.
        EXPECT_EQ(test::runTask(send(*engine, request(HttpMethod::Get, server.url("/"), noLimits))).bodyText(), "ok");
    }
}

// Answers whose framing is broken, or whose body outgrows the engine's limit, fail with a
// transport failure instead of passing as a success with a body cut anywhere.
TEST(CurlEngineAnswers, BrokenLengthsAndOversizedBodiesFail) {
    struct Case {
        const char* name;
        std::string answer;  // written after the request's head; the connection closes after it
        std::optional<std::string> body;  // the body of a success; none: a transport failure
    };
    const std::string big(256 * 1024, 'x');
    const Case cases[] = {
        {"a length and its body", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", "hello"},
        {"the same length twice", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 5\r\n\r\nhello", "hello"},
        {"no length, up to the close", "HTTP/1.1 200 OK\r\n\r\nhello", "hello"},
        {"a length that is no number", "HTTP/1.1 200 OK\r\nContent-Length: 5abc\r\n\r\nhello", std::nullopt},
        {"a negative length", "HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\nhello", std::nullopt},
        {"an overflowing length", "HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\nhello", std::nullopt},
        {"two lengths that disagree", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nContent-Length: 5\r\n\r\nhello", std::nullopt},
        {"a list of lengths that disagree", "HTTP/1.1 200 OK\r\nContent-Length: 5, 100\r\n\r\nhello", std::nullopt},
        {"a body shorter than its length", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello", std::nullopt},
        {"a body beyond the limit, without a length", "HTTP/1.1 200 OK\r\n\r\n" + big, std::nullopt},
        {"a length beyond the limit", "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(big.size()) + "\r\n\r\n" + big,
         std::nullopt},
    };
    auto engine = curlEngineFactory()({[](EngineConfiguration& c) { c.maxResponseBodyBytes = 64 * 1024; }});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RawTcpServer server([&](RawConnection& connection) {
            connection.readHead();
            connection.write(c.answer);
        });
        try {
            const auto answer = test::runTask(send(*engine, request(HttpMethod::Get, server.url("/"))), 10000ms);
            EXPECT_EQ(answer.bodyText(), c.body.value_or("(a failure)"));
        } catch (const HttpEngineException& e) {
            EXPECT_FALSE(c.body) << e.message().value_or("");
            EXPECT_EQ(e.kind(), EngineFailureKind::Transport);
        }
    }
}

// A large answer is collected in the room of a body given back before it, whether it names its
// length or not; every body arrives whole, the larger ones included.
TEST(CurlEngineAnswers, ALargeBodyIsCollectedInTheRoomOfOneGivenBack) {
    const auto bodyOf = [](std::size_t length) {
        std::string body(length, ' ');
        for (std::size_t i = 0; i < length; ++i) body[i] = static_cast<char>('a' + (i * 7 + length) % 26);
        return body;
    };
    // "/<length>": a body of that length; "/<length>/close": the same without a length, ended
    // by closing the connection.
    RawTcpServer server([&](RawConnection& connection) {
        const std::string head = connection.readHead();
        const std::string path = head.substr(4, head.find(' ', 4) - 4);
        const std::size_t length = std::stoul(path.substr(1));
        const std::string framing =
            path.ends_with("/close") ? std::string() : "Content-Length: " + std::to_string(length) + "\r\n";
        connection.write("HTTP/1.1 200 OK\r\n" + framing + "\r\n" + bodyOf(length));
    });
    auto engine = curlEngineFactory()({});
    const auto get = [&](const std::string& path) {
        return test::runTask(send(*engine, request(HttpMethod::Get, server.url(path))), 10000ms).body;
    };
    std::string first = get("/300000");
    EXPECT_EQ(first, bodyOf(300000));
    const char* room = first.data();
    engine->recycleBody(std::move(first));
    std::string second = get("/200000");
    EXPECT_EQ(second, bodyOf(200000));
    EXPECT_EQ(second.data(), room) << "collected in the room given back";
    engine->recycleBody(std::move(second));
    for (const auto& [path, length] : std::vector<std::pair<std::string, std::size_t>>{
             {"/500000", 500000}, {"/400000/close", 400000}, {"/900000/close", 900000}, {"/10", 10}}) {
        SCOPED_TRACE(path);
        std::string body = get(path);
        EXPECT_EQ(body, bodyOf(length));
        engine->recycleBody(std::move(body));
    }
    engine->releaseSpareBodies();
    EXPECT_EQ(get("/300000"), bodyOf(300000));
}

// The limit is there by default: an answer announcing 300 MiB is refused before its body.
TEST(CurlEngineAnswers, TheDefaultLimitRefusesAnAnnouncedBodyOf300MiB) {
    EXPECT_EQ(EngineConfiguration{}.maxResponseBodyBytes, 256 * 1024 * 1024);
    RawTcpServer server([](RawConnection& connection) {
        connection.readHead();
        if (connection.write("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(300u << 20) + "\r\n\r\n" +
                             std::string(64 * 1024, 'x')))
            connection.holdOpen();
    });
    auto engine = curlEngineFactory()({});
    try {
        test::runTask(send(*engine, request(HttpMethod::Get, server.url("/"), {0ms, 0ms, 0ms})));
        ADD_FAILURE() << "the answer was taken";
    } catch (const HttpEngineException& e) {
        EXPECT_EQ(e.kind(), EngineFailureKind::Transport);
        EXPECT_EQ(e.code(), CURLE_FILESIZE_EXCEEDED);
    }
}

// A HEAD answer, or one without a body, names the length a GET would bring: no body, no limit.
TEST(CurlEngineAnswers, TheLimitSparesAnswersWithoutABody) {
    RawTcpServer server([](RawConnection& connection) {
        while (!connection.readHead().empty())
            if (!connection.write("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(300u << 20) + "\r\n\r\n")) return;
    });
    auto engine = curlEngineFactory()({});
    EXPECT_EQ(test::runTask(send(*engine, request(HttpMethod::Head, server.url("/")))).status, 200);
}

// Engine options of the host's cannot reopen what the engine keeps closed: TLS verification and
// the http and https protocols stay, whatever the host's options say.
TEST(CurlEngineHostOptions, CannotTurnOffVerificationOrWidenTheProtocols) {
    test::TlsIdentity identity;  // trusted by nobody here
    RawTcpServer tls(
        [](RawConnection& c) {
            if (!c.readHead().empty()) c.write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
        },
        &identity);
    auto engine = curlEngineFactory()({[](EngineConfiguration& c) {
        c.numericOptions = {{CURLOPT_SSL_VERIFYPEER, 0L}, {CURLOPT_SSL_VERIFYHOST, 0L}};
        c.textOptions = {{CURLOPT_PROTOCOLS_STR, "all"}};
    }});
    const auto failureOf = [&](const std::string& url) {
        try {
            test::runTask(send(*engine, request(HttpMethod::Get, url)));
        } catch (const HttpEngineException& e) {
            return e.code();
        }
        return 0;
    };
    EXPECT_EQ(failureOf(tls.url("/")), CURLE_PEER_FAILED_VERIFICATION);
    test::RefusingPort refusing;
    EXPECT_EQ(failureOf("ftp://127.0.0.1:" + std::to_string(refusing.port()) + "/file"), CURLE_UNSUPPORTED_PROTOCOL);
}

}  // namespace curl_engine_test
