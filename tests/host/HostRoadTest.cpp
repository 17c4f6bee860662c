// The host's first road through the entry object only, against a loopback server that plays
// the service: base addresses, sign-in with the account load, the token renewal of a refused
// request, the stored profile in the database file of the data directory. Then the example host
// as the README runs it, against the demo service in-process: the demo account's sign-in,
// feature switches and work orders, its offline site audit over two runs on one data directory,
// a refused sign-in, and its command line.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "AccountStack.h"
#include "DbTestSupport.h"
#include "DemoService.h"
#include "HostFixture.h"
#include "LoopHelpers.h"
#include "RefusingPort.h"
#include "qorsdk/adapters/QorAuthInteractor.h"
#include "qorsdk/adapters/QorAuthorizedUserInteractor.h"
#include "qorsdk/adapters/QorMigrationInteractor.h"
#include "qorsdk/adapters/QorToolsInteractor.h"
#include "qorsdk/adapters/QorUnauthorizedUserInteractor.h"
#include "qorsdk/adapters/QorUserAccessInteractor.h"
#include "qorsdk/api/exceptions/AuthException.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"
#include "qorsdk/sdk/IosQorSdk.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace host_road_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

/// The service of an ordinary account (user 42): the JWT sign-in answers AT1/RT1 and a renewal
/// AT2/RT2; the first profile request is refused as an expired token.
struct Service {
    Service() {
        server.route("POST", kJwtToken, [](const RecordedRequest& r) {
            if (r.body.find("refresh_token") != std::string::npos)
                return ScriptedReply::json(tokenJson("AT2", "RT2", "Bearer"));
            if (r.body.find("\"secret\"") == std::string::npos)
                return ScriptedReply::json(R"({"errorCode":"40002","ErrorCodes":["40002"],"errorMessage":"no"})", 400);
            return ScriptedReply::json(tokenJson("AT1", "RT1", "Bearer"));
        });
        server.route("GET", kProfile, [this](const RecordedRequest&) {
            if (refuseProfile-- > 0) return ScriptedReply::json(R"({"errorMessage":"expired"})", 401);
            return ScriptedReply::json(profileJson(42, false));
        });
        serve("GET", kPermissions, R"({"SiteAudit":true,"EditWorkOrder":true})");
        serve("GET", kFeatures, R"({"Features":["Proposals","PushNotifications"]})");
        serve("POST", kRequestSetup, R"([{"SetupId":10,"HidePriority":true},{"SetupId":11}])");
        serve("POST", kRequestSetupConfirm, R"([{"SetupId":10,"ShowRecipients":true},{"SetupId":11}])");
        serve("GET", std::string(kNoteSetup) + "/10", R"({"SetupId":10,"MaskEmail":true})");
        serve("GET", std::string(kNoteSetup) + "/11", R"({"SetupId":11})");
        serve("GET", std::string(kFeedbackSetup) + "/10", R"({"EnableFeedback":true})");
        serve("GET", kInvoicesCommonData, R"({"IsMliUser":true})");
        server.route("GET", kSamlLogout, [this](const RecordedRequest&) {
            if (refuseSamlLogout-- > 0) return ScriptedReply::json(R"({"errorMessage":"expired"})", 401);
            return ScriptedReply::json(R"({"RedirectUrl":"https://idp.example/logout"})");
        });
    }

    void serve(const std::string& method, const std::string& path, const std::string& body) {
        server.route(method, path, [body](const RecordedRequest&) { return ScriptedReply::json(body); });
    }
    std::vector<RecordedRequest> requestsTo(const std::string& path) const {
        std::vector<RecordedRequest> out;
        for (auto& r : server.requests())
            if (r.path == path) out.push_back(r);
        return out;
    }

    LoopbackServer server;
    int refuseProfile = 1;
    int refuseSamlLogout = 0;
};

struct Host : EntryObjectHost {
    void setupUrls(const LoopbackServer& server) {
        auto tools = sdk().provideToolsInteractor();
        auto set = call<Unit>([&](auto cb) { tools->setupUrls(serverUrls(server), cb); });
        ASSERT_TRUE(set.isSuccess()) << describeFailure(set.exceptionOrNull());
    }
};

}  // namespace

TEST(HostRoad, ConstructionTouchesNothingAndTheFirstDatabaseUseCreatesTheFileAtVersion49) {
    Service service;
    Host host;
    host.sdk();
    drain();
    EXPECT_FALSE(std::filesystem::exists(host.dataDirectory));
    EXPECT_TRUE(service.server.requests().empty());

    host.setupUrls(service.server);
    EXPECT_FALSE(std::filesystem::exists(host.dataDirectory / "qorsdkdatabase.db"))
        << "setting addresses needs no database";

    auto auth = host.sdk().provideAuthInteractor();
    auto signedIn = host.call<Unit>([&](auto cb) { auth->authWithUserId("jdoe", "secret", cb); });
    ASSERT_TRUE(signedIn.isSuccess()) << describeFailure(signedIn.exceptionOrNull());

    const auto file = host.dataDirectory / "qorsdkdatabase.db";
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(sqlite3Cli(file, "PRAGMA user_version;"), std::vector<std::string>{"49"});
    EXPECT_EQ(sqlite3Cli(file, "SELECT id, subscriberId, defaultQoUserSetupId FROM ProfileLocal;"),
              std::vector<std::string>{"42|1042|10"});
}

TEST(HostRoad, ARefusedTokenIsRenewedOnceAndTheRequestRetried) {
    Service service;
    Host host;
    host.setupUrls(service.server);
    auto auth = host.sdk().provideAuthInteractor();
    auto signedIn = host.call<Unit>([&](auto cb) { auth->authWithUserId("jdoe", "secret", cb); });
    ASSERT_TRUE(signedIn.isSuccess()) << describeFailure(signedIn.exceptionOrNull());

    const auto tokens = service.requestsTo(kJwtToken);
    ASSERT_EQ(tokens.size(), 2u) << "the sign-in and one renewal";
    EXPECT_NE(tokens[1].body.find("RT1"), std::string::npos);
    const auto profiles = service.requestsTo(kProfile);
    ASSERT_EQ(profiles.size(), 2u) << "the refused request and its retry";
    EXPECT_EQ(profiles[0].header("Authorization"), "Bearer AT1");
    EXPECT_EQ(profiles[1].header("Authorization"), "Bearer AT2");
    EXPECT_EQ(service.requestsTo(kFeatures).at(0).header("Authorization"), "Bearer AT2");
}

TEST(HostRoad, ARefusedSignInAndAnUnreachableServiceReachTheCallbackAsTypedErrors) {
    Service service;
    Host host;
    host.setupUrls(service.server);
    auto auth = host.sdk().provideAuthInteractor();
    auto refused = host.call<Unit>([&](auto cb) { auth->authWithUserId("jdoe", "wrong", cb); });
    ASSERT_TRUE(refused.isFailure());
    EXPECT_NE(failureAs<AuthException>(refused.exceptionOrNull()), nullptr)
        << describeFailure(refused.exceptionOrNull());
    EXPECT_TRUE(service.requestsTo(kProfile).empty());

    const RefusingPort refusing;
    const std::string unreachable = refusing.baseUrl();
    auto tools = host.sdk().provideToolsInteractor();
    auto set = host.call<Unit>([&](auto cb) {
        tools->setupUrls(ConfigurationBaseUrlsParams{unreachable, unreachable, unreachable, unreachable}, cb);
    });
    ASSERT_TRUE(set.isSuccess());
    auto failed = host.call<Unit>([&](auto cb) { auth->authWithUserId("jdoe", "secret", cb); });
    ASSERT_TRUE(failed.isFailure());
    EXPECT_NE(failureAs<SdkException>(failed.exceptionOrNull()), nullptr) << describeFailure(failed.exceptionOrNull());
}

TEST(HostRoad, EveryAccessorCallGivesANewFacadeOverANewFeatureObject) {
    Host host;
    auto first = host.sdk().provideAuthInteractor();
    auto second = host.sdk().provideAuthInteractor();
    EXPECT_NE(first, second);
    EXPECT_NE(first->feature(), second->feature());
    EXPECT_NE(host.sdk().provideMigrationInteractor()->feature(), host.sdk().provideMigrationInteractor()->feature());
}

TEST(HostRoad, SignInWatchTheUserRenewARefusedTokenAndSignOut) {
    Service service;
    service.refuseProfile = 0;
    service.refuseSamlLogout = 1;
    Host host;
    host.setupUrls(service.server);

    // Watched before anybody is signed in: nothing until the account load stores the profile.
    std::vector<User> seen;
    std::vector<std::thread::id> seenOn;
    auto watch = host.sdk().provideAuthorizedUserInteractor()->subscribeUser().watch([&](const User& user) {
        seen.push_back(user);
        seenOn.push_back(std::this_thread::get_id());
    });
    drain();
    EXPECT_TRUE(seen.empty());

    auto auth = host.sdk().provideAuthInteractor();
    auto signedIn = host.call<Unit>([&](auto cb) { auth->authWithUserId("jdoe", "secret", cb); });
    ASSERT_TRUE(signedIn.isSuccess()) << describeFailure(signedIn.exceptionOrNull());
    ASSERT_TRUE(runUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(seen.back().id, 42);
    EXPECT_EQ(seen.back().fullName, "User 42");
    EXPECT_EQ(seenOn.back(), std::this_thread::get_id());

    auto signedOut = host.sdk().provideUnauthorizedUserInteractor();
    EXPECT_EQ(host.call<bool>([&](auto cb) { signedOut->isAuthorized(cb); }).getOrNull(), true);
    auto access = host.sdk().provideUserAccessInteractor();
    auto proposals = host.call<bool>([&](auto cb) { access->isFeatureEnabled(FeatureParams::PROPOSALS, cb); });
    EXPECT_TRUE(proposals.isSuccess()) << describeFailure(proposals.exceptionOrNull());

    // A feature request refused as an expired token: one renewal, then the retry answers.
    auto user = host.sdk().provideAuthorizedUserInteractor();
    auto saml = host.call<std::string>([&](auto cb) { user->getUrlForSamlLogout(cb); });
    ASSERT_TRUE(saml.isSuccess()) << describeFailure(saml.exceptionOrNull());
    EXPECT_EQ(saml.getOrNull(), "https://idp.example/logout");
    const auto logouts = service.requestsTo(kSamlLogout);
    ASSERT_EQ(logouts.size(), 2u);
    EXPECT_EQ(logouts[0].header("Authorization"), "Bearer AT1");
    EXPECT_EQ(logouts[1].header("Authorization"), "Bearer AT2");
    EXPECT_EQ(service.requestsTo(kJwtToken).size(), 2u) << "the sign-in and one renewal";

    auto out = host.call<Unit>([&](auto cb) { user->logout(cb); });
    ASSERT_TRUE(out.isSuccess()) << describeFailure(out.exceptionOrNull());
    EXPECT_EQ(host.call<bool>([&](auto cb) { signedOut->isAuthorized(cb); }).getOrNull(), false);
    auto userId = host.call<std::int32_t>([&](auto cb) { user->getUserId(cb); });
    EXPECT_NE(failureAs<UserFeatureException::AuthorizedUserOnlyException>(userId.exceptionOrNull()), nullptr)
        << describeFailure(userId.exceptionOrNull());
    EXPECT_TRUE(sqlite3Cli(host.dataDirectory / "qorsdkdatabase.db", "SELECT id FROM ProfileLocal;").empty());
    watch->close();
}

#ifdef QORSDK_EXAMPLE_HOST
namespace {

struct Run {
    int status = -1;
    std::string output;
};

/// Runs the example host with `arguments` and collects what it prints.
Run runExample(const std::string& arguments) {
    Run run;
    // bash runs the line, so that a test can feed the password through a process substitution.
    const std::string line = std::string("'") + QORSDK_EXAMPLE_HOST + "' " + arguments + " 2>&1";
    std::string quoted;
    for (char c : line) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    FILE* pipe = ::popen(("bash -c '" + quoted + "'").c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

/// Whether `lines` stand in `output` one after the other, each a whole line.
bool printsLines(const std::string& output, const std::vector<std::string>& lines) {
    std::string block = "\n";
    for (const std::string& line : lines) block += line + "\n";
    return ("\n" + output).find(block) != std::string::npos;
}

/// The demo service in-process, remembering every answer that was not a success.
struct ExampleDemo {
    /// The example's command line against this service, with the sign-in at its end.
    std::string arguments(const std::filesystem::path& dataDirectory, const std::string& signIn) const {
        return "--base-url " + service.baseUrl() + " --auth-url " + service.authUrl() + " --data-dir '" +
               dataDirectory.string() + "' " + signIn;
    }

    /// "METHOD target -> status" of every answer other than 200.
    std::vector<std::string> refusals() const {
        std::lock_guard lock(mutex);
        return refused;
    }

    /// The requests to `path` (without its query) so far.
    std::vector<RecordedRequest> requestsTo(const std::string& path) const {
        std::vector<RecordedRequest> out;
        for (const RecordedRequest& r : service.server().requests())
            if (r.path == path) out.push_back(r);
        return out;
    }

    mutable std::mutex mutex;
    std::vector<std::string> refused;
    // Last: its log, on the server's thread, writes to the members above.
    demo::DemoService service{[this](const RecordedRequest& request, int status) {
        if (status == 200) return;
        std::lock_guard lock(mutex);
        refused.push_back(request.method + " " + request.target + " -> " + std::to_string(status));
    }};
};

/// The address of the audit tree of a new audit, which the example fetches once per audit.
constexpr const char* kDemoAuditTree = "/subscribers/current/locations/auditinfo";

/// The audit as the example prints it after filling it in: the demo's audit tree (two areas,
/// the check lists Entrance and Shelves) with what the example recorded, and the refused post.
std::vector<std::string> filledInAudit(const std::string& auditId) {
    return {
        "Audit " + auditId + " of Harbor Street (Retail standard):",
        "  Front of house",
        "    Entrance: 0 of 2 untouched",
        "      Doors clean (PASS_FAIL): Checked; quantity Bulbs 3; comment \"Smudges on the left door\" by Dana Reed "
        "with door.jpg (not uploaded)",
        "      Mat in place (PASS_FAIL): Checked; work order \"Replace the flickering lamp\"",
        "    Extra checks: 0 of 1 untouched",
        "      Fire exit clear (PASS_FAIL): Checked",
        "  Sales floor",
        "    Shelves: taken out",
        "All check items completed: yes",
        "Posting was refused: SiteAuditException.SiteAuditNotAllAttachmentsUploaded",
    };
}

}  // namespace

TEST(ExampleHost, SignsInTheDemoUserAndPrintsItsSwitchesWorkOrdersLocationsAndInvoices) {
    ExampleDemo demo;
    TemporaryDirectory data;
    const auto run = runExample(demo.arguments(data.path(), "demo demo"));
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string& out = run.output;

    EXPECT_TRUE(printsLines(out, {"Signed in as Dana Reed (demo, id 42, subscriber 2001, dana.reed@example.com)",
                                  "Feature switches:"}))
        << out;
    // The demo account's features and permissions turn these on; the rest stay off.
    for (const auto& [name, state] : std::vector<std::pair<std::string, std::string>>{{"PROPOSALS", "on"},
                                                                                       {"ALERTS", "on"},
                                                                                       {"INVOICES", "on"},
                                                                                       {"SITE_AUDIT_V2", "on"},
                                                                                       {"DASHBOARD", "off"},
                                                                                       {"MLI", "off"}}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(printsLines(out, {"  " + name + ": " + state})) << out;
    }
    // Every switch has an answer: none printed a failure in place of on or off.
    const auto switches = out.find("Feature switches:\n");
    const auto workOrders = out.find("Work orders ");
    ASSERT_LT(switches, workOrders) << out;
    std::istringstream lines(out.substr(switches, workOrders - switches));
    const std::regex answered("  [A-Z0-9_]+: (on|off)");
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) EXPECT_TRUE(std::regex_match(line, answered)) << line;

    EXPECT_TRUE(printsLines(
        out, {"Work orders (first page, 2):",
              "  #884213 [IN PROGRESS / On Site] Walk-in cooler not holding temperature - Harbor Street, Arctic "
              "Refrigeration",
              "  #884300 [OPEN] Entrance door sticks - Airport Plaza, Fixers",
              "Work order WO-884213 (id 884213)",
              "  Status:   IN PROGRESS / On Site",
              "  Problem:  Walk-in cooler not holding temperature",
              "  Category: Repair",
              "  Trade:    Refrigeration",
              "  Priority: High",
              "  Location: Harbor Street, New York",
              "  Provider: Arctic Refrigeration",
              "  Assets:   1",
              "  Last note: Technician on site, compressor being replaced",
              "Locations (page 1, 2):",
              "  1041 Harbor Street - 12 Harbor Street, New York",
              "  1042 Airport Plaza - 1 Terminal Road, Newark",
              "Invoices (first page, 2 of 2):",
              "  INV-2024-0117 [Open] 1250.75 USD - ST-0042  Harbor Street",
              "  INV-2024-0118 [On Hold] 310.00 USD - ST-0057  Airport Plaza"}))
        << out;

    // The demo serves every address the example asks for, each with the session it issued.
    EXPECT_TRUE(demo.service.unrouted().empty()) << testing::PrintToString(demo.service.unrouted());
    EXPECT_TRUE(demo.refusals().empty()) << testing::PrintToString(demo.refusals());
    EXPECT_EQ(demo.service.issuedAccessTokens().size(), 1u);
}

TEST(ExampleHost, FillsInTheSiteAuditOfflineAndASecondRunPrintsTheStoredOneInsteadOfCreatingAnother) {
    ExampleDemo demo;
    TemporaryDirectory data;
    const std::string arguments = demo.arguments(data.path(), "demo demo");

    const auto first = runExample(arguments);
    ASSERT_EQ(first.status, 0) << first.output;
    std::smatch created;
    ASSERT_TRUE(std::regex_search(first.output, created, std::regex("Created the audit (\\d+);"))) << first.output;
    const std::string auditId = created[1];
    EXPECT_TRUE(printsLines(first.output, {"Site audit of Harbor Street with the template Retail standard",
                                           "Created the audit " + auditId + "; from here on it is filled in offline"}))
        << first.output;
    // The watches see the demo's tree as it came, then the ratings bring it to 0 untouched.
    EXPECT_TRUE(printsLines(first.output, {"[audits] Harbor Street / Retail standard: 3 untouched;",
                                           "[areas] Front of house: Entrance 2/2; Sales floor: Shelves 1/1;",
                                           "[items of Entrance] Doors clean: Untouched; Mat in place: Untouched;"}))
        << first.output;
    EXPECT_TRUE(printsLines(first.output, filledInAudit(auditId))) << first.output;

    // Offline from the audit's creation on: the tree was the last request, and nothing was posted.
    const auto afterFirst = demo.service.server().requests();
    ASSERT_FALSE(afterFirst.empty());
    EXPECT_EQ(afterFirst.back().method + " " + afterFirst.back().path, std::string("GET ") + kDemoAuditTree);
    EXPECT_EQ(demo.requestsTo(kDemoAuditTree).size(), 1u);

    const auto second = runExample(arguments);
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_TRUE(printsLines(second.output, {"Site audit of Harbor Street with the template Retail standard",
                                            "Found the stored audit " + auditId}))
        << second.output;
    EXPECT_EQ(second.output.find("Created the audit"), std::string::npos) << second.output;
    // The store holds that one audit, with everything the first run recorded.
    EXPECT_TRUE(printsLines(second.output, {"[audits] Harbor Street / Retail standard: 0 untouched;"}))
        << second.output;
    EXPECT_TRUE(printsLines(second.output, filledInAudit(auditId))) << second.output;
    EXPECT_EQ(demo.requestsTo(kDemoAuditTree).size(), 1u) << "no new audit, so no new tree";

    // Neither run sent anything of the audit: its addresses were only read.
    for (const auto& r : demo.service.server().requests())
        if (r.path.find("audit") != std::string::npos || r.path.find("Audit") != std::string::npos) {
            EXPECT_EQ(r.method, "GET") << r.target;
        }
    EXPECT_TRUE(demo.service.unrouted().empty()) << testing::PrintToString(demo.service.unrouted());
    EXPECT_TRUE(demo.refusals().empty()) << testing::PrintToString(demo.refusals());
}

TEST(ExampleHost, ReportsARefusedSignInWithItsTypedError) {
    // The demo signs in demo/demo only; the password on the command line or on standard input.
    for (const char* signIn : {"demo < <(echo wrong)", "jdoe demo"}) {
        SCOPED_TRACE(signIn);
        ExampleDemo demo;
        TemporaryDirectory data;
        const auto run = runExample(demo.arguments(data.path(), signIn));
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_TRUE(printsLines(run.output, {"Sign-in failed: AuthException.UserIdException.InvalidCredentials"}))
            << run.output;
        EXPECT_EQ(run.output.find("Signed in as"), std::string::npos) << run.output;
        // The token request alone, refused; no session was issued, so nothing else was asked.
        const auto requests = demo.service.server().requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method + " " + requests[0].path, "POST /auth/jwt/token");
        EXPECT_TRUE(demo.service.issuedAccessTokens().empty());
    }
}

TEST(ExampleHost, HelpAndMissingArguments) {
    EXPECT_EQ(runExample("--help").status, 0);
    for (const char* arguments :
         {"--base-url http://127.0.0.1:9 < /dev/null", "--base-url http://127.0.0.1:9 jdoe < /dev/null"}) {
        SCOPED_TRACE(arguments);
        const auto run = runExample(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.output.find("usage: qorsdk_example"), std::string::npos) << run.output;
    }
}
#endif

}  // namespace host_road_test
