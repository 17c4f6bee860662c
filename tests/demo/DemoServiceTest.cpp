// The demo service on its own: its canned answers read as the library reads them, the sign-in
// of the demo account only, the session every other address asks for, the addresses it does
// not serve, and a malformed request, which ends that connection and nothing else.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DemoFixtures.h"
#include "DemoService.h"
#include "data/core/remote/models/createworkorder/ApprovalCodesRemote.h"
#include "data/core/remote/models/invoices/InvoiceDetailsRemote.h"
#include "data/core/remote/models/locations/DistrictsPageRemote.h"
#include "data/core/remote/models/locations/LocationRemote.h"
#include "data/core/remote/models/locations/NoteParamsRemote.h"
#include "data/core/remote/models/locations/NoteRemote.h"
#include "data/core/remote/models/locations/StoreMainRemote.h"
#include "data/core/remote/models/reference/WeatherTypeRemote.h"
#include "data/core/remote/models/siteaudit/AuditCheckItemTemplatesRemote.h"
#include "data/core/remote/models/siteaudit/AuditCheckListTemplatesRemote.h"
#include "data/core/remote/models/siteaudit/AuditInfoRootRemote.h"
#include "data/core/remote/models/siteaudit/AuditInfoTemplatesRemote.h"
#include "data/core/remote/models/siteaudit/CompletedAuditInfoRemote.h"
#include "data/core/remote/models/siteaudit/FilteredAuditInfoRemote.h"
#include "data/core/remote/models/siteaudit/PostAuditRemote.h"
#include "data/core/remote/models/user/SamlLogoutRemote.h"
#include "data/core/remote/models/workorder/WorkOrderRemote.h"
#include "qorsdk/api/siteaudit/CheckAuditInfoRemote.h"
#include "qorsdk/http/JsonContent.h"
#include "qorsdk/json/Tree.h"

// Everything of this file lives in a namespace of its own: the build compiles several test
// files as one unit.
namespace demo_service_test {

using namespace qorsdk;

namespace {

/// One exchange on a new connection: sends `request` as it is and reads one answer (its head
/// and a body of its Content-Length), or what came before the connection ended. Gives up
/// after five seconds of silence.
std::string demoExchange(std::uint16_t port, const std::string& request) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // An empty answer stands for every failure to connect or send, and statusOf turns it into 0.
    if (fd < 0) return "";
    // The limit applies to each single wait, not to the whole exchange, so an answer that keeps
    // arriving in pieces may take longer.
    timeval limit{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    // The whole request must go out in one call, or nothing is read. MSG_NOSIGNAL turns a
    // connection closed by the other side into an error return; otherwise SIGPIPE would end the
    // test process.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char buffer[4096];
        for (;;) {
            // The answer is examined again after each piece, because the head and the body may
            // arrive in any split.
            const auto head = answer.find("\r\n\r\n");
            if (head != std::string::npos) {
                const auto length = answer.find("Content-Length: ");
                // 16 is the length of "Content-Length: " and 4 that of the blank line ending the
                // head. With the head ending at position 60 and a length of 10, the answer is
                // complete at 74 bytes. Without this header the loop reads until the connection
                // ends or falls silent. Stopping by length matters because the service may keep
                // the connection open.
                if (length != std::string::npos &&
                    answer.size() >= head + 4 + std::stoul(answer.substr(length + 16)))
                    break;
            }
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            // A wait with a time limit ends early when the process is stopped and continued
            // (job control, a debugger): that is no end of the answer.
            if (n < 0 && errno == EINTR) continue;
            // Zero means the other side closed, a negative value an error or the time limit.
            // Either way, what has arrived so far is returned.
            if (n <= 0) break;
            answer.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return answer;
}

// The length is counted from the body in bytes, so a caller can't get it wrong. Requests with a
// deliberately wrong length are written out by hand in the last test.
std::string demoPost(const std::string& path, const std::string& body, const std::string& type = "application/json") {
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + type +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// An empty authorization leaves the header out altogether, which is how the tests ask without a
// session. The last line break ends the head, and there is no body.
std::string demoGet(const std::string& target, const std::string& authorization = "") {
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
           (authorization.empty() ? "" : "Authorization: " + authorization + "\r\n") + "\r\n";
}

/// The status code of an answer, or 0 when there is none.
int statusOf(const std::string& answer) {
    // "HTTP/1.1 " takes 9 characters and the code 3 more, so anything under 12 has no full code.
    // "HTTP/1.1 401" gives 401, and an empty answer gives 0.
    if (!answer.starts_with("HTTP/1.1 ") || answer.size() < 12) return 0;
    return std::stoi(answer.substr(9, 3));
}

// Makes a string of its own, since the readers below take a std::string.
std::string fixtureText(std::string_view name) { return std::string(demo::demoFixtures().at(name)); }

}  // namespace

TEST(DemoFixtures, EveryAnswerIsJsonAndThoseNoOtherTestReadsDecodeAsTheLibraryReadsThem) {
    // With no fixtures at all, the loop below would pass without checking anything.
    ASSERT_FALSE(demo::demoFixtures().empty());
    for (const auto& [name, text] : demo::demoFixtures()) {
        SCOPED_TRACE(std::string(name));
        // This checks only that the text is JSON. Whether the fields fit the library's types is
        // left to the decoding below.
        EXPECT_NO_THROW(json::Document::parse(text));
    }

    // The end-to-end tests and the example host read the rest through the library itself.
    const auto& reader = json::httpClientJson();
    // Each entry decodes into a different type, so the type is hidden inside a function and one
    // loop can run them all. The decoded value is dropped: a fixture passes when decoding does not
    // throw. A fixture that no other test reads needs an entry here.
    const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> reads = {
        {"audit-template-types.json", [&](const std::string& t) { reader.decode<remote::AuditInfoTemplatesRemote>(t); }},
        {"audit-tree.json", [&](const std::string& t) { reader.decode<remote::AuditInfoRootRemote>(t); }},
        {"check-list-templates.json",
         [&](const std::string& t) { reader.decode<std::vector<remote::AuditCheckListTemplatesRemote>>(t); }},
        {"check-item-templates.json",
         [&](const std::string& t) { reader.decode<std::vector<remote::AuditCheckItemTemplatesRemote>>(t); }},
        {"check-audit-info.json", [&](const std::string& t) { reader.decode<remote::CheckAuditInfoRemote>(t); }},
        {"post-audit.json", [&](const std::string& t) { reader.decode<remote::PostAuditRemote>(t); }},
        {"open-audit.json", [&](const std::string& t) { reader.decode<remote::PostAuditRemote>(t); }},
        {"completed-audits.json", [&](const std::string& t) { reader.decode<remote::CompletedAuditInfoRemote>(t); }},
        {"filtered-audits.json", [&](const std::string& t) { reader.decode<remote::FilteredAuditInfoRemote>(t); }},
        {"districts.json", [&](const std::string& t) { reader.decode<remote::DistrictsPageRemote>(t); }},
        {"store-locations.json", [&](const std::string& t) { reader.decode<remote::StoreMainRemote>(t); }},
        {"location-notes.json",
         [&](const std::string& t) { reader.decode<std::vector<remote::locations::NoteRemote>>(t); }},
        {"location-note-saved.json", [&](const std::string& t) { reader.decode<remote::NoteParamsRemote>(t); }},
        {"location-1042.json", [&](const std::string& t) { reader.decode<remote::LocationRemote>(t); }},
        {"invoice-9001.json", [&](const std::string& t) { reader.decode<remote::InvoiceDetailsRemote>(t); }},
        {"work-order-884300.json", [&](const std::string& t) { reader.decode<remote::WorkOrderRemote>(t); }},
        {"weather-types.json", [&](const std::string& t) { reader.decode<std::vector<remote::WeatherTypeRemote>>(t); }},
        {"approval-codes.json", [&](const std::string& t) { reader.decode<remote::ApprovalCodesRemote>(t); }},
        {"saml-logout.json", [&](const std::string& t) { reader.decode<remote::SamlLogoutRemote>(t); }},
    };
    for (const auto& [name, read] : reads) {
        SCOPED_TRACE(name);
        try {
            read(fixtureText(name));
        } catch (...) {
            // Caught for each entry, so one bad fixture is reported under its name and the rest
            // are still read.
            ADD_FAILURE() << describeFailure(std::current_exception());
        }
    }
}

TEST(DemoService, SignsInTheDemoAccountOnlyAndServesOnlyItsSessions) {
    // Each test has a service of its own, so the token numbers start at 1. Every exchange opens a
    // new connection, so a session can only be carried by the token, not by the connection.
    demo::DemoService service;
    const std::uint16_t port = service.server().port();

    const std::string refused =
        demoExchange(port, demoPost("/auth/jwt/token", R"({"username":"demo","password":"nope","user_type":"Subscriber"})"));
    EXPECT_EQ(statusOf(refused), 400) << refused;
    // A body that is not JSON gets status 400 too, so the number inside the answer is checked as
    // well.
    EXPECT_NE(refused.find("40002"), std::string::npos) << refused;
    EXPECT_EQ(statusOf(demoExchange(port, demoPost("/auth/jwt/token", "not json"))), 400);
    // Neither refused attempt may leave a token behind.
    EXPECT_TRUE(service.issuedAccessTokens().empty());

    // Three ways to have no session: no header, an unknown access token and an unknown refresh
    // token. The last goes to the sign-in address, yet gets 401 and not the 400 of a wrong
    // password.
    EXPECT_EQ(statusOf(demoExchange(port, demoGet("/users/current/profile"))), 401) << "no session";
    EXPECT_EQ(statusOf(demoExchange(port, demoGet("/users/current/profile", "Bearer guessed"))), 401);
    EXPECT_EQ(statusOf(demoExchange(port, demoPost("/auth/jwt/token", R"({"refresh_token":"guessed"})"))), 401);

    const std::string signedIn =
        demoExchange(port, demoPost("/auth/jwt/token", R"({"username":"demo","password":"demo","user_type":"Subscriber"})"));
    EXPECT_EQ(statusOf(signedIn), 200) << signedIn;
    // An assertion, because the requests below use this very token.
    ASSERT_EQ(service.issuedAccessTokens(), std::vector<std::string>{"demo-access-1"});
    EXPECT_NE(signedIn.find(R"("refresh_token":"demo-refresh-1")"), std::string::npos) << signedIn;
    const std::string profile = demoExchange(port, demoGet("/users/current/profile", "Bearer demo-access-1"));
    EXPECT_EQ(statusOf(profile), 200);
    EXPECT_NE(profile.find("Dana Reed"), std::string::npos);

    // A renewal through the form endpoint; both tokens stay good.
    EXPECT_EQ(statusOf(demoExchange(port, demoPost("/auth/oauth/token", "grant_type=refresh_token&refresh_token=demo-refresh-1",
                                           "application/x-www-form-urlencoded"))),
              200);
    // The renewal adds a second token after the first instead of replacing it, and the two
    // requests below show that both still open the same address.
    EXPECT_EQ(service.issuedAccessTokens(), (std::vector<std::string>{"demo-access-1", "demo-access-2"}));
    EXPECT_EQ(statusOf(demoExchange(port, demoGet("/locations/1041", "Bearer demo-access-2"))), 200);
    EXPECT_EQ(statusOf(demoExchange(port, demoGet("/locations/1041", "Bearer demo-access-1"))), 200);

    // Addresses of things it does not have, and addresses it does not serve.
    EXPECT_EQ(statusOf(demoExchange(port, demoGet("/locations/9999", "Bearer demo-access-2"))), 404);
    EXPECT_TRUE(service.unrouted().empty()) << "an unknown location is an answer of a served address";
    EXPECT_EQ(statusOf(demoExchange(port, demoGet("/nowhere?x=1", "Bearer demo-access-2"))), 404);
    // The entry holds the method and the full target with its query, as it was sent.
    EXPECT_EQ(service.unrouted(), std::vector<std::string>{"GET /nowhere?x=1"});
}

TEST(DemoService, AMalformedRequestEndsItsConnectionAndTheServiceGoesOn) {
    demo::DemoService service;
    const std::uint16_t port = service.server().port();
    // The three requests fail at different points: a length that is no number, a length too large
    // for 64 bits, and a chunk size that is not hexadecimal.
    for (const char* malformed : {"POST /auth/jwt/token HTTP/1.1\r\nContent-Length: many\r\n\r\n",
                                  "POST /auth/jwt/token HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n",
                                  "POST /auth/jwt/token HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n"}) {
        SCOPED_TRACE(malformed);
        EXPECT_EQ(statusOf(demoExchange(port, malformed)), 0) << "no answer, the connection ends";
        // A new connection to the same service object. Any proper answer would show that it still
        // runs, and 401 is the one a request without a session gets.
        EXPECT_EQ(statusOf(demoExchange(port, demoGet("/users/current/profile"))), 401) << "the service still answers";
    }
}

}  // namespace demo_service_test
