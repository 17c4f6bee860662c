// The authentication and token-renewal exchanges as the service sees them.
#include <gtest/gtest.h>

#include "ReaderFailure.h"
#include "SignInStack.h"
#include "data/core/remote/feature/AuthRefreshTokenFeature.h"
#include "domain/exceptions/CoreException.h"
#include "qorsdk/json/JsonException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace auth_remote_data_source_test {

using namespace qorsdk;
using test::ScriptedReply;
using test::SignInStack;

namespace {

using Response = CoreException::Network::Response;

// The tests compare this list with the recorded names as a whole, so order counts as much as
// presence. The JSON exchange for a child subscriber and the OAuth renewal use it as well as the
// two form exchanges; a change made for one of them alters what the others expect.
const std::vector<std::string> kAuthorizedFormHeaders{"Host",   "Authorization", "User-Agent",   "X-User-Details", "Accept-Language",
                                                      "X-Date-Format", "Accept", "Content-Type", "Content-Length"};

// Records, per request, which of the plug-in's markers it carried.
struct Markers {
    // The interceptor captures this, so a Markers object has to stay at its address for as long as
    // the client may send requests. Declare it after the stack and do not copy or move it.
    explicit Markers(http::HttpClient& client) {
        // The markers are request attributes and not headers, so the recorded request on the
        // server side cannot show them; they have to be read inside the client's pipeline.
        client.interceptRequest(http::RequestPhase::Render, [this](http::HttpRequestBuilder& r) -> Task<void> {
            seen.push_back({r.attributes->contains(AuthRefreshTokenFeature::authUser()),
                            r.attributes->contains(AuthRefreshTokenFeature::authChildSubscriber())});
            co_return;
        });
    }
    struct Seen {
        bool authUser;
        bool childSubscriber;
    };
    // One entry per pass through the Render phase, in sending order. A renewed or repeated request
    // would add a second one.
    std::vector<Seen> seen;
};

// One row of the table: the call to make and the request it must produce. An optional left at
// nullopt demands that the header is absent. The two flags come last so that rows expecting no
// marker can leave them out.
struct Exchange {
    const char* name;
    std::function<Task<void>(AuthRemoteDataSource&)> call;
    const char* path;
    std::string method;
    std::string body;
    std::vector<std::string> headerNames;
    std::optional<std::string> authorization;
    std::optional<std::string> userAgent;
    std::string contentType;
    bool authUser = false;
    bool childSubscriber = false;
};

// Brings calls with different results to the one Task<void> signature the table needs. The task is
// moved into the parameter, so the coroutine keeps it alive until it ends, and an exception from
// it passes through to failureOf.
Task<void> discard(Task<AccessTokenData> t) { co_await std::move(t); }
Task<void> discardText(Task<std::string> t) { co_await std::move(t); }

TEST(AuthRemoteDataSource, EveryExchangeSendsItsMethodAddressHeadersAndBody) {
    // Neither Authorization nor User-Agent appears here. The SSO lookup cannot share the list,
    // because a GET without a body has no content headers either.
    const std::vector<std::string> bare{"Host", "X-User-Details", "Accept-Language", "X-Date-Format", "Accept",
                                        "Content-Type", "Content-Length"};
    const std::vector<Exchange> exchanges = {
        {"OAuth token from a form",
         [](AuthRemoteDataSource& s) {
             // The separators inside a value must not split the form: "id&x=1" becomes id%26x%3D1.
             // In the password the literal plus becomes %2B and the space becomes a plus, giving
             // p%2Bq+w, so the two stay distinguishable.
             FormFields form{{"username", "id&x=1"}, {"password", "p+q w"}, {"grant_type", "password"}};
             return discard(s.retrieveAccessToken(std::move(form), "ios/1.2.3", "Basic CRED"));
         },
         test::kOAuthPath, "POST", "username=id%26x%3D1&password=p%2Bq+w&grant_type=password", kAuthorizedFormHeaders,
         "Basic CRED", "ios/1.2.3", "application/x-www-form-urlencoded"},
        {"JWT from a form",
         [](AuthRemoteDataSource& s) {
             // Fields are expected in the order they are listed here. The address given as
             // redirect_uri carries its own query, whose "?", "=" and "&" must arrive as %3F, %3D
             // and %26 to remain part of the one value.
             FormFields form{{"code", "a&b=c+d e"},
                             {"grant_type", "authorization_code"},
                             {"redirect_uri", "https://app.example/cb?x=1&y=2"}};
             return discard(s.retrieveJwtToken(std::move(form), "ios/1.2.3", "Basic CRED"));
         },
         test::kJwtPath, "POST",
         "code=a%26b%3Dc%2Bd+e&grant_type=authorization_code&redirect_uri=https%3A%2F%2Fapp.example%2Fcb%3Fx%3D1%26y%3D2",
         kAuthorizedFormHeaders, "Basic CRED", "ios/1.2.3", "application/x-www-form-urlencoded"},
        {"JWT by user id",
         [](AuthRemoteDataSource& s) { return discard(s.retrieveJwtToken("user@example.com", "p\"w/", "Basic CRED")); },
         test::kJwtPath, "POST", R"({"username":"user@example.com","password":"p\"w/","user_type":"Subscriber"})",
         {"Host", "Authorization", "X-User-Details", "Accept-Language", "X-Date-Format", "Accept", "Content-Type",
          "Content-Length"},
         "Basic CRED", std::nullopt, "application/json", /*authUser=*/true},
        {"JWT by mobile access code",
         [](AuthRemoteDataSource& s) {
             // Of the two identifiers only CODE-1 is expected in the body; DEV-1 must not show up
             // there.
             return discard(s.retrieveJwtTokenForMobileAccessCode("DEV-1", "CODE-1", "Subscriber", "Basic CRED"));
         },
         test::kJwtPath, "POST", R"({"access_code":"CODE-1","user_type":"Subscriber"})",
         {"Host", "Authorization", "X-User-Details", "Accept-Language", "X-Date-Format", "Accept", "Content-Type",
          "Content-Length"},
         "Basic CRED", std::nullopt, "application/json", /*authUser=*/true},
        {"JWT of a child subscriber",
         [](AuthRemoteDataSource& s) { return discard(s.retrieveChildSubscriberJwtToken("57", "ios/1.2.3")); },
         test::kJwtPath, "POST", R"({"subsidiary_id":"57"})", kAuthorizedFormHeaders, "Bearer PARENT-AT", "ios/1.2.3",
         "application/json", false, /*childSubscriber=*/true},
        {"SSO client registration",
         [](AuthRemoteDataSource& s) { return s.ssoClientRegistration("INV-1", "DEV-1", "A test device"); },
         test::kRegisterPath, "POST",
         R"({"InvitationKey":"INV-1","ClientIdentifier":"DEV-1","ClientDescription":"A test device"})", bare,
         std::nullopt, std::nullopt, "application/json"},
        {"SSO lookup", [](AuthRemoteDataSource& s) { return discardText(s.getSso("acme")); }, test::kSsoPath, "GET", "",
         {"Host", "X-User-Details", "Accept-Language", "X-Date-Format", "Accept"}, std::nullopt, std::nullopt, ""},
    };
    for (const auto& e : exchanges) {
        SCOPED_TRACE(e.name);
        // A new stack per row starts the request record empty, which the count of exactly one
        // request below depends on.
        SignInStack stack;
        // The session of a universal account working as one of its subscribers.
        stack.authSettings->updateAccessToken({"CHILD-AT", "Bearer", "CHILD-RT", AccessTokenType::JWT_CHILD_SUBSCRIBER,
                                               "PARENT-AT", "PARENT-RT", "Bearer"});
        Markers markers(*stack.client);
        // One answer serves both kinds of call: substr(1) drops the opening brace of the token
        // answer, so its fields continue the object begun with "SSO". This works only while
        // tokenAnswer starts directly with that brace.
        stack.server.fallback([](auto&) { return ScriptedReply::json(R"({"SSO":"https://idp.example/sso",)" +
                                                                     test::tokenAnswer("AT", "Bearer", "RT").substr(1)); });

        // A failed ASSERT leaves the whole test function, so the rows after it do not run.
        ASSERT_EQ(test::failureOf(e.call(*stack.authRemote)), nullptr);

        const auto seen = stack.server.requests();
        ASSERT_EQ(seen.size(), 1u);
        const auto& r = seen.front();
        EXPECT_EQ(r.method, e.method);
        EXPECT_EQ(r.path, e.path);
        EXPECT_EQ(r.body, e.body);
        EXPECT_EQ(r.headerNames(), e.headerNames);
        // The stored session has different child and parent tokens, so a mix-up shows: the child
        // subscriber row expects "Bearer PARENT-AT", never CHILD-AT. Registration and lookup
        // expect no header at all, although a session is present.
        EXPECT_EQ(r.header("Authorization"), e.authorization);
        EXPECT_EQ(r.header("User-Agent"), e.userAgent);
        // Only the beginning is compared, which leaves room for parameters such as a charset. For
        // the lookup the expected text is empty and this check always holds; there the list of
        // header names proves the absence.
        EXPECT_EQ(r.header("Content-Type").value_or("").substr(0, e.contentType.size()), e.contentType);
        ASSERT_EQ(markers.seen.size(), 1u);
        EXPECT_EQ(markers.seen[0].authUser, e.authUser);
        EXPECT_EQ(markers.seen[0].childSubscriber, e.childSubscriber);
    }
}

TEST(AuthRemoteDataSource, TheSsoIdTravelsOnlyAsTheEscapedKeyParameter) {
    SignInStack stack;
    std::string sawQuery;
    stack.server.route("GET", test::kSsoPath, [&](const test::RecordedRequest& r) {
        sawQuery = r.query;
        return ScriptedReply::json(R"({"SSO":""})");
    });
    // The id contains characters that would change the query if sent raw: "&" would start another
    // parameter and "#" would end the query.
    const auto sso = test::runTask(stack.authRemote->getSso("a b+c&d=e#f"));
    EXPECT_EQ(sso, "");  // an empty address is handed on as it came
    EXPECT_EQ(sawQuery, "key=a+b%2Bc%26d%3De%23f");
}

TEST(AuthRemoteDataSource, ATokenAnswerTurnsIntoItsThreeTextsAndAnIncompleteOneFails) {
    SignInStack stack;
    stack.server.route("POST", test::kJwtPath, [](auto&) {
        return ScriptedReply::json(R"({"access_token":"A+/=","token_type":"bearer","refresh_token":"R ","scope":"x"})");
    });
    const auto data = test::runTask(stack.authRemote->retrieveJwtToken("u", "p", "Basic C"));
    // The texts must come through unaltered: "bearer" keeps its lower case and "R " its trailing
    // space. The additional "scope" field does not disturb the reading.
    EXPECT_EQ(data, (AccessTokenData{"A+/=", "bearer", "R "}));

    // Registers the same method and path again; the rest of the test relies on this answer taking
    // the place of the earlier one.
    stack.server.route("POST", test::kJwtPath,
                       [](auto&) { return ScriptedReply::json(R"({"access_token":"A","token_type":"bearer"})"); });
    const auto failure = test::failureOf(discard(stack.authRemote->retrieveJwtToken("u", "p", "Basic C")));
    const auto* missing = test::failureAs<json::MissingFieldException>(test::readerFailure(failure));
    ASSERT_NE(missing, nullptr) << describeFailure(failure);
    EXPECT_EQ(missing->missingFields(), std::vector<std::string>{"refresh_token"});
}

TEST(AuthRemoteDataSource, RefusalsOfTheRegistrationAndTheMobileAccessCodeCarryTheClientIdentifier) {
    struct Case {
        const char* name;
        const char* path;
        std::string clientIdentifier;
        std::function<Task<void>(AuthRemoteDataSource&, std::string)> call;
    };
    const Case cases[] = {
        {"registration", test::kRegisterPath, "DEV-1",
         [](AuthRemoteDataSource& s, std::string id) { return s.ssoClientRegistration("INV", std::move(id), "d"); }},
        {"mobile access code", test::kJwtPath, "DEV-1",
         [](AuthRemoteDataSource& s, std::string id) {
             return discard(s.retrieveJwtTokenForMobileAccessCode(std::move(id), "DEV-1", "Subscriber", "Basic C"));
         }},
        {"registration without identifier", test::kRegisterPath, "",
         [](AuthRemoteDataSource& s, std::string id) { return s.ssoClientRegistration("INV", std::move(id), "d"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SignInStack stack;
        stack.server.route("POST", c.path, [](auto&) {
            // The HTTP status and the code in the body differ on purpose, 400 against "503", so
            // neither can pass for the other. The code is sent as text and expected back as a
            // number.
            return ScriptedReply::json(test::errorBody({"503"}, "Client already registered to another user"), 400);
        });
        const auto failure = test::failureOf(c.call(*stack.authRemote, c.clientIdentifier));
        const auto* refusal = test::failureAs<Response>(failure);
        ASSERT_NE(refusal, nullptr) << describeFailure(failure);
        EXPECT_EQ(refusal->httpCode(), 400);
        EXPECT_EQ(refusal->internalCodes(), std::vector<std::int32_t>{503});
        // An empty identifier must be reported as no extra info, not as an empty text.
        EXPECT_EQ(refusal->extraInfo(),
                  c.clientIdentifier.empty() ? std::nullopt : std::optional<std::string>(c.clientIdentifier));
    }
}

TEST(AuthRemoteDataSource, TheRegistrationAcceptsAnyAcceptedAnswerAndTheLookupMapsServerErrors) {
    SignInStack stack;
    // The answer has status 204 and no body, so registration must succeed without parsing
    // anything.
    stack.server.route("POST", test::kRegisterPath, [](auto&) { return ScriptedReply::text("", 204); });
    EXPECT_EQ(test::failureOf(stack.authRemote->ssoClientRegistration("INV", "DEV", "d")), nullptr);

    stack.server.route("GET", test::kSsoPath, [](auto&) { return ScriptedReply::text("down", 503); });
    const auto failure = test::failureOf(discardText(stack.authRemote->getSso("acme")));
    // Status 503 is expected as ServerError, whereas the 400 in the refusal test arrives as
    // Response. The body "down" is not JSON and must not turn this into a parsing failure.
    const auto* serverError = test::failureAs<CoreException::Network::ServerError>(failure);
    ASSERT_NE(serverError, nullptr) << describeFailure(failure);
    EXPECT_EQ(serverError->code(), 503);
}

// ---------------------------------------------------------------------------------------
// Token renewal on request

Task<void> discardRemote(Task<AuthTokenRemote> t) { co_await std::move(t); }

// The two renewals differ in header order: OAuth puts Authorization before User-Agent, JWT the
// other way round. The token "R+/=1" is escaped to R%2B%2F%3D1 in the form but stays as it is in
// JSON.
TEST(RefreshTokenRemoteDataSource, BothRenewalsSendTheirBodiesAndHeadersInOrder) {
    struct Case {
        const char* name;
        std::function<Task<void>(RefreshTokenRemoteDataSource&)> call;
        const char* path;
        std::string body;
        std::vector<std::string> headerNames;
        std::string authorization;
    };
    const Case cases[] = {
        {"OAuth refresh",
         [](RefreshTokenRemoteDataSource& s) { return discardRemote(s.refreshAccessToken("R+/=1", "ios/9", "Basic X")); },
         test::kOAuthPath, "grant_type=refresh_token&refresh_token=R%2B%2F%3D1&user_type=Subscriber",
         kAuthorizedFormHeaders, "Basic X"},
        {"JWT refresh", [](RefreshTokenRemoteDataSource& s) { return discardRemote(s.refreshJwtToken("R+/=1")); },
         test::kJwtPath, R"({"refresh_token":"R+/=1"})",
         {"Host", "User-Agent", "Authorization", "X-User-Details", "Accept-Language", "X-Date-Format", "Accept",
          "Content-Type", "Content-Length"},
         // The client credential as changed just before the call.
         "Basic NEW-CREDENTIAL"},
        {"empty refresh token", [](RefreshTokenRemoteDataSource& s) { return discardRemote(s.refreshJwtToken("")); },
         test::kJwtPath, R"({"refresh_token":""})",
         {"Host", "User-Agent", "Authorization", "X-User-Details", "Accept-Language", "X-Date-Format", "Accept",
          "Content-Type", "Content-Length"},
         "Basic NEW-CREDENTIAL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SignInStack stack;
        // Has to finish before the call below. The JWT rows expect this text with "Basic " in
        // front, while the OAuth row expects the credential passed as an argument and must ignore
        // the stored one.
        test::runTask(stack.deviceProvider->updateAuthorizationToken("NEW-CREDENTIAL"));
        stack.server.fallback([](auto&) { return ScriptedReply::json(test::tokenAnswer("AT", "Bearer", "RT")); });
        ASSERT_EQ(test::failureOf(c.call(*stack.refreshRemote)), nullptr);
        const auto seen = stack.server.requests();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].path, c.path);
        EXPECT_EQ(seen[0].body, c.body);
        EXPECT_EQ(seen[0].headerNames(), c.headerNames);
        EXPECT_EQ(seen[0].header("Authorization"), c.authorization);
    }
}

}  // namespace

}  // namespace auth_remote_data_source_test
