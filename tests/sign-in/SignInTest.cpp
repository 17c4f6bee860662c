// The sign-in variants end to end over the loopback server, with the account load stood in.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "SignInStack.h"
#include "data/core/settings/NotSignedInException.h"
#include "domain/exceptions/CoreException.h"
#include "domain/exceptions/InvalidSsoAddressException.h"
#include "qorsdk/api/exceptions/AuthException.h"
#include "qorsdk/api/exceptions/SdkException.h"
#include "qorsdk/api/exceptions/ValidationParamsException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace sign_in_test {

using namespace qorsdk;
using test::RecordedRequest;
using test::ScriptedReply;
using test::SignInStack;

namespace {

using Sso = AuthException::SsoException;
using UserId = AuthException::UserIdException;

// What the store holds before anyone signs in: after a mere SSO lookup the stored keys must equal
// this set exactly, so a key newly written at start has to be added here.
const std::set<std::string> kBaseAddressKeys{"qoUnAuthorizedUrl", "qoAuthorizationUrl", "qoAuthorizedUrl",
                                             "jwtAuthorizationUrl"};
// Keys that a stored session adds. They are expected for every variant, so the parent fields of a
// bearer session must be written even though they are empty.
const std::set<std::string> kSessionKeys{"accessToken",       "refreshToken",       "tokenType",       "localTokenType",
                                         "parentAccessToken", "parentRefreshToken", "parentTokenType", "isAuthorized"};

// Each endpoint answers with tokens of its own, OAT and ORT or JAT and JRT, so the stored session
// tells which of the two was asked.
void serveTokens(SignInStack& stack) {
    stack.server.route("POST", test::kOAuthPath, [](auto&) { return ScriptedReply::json(test::tokenAnswer("OAT", "Bearer", "ORT")); });
    stack.server.route("POST", test::kJwtPath, [](auto&) { return ScriptedReply::json(test::tokenAnswer("JAT", "Bearer", "JRT")); });
}

// One way to sign in, with the first request it must send and the session it must leave behind.
struct Variant {
    const char* name;
    std::function<Task<void>(AuthInteractor&)> signIn;
    const char* path;
    // The body, with "{id}" standing for the device id.
    std::string body;
    // Compared whole with the stored session. Its currentUserToken is also the token expected on
    // the requests of the account load.
    AccessTokenLocal stored;
    // True where the request carries a generated device id, which must then be found in the store
    // under uniqueId.
    bool storesDeviceId;
};

// Replaces every placeholder: "username={id}&password={id}" with the id D1 becomes
// "username=D1&password=D1". The search starts over from the front each time, so an id that itself
// held "{id}" would keep the loop running forever.
std::string withDeviceId(std::string text, const std::string& id) {
    for (auto at = text.find("{id}"); at != std::string::npos; at = text.find("{id}"))
        text.replace(at, 4, id);
    return text;
}

// A JWT session is its own parent: the token, refresh token and type come again in the last three
// fields, where a bearer session has empty strings.
const AccessTokenLocal kJwtSession{"JAT", "Bearer", "JRT", AccessTokenType::JWT, "JAT", "JRT", "Bearer"};

// The bodies are compared as text, so field order and encoding count as well. The authorization
// code holds "&grant_type=x" on purpose: it has to arrive as "c%26grant_type%3Dx", or its & would
// begin a second grant_type field in the form.
std::vector<Variant> variants() {
    return {
        {"user id", [](AuthInteractor& a) { return a.authWithUserId("user@example.com", "secret"); }, test::kJwtPath,
         R"({"username":"user@example.com","password":"secret","user_type":"Subscriber"})", kJwtSession, false},
        {"client id", [](AuthInteractor& a) { return a.authWithClientId(); }, test::kOAuthPath,
         "username={id}&password={id}&grant_type=password&auth_type=SSO&user_type=Subscriber",
         {"OAT", "Bearer", "ORT", AccessTokenType::BEARER, "", "", ""}, true},
        {"client id by JWT", [](AuthInteractor& a) { return a.authClientIdWithJwtToken(); }, test::kJwtPath,
         R"({"access_code":"{id}","user_type":"Subscriber"})", kJwtSession, true},
        {"authorization code",
         [](AuthInteractor& a) { return a.authWithAuthenticationCode("c&grant_type=x", "https://app.example/cb?a=1&b=2"); },
         test::kJwtPath,
         "code=c%26grant_type%3Dx&grant_type=authorization_code&redirect_uri=https%3A%2F%2Fapp.example%2Fcb%3Fa%3D1%26b%3D2",
         kJwtSession, false},
    };
}

TEST(SignIn, EveryVariantStoresItsSessionThenLoadsTheAccount) {
    for (const auto& v : variants()) {
        SCOPED_TRACE(v.name);
        // A new stack for each variant, so that no session, device id or request of the one before
        // can satisfy the checks.
        SignInStack stack;
        serveTokens(stack);
        const auto auth = stack.authInteractor();

        ASSERT_EQ(test::failureOf(v.signIn(*auth)), nullptr);

        const auto sent = stack.server.requests();
        // Asserted before sent[0] is read. A failing ASSERT leaves the whole test, so the variants
        // after it are not run.
        ASSERT_GT(sent.size(), 1u);
        EXPECT_EQ(sent[0].path, v.path);
        // Empty for the variants that store no device id. Their bodies have no placeholder, so
        // withDeviceId returns them unchanged.
        const std::string deviceId = stack.store->getString("uniqueId", "");
        EXPECT_EQ(sent[0].body, withDeviceId(v.body, deviceId));
        // The exchange is authorized by the client's credential, the account load further down by
        // the user's new token.
        EXPECT_EQ(sent[0].header("Authorization"), "Basic CLIENT-CREDENTIAL");

        // Then the account load, on the new session and without renewing it (a LOGIN load).
        const auto load = stack.loadRequests();
        // The load's requests and the single exchange must add up to all the traffic; a renewal on
        // the way would make sent one longer.
        ASSERT_EQ(load.size() + 1, sent.size()) << "one token exchange only";
        // The load opens with the profile and closes with the common invoice data. The test of the
        // failed load relies on these two ends.
        EXPECT_EQ(load.front().path, test::kProfile);
        EXPECT_EQ(load.front().header("Authorization"), "Bearer " + v.stored.currentUserToken);
        EXPECT_EQ(load.back().path, test::kInvoicesCommonData);
        EXPECT_EQ(test::runTask(stack.userRepository->getUserId()), 42);

        EXPECT_EQ(stack.storedSession(), v.stored);
        EXPECT_TRUE(stack.authSettings->isAuthorized());
        const auto keys = stack.storedKeys();
        // Pointers keep the list from copying the two sets. Only presence is checked, because the
        // load stores further keys, such as name, and equality would fail.
        for (const auto* set : {&kBaseAddressKeys, &kSessionKeys})
            for (const auto& key : *set) EXPECT_TRUE(keys.contains(key)) << key;
        EXPECT_TRUE(keys.contains("name"));
        EXPECT_EQ(keys.contains("uniqueId"), v.storesDeviceId);
        EXPECT_EQ(deviceId.empty(), !v.storesDeviceId);
    }
}

// Runs each sign-in over an existing session and has the server refuse it, so that any write made
// before the exchange has succeeded would show.
TEST(SignIn, ARefusedTokenExchangeStoresNothingAndKeepsTheSessionBefore) {
    struct Case {
        const char* name;
        std::function<Task<void>(AuthInteractor&)> signIn;
        std::function<void(const std::exception_ptr&)> check;
    };
    // All three get the same answer, status 400 with code 40002. Only the sign-in by user id turns
    // it into InvalidCredentials, the other two report the plain response failure. Comparing
    // exception pointers tests for the same object, which is why the shared() instance is
    // expected.
    const Case cases[] = {
        {"user id, invalid credentials", [](AuthInteractor& a) { return a.authWithUserId("u", "wrong"); },
         [](const std::exception_ptr& f) { EXPECT_EQ(f, UserId::InvalidCredentials::shared()) << describeFailure(f); }},
        {"client id", [](AuthInteractor& a) { return a.authWithClientId(); },
         [](const std::exception_ptr& f) {
             const auto* e = test::failureAs<SdkException::NetworkException::ResponseException>(f);
             ASSERT_NE(e, nullptr) << describeFailure(f);
         }},
        {"authorization code", [](AuthInteractor& a) { return a.authWithAuthenticationCode("c", "https://x.example"); },
         [](const std::exception_ptr& f) { EXPECT_NE(test::failureAs<SdkException::NetworkException::ResponseException>(f), nullptr); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With a vendor identifier the sign-in by client id has no generated id to store, so the
        // list of writes can be expected to be empty.
        SignInStack stack(std::string("VENDOR-1"));
        stack.signIn("OLD-AT", "Bearer", "OLD-RT");
        // No route is set on this server, so the fallback answers whichever token endpoint the
        // variant calls.
        stack.server.fallback([](auto&) { return ScriptedReply::json(test::errorBody({"40002"}, "Invalid credentials"), 400); });
        // Throws away the writes of the set-up above, so that the next takeWrites() shows only
        // those of the sign-in under test.
        stack.store->takeWrites();

        // The pointer from authInteractor() lives until the end of this full expression, long
        // enough for failureOf to run the task. If the line is split, a variable has to hold it.
        c.check(test::failureOf(c.signIn(*stack.authInteractor())));

        // Looks at writes and not at values, so storing the old session again unchanged would fail
        // too.
        EXPECT_EQ(stack.store->takeWrites(), std::vector<std::string>{});
        EXPECT_EQ(stack.authSettings->token(), "OLD-AT");
        EXPECT_TRUE(stack.loadRequests().empty()) << "no account load";
    }
}

// The exchange succeeds here and the load after it fails, so the new tokens and the user data
// stored so far both have to be taken back.
TEST(SignIn, AFailedAccountLoadUndoesTheWholeSignIn) {
    struct Case {
        const char* name;
        std::function<Task<void>(AuthInteractor&)> signIn;
        // The load request that fails, and its answer.
        std::string path;
        ScriptedReply answer;
        std::function<void(const std::exception_ptr&)> check;
    };
    // One failure at each end of the load. The profile is its first request, and the user id
    // sign-in reports this refusal as a role that is not configured. The common invoice data is
    // its last, when the answers before it have already been received.
    const Case cases[] = {
        {"user id, role not configured", [](AuthInteractor& a) { return a.authWithUserId("u", "p"); },
         test::kProfile, ScriptedReply::json(test::errorBody({"1"}, "no user_roles for this user"), 400),
         [](const std::exception_ptr& f) { EXPECT_EQ(f, UserId::NotConfiguredUserRoleException::shared()) << describeFailure(f); }},
        {"client id, the last request of the load", [](AuthInteractor& a) { return a.authWithClientId(); },
         test::kInvoicesCommonData, ScriptedReply::json(R"({"errorMessage":"down"})", 503),
         [](const std::exception_ptr& f) {
             EXPECT_NE(test::failureAs<SdkException::NetworkException::ResponseException>(f), nullptr) << describeFailure(f);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SignInStack stack;
        serveTokens(stack);
        // Replaces the answer of one load request; the others keep those the stack gives by
        // itself, with which the load succeeds in the first test.
        stack.serve("GET", c.path, c.answer);

        c.check(test::failureOf(c.signIn(*stack.authInteractor())));

        // The failed request must also be the last one sent: the load stops there.
        EXPECT_EQ(stack.loadRequests().back().path, c.path);
        // Nobody was signed in before, so undoing leads to no session at all.
        EXPECT_EQ(stack.storedSession(), std::nullopt);
        EXPECT_FALSE(stack.authSettings->isAuthorized());
        EXPECT_EQ(stack.store->values().count("name"), 0u) << "what the load stored of the user is gone";
        // The repository is asked as well as the store, since user data left there would still be
        // handed out after the failed sign-in.
        EXPECT_EQ(test::runTask(stack.userRepository->getUserSettings()), std::nullopt);
        EXPECT_EQ(test::runTask(stack.userRepository->getPermissions()), std::nullopt);
    }
}

TEST(SignIn, EmptyArgumentsFailUnmappedBeforeAnythingIsSent) {
    struct Case {
        const char* name;
        std::function<Task<void>(AuthInteractor&)> signIn;
        std::exception_ptr expected;
    };
    // One shared object for all the cases. The comparison below is by identity, so a failure that
    // was wrapped or built anew on its way out would not match.
    const auto empty = ValidationParamsException::EmptyParamsException::shared();
    // The SSO case is a coroutine of its own because authWithSSOId yields a state, while signIn
    // has to give Task<void>; the co_await drops that state.
    const Case cases[] = {
        {"user id", [](AuthInteractor& a) { return a.authWithUserId("", "p"); }, empty},
        {"password", [](AuthInteractor& a) { return a.authWithUserId("u", ""); }, empty},
        {"code", [](AuthInteractor& a) { return a.authWithAuthenticationCode("", "https://x.example"); }, empty},
        {"redirect", [](AuthInteractor& a) { return a.authWithAuthenticationCode("c", ""); }, empty},
        {"sso id",
         [](AuthInteractor& a) -> Task<void> { co_await a.authWithSSOId(""); },
         Sso::EmptySsoIdentifierException::shared()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SignInStack stack;
        // The tokens are served so that a missing check shows plainly: the exchange would be
        // answered and recorded instead of failing for another reason.
        serveTokens(stack);
        EXPECT_EQ(test::failureOf(c.signIn(*stack.authInteractor())), c.expected);
        EXPECT_TRUE(stack.server.requests().empty());
    }

    // Blanks are not empty.
    SignInStack stack;
    serveTokens(stack);
    // A user id of one space passes the check, so arguments are not trimmed before they are tested
    // for emptiness.
    EXPECT_EQ(test::failureOf(stack.authInteractor()->authWithUserId(" ", "p")), nullptr);
    EXPECT_EQ(stack.server.count(test::kJwtPath), 1u);
}

TEST(SignIn, TheDeviceIdOfTheVendorIsSentAndNeverStoredOrLogged) {
    // Created before the stack, so that lines logged while the stack is being built can be
    // captured too.
    test::LogCapture logs;
    // Logging has to be on, or the search of the log at the end would find nothing whatever the
    // code did.
    SignInStack stack(std::string("VENDOR-SECRET-1"), /*enableLogging=*/true);
    serveTokens(stack);
    const auto auth = stack.authInteractor();
    ASSERT_EQ(test::failureOf(auth->authWithClientId()), nullptr);
    ASSERT_EQ(test::failureOf(auth->authClientIdWithJwtToken()), nullptr);

    // at(0) throws when no request reached the path, which gtest reports as a failure of this
    // test.
    EXPECT_EQ(stack.requestsTo(test::kOAuthPath).at(0).body,
              "username=VENDOR-SECRET-1&password=VENDOR-SECRET-1&grant_type=password&auth_type=SSO&user_type=Subscriber");
    EXPECT_EQ(stack.requestsTo(test::kJwtPath).at(0).body, R"({"access_code":"VENDOR-SECRET-1","user_type":"Subscriber"})");
    // A generated id is stored under this key, an identifier of the vendor is not.
    EXPECT_EQ(stack.store->values().count("uniqueId"), 0u);
    // Guards the next check, which an empty log would pass as well.
    EXPECT_FALSE(logs.lines().empty()) << "the traffic was logged";
    EXPECT_FALSE(logs.contains("VENDOR-SECRET-1"));
}

TEST(SignIn, AnEmptyDeviceIdIsRefusedAsAnEmptySsoIdentifier) {
    // A device without vendor identifier whose random ids come out empty and whose store keeps
    // nothing: the device id use case yields "".
    struct EmptyDevice final : DeviceRepository {
        Task<std::string> getUniqueId() override { co_return std::string(); }
        // Drops the id, so a later read still yields an empty string.
        Task<void> saveUniqueId(std::string) override { co_return; }
    };
    // Passes every call on to the stack's own provider except deviceId() and uniqueId(), which are
    // both empty, so neither can supply an id.
    struct EmptyId final : DeviceProvider {
        explicit EmptyId(std::shared_ptr<DeviceProvider> d) : d_(std::move(d)) {}
        std::string appRelease() const override { return d_->appRelease(); }
        std::string authorization() const override { return d_->authorization(); }
        std::string country() const override { return d_->country(); }
        std::string currentLanguage() const override { return d_->currentLanguage(); }
        std::string deviceDescription() const override { return d_->deviceDescription(); }
        std::string deviceId() const override { return ""; }
        std::string deviceModel() const override { return d_->deviceModel(); }
        std::string deviceTitle() const override { return d_->deviceTitle(); }
        std::string languageCode() const override { return d_->languageCode(); }
        std::map<std::string, std::string> localizeFormatHeaders() const override { return d_->localizeFormatHeaders(); }
        std::string osRelease() const override { return d_->osRelease(); }
        std::string osTitle() const override { return d_->osTitle(); }
        std::string uniqueId() const override { return ""; }
        std::string userAgent() const override { return d_->userAgent(); }
        // Forwarded so that a changed credential reaches the provider whose authorization() is
        // returned above.
        Task<void> updateAuthorizationToken(std::string t) override { return d_->updateAuthorizationToken(std::move(t)); }
        std::shared_ptr<DeviceProvider> d_;
    };
    SignInStack stack;
    // The provider is replaced first because the use case is built from stack.device, and both are
    // in place before the interactor is asked for.
    stack.device = std::make_shared<EmptyId>(stack.deviceProvider);
    stack.getDeviceId = std::make_shared<GetDeviceIdUseCase>(stack.device, std::make_shared<EmptyDevice>());
    const auto auth = stack.authInteractor();
    // Both variants send the device id as their credential, so an empty one has to stop them
    // before the exchange.
    EXPECT_EQ(test::failureOf(auth->authWithClientId()), Sso::EmptySsoIdentifierException::shared());
    EXPECT_EQ(test::failureOf(auth->authClientIdWithJwtToken()), Sso::EmptySsoIdentifierException::shared());
    EXPECT_TRUE(stack.server.requests().empty());
}

// ---------------------------------------------------------------------------------------
// SSO

struct SsoOutcome {
    // startSso fills exactly one of the two: the state on success, the failure when the task
    // throws.
    std::optional<SsoAuthState> state;
    std::exception_ptr failure;
};

// Keeps the resulting state as well as a thrown failure, so one call serves the tests of both
// outcomes.
SsoOutcome startSso(SignInStack& stack, std::string id) {
    SsoOutcome out;
    try {
        out.state = test::runTask(stack.authInteractor()->authWithSSOId(std::move(id)));
    } catch (...) {
        out.failure = std::current_exception();
    }
    return out;
}

TEST(SignInSso, AKnownProviderGivesItsSignInPage) {
    SignInStack stack;
    stack.server.route("GET", test::kSsoPath, [](auto&) { return ScriptedReply::json(R"({"SSO":"https://idp.example/login?x=1"})"); });
    const auto out = startSso(stack, "acme");
    ASSERT_FALSE(out.failure) << describeFailure(out.failure);
    // The address is handed on unaltered, query included.
    EXPECT_EQ(*out.state, SsoAuthState(SsoAuthState::SsoUrl{"https://idp.example/login?x=1"}));
    EXPECT_EQ(stack.server.count(test::kRegisterPath), 0u);
    // Equality and not mere presence: a known provider must not even cause a device id to be
    // generated and stored.
    EXPECT_EQ(stack.storedKeys(), kBaseAddressKeys) << "the lookup stores nothing";
}

TEST(SignInSso, OnlyAnUnknownProviderLeadsToTheRegistration) {
    struct Case {
        const char* name;
        ScriptedReply lookup;
        bool registers;
        std::function<void(const SsoOutcome&)> check;
    };
    // The code in the body decides, not the HTTP status: a 404 whose codes hold 502 registers the
    // client, while a bare 502 status does not.
    const Case cases[] = {
        {"codes hold 502", ScriptedReply::json(test::errorBody({"502"}, "No provider"), 404), true,
         [](const SsoOutcome& o) {
             // Inside a lambda a failing ASSERT leaves only the lambda, so the registrations are
             // still counted afterwards.
             ASSERT_FALSE(o.failure) << describeFailure(o.failure);
             EXPECT_TRUE(o.state->is<SsoAuthState::SsoClientRegistrationSuccessful>());
         }},
        {"other refusal", ScriptedReply::json(test::errorBody({"503"}, "Bad id"), 400), false,
         [](const SsoOutcome& o) {
             // Compared by content, since this exception is built anew with the code, read from
             // the text "503", and the message.
             EXPECT_TRUE(failuresEqual(o.failure, std::make_exception_ptr(AuthException::AuthNotSuccessfulException(503, "Bad id"))))
                 << describeFailure(o.failure);
         }},
        {"server error 502", ScriptedReply::text("bad gateway", 502), false,
         [](const SsoOutcome& o) {
             EXPECT_NE(test::failureAs<SdkException::NetworkException::ResponseException>(o.failure), nullptr)
                 << describeFailure(o.failure);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SignInStack stack;
        stack.server.route("GET", test::kSsoPath, [&](auto&) { return c.lookup; });
        // The registration would succeed in every case, so one made by mistake is counted below
        // and not hidden behind a failure of its own.
        stack.server.route("POST", test::kRegisterPath, [](auto&) { return ScriptedReply::text("", 200); });
        const auto out = startSso(stack, "INVITE-1");
        c.check(out);
        const auto registrations = stack.requestsTo(test::kRegisterPath);
        ASSERT_EQ(registrations.size(), c.registers ? 1u : 0u);
        if (c.registers) {
            // Without a vendor identifier the id is generated. It has to be stored too, or a later
            // sign-in by client id could not present the id registered here.
            const std::string deviceId = stack.store->getString("uniqueId", "");
            ASSERT_FALSE(deviceId.empty());
            EXPECT_EQ(registrations[0].body, R"({"InvitationKey":"INVITE-1","ClientIdentifier":")" + deviceId +
                                                 R"(","ClientDescription":"A test device"})");
        }
    }
}

TEST(SignInSso, ARefusedRegistrationNamesTheDeviceItRegistered) {
    // A fixed identifier lets the expected exception be written out in full.
    SignInStack stack(std::string("VENDOR-9"));
    stack.server.route("GET", test::kSsoPath,
                       [](auto&) { return ScriptedReply::json(test::errorBody({"502"}, "No provider"), 404); });
    stack.server.route("POST", test::kRegisterPath, [](auto&) {
        // In the lookup a code 503 gave AuthNotSuccessfulException. Answered to the registration,
        // the same code comes out as ClientRegisteredException with the device id.
        return ScriptedReply::json(test::errorBody({"503"}, "Client already registered to another user"), 400);
    });
    const auto out = startSso(stack, "INVITE-1");
    EXPECT_TRUE(failuresEqual(out.failure, std::make_exception_ptr(Sso::ClientRegisteredException(std::string("VENDOR-9")))))
        << describeFailure(out.failure);
}

TEST(SignInSso, ASignInPageThatIsNotHttpsIsNeverHandedOn) {
    // Plain http, another scheme, nothing at all, https with an empty host, and a host without a
    // scheme.
    for (const char* address : {"http://idp.example/login", "javascript:alert(1)", "", "https:///nohost", "idp.example"}) {
        SCOPED_TRACE(address);
        SignInStack stack;
        // The address is put into the JSON unescaped, so an entry added to the list must not hold
        // quotes or backslashes.
        stack.server.route("GET", test::kSsoPath,
                           [&](auto&) { return ScriptedReply::json(std::string(R"({"SSO":")") + address + R"("})"); });
        const auto out = startSso(stack, "acme");
        // The cause sits one level down: the caller sees UnknownException, and throwable() holds
        // the InvalidSsoAddressException.
        const auto* unknown = test::failureAs<SdkException::UnknownException>(out.failure);
        ASSERT_NE(unknown, nullptr) << describeFailure(out.failure);
        EXPECT_NE(test::failureAs<InvalidSsoAddressException>(unknown->throwable()), nullptr);
        // A bad address still means that the provider is known, so it must not lead to the
        // registration.
        EXPECT_EQ(stack.server.count(test::kRegisterPath), 0u);
    }
}

// ---------------------------------------------------------------------------------------
// Client credential and current token

TEST(SignIn, TheChangedClientCredentialIsSentByLaterSignIns) {
    SignInStack stack;
    serveTokens(stack);
    const auto auth = stack.authInteractor();
    // Given without a scheme; the header checked below has "Basic " in front of it.
    test::runTask(auth->changeAuthorizationToken("NEW-CREDENTIAL"));
    ASSERT_EQ(test::failureOf(auth->authWithUserId("u", "p")), nullptr);
    EXPECT_EQ(stack.server.requests().at(0).header("Authorization"), "Basic NEW-CREDENTIAL");
    // The bare access token, without its type, unlike the pair that TokenInteractor returns.
    EXPECT_EQ(test::runTask(auth->getToken()), "JAT");
}

TEST(SignIn, TheCurrentTokenCannotBeReadWithoutASession) {
    SignInStack stack;
    stack.signIn("AT1");
    const auto auth = stack.authInteractor();
    EXPECT_EQ(test::runTask(auth->getToken()), "AT1");
    test::runTask(stack.authRepository->clear());
    // The exception comes out as it is, whereas TokenInteractor reports the same condition through
    // the failure mapper.
    EXPECT_THROW(test::runTask(auth->getToken()), NotSignedInException);
}

}  // namespace

}  // namespace sign_in_test
