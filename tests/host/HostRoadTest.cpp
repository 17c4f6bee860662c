// The host's first road through the entry object only, against a loopback server that plays
// the service: base addresses, sign-in with the account load, the token renewal of a refused
// request, the stored profile in the database file of the data directory.
#include <sys/wait.h>

#include <cstdio>
#include <thread>

#include "AccountStack.h"
#include "DbTestSupport.h"
#include "HostFixture.h"
#include "LoopHelpers.h"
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

    std::string unreachable;
    {
        LoopbackServer gone;
        unreachable = gone.baseUrl();
    }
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

}  // namespace

/// One page of one work order and that work order's details.
void serveWorkOrders(Service& service) {
    service.serve("POST", "/v5/WorkOrders/filterBy",
                  R"({"Items":[{"Id":77,"LocationId":8,"ProviderId":5,"Problem":{"Description":"Leak"},)"
                  R"("Status":{"Primary":"OPEN","Extended":"On Site","Id":1}}]})");
    service.serve("POST", "/v5/Locations/filter", R"({"Items":[{"Id":8,"Name":"Main Street","City":"Springfield"}]})");
    service.serve("GET", "/v3/workorders/feedback/list", R"({"feedbacks":[]})");
    service.serve("POST", "/v3/assets/GetValidationStatusesForMultipleWorkOrders", "[]");
    service.serve("GET", "/odata/providerassignment/Service.GetAssigned()", R"({"value":[{"Id":5,"Name":"Fixers"}]})");
    service.serve("GET", "/v5/WorkOrders/77",
                  R"({"Id":77,"LocationId":8,"ProviderId":5,"SubscriberId":1042,"CategoryName":"Plumbing",)"
                  R"("SubscriberPriorityName":"High","Problem":{"Description":"Leak"},)"
                  R"("Status":{"Primary":"OPEN","Extended":"On Site","Id":1},"Trade":{"Id":14,"Trade":"Plumbing"},)"
                  R"("WorkOrderNumber":"WO-77"})");
    service.serve("POST", "/assets/getfilteredassetsV1", R"({"AssetsCount":0,"Assets":[]})");
    service.serve("GET", "/locations/8", R"({"Id":8,"Name":"Main Street","City":"Springfield"})");
    service.serve("GET", "/categories", R"([{"Id":3,"Name":"Plumbing"}])");
    service.serve("GET", "/v3/odata/detailedProviders/Service.Get(providerId=5)", R"({"Id":5,"Name":"Fixers"})");
    service.serve("GET", "/v5/WorkOrders/priorities", R"({"Items":[{"Id":2,"Name":"High"}]})");
    service.serve("POST", "/v1/WorkOrders/notes/last", R"({"Items":[{"Id":701,"Content":"On my way"}]})");
    service.serve("GET", "/v5/WorkOrders/77/workactivities", R"({"Items":[]})");
    service.serve("GET", "/v3/currencies/currencyalphabeticcode", R"({"AlphabeticalCode":"USD"})");
    // No location: the example has no site audit to fill in.
    service.serve("GET", "/GetLocationsMobile", R"({"Locations":[],"Page":1,"TotalPages":1})");
}

TEST(ExampleHost, SignsInAndPrintsTheUserTheFeatureSwitchesAndTheWorkOrders) {
    Service service;
    serveWorkOrders(service);
    TemporaryDirectory data;
    const std::string base = service.server.baseUrl();
    const auto run = runExample("--base-url " + base + " --auth-url " + base + "/auth --data-dir '" +
                                data.path().string() + "' jdoe secret");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Signed in as User 42 (user42, id 42, subscriber 1042, u42@example.com)"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("  PROPOSALS: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("  SITE_AUDIT_V2: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Work orders (first page, 1):\n  #77 [OPEN / On Site] Leak - Main Street, Fixers\n"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Work order WO-77 (id 77)\n  Status:   OPEN / On Site\n  Problem:  Leak\n"
                              "  Category: Plumbing\n  Trade:    Plumbing\n  Priority: High\n"
                              "  Location: Main Street, Springfield\n  Provider: Fixers\n"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("  Last note: On my way\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Site audit: the user has no location to audit\n"), std::string::npos) << run.output;
}

TEST(ExampleHost, ReportsARefusedSignInWithItsTypedError) {
    Service service;
    TemporaryDirectory data;
    const std::string base = service.server.baseUrl();
    const auto run = runExample("--base-url " + base + " --auth-url " + base + "/auth --data-dir '" +
                                data.path().string() + "' jdoe < <(echo wrong)");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("Sign-in failed: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("InvalidCredentials"), std::string::npos) << run.output;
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
