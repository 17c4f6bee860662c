/*
 * Checks what the client's header, update and logging plug-ins do to real HTTP exchanges. Tests
 * that send requests build an HttpStack, script its loopback server's answers, run the client to
 * completion and then inspect what the server recorded, what was thrown or what was logged. Others
 * call the address matching, the header building or the preparation directly, without a server.
 * Order matters in the setup: base addresses are set before the URL provider is asked for an
 * address, and sign-in comes before a request that should carry a token.
 */
#include "HttpStack.h"
#include "LogCapture.h"
#include "LoopHelpers.h"
#include "data/core/remote/errors/HttpFailures.h"
#include "data/core/remote/feature/AuthorizationHeaderFeature.h"
#include "data/core/remote/feature/UpdateApplicationFeature.h"
#include "di/CommonHttpClient.h"
#include "qorsdk/api/exceptions/SdkException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace http_plugins_test {

using namespace qorsdk;
using namespace qorsdk::http;
using qorsdk::test::HttpStack;
using qorsdk::test::ScriptedReply;

namespace {

// Needs at least one recorded request, since back() of an empty list is undefined. The result is a
// copy, so later requests don't change it.
test::RecordedRequest lastRequest(const HttpStack& stack) { return stack.server.requests().back(); }

// Turns the outcome into a value: the exception as thrown, or null on success. Keeping the
// exception_ptr lets a caller compare identity, because two of them are equal only when they refer
// to the same exception object.
std::exception_ptr failureOf(const std::shared_ptr<HttpClient>& client, HttpRequestBuilder request) {
    try {
        test::runTask(client->execute(std::move(request)));
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

}  // namespace

TEST(AuthorizationHeaderFeature, AuthorizedAddressGetsEveryHeaderInOrder) {
    HttpStack stack;
    stack.useServerAsBase();
    stack.signIn("AT1", "Bearer");
    stack.server.fallback([](auto&) { return ScriptedReply::json("{}"); });

    test::runTask(stack.client->execute({HttpMethod::Get, stack.urlProvider->provideUserProfile()}));
    const auto seen = lastRequest(stack);
    // Comparing whole vectors pins the order and also fails on a header that is missing, extra or
    // sent twice.
    EXPECT_EQ(seen.headerNames(), (std::vector<std::string>{"Host", "Authorization", "User-Agent", "X-User-Details",
                                                             "Accept-Language", "X-Date-Format", "Accept"}));
    EXPECT_EQ(seen.header("Authorization"), "Bearer AT1");
    EXPECT_EQ(seen.header("User-Agent"), "ios/1.2.3");
    EXPECT_EQ(seen.header("X-User-Details"), "QOR;1.2.3;Tablet;Model-X;iOS;17.0;en;US");
    EXPECT_EQ(seen.header("Accept-Language"), "en-US,de-DE;q=0.9");
    EXPECT_EQ(seen.header("X-Date-Format"), "dd.MM.yyyy");
}

// The stack is signed in, so a token exists and the missing Authorization is due to the address
// alone. User-Agent is left out along with it, while the three device headers stay.
TEST(AuthorizationHeaderFeature, TokenAndSsoAddressesGetOnlyTheDeviceHeaders) {
    HttpStack stack;
    stack.useServerAsBase();
    stack.signIn();
    stack.server.fallback([](auto&) { return ScriptedReply::json("{}"); });
    for (const auto& url : {stack.urlProvider->provideRetrieveAccessToken(), stack.urlProvider->provideRefreshJwtToken(),
                            stack.urlProvider->provideSso(), stack.urlProvider->provideSsoClientRegistration()}) {
        // Names the address in the failure message, as the four passes share the same
        // expectations.
        SCOPED_TRACE(url);
        test::runTask(stack.client->execute({HttpMethod::Post, url}));
        EXPECT_EQ(lastRequest(stack).headerNames(),
                  (std::vector<std::string>{"Host", "X-User-Details", "Accept-Language", "X-Date-Format", "Accept",
                                            "Content-Length"}));
    }
}

TEST(AuthorizationHeaderFeature, NoBaseAddressMeansNoAuthorizationAnywhere) {
    HttpStack stack;
    stack.signIn();
    stack.server.fallback([](auto&) { return ScriptedReply::json("{}"); });
    // Without base addresses every list entry is a bare path, which no address lies under.
    test::runTask(stack.client->execute({HttpMethod::Get, stack.server.url("/v1/users/current/profile")}));
    // The absent Authorization means something only together with the next check: X-User-Details
    // shows that the plug-in did handle this request.
    EXPECT_FALSE(lastRequest(stack).header("Authorization"));
    EXPECT_TRUE(lastRequest(stack).header("X-User-Details"));
}

// The authorization list is built once per change of the base addresses: a request reads the
// settings it puts into its headers, never the base addresses; a new base address is seen by
// the very next request.
TEST(AuthorizationHeaderFeature, TheListIsBuiltOncePerChangeOfTheBaseAddresses) {
    HttpStack stack;
    stack.useServerAsBase();
    stack.signIn();
    stack.server.fallback([](auto&) { return ScriptedReply::json("{}"); });
    // Kept as a string on purpose: after the base address changes below, it still points at the
    // first server.
    const auto profile = stack.urlProvider->provideUserProfile();
    // This request comes before the counting, so that whatever building the list reads is not
    // charged to the measured requests.
    test::runTask(stack.client->execute({HttpMethod::Get, profile}));

    constexpr int kRequests = 10;
    // The result is dropped: only the calls made by the loop below are to be counted.
    stack.store->takeCalls();
    for (int i = 0; i < kRequests; ++i) test::runTask(stack.client->execute({HttpMethod::Get, profile}));
    const auto reads = stack.store->takeCalls();
    // The session's token, read by the header and renewal plug-ins, and the account generation
    // the request is stamped with: a few reads, none of them for the list.
    EXPECT_LE(reads.size(), 6u * kRequests) << ::testing::PrintToString(reads);
    // A settings key with "Url" in its name would mean that a request had gone back to the base
    // addresses.
    for (const auto& read : reads) EXPECT_EQ(read.find("Url"), std::string::npos) << read;
    EXPECT_EQ(lastRequest(stack).header("Authorization"), "Bearer AT1");

    // Another authorized base address: the old one gets no authorization any more.
    test::LoopbackServer other;
    other.fallback([](auto&) { return ScriptedReply::json("{}"); });
    // Changed under a living client, with no new stack and no new sign-in, so the list has to
    // follow the setting by itself.
    stack.urlSettings->setQoAuthorizedUrl(other.baseUrl());
    test::runTask(stack.client->execute({HttpMethod::Get, profile}));
    EXPECT_FALSE(lastRequest(stack).header("Authorization"));
    // The provider is asked again and now answers with an address on the other server, which is
    // why that server's record is checked here.
    test::runTask(stack.client->execute({HttpMethod::Get, stack.urlProvider->provideUserProfile()}));
    EXPECT_EQ(other.requests().back().header("Authorization"), "Bearer AT1");
}

TEST(AuthorizationHeaderFeature, UserDetailsKeepEightFieldsWithEmptyValues) {
    test::DeviceValues values;
    values.deviceTitle = "";
    values.country = "";
    values.localeHeaders = {};
    // The header is built from the device values alone here, so the other two collaborators can be
    // null. Empty values keep their semicolons: the third and eighth fields are blank, yet Model-X
    // is still the fourth.
    AuthorizationHeaderFeature feature(test::makeDeviceProvider(values), nullptr, nullptr);
    EXPECT_EQ(feature.userDetailsHeader(), "QOR;1.2.3;;Model-X;iOS;17.0;en;");
}

TEST(AuthorizationHeaderFeature, AddressMatchingIsOnTheParsedAddress) {
    // `url` is the address of a request and `entry` is one item of the list it is held against.
    struct Case {
        const char* url;
        const char* entry;
        bool under;
    };
    // Scheme, host and port must agree, with the host's case ignored and 443 equal to no port
    // under https; 8443 differs. The path must equal the entry or go on after it at a boundary
    // such as "/" or "(", and its case counts. So "/locations/12/push" lies under "/locations",
    // but "/loc" and "/Locations" don't. Queries and a trailing slash don't matter, and an entry
    // without a host matches nothing.
    const Case cases[] = {
        {"https://api.test/v3/workorders", "https://api.test/v3/workorders/", true},
        {"https://api.test/v3/workorders?page=2", "https://api.test/v3/workorders", true},
        {"https://api.test/locations/12/push", "https://api.test/locations", true},
        {"https://api.test/v3/odata/detailedProviders/Service.Get(providerId=7)",
         "https://api.test/v3/odata/detailedProviders/Service.Get", true},
        {"https://API.test:443/locations", "https://api.test/locations", true},
        {"https://api.test/Locations", "https://api.test/locations", false},
        {"https://other.test/locations", "https://api.test/locations", false},
        {"https://api.test.evil.test/locations", "https://api.test/locations", false},
        {"https://api.test:8443/locations", "https://api.test/locations", false},
        {"http://api.test/locations", "https://api.test/locations", false},
        {"https://evil.test/?next=https://api.test/locations", "https://api.test/locations", false},
        {"https://api.test/loc", "https://api.test/locations", false},
        {"https://api.test/locations", "/locations", false},
        {"/locations", "/locations", false},
        {"", "https://api.test/locations", false},
    };
    for (const auto& c : cases) EXPECT_EQ(addressIsUnder(c.url, c.entry), c.under) << c.url << " under " << c.entry;
}

TEST(AuthorizationHeaderFeature, PreparationNamesTheFirstUnsetMember) {
    auto device = test::makeDeviceProvider();
    try {
        // Only the device provider is set, so the check gets past it and must name authSettings as
        // the next unset member.
        AuthorizationHeaderFeature::prepare([&](AuthorizationHeaderFeature::Config& c) { c.deviceProvider = device; });
        // Reached only when prepare() returns normally; an exception of another type leaves the
        // test and fails it too.
        FAIL();
    } catch (const UninitializedPropertyAccessException& e) {
        EXPECT_EQ(*e.message(), "lateinit property authSettings has not been initialized");
    }
    EXPECT_THROW(UpdateApplicationFeature::prepare({}), UninitializedPropertyAccessException);
}

TEST(AuthorizationHeaderFeature, HeaderValuesCannotInjectLines) {
    test::DeviceValues values;
    // The CR LF would end the header line and turn the rest of the value into a second header.
    values.localeHeaders = {{"X-Injected", "a\r\nAuthorization: Bearer stolen"}};
    HttpStack stack(false, values);
    stack.server.fallback([](auto&) { return ScriptedReply::json("{}"); });
    EXPECT_THROW(test::runTask(stack.client->execute({HttpMethod::Get, stack.server.url("/x")})), InvalidHeaderException);
    // The refusal comes before anything is sent, so the server has recorded nothing.
    EXPECT_TRUE(stack.server.requests().empty());
}

TEST(UpdateApplicationFeature, OnlyA403WithTheUpdateCodeOnAnAuthenticationAddressDemandsAnUpdate) {
    HttpStack stack;
    stack.useServerAsBase();
    // An empty `headerCode` means that the answer carries no error-code header at all, which
    // differs from a header with another value.
    struct Case {
        std::string path;
        int status;
        std::optional<std::string> headerCode;
        std::string body;
        bool update;
    };
    // The code is compared as a whole number: "+40304" and "0040304" both give 40304, while
    // "40304x" is no number. It counts only in the header, not in the body, and only with status
    // 403. Paths match without regard to case or query, but a further segment such as "/extra"
    // rules them out.
    const std::vector<Case> cases = {
        {"/auth/oauth/token", 403, "40304", "", true},
        {"/auth/jwt/token", 403, "+40304", "", true},
        {"/auth/oauth/token", 403, "0040304", "", true},
        {"/public/SAML/IDPCONFIG", 403, "40304", "", true},
        {"/public/saml/idpConfig?identifier=acme", 403, "40304", "", true},
        {"/public/sso/clients/register", 403, "40304", "", true},
        {"/v1/users/current/profile", 403, "40304", "", false},
        {"/auth/oauth/token", 403, std::nullopt, R"({"errorCode":40304})", false},
        {"/auth/oauth/token", 403, "40303", "", false},
        {"/auth/oauth/token", 403, "40304x", "", false},
        {"/auth/oauth/token", 400, "40304", "", false},
        {"/auth/oauth/token", 401, "40304", "", false},
        {"/auth/oauth/token/extra", 403, "40304", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " " + std::to_string(c.status));
        // Captures the case by value, so the stored handler doesn't depend on the loop variable.
        // Each pass replaces the handler of the one before.
        stack.server.fallback([c](auto&) {
            auto reply = ScriptedReply::json(c.body, c.status);
            if (c.headerCode) reply.headers.emplace_back("error-code", *c.headerCode);
            return reply;
        });
        auto failure = failureOf(stack.client, {HttpMethod::Post, stack.server.url(c.path)});
        // Each status here is an error and must raise something. Without this check, a null
        // failure would pass the inequality below.
        ASSERT_TRUE(failure);
        if (c.update) {
            // Equality of exception pointers is identity, so an equal but newly made exception
            // would fail here.
            EXPECT_EQ(failure, SdkException::UpdateApplicationException::shared()) << "the one shared instance";
        } else {
            EXPECT_NE(failure, SdkException::UpdateApplicationException::shared());
        }
    }
    // The same code on a successful answer has no effect: the call returns its 200 on an address
    // that would otherwise demand the update.
    stack.server.fallback([](auto&) {
        auto reply = ScriptedReply::json("{}", 200);
        reply.headers.emplace_back("error-code", "40304");
        return reply;
    });
    EXPECT_EQ(test::runTask(stack.client->execute({HttpMethod::Post, stack.server.url("/auth/oauth/token")})).status(), 200);
}

// The known endpoint is looked for at the end of the path, in any case, so a prefix like "/base"
// is fine. "/jwt" alone is too short, and an endpoint inside a query value doesn't count.
TEST(UpdateApplicationFeature, EndpointTestUsesTheParsedPath) {
    const auto& endpoints = EndpointsForUpdateApp::endpointsForUpdateApp();
    EXPECT_FALSE(endpoints.isNeedToUpdateApp("")) << "an empty address is no sign-in address";
    EXPECT_FALSE(endpoints.isNeedToUpdateApp("/jwt"));
    EXPECT_TRUE(endpoints.isNeedToUpdateApp("https://host/base/JWT/TOKEN"));
    EXPECT_FALSE(endpoints.isNeedToUpdateApp("https://host/v1/profile?next=/jwt/token"));
}

TEST(CommonHttpClient, LoggingOffWritesNothingAndNeverCallsTheHook) {
    // Declared before the stack, so it captures from before the client is built until after it is
    // destroyed.
    test::LogCapture logs;
    int hookCalls = 0;
    test::DeviceValues values;
    values.hook = [&](SessionConfiguration&) { ++hookCalls; };
    HttpStack stack(false, values);
    stack.useServerAsBase();
    stack.signIn();
    stack.server.fallback([](auto&) { return ScriptedReply::json("{}"); });
    test::runTask(stack.client->execute({HttpMethod::Get, stack.urlProvider->provideUserProfile()}));
    EXPECT_EQ(hookCalls, 0);
    EXPECT_TRUE(logs.lines().empty());
}

TEST(CommonHttpClient, LoggingOnCallsTheHookOnceAndMasksCredentials) {
    test::LogCapture logs;
    int hookCalls = 0;
    test::DeviceValues values;
    values.hook = [&](SessionConfiguration& c) {
        ++hookCalls;
        // The hook must find the platform engine already in place, as a host would use it to
        // adjust the session.
        EXPECT_TRUE(c.platformEngine);
    };
    HttpStack stack(true, values);
    stack.useServerAsBase();
    stack.signIn("SECRET-TOKEN");
    // Only the token address answers with a secret, so the log is tested against one in a response
    // body as well as in a header and a form.
    stack.server.fallback([](const test::RecordedRequest& r) {
        return ScriptedReply::json(r.path == "/auth/oauth/token" ? R"({"access_token":"SECRET-ANSWER"})" : "{}");
    });
    // Checked before the first request: the hook belongs to setting up the engine, and the count
    // must still be 1 after two requests.
    EXPECT_EQ(hookCalls, 1) << "once, when the engine is set up";
    test::runTask(stack.client->execute({HttpMethod::Get, stack.urlProvider->provideUserProfile()}));
    HttpRequestBuilder token(HttpMethod::Post, stack.urlProvider->provideRetrieveAccessToken());
    token.body = FormBody{{{"password", "SECRET-PASSWORD"}}};
    test::runTask(stack.client->execute(token));
    EXPECT_EQ(hookCalls, 1);

    const auto lines = logs.lines();
    // Two exchanges make four log entries in all. A wrong count stops the test here.
    ASSERT_EQ(lines.size(), 4u);
    std::string all;
    for (const auto& l : lines) {
        EXPECT_EQ(l.tag, "QorSdkHttpClient");
        EXPECT_EQ(l.level, LogLevel::Verbose);
        all += l.message;
    }
    for (const char* secret : {"SECRET-TOKEN", "SECRET-PASSWORD", "SECRET-ANSWER"})
        EXPECT_EQ(all.find(secret), std::string::npos) << secret;
    // Proves that the header was logged with its value replaced; an empty log would also have
    // passed the search for secrets.
    EXPECT_NE(all.find("-> Authorization: REDACTED"), std::string::npos);
}

// The traffic log writes header and query values only for names known to be safe: credentials
// of any name, and whatever a host or service adds, never reach it.
TEST(CommonHttpClient, TrafficLogWritesOnlyValuesOfKnownSafeNames) {
    test::LogCapture logs;
    HttpStack stack(true);
    stack.useServerAsBase();
    stack.signIn("SECRET-TOKEN");
    stack.server.fallback([](const test::RecordedRequest&) {
        auto reply = ScriptedReply::json(R"({"ok":true})");
        reply.headers.emplace_back("Set-Cookie", "session=SECRET-SET-COOKIE");
        reply.headers.emplace_back("X-Api-Key", "SECRET-ANSWER-KEY");
        reply.headers.emplace_back("Authorization", "Bearer SECRET-ANSWER-AUTH");
        reply.headers.emplace_back("error-code", "40304");
        return reply;
    });
    // Mixes both kinds of query parameter in one address: code and state must be masked, while
    // page, pageSize and locationId stay readable.
    HttpRequestBuilder request(HttpMethod::Get, stack.urlProvider->provideUserProfile() +
                                                    "?code=SECRET-CODE&page=2&pageSize=50&locationId=7&state=SECRET-STATE");
    request.headers.append("Cookie", "session=SECRET-COOKIE");
    request.headers.append("X-Api-Key", "SECRET-API-KEY");
    test::runTask(stack.client->execute(std::move(request)));

    std::string all;
    // The line break keeps a searched text from matching across the end of one entry and the start
    // of the next.
    for (const auto& l : logs.lines()) all += l.message + "\n";
    for (const char* secret : {"SECRET-TOKEN", "SECRET-COOKIE", "SECRET-API-KEY", "SECRET-CODE", "SECRET-STATE",
                               "SECRET-SET-COOKIE", "SECRET-ANSWER-KEY", "SECRET-ANSWER-AUTH"})
        EXPECT_EQ(all.find(secret), std::string::npos) << secret;
    // The counterpart of the search above: masked names must still appear, and harmless values
    // must come through unchanged, so a log that hid everything would fail.
    for (const char* shown : {"-> Authorization: REDACTED", "-> Cookie: REDACTED", "-> X-Api-Key: REDACTED",
                              "-> Set-Cookie: REDACTED", "code=REDACTED", "state=REDACTED", "page=2", "pageSize=50",
                              "locationId=7", "-> User-Agent: ios/1.2.3", "-> Accept-Language: en-US,de-DE;q=0.9",
                              "-> X-Date-Format: dd.MM.yyyy", "-> Content-Type: application/json", "-> error-code: 40304",
                              R"({"ok":true})"})
        EXPECT_NE(all.find(shown), std::string::npos) << shown;
}

TEST(CommonHttpClient, TheHookIsNotAppliedToAHostsOwnEngine) {
    int hookCalls = 0;
    test::DeviceValues values;
    values.hook = [&](SessionConfiguration&) { ++hookCalls; };
    // Runs every step it is handed on a configuration of its own, so a step that called the hook
    // would be noticed. The engine it returns is built without any steps.
    http::HttpEngineFactory hostFactory = [](std::vector<EngineConfigurationStep> steps) {
        EngineConfiguration config;  // not the library's engine
        for (auto& step : steps) step(config);
        return curlEngineFactory()({});
    };
    // Logging is on, the setting under which the hook does run for the library's own engine. No
    // request is needed, because that call would come during setup.
    HttpStack stack(true, values, hostFactory);
    EXPECT_EQ(hookCalls, 0);
}

}  // namespace http_plugins_test
