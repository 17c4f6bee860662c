/*
 * Sends real HTTP requests to a loopback server to pin down when a refused request renews the
 * session token, who shares that renewal and how the request is sent again. A typical test stores
 * a session, lets the profile route admit only the renewed token, runs a request, then checks its
 * outcome, the number of renewals and profile requests, the stored token set and the refresh lock.
 * Request counts are what tell one shared renewal from several. The lock is reached through a
 * static function and not through a client, so each test has to leave it free for the next.
 */
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <set>

#include <gtest/gtest.h>

#include "HttpStack.h"
#include "LoopHelpers.h"
#include "RefusingPort.h"
#include "data/core/remote/errors/HttpExceptionMapper.h"
#include "data/core/remote/errors/HttpFailures.h"
#include "data/core/remote/feature/AuthRefreshTokenFeature.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"
#include "data/core/settings/NotSignedInException.h"
#include "domain/exceptions/CoreException.h"
#include "providers/ExceptionsProviderImpl.h"
#include "qorsdk/http/ContentConvertException.h"
#include "qorsdk/api/exceptions/SdkException.h"
#include "qorsdk/json/JsonException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace auth_refresh_token_feature_test {

using namespace qorsdk;
using namespace qorsdk::http;
using qorsdk::test::RecordedRequest;
using qorsdk::test::ScriptedReply;
using qorsdk::test::failureAs;

namespace {

// The two renewal addresses: a BEARER session renews at the first, the JWT kinds at the second. A
// test that counts requests to the wrong one would see zero and prove nothing.
constexpr const char* kOAuth = "/auth/oauth/token";
constexpr const char* kJwt = "/auth/jwt/token";

// The values are pasted into the JSON without escaping, so they must not contain quotes or
// backslashes.
std::string tokenAnswer(const std::string& token, const std::string& type, const std::string& refresh) {
    return R"({"access_token":")" + token + R"(","token_type":")" + type + R"(","refresh_token":")" + refresh +
           R"(","expires_in":3600})";
}

// The code is sent as a JSON string although the checks compare numbers: "40304" here is expected
// back as the internal code 40304.
std::string errorBody(const std::string& code, const std::string& message = "refused") {
    return R"({"errorCode":")" + code + R"(","errorMessage":")" + message + R"("})";
}

// Authorization values a route accepts; the test changes them while the server runs.
class Gate {
public:
    // Replaces the whole set; values accepted earlier are refused from then on unless they are
    // listed again.
    void accept(std::set<std::string> values) {
        std::lock_guard lock(mutex_);
        accepted_ = std::move(values);
    }
    bool admits(const RecordedRequest& request) const {
        const auto values = authorizations(request);
        std::lock_guard lock(mutex_);
        // Exactly one Authorization header is required. A retry that added the new token beside
        // the old one would be refused here even though the new value is accepted.
        return values.size() == 1 && accepted_.count(values.front()) > 0;
    }
    static std::vector<std::string> authorizations(const RecordedRequest& request) {
        std::vector<std::string> values;
        // Header names are matched without regard to case, as HTTP demands, and every match is
        // kept so that a doubled header can be noticed.
        for (const auto& [name, value] : request.headers)
            if (equalsIgnoreCase(name, "Authorization")) values.push_back(value);
        return values;
    }

private:
    // Guards the accepted values between the server's handlers, which read them, and the test,
    // which may change them meanwhile. Mutable because `admits` is const and still has to lock.
    mutable std::mutex mutex_;
    std::set<std::string> accepted_;
};

// The exchanges an engine has ended, with an answer or without, by address. Loop thread only.
struct Ended {
    // The key is the full address with its query, so the profile address with "?slow=1" would have
    // a count of its own.
    std::map<std::string, int> byUrl;
    int at(const std::string& url) const {
        // A lookup that inserts nothing: an address with no ended exchange reads as 0.
        const auto found = byUrl.find(url);
        return found == byUrl.end() ? 0 : found->second;
    }
};

// The library's engine, with limits of the test's own in place of the client's when given, that
// counts the exchanges it has ended. An exchange is counted just before the client takes its
// outcome, in the same run of the loop: once a request's count is seen, the client has handled
// its answer as far as the next wait (for a refused request, the wait for the refresh lock).
class WatchedEngine final : public HttpEngine {
public:
    WatchedEngine(std::shared_ptr<HttpEngine> inner, std::optional<Timeouts> limits, std::shared_ptr<Ended> ended)
        : inner_(std::move(inner)), limits_(limits), ended_(std::move(ended)) {}
    Task<HttpResponseData> execute(std::shared_ptr<const HttpRequest> request, Timeouts limits) override {
        // Copied first, because the request is moved into the inner engine below and the pointer
        // is no longer usable after that.
        const std::string url = request->url;
        // The failure is parked here and rethrown after the count, so that a timeout is counted
        // just like an answer.
        std::exception_ptr failure;
        HttpResponseData answer;
        try {
            // Limits given to the constructor replace the client's as a whole; without them the
            // client's own are passed on.
            answer = co_await inner_->execute(std::move(request), limits_.value_or(limits));
        } catch (...) {
            failure = std::current_exception();
        }
        // Has to come before the rethrow and the return: once the caller resumes, a test may
        // already be waiting on this number.
        ++ended_->byUrl[url];
        if (failure) std::rethrow_exception(failure);
        co_return answer;
    }

private:
    std::shared_ptr<HttpEngine> inner_;
    std::optional<Timeouts> limits_;
    std::shared_ptr<Ended> ended_;
};

HttpEngineFactory watchedEngines(std::shared_ptr<Ended> ended, std::optional<Timeouts> limits = std::nullopt) {
    // The configuration steps still go to the curl engine, so the client's setup applies
    // unchanged. The counter is shared with the test, which reads it while the engine runs.
    return [ended, limits](std::vector<EngineConfigurationStep> steps) -> std::shared_ptr<HttpEngine> {
        return std::make_shared<WatchedEngine>(curlEngineFactory()(std::move(steps)), limits, ended);
    };
}

// Points the addresses at the server but signs nobody in: each test stores the session it needs,
// and the one about a missing session relies on none being there.
struct RefreshStack : test::HttpStack {
    explicit RefreshStack(HttpEngineFactory engines = curlEngineFactory()) : test::HttpStack(false, {}, std::move(engines)) {
        useServerAsBase();
    }

    // Cuts off as many characters as the base address has, so the address must begin with it. The
    // route table and the recorded requests work with the path alone.
    std::string pathOf(const std::string& url) const { return url.substr(server.baseUrl().size()); }
    std::string profileUrl() const { return urlProvider->provideUserProfile(); }
    std::string profilePath() const { return pathOf(profileUrl()); }

    /// The profile address answers 200 with the authorization it saw when the gate admits it,
    /// and `refusal` otherwise.
    void serveProfile(std::function<ScriptedReply(const RecordedRequest&)> refusal =
                          [](const RecordedRequest&) { return ScriptedReply::json(errorBody("401"), 401); }) {
        // The handler reads the gate through `this` on each request, so a later change of the
        // accepted values takes effect at once, and the stack must stay where it was built.
        server.route("GET", profilePath(), [this, refusal](const RecordedRequest& r) {
            // Echoing the authorization lets a test read from the response body which token
            // finally got through.
            if (gate.admits(r)) return ScriptedReply::json(R"({"seen":")" + Gate::authorizations(r).front() + R"("})");
            return refusal(r);
        });
    }
    /// The OAuth renewal answers with a new token set.
    void serveOAuth(std::string token = "AT2", std::string type = "Bearer", std::string refresh = "RT2") {
        server.route("POST", kOAuth, [=](const RecordedRequest&) { return ScriptedReply::json(tokenAnswer(token, type, refresh)); });
    }

    std::vector<RecordedRequest> requestsTo(const std::string& path) const {
        // Keeps the order in which the server recorded the requests; tests rely on it when they
        // take element 1 as the retry.
        std::vector<RecordedRequest> out;
        for (auto& r : server.requests())
            if (r.path == path) out.push_back(r);
        return out;
    }

    Gate gate;
};

// Takes the client as a shared pointer by value, so the coroutine frame keeps it alive for as long
// as the request is under way.
Task<std::string> fetchBody(std::shared_ptr<HttpClient> client, HttpRequestBuilder request) {
    HttpResponse answer = co_await client->execute(std::move(request));
    co_return answer.bodyText();
}

// Runs one request to its end: its body, or its failure.
struct Outcome {
    std::optional<std::string> body;
    std::exception_ptr failure;
};

Outcome run(const std::shared_ptr<HttpClient>& client, HttpRequestBuilder request) {
    Outcome out;
    try {
        // `runTask` rethrows what the task failed with. It is caught here so that tests can
        // inspect a failure as a value, and just one of the two members ends up set.
        out.body = test::runTask(fetchBody(client, std::move(request)));
    } catch (...) {
        out.failure = std::current_exception();
    }
    return out;
}

// The failure as a remote data source hands it on.
std::exception_ptr mapped(const std::exception_ptr& failure) {
    // Checks for a status and code go through this mapping first, because the client may fail with
    // its own response exception, which holds the status in another form.
    HttpExceptionMapper mapper(std::make_shared<ErrorCodeMapper>(), std::make_shared<ExceptionsProviderImpl>());
    return mapper.map(failure);
}

using Check = std::function<void(const std::exception_ptr&)>;

Check isUnauthorized() {
    // Equal exception pointers mean the very same exception object, so this demands the shared
    // instance and not merely the right type. The failure is compared as the client threw it,
    // without mapping.
    return [](const std::exception_ptr& f) { EXPECT_EQ(f, CoreException::Network::Unauthorized::shared()) << describeFailure(f); };
}
Check isUpdateApplication() {
    return [](const std::exception_ptr& f) { EXPECT_EQ(f, SdkException::UpdateApplicationException::shared()) << describeFailure(f); };
}
Check isResponse(int httpCode, int internalCode) {
    return [=](const std::exception_ptr& f) {
        // The mapped failure is kept in a local because the pointer taken from it below is only
        // good while that exception lives.
        const auto m = mapped(f);
        const auto* r = failureAs<CoreException::Network::Response>(m);
        // An ASSERT leaves only this lambda. The calling test goes on with its remaining checks,
        // such as the request counts.
        ASSERT_NE(r, nullptr) << describeFailure(f);
        EXPECT_EQ(r->httpCode(), httpCode);
        EXPECT_EQ(r->internalCode(), internalCode);
    };
}
Check isServerError(int code) {
    return [=](const std::exception_ptr& f) {
        const auto m = mapped(f);
        const auto* e = failureAs<CoreException::Network::ServerError>(m);
        ASSERT_NE(e, nullptr) << describeFailure(f);
        EXPECT_EQ(e->code(), code);
    };
}
template <class E>
Check isA() {
    // Looks at the failure as thrown, without the mapping a data source would apply.
    return [](const std::exception_ptr& f) { EXPECT_NE(failureAs<E>(f), nullptr) << describeFailure(f); };
}

// Mind the order: the current token is given as token, type, refresh, but the parent as token,
// refresh, type. All are strings, so a swap compiles. Left out, the parent members are empty.
AccessTokenLocal tokenSet(std::string token, std::string type, std::string refresh, AccessTokenType kind,
                          std::string parentToken = "", std::string parentRefresh = "", std::string parentType = "") {
    return {std::move(token), std::move(type), std::move(refresh), kind, std::move(parentToken), std::move(parentRefresh),
            std::move(parentType)};
}

// Meant to be asked once the requests have ended: a lock still taken then would keep later
// refusals from being renewed.
bool lockIsFree() { return !AuthRefreshTokenFeature::refreshLock().isLocked(); }

}  // namespace

// ---------------------------------------------------------------------------------------
// One renewal for many refused requests

class SingleFlight : public ::testing::TestWithParam<int> {};

// All requests leave with AT1 and are refused. One of them renews while the others wait; these
// then find a stored token other than the one they carried and go straight to the retry. For n = 3
// that makes 6 profile requests, 3 of them with AT2, and a single renewal.
TEST_P(SingleFlight, ConcurrentRefusalsCauseOneRenewalAndOneRetryEach) {
    const int n = GetParam();
    RefreshStack stack;
    stack.signIn("AT1", "Bearer", "RT1");
    stack.gate.accept({"Bearer AT2"});
    stack.serveProfile();
    stack.serveOAuth();

    // Sized up front so that each callback writes to its own slot by index, whatever the order in
    // which the requests finish.
    std::vector<std::optional<std::string>> bodies(n);
    std::vector<std::exception_ptr> failures(n);
    int finished = 0;
    for (int i = 0; i < n; ++i) {
        launch(MainLoop::instance().executor(),
               fetchBody(stack.client, HttpRequestBuilder(HttpMethod::Get, stack.profileUrl())),
               [&, i](std::exception_ptr e, std::string body) {
                   if (e) failures[i] = e;
                   else bodies[i] = std::move(body);
                   ++finished;
               });
    }
    ASSERT_TRUE(test::runUntil([&] { return finished == n; }, std::chrono::seconds(30)));

    for (int i = 0; i < n; ++i) {
        EXPECT_FALSE(failures[i]) << i << ": " << describeFailure(failures[i]);
        EXPECT_EQ(bodies[i], R"({"seen":"Bearer AT2"})") << i;
    }
    // The central check: a second renewal would also end with valid bodies, so only this count
    // reveals it.
    EXPECT_EQ(stack.server.count(kOAuth), 1u);
    const auto profile = stack.requestsTo(stack.profilePath());
    EXPECT_EQ(profile.size(), static_cast<std::size_t>(2 * n));
    int retries = 0;
    for (const auto& r : profile) {
        const auto values = Gate::authorizations(r);
        ASSERT_EQ(values.size(), 1u);
        if (values.front() == "Bearer AT2") ++retries;
    }
    EXPECT_EQ(retries, n);
    // The refresh token must have been replaced too; keeping RT1 beside AT2 would go unnoticed
    // until the next renewal.
    EXPECT_EQ(stack.authSettings->accessToken(), tokenSet("AT2", "Bearer", "RT2", AccessTokenType::BEARER));
    EXPECT_TRUE(lockIsFree());
}

// With 50 requests the server has to see 100 profile requests and still one renewal.
INSTANTIATE_TEST_SUITE_P(Requests, SingleFlight, ::testing::Values(3, 50));

// `n` requests to the profile address, all started at once.
class AtOnce {
public:
    // The outcomes are sized before the first launch and the callbacks write through `this`, so
    // the object must neither move nor go away until `outcomes()` has seen all requests end.
    AtOnce(RefreshStack& stack, int n) : outcomes_(static_cast<std::size_t>(n)) {
        for (int i = 0; i < n; ++i) {
            launch(MainLoop::instance().executor(),
                   fetchBody(stack.client, HttpRequestBuilder(HttpMethod::Get, stack.profileUrl())),
                   [this, i](std::exception_ptr e, std::string body) {
                       if (e) outcomes_[static_cast<std::size_t>(i)].failure = e;
                       else outcomes_[static_cast<std::size_t>(i)].body = std::move(body);
                       ++finished_;
                   });
        }
    }
    /// Runs the loop until every request has ended; each one's outcome.
    const std::vector<Outcome>& outcomes() {
        // ADD_FAILURE and not ASSERT, because an ASSERT can only return from a function without a
        // result.
        if (!test::runUntil([&] { return finished_ == outcomes_.size(); }, std::chrono::seconds(60)))
            ADD_FAILURE() << "requests still running";
        return outcomes_;
    }

private:
    std::vector<Outcome> outcomes_;
    std::size_t finished_ = 0;
};

// A failed renewal is one outcome for every request refused with the same token: they share it
// rather than each trying again. A refusal after the outcome renews anew.
TEST(AuthRefreshTokenFeature, ConcurrentRefusalsShareOneFailedRenewal) {
    const auto ended = std::make_shared<Ended>();
    RefreshStack stack(watchedEngines(ended));
    stack.signIn("AT1", "Bearer", "RT1");
    stack.gate.accept({"Bearer AT2"});
    stack.serveProfile();
    // The failed renewal answers once the client has taken all twenty refusals: every other
    // request waits for the lock while the renewal runs.
    auto allRefused = std::make_shared<test::AnswerGate>();
    // Read by the server's handler while the test switches it. The handler refers to this
    // variable, so a later change alters the next renewal without a new route.
    std::atomic<bool> failing{true};
    stack.server.route("POST", kOAuth, [&failing, allRefused](auto&) {
        if (!failing) return ScriptedReply::json(tokenAnswer("AT2", "Bearer", "RT2"));
        auto reply = ScriptedReply::text("", 500);
        reply.heldBy = allRefused;
        return reply;
    });

    AtOnce requests(stack, 20);
    // Must precede opening the gate. A request refused only after the failed renewal had ended
    // would rightly start a renewal of its own, and the count below would be 2.
    EXPECT_TRUE(test::runUntil([&] { return ended->at(stack.profileUrl()) == 20; }, std::chrono::seconds(60)));
    allRefused->open();
    for (const auto& out : requests.outcomes()) {
        ASSERT_TRUE(out.failure);
        isServerError(500)(out.failure);
    }
    // Twenty failures from one exchange: the waiting requests took over the outcome of the one
    // that renewed.
    EXPECT_EQ(stack.server.count(kOAuth), 1u);
    EXPECT_EQ(stack.server.count(stack.profilePath()), 20u) << "no retries";
    EXPECT_TRUE(lockIsFree());

    failing = false;
    // The failure is shared only among requests that were waiting for it; it is not remembered.
    // This request is refused with AT1 again, renews and passes, which brings the count to 2.
    const auto next = run(stack.client, {HttpMethod::Get, stack.profileUrl()});
    ASSERT_FALSE(next.failure) << describeFailure(next.failure);
    EXPECT_EQ(next.body, R"({"seen":"Bearer AT2"})");
    EXPECT_EQ(stack.server.count(kOAuth), 2u);
}

// A renewal that never answers holds every refused request for one request limit, not one
// limit per request.
TEST(AuthRefreshTokenFeature, ARenewalThatNeverAnswersFailsEveryWaitingRequestWithinOneLimit) {
    using namespace std::chrono_literals;
    const auto limit = 1000ms;
    const auto ended = std::make_shared<Ended>();
    // The limits hold for every exchange of this client, the profile requests included. Those are
    // answered without delay, so only the renewal runs into the limit of 1 s.
    RefreshStack stack(watchedEngines(ended, Timeouts{limit, limit, 30000ms}));
    stack.signIn("AT1", "Bearer", "RT1");
    stack.serveProfile();
    stack.server.route("POST", kOAuth, [](auto&) {
        auto reply = ScriptedReply::json(tokenAnswer("AT2", "Bearer", "RT2"));
        // Far beyond the limit, so the renewal can end only by timing out.
        reply.delay = 30000ms;
        return reply;
    });

    // The test holds the refresh lock until the client has taken all twenty refusals, so that
    // the renewal and its limit start only then: no refusal comes after the limit has run out.
    auto& lock = AuthRefreshTokenFeature::refreshLock();
    // `tryLock` takes the lock without waiting and the guard then takes charge of it. Should the
    // assertion fail, no guard exists yet and nobody else's lock is given back.
    ASSERT_TRUE(lock.tryLock());
    AsyncMutex::Guard held(&lock);
    AtOnce requests(stack, 20);
    EXPECT_TRUE(test::runUntil([&] { return ended->at(stack.profileUrl()) == 20; }, std::chrono::seconds(60)));
    // Taken just before the release, so the time spent on the twenty refusals does not count
    // towards the limit.
    const auto released = std::chrono::steady_clock::now();
    held.release();
    const auto& outcomes = requests.outcomes();
    const auto took = std::chrono::steady_clock::now() - released;

    for (const auto& out : outcomes) EXPECT_NE(failureAs<HttpRequestTimeoutException>(out.failure), nullptr) << describeFailure(out.failure);
    // One renewal on the server although twenty requests timed out: none of them started another
    // after the first had failed.
    EXPECT_EQ(stack.server.count(kOAuth), 1u);
    // Twenty limits one after another would take 20 s.
    EXPECT_LT(took, limit * 10) << "one request limit, with room for a loaded machine";
    EXPECT_TRUE(lockIsFree());
}

TEST(AuthRefreshTokenFeature, ARefusalHandledAfterAnotherRenewalIsOnlyRetried) {
    // The slow request left with AT1 but its refusal arrives after the fast one renewed: the
    // token it carried differs from the stored one, so it must not renew a second time.
    RefreshStack stack;
    stack.signIn("AT1", "Bearer", "RT1");
    stack.gate.accept({"Bearer AT2"});
    // The slow request's refusal is held until the fast one has ended.
    auto fastEnded = std::make_shared<test::AnswerGate>();
    stack.serveProfile([fastEnded](const RecordedRequest& r) {
        auto reply = ScriptedReply::json(errorBody("401"), 401);
        // Only the first attempt of the slow request can get here. Its retry carries AT2, is
        // admitted by the gate before this function is asked, and so is not held.
        if (r.query == "slow=1") reply.heldBy = fastEnded;
        return reply;
    });
    stack.serveOAuth();

    std::optional<std::string> slow, fast;
    launch(MainLoop::instance().executor(), fetchBody(stack.client, {HttpMethod::Get, stack.profileUrl() + "?slow=1"}),
           [&](std::exception_ptr, std::string body) { slow = body; });
    launch(MainLoop::instance().executor(), fetchBody(stack.client, {HttpMethod::Get, stack.profileUrl()}),
           [&](std::exception_ptr, std::string body) { fast = body; });
    EXPECT_TRUE(test::runUntil([&] { return fast.has_value(); }));
    // Shows that the order under test really happened: the slow request had no answer yet when the
    // fast one was done.
    EXPECT_FALSE(slow);
    fastEnded->open();
    ASSERT_TRUE(test::runUntil([&] { return slow && fast; }));

    EXPECT_EQ(*slow, R"({"seen":"Bearer AT2"})");
    EXPECT_EQ(*fast, R"({"seen":"Bearer AT2"})");
    // A second renewal would have given the same bodies, so the count is what proves that the slow
    // request was only sent again.
    EXPECT_EQ(stack.server.count(kOAuth), 1u);
}

// ---------------------------------------------------------------------------------------
// The renewal exchanges

TEST(AuthRefreshTokenFeature, RenewalRequestsCarryTheirBodiesAndHeadersInOrder) {
    // One row per kind of renewal. `headerNames` is compared as an ordered list, and the order
    // differs: Authorization stands before User-Agent for the form request and after it for the
    // JSON one.
    struct Case {
        AccessTokenType kind;
        const char* path;
        std::string body;
        std::vector<std::string> headerNames;
        std::string contentType;
        AccessTokenLocal stored;
    };
    // The refresh token RT+/=1 has characters that form encoding must escape: + becomes %2B, /
    // becomes %2F and = becomes %3D. In the JSON body it travels unchanged.
    const Case cases[] = {
        {AccessTokenType::BEARER, kOAuth, "grant_type=refresh_token&refresh_token=RT%2B%2F%3D1&user_type=Subscriber",
         {"Host", "Authorization", "User-Agent", "X-User-Details", "Accept-Language", "X-Date-Format", "Accept",
          "Content-Type", "Content-Length"},
         "application/x-www-form-urlencoded",
         tokenSet("AT2", "Bearer", "RT2", AccessTokenType::BEARER)},
        {AccessTokenType::JWT, kJwt, R"({"refresh_token":"RT+/=1"})",
         {"Host", "User-Agent", "Authorization", "X-User-Details", "Accept-Language", "X-Date-Format", "Accept",
          "Content-Type", "Content-Length"},
         "application/json",
         // A JWT renewal leaves the parent members as they were.
         tokenSet("AT2", "Bearer", "RT2", AccessTokenType::JWT, "P1", "PR1", "PT")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        RefreshStack stack;
        // Parent members are given for both kinds. The BEARER row expects them to be empty
        // afterwards, the JWT row expects P1, PR1 and PT to survive.
        stack.authSettings->updateAccessToken(tokenSet("AT1", "Bearer", "RT+/=1", c.kind, "P1", "PR1", "PT"));
        stack.gate.accept({"Bearer AT2"});
        stack.serveProfile();
        stack.server.route("POST", c.path, [](auto&) { return ScriptedReply::json(tokenAnswer("AT2", "Bearer", "RT2")); });

        const auto out = run(stack.client, {HttpMethod::Get, stack.profileUrl()});
        ASSERT_FALSE(out.failure) << describeFailure(out.failure);
        EXPECT_EQ(out.body, R"({"seen":"Bearer AT2"})");

        const auto renewals = stack.requestsTo(c.path);
        ASSERT_EQ(renewals.size(), 1u);
        const auto& renewal = renewals.front();
        EXPECT_EQ(renewal.method, "POST");
        EXPECT_EQ(renewal.body, c.body);
        EXPECT_EQ(renewal.headerNames(), c.headerNames);
        // The client credential, never the stored token.
        EXPECT_EQ(renewal.header("Authorization"), "Basic CLIENT-CREDENTIAL");
        EXPECT_EQ(renewal.header("User-Agent"), "ios/1.2.3");
        // Compares only the beginning of the value, so a charset parameter after the media type is
        // accepted.
        EXPECT_EQ(renewal.header("Content-Type").value_or("").rfind(c.contentType, 0), 0u) << *renewal.header("Content-Type");
        EXPECT_EQ(stack.authSettings->accessToken(), c.stored);

        // The retry: the renewed token once, the old one gone.
        const auto profile = stack.requestsTo(stack.profilePath());
        ASSERT_EQ(profile.size(), 2u);
        // Comparing with a list of one also rules out that the old header was kept next to the new
        // one.
        EXPECT_EQ(Gate::authorizations(profile[1]), std::vector<std::string>{"Bearer AT2"});
    }
}

namespace {

// What one refused request led to: the renewal exchanges and the other requests, in order,
// and the token set stored afterwards.
struct RenewalTrace {
    Outcome outcome;
    std::vector<RecordedRequest> renewals;
    std::vector<RecordedRequest> attempts;
    AccessTokenLocal stored;
};

// Stores `before`, then sends one request that the service refuses until it carries `accepted`:
// a profile read, or a child-subscriber sign-in (authorized with the stored parent token). The
// JWT renewal answers "NT", "NType", "NR".
RenewalTrace refuseOnce(const AccessTokenLocal& before, bool childSignIn, const std::string& accepted) {
    RefreshStack stack;
    stack.authSettings->updateAccessToken(before);
    stack.gate.accept({accepted});
    stack.serveProfile();
    stack.server.route("POST", kJwt, [&stack](const RecordedRequest& r) {
        // Renewal and child sign-in share this address and are told apart by the body. The renewal
        // has to be recognised first: it carries the client credential, which the gate does not
        // admit.
        if (r.body.find("refresh_token") != std::string::npos) return ScriptedReply::json(tokenAnswer("NT", "NType", "NR"));
        if (stack.gate.admits(r)) return ScriptedReply::json(tokenAnswer("CHILD", "Bearer", "CHILDR"));
        return ScriptedReply::json(errorBody("401"), 401);
    });

    HttpRequestBuilder request;
    if (childSignIn) {
        request = HttpRequestBuilder(HttpMethod::Post, stack.urlProvider->provideRetrieveJwtToken());
        request.body = JsonBody{R"({"subsidiary_id":"57"})"};
        // The test sets the parent's authorization by hand, so the header is already on the
        // request when it is refused. The retry has to replace this value and keep the other
        // header and the body.
        request.headers.append("Authorization", stack.authSettings->parentAuthorization());
        request.headers.append("User-Agent", "ios/1.2.3");
        // The mark is what tells a child sign-in from other requests; it is an attribute of the
        // request and is not visible in its address or body.
        request.attributes->put(AuthRefreshTokenFeature::authChildSubscriber(), Unit{});
    } else {
        request = HttpRequestBuilder(HttpMethod::Get, stack.profileUrl());
    }
    RenewalTrace trace;
    trace.outcome = run(stack.client, std::move(request));
    // Splits by the same test as the route above, so a child sign-in counts as an attempt although
    // it went to the renewal address.
    for (const auto& r : stack.server.requests())
        (r.body.find("refresh_token") != std::string::npos ? trace.renewals : trace.attempts).push_back(r);
    // Read only after the request has ended, when the renewal has stored its result.
    trace.stored = stack.authSettings->accessToken();
    return trace;
}

}  // namespace

// The refresh token sent shows what is renewed: CR1 is the current one, PR1 the parent's. Only a
// child session with the mark sends PR1, and then the new set goes to the parent members while CT1
// stays current. In the other three cases the current token is replaced and the parent left alone.
TEST(AuthRefreshTokenFeature, TheTokenKindAndTheChildSubscriberMarkChooseWhatIsRenewed) {
    struct Case {
        const char* name;
        AccessTokenType kind;
        bool childSignIn;
        std::string refreshSent;
        AccessTokenLocal stored;
        // Type and token joined by a space. It is also the only value the gate accepts, so a retry
        // with the token that was not renewed would fail.
        std::string retryAuthorization;
    };
    const auto child = AccessTokenType::JWT_CHILD_SUBSCRIBER;
    const auto jwt = AccessTokenType::JWT;
    const Case cases[] = {
        {"child session, ordinary request", child, false, "CR1", tokenSet("NT", "NType", "NR", child, "PT1", "PR1", "PType"),
         "NType NT"},
        {"child session, child sign-in renews the parent", child, true, "PR1",
         tokenSet("CT1", "Bearer", "CR1", child, "NT", "NR", "NType"), "NType NT"},
        {"JWT session, ordinary request", jwt, false, "CR1", tokenSet("NT", "NType", "NR", jwt, "PT1", "PR1", "PType"),
         "NType NT"},
        {"JWT session, child sign-in: the mark is not consulted", jwt, true, "CR1",
         tokenSet("NT", "NType", "NR", jwt, "PT1", "PR1", "PType"), "NType NT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto trace =
            refuseOnce(tokenSet("CT1", "Bearer", "CR1", c.kind, "PT1", "PR1", "PType"), c.childSignIn, c.retryAuthorization);
        ASSERT_FALSE(trace.outcome.failure) << describeFailure(trace.outcome.failure);

        ASSERT_EQ(trace.renewals.size(), 1u);
        EXPECT_EQ(trace.renewals[0].body, R"({"refresh_token":")" + c.refreshSent + R"("})");
        EXPECT_EQ(trace.stored, c.stored);
        ASSERT_EQ(trace.attempts.size(), 2u);
        EXPECT_EQ(Gate::authorizations(trace.attempts[1]), std::vector<std::string>{c.retryAuthorization});
        if (c.childSignIn) {
            // The retry must repeat the body and the header set by the caller; only the
            // authorization changes.
            EXPECT_EQ(trace.attempts[1].body, R"({"subsidiary_id":"57"})");
            EXPECT_EQ(trace.attempts[1].header("User-Agent"), "ios/1.2.3");
        }
    }
}

// A universal account's session on the account's own token holds that token twice, as the
// current and as the parent token (the next switch to a child subscriber is authorized with
// the parent one): a renewal renews both, whichever of them was refused. A child subscriber's
// session runs on a token of its own, and its renewal leaves the parent token alone.
TEST(AuthRefreshTokenFeature, ASessionOnTheUniversalAccountsOwnTokenRenewsItAsTheParentToo) {
    struct Case {
        const char* name;
        AccessTokenLocal before;
        bool childSignIn;
        std::string refreshSent;
        AccessTokenLocal after;
    };
    const auto child = AccessTokenType::JWT_CHILD_SUBSCRIBER;
    const auto jwt = AccessTokenType::JWT;
    // The current and the parent token are the same here: PAT with PRT. After the renewal both
    // must read NT with NR, since a parent left at PAT would hold a token that has been replaced.
    const auto signedIn = tokenSet("PAT", "Bearer", "PRT", jwt, "PAT", "PRT", "Bearer");
    const auto putBack = tokenSet("PAT", "Bearer", "PRT", child, "PAT", "PRT", "Bearer");
    // The last row is the counterpart: its current token CT differs from the parent PAT, so only
    // the current one becomes NT and the parent keeps PAT and PRT.
    const Case cases[] = {
        {"signed in on its own token", signedIn, false, "PRT", tokenSet("NT", "NType", "NR", jwt, "NT", "NR", "NType")},
        {"signed in on its own token, a child sign-in refused", signedIn, true, "PRT",
         tokenSet("NT", "NType", "NR", jwt, "NT", "NR", "NType")},
        {"put back on its own token for a refresh", putBack, false, "PRT",
         tokenSet("NT", "NType", "NR", child, "NT", "NR", "NType")},
        {"put back on its own token, a child sign-in refused", putBack, true, "PRT",
         tokenSet("NT", "NType", "NR", child, "NT", "NR", "NType")},
        {"a child subscriber's own token", tokenSet("CT", "Bearer", "CR", child, "PAT", "PRT", "Bearer"), false, "CR",
         tokenSet("NT", "NType", "NR", child, "PAT", "PRT", "Bearer")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto trace = refuseOnce(c.before, c.childSignIn, "NType NT");
        ASSERT_FALSE(trace.outcome.failure) << describeFailure(trace.outcome.failure);
        // Holding the token twice must not lead to one exchange per copy.
        ASSERT_EQ(trace.renewals.size(), 1u) << "renewed once";
        EXPECT_EQ(trace.renewals[0].body, R"({"refresh_token":")" + c.refreshSent + R"("})");
        EXPECT_EQ(trace.stored, c.after);
        ASSERT_EQ(trace.attempts.size(), 2u);
        EXPECT_EQ(Gate::authorizations(trace.attempts[1]), std::vector<std::string>{"NType NT"});
    }
}

// ---------------------------------------------------------------------------------------
// Which answers renew

TEST(AuthRefreshTokenFeature, UnmarkedAnswersRenewOnlyFor401AndFor400WithCode504) {
    // `renews` decides which half of the test applies: a successful retry with one renewal, or the
    // given failure after a single request.
    struct Case {
        const char* name;
        ScriptedReply refusal;
        bool renews;
        Check failure;  // when it does not renew
    };
    // A 401 renews whatever its body. A 400 renews only when the code 504 is found, be it as the
    // main code, in the list of codes behind a 12, or in an error body followed by further lines.
    // A 403, 404 or 500 never does.
    const Case cases[] = {
        {"401", ScriptedReply::text("", 401), true, nullptr},
        {"400 with code 504", ScriptedReply::json(errorBody("504", "Token expired"), 400), true, nullptr},
        {"400 with code 504 and more lines after the error body",
         ScriptedReply::json(R"({"errorCode":"504","errorMessage":"expired"})" "\n<trace/>", 400), true, nullptr},
        {"400 listing 504 among its codes",
         ScriptedReply::json(R"({"errorCode":"12","ErrorCodes":["12","504"],"errorMessage":"x"})", 400), true, nullptr},
        {"400 with another code", ScriptedReply::json(errorBody("503", "Bad request"), 400), false,
         [](const std::exception_ptr& f) {
             const auto* r = failureAs<CoreException::Network::Response>(f);  // raised as such, before validation
             ASSERT_NE(r, nullptr) << describeFailure(f);
             EXPECT_EQ(r->httpCode(), 400);
             EXPECT_EQ(r->internalCode(), 503);
             EXPECT_EQ(r->message(), "Bad request");
         }},
        {"400 without error body", ScriptedReply::text("nope", 400), false,
         [](const std::exception_ptr& f) {
             // Without a readable error body there is no code to report, so the failure stays the
             // client's response exception with the plain status.
             const auto* e = failureAs<ClientRequestException>(f);
             ASSERT_NE(e, nullptr) << describeFailure(f);
             EXPECT_EQ(e->response().status(), 400);
         }},
        {"403", ScriptedReply::json(errorBody("40304"), 403), false, isResponse(403, 40304)},
        {"404", ScriptedReply::text("", 404), false, isResponse(404, 0)},
        {"500", ScriptedReply::text("", 500), false, isServerError(500)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RefreshStack stack;
        stack.signIn("AT1", "Bearer", "RT1");
        stack.gate.accept({"Bearer AT2"});
        // Used only for requests the gate turns away, so in the renewing cases the retry with AT2
        // gets the normal answer.
        stack.serveProfile([reply = c.refusal](auto&) { return reply; });
        stack.serveOAuth();

        const auto out = run(stack.client, {HttpMethod::Get, stack.profileUrl()});
        if (c.renews) {
            ASSERT_FALSE(out.failure) << describeFailure(out.failure);
            EXPECT_EQ(out.body, R"({"seen":"Bearer AT2"})");
            EXPECT_EQ(stack.server.count(kOAuth), 1u);
        } else {
            ASSERT_TRUE(out.failure);
            c.failure(out.failure);
            EXPECT_EQ(stack.server.count(kOAuth), 0u);
            // Counts every address: neither a renewal nor a second attempt was sent.
            EXPECT_EQ(stack.server.requests().size(), 1u);
        }
        EXPECT_TRUE(lockIsFree());
    }
}

// A redirect to another origin leaves the session's authorization behind: a 401 there refuses
// no credential of the session and renews nothing. On the same origin the authorization goes
// along, and its refusal renews.
TEST(AuthRefreshTokenFeature, OnlyARefusalOfTheCarriedAuthorizationRenews) {
    struct Case {
        const char* name;
        bool otherOrigin;
        bool renews;
    };
    const Case cases[] = {{"another origin", true, false}, {"the same origin", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RefreshStack stack;
        // A second server listens on a port of its own, which is enough to make it another origin.
        test::LoopbackServer other;
        stack.signIn("AT1", "Bearer", "RT1");
        stack.serveOAuth();
        // Both servers offer the same landing page, so the two cases differ only in whether the
        // authorization arrives there.
        for (auto* server : {&stack.server, &other}) {
            server->route("GET", "/landing", [](const RecordedRequest& r) {
                return r.header("Authorization") == "Bearer AT2" ? ScriptedReply::json(R"({"landed":true})")
                                                                 : ScriptedReply::json(errorBody("401"), 401);
            });
        }
        const std::string landing = (c.otherOrigin ? other : stack.server).url("/landing");
        // The profile address redirects every time, the retry included. On the same origin AT1 is
        // redirected and refused, the token is renewed, and the retry with AT2 passes through the
        // redirect again to land.
        stack.server.route("GET", stack.profilePath(), [landing](auto&) { return ScriptedReply::redirect(302, landing); });

        const auto out = run(stack.client, {HttpMethod::Get, stack.profileUrl()});
        if (c.renews) {
            ASSERT_FALSE(out.failure) << describeFailure(out.failure);
            EXPECT_EQ(out.body, R"({"landed":true})");
            EXPECT_EQ(stack.server.count(kOAuth), 1u);
        } else {
            isResponse(401, 401)(out.failure);
            EXPECT_EQ(stack.server.count(kOAuth), 0u);
            ASSERT_EQ(other.requests().size(), 1u);
            // The cause of the other result: the request came without authorization, so the 401
            // says nothing about the session's token.
            EXPECT_FALSE(other.requests().front().header("Authorization"));
        }
        EXPECT_TRUE(lockIsFree());
    }
}

TEST(AuthRefreshTokenFeature, SignInTokenAndSsoExchangesNeverRenew) {
    RefreshStack stack;
    stack.signIn("AT1", "Bearer", "RT1");
    // One row per exchange. The address alone exempts some of them, while the JWT sign-in is sent
    // with the user mark. A 400 with code 504, which renews elsewhere, is among the answers.
    struct Case {
        HttpMethod method;
        std::string url;
        bool userMark;
        ScriptedReply reply;
        int status;
    };
    const Case cases[] = {
        {HttpMethod::Post, stack.urlProvider->provideRetrieveAccessToken(), false, ScriptedReply::json(errorBody("40002"), 401), 401},
        {HttpMethod::Post, stack.urlProvider->provideRetrieveJwtToken(), true, ScriptedReply::text("", 401), 401},
        {HttpMethod::Post, stack.urlProvider->provideRetrieveJwtToken(), true, ScriptedReply::json(errorBody("504"), 400), 400},
        {HttpMethod::Get, stack.urlProvider->provideSso(), false, ScriptedReply::text("", 401), 401},
        {HttpMethod::Post, stack.urlProvider->provideSsoClientRegistration(), false, ScriptedReply::text("", 401), 401},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // The stack serves all rows, so the recorded requests have to be dropped here for the
        // count of 1 below to hold in each round.
        stack.server.clear();
        // Answers whatever address is asked, so a renewal sent by mistake would be recorded too
        // and raise the count.
        stack.server.fallback([reply = c.reply](auto&) { return reply; });
        HttpRequestBuilder request(c.method, c.url);
        request.headers.append("Authorization", stack.deviceProvider->authorization());
        if (c.userMark) request.attributes->put(AuthRefreshTokenFeature::authUser(), Unit{});

        const auto out = run(stack.client, std::move(request));
        const auto* e = failureAs<ClientRequestException>(out.failure);
        ASSERT_NE(e, nullptr) << describeFailure(out.failure);
        EXPECT_EQ(e->response().status(), c.status);
        EXPECT_EQ(stack.server.requests().size(), 1u);
        // The stored session is untouched: these exchanges carry the device's credential, and its
        // refusal is no verdict on the session.
        EXPECT_EQ(stack.authSettings->accessToken(), tokenSet("AT1", "Bearer", "RT1", AccessTokenType::BEARER));
    }
}

// ---------------------------------------------------------------------------------------
// Failures of the renewal and of the retry

TEST(AuthRefreshTokenFeature, AFailedRenewalKeepsTheSessionFreesTheLockAndTheNextRefusalRenews) {
    struct Case {
        const char* name;
        ScriptedReply renewal;
        Check failure;
    };
    // Takes the reply by value and returns the changed copy, so it can be used within the table
    // below.
    auto withHeader = [](ScriptedReply r, std::string name, std::string value) {
        r.headers.emplace_back(std::move(name), std::move(value));
        return r;
    };
    // A renewal refused with 401, or with 400 and code 504, means unauthorized. A 403 with 40304
    // in the body or in the header asks for an update of the application; with 40303 it is an
    // ordinary response failure. The last row is a success by status whose content cannot be used.
    const Case cases[] = {
        {"401", ScriptedReply::json(errorBody("401"), 401), isUnauthorized()},
        {"400 with code 504", ScriptedReply::json(errorBody("504"), 400), isUnauthorized()},
        {"403 with the update code in the body", ScriptedReply::json(errorBody("40304", "Update"), 403), isUpdateApplication()},
        {"403 with the update code in the header", withHeader(ScriptedReply::text("", 403), "error-code", "40304"),
         isUpdateApplication()},
        {"403 without the update code", ScriptedReply::json(errorBody("40303", "Locked"), 403), isResponse(403, 40303)},
        {"400 with another code", ScriptedReply::json(errorBody("503"), 400), isResponse(400, 503)},
        {"404", ScriptedReply::text("", 404), isResponse(404, 0)},
        {"500", ScriptedReply::text("", 500), isServerError(500)},
        {"answer without a token type", ScriptedReply::json(R"({"access_token":"X","refresh_token":"Y"})"),
         isA<http::ContentConvertException>()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RefreshStack stack;
        const auto session = tokenSet("AT1", "Bearer", "RT1", AccessTokenType::BEARER);
        stack.signIn("AT1", "Bearer", "RT1");
        stack.gate.accept({"Bearer AT2"});
        stack.serveProfile();
        std::atomic<bool> failing{true};
        // Fails until the flag is switched, so the same stack can show the recovery after the
        // failure.
        stack.server.route("POST", kOAuth, [&failing, reply = c.renewal](auto&) {
            return failing ? reply : ScriptedReply::json(tokenAnswer("AT2", "Bearer", "RT2"));
        });

        const auto out = run(stack.client, {HttpMethod::Get, stack.profileUrl()});
        ASSERT_TRUE(out.failure);
        c.failure(out.failure);
        EXPECT_EQ(stack.server.count(kOAuth), 1u);
        EXPECT_EQ(stack.server.count(stack.profilePath()), 1u);  // no retry
        // Even a renewal refused with 401 signs nobody out: AT1 and RT1 stay stored, and the next
        // refusal can try them again.
        EXPECT_EQ(stack.authSettings->accessToken(), session);
        EXPECT_TRUE(lockIsFree());

        failing = false;
        const auto next = run(stack.client, {HttpMethod::Get, stack.profileUrl()});
        ASSERT_FALSE(next.failure) << describeFailure(next.failure);
        EXPECT_EQ(next.body, R"({"seen":"Bearer AT2"})");
        // The failed renewal and the successful one. A lock left taken would have kept the second
        // from being sent.
        EXPECT_EQ(stack.server.count(kOAuth), 2u);
    }
}

TEST(AuthRefreshTokenFeature, ARenewalThatCannotConnectFailsWithTheTransportFailure) {
    RefreshStack stack;
    stack.signIn("AT1", "Bearer", "RT1");
    stack.gate.accept({"Bearer AT2"});
    stack.serveProfile();
    stack.serveOAuth();
    test::RefusingPort refusing;
    // Only the authorization address is changed. The profile request still reaches the server and
    // is refused there, so it is the renewal that fails to connect.
    stack.urlSettings->setQoAuthorizationUrl(refusing.baseUrl() + "/auth");

    const auto out = run(stack.client, {HttpMethod::Get, stack.profileUrl()});
    EXPECT_NE(failureAs<HttpTransportException>(out.failure), nullptr) << describeFailure(out.failure);
    EXPECT_EQ(stack.authSettings->accessToken(), tokenSet("AT1", "Bearer", "RT1", AccessTokenType::BEARER));
    EXPECT_TRUE(lockIsFree());

    // Sets the authorization address back to the server as well, without which the next renewal
    // would fail in the same way.
    stack.useServerAsBase();
    const auto next = run(stack.client, {HttpMethod::Get, stack.profileUrl()});
    ASSERT_FALSE(next.failure) << describeFailure(next.failure);
    // One and not two: the first renewal never reached this server.
    EXPECT_EQ(stack.server.count(kOAuth), 1u);
}

TEST(AuthRefreshTokenFeature, WithoutAStoredSessionTheRenewalFailsBeforeAnyExchange) {
    RefreshStack stack;
    // No value was ever accepted, so the gate is empty and admits nothing.
    stack.serveProfile();
    stack.serveOAuth();
    const auto out = run(stack.client, {HttpMethod::Get, stack.profileUrl()});
    // There is no refresh token to send, so the caller learns that nobody is signed in and no
    // renewal is attempted at the server.
    EXPECT_NE(failureAs<NotSignedInException>(out.failure), nullptr) << describeFailure(out.failure);
    EXPECT_EQ(stack.server.count(kOAuth), 0u);
    EXPECT_THROW(stack.authSettings->accessToken(), NotSignedInException);
    EXPECT_TRUE(lockIsFree());
}

TEST(AuthRefreshTokenFeature, ARetryIsNeverRenewedAgainAndFailsThroughTheOrdinaryMapping) {
    struct Case {
        const char* name;
        ScriptedReply retryAnswer;
        Check failure;
    };
    // A retry refused for its token ends as unauthorized. The update code is treated as an
    // ordinary response here, unlike in the answer to a renewal, where it asks for an update.
    const Case cases[] = {
        {"401", ScriptedReply::text("", 401), isUnauthorized()},
        {"400 with code 504", ScriptedReply::json(errorBody("504"), 400), isUnauthorized()},
        {"403 with the update code on a feature address", ScriptedReply::json(errorBody("40304"), 403), isResponse(403, 40304)},
        {"404", ScriptedReply::json(errorBody("502", "Not found"), 404), isResponse(404, 502)},
        {"500", ScriptedReply::text("", 500), isServerError(500)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RefreshStack stack;
        stack.signIn("AT1", "Bearer", "RT1");
        stack.serveOAuth();
        stack.server.route("GET", stack.profilePath(), [reply = c.retryAnswer](const RecordedRequest& r) {
            // The first attempt carries AT1 and gets the 401 that starts the renewal. The retry
            // carries AT2 and gets the answer of the case.
            return r.header("Authorization") == "Bearer AT1" ? ScriptedReply::text("", 401) : reply;
        });

        const auto out = run(stack.client, {HttpMethod::Get, stack.profileUrl()});
        ASSERT_TRUE(out.failure);
        c.failure(out.failure);
        EXPECT_EQ(stack.server.count(kOAuth), 1u);
        // First attempt and retry, then the end. If a refused retry could renew, a server that
        // refuses every token would keep the client going round.
        EXPECT_EQ(stack.server.count(stack.profilePath()), 2u);
        EXPECT_TRUE(lockIsFree());
    }
}

// ---------------------------------------------------------------------------------------
// A session stored during the renewal wins

TEST(AuthRefreshTokenFeature, ARenewalNeverOverwritesASessionStoredDuringTheExchange) {
    struct Case {
        const char* name;
        // What happens to the session while the renewal is waiting for its answer.
        std::function<void(RefreshStack&)> meanwhile;
        std::optional<AccessTokenLocal> storedAfter;  // none: signed out
        bool succeeds;
    };
    // After a sign-in the stored AT9 has to survive and serve the retry. After a sign-out nothing
    // may be stored, since writing AT2 would sign the user in again.
    const Case cases[] = {
        {"sign-in", [](RefreshStack& s) { s.signIn("AT9", "Bearer", "RT9"); },
         tokenSet("AT9", "Bearer", "RT9", AccessTokenType::BEARER), true},
        {"sign-out", [](RefreshStack& s) { s.authSettings->clear(); }, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RefreshStack stack;
        stack.signIn("AT1", "Bearer", "RT1");
        // Both tokens are accepted, so a retry with the wrong one would succeed as well; the
        // echoed body then gives it away.
        stack.gate.accept({"Bearer AT2", "Bearer AT9"});
        stack.serveProfile();
        // The renewal's answer is held until the session has changed.
        auto renewalHeld = std::make_shared<test::AnswerGate>();
        stack.server.route("POST", kOAuth, [renewalHeld](auto&) {
            auto reply = ScriptedReply::json(tokenAnswer("AT2", "Bearer", "RT2"));
            reply.heldBy = renewalHeld;
            return reply;
        });

        std::optional<Outcome> out;
        launch(MainLoop::instance().executor(), fetchBody(stack.client, {HttpMethod::Get, stack.profileUrl()}),
               [&](std::exception_ptr e, std::string body) {
                   out.emplace();
                   if (e) out->failure = e;
                   else out->body = body;
               });
        // The renewal must have reached the server before the session changes. Otherwise it could
        // start from the new session, and nothing would be overtaken.
        EXPECT_TRUE(test::runUntil([&] { return stack.server.count(kOAuth) == 1; }));
        EXPECT_FALSE(out);
        c.meanwhile(stack);
        // Only after the change: the renewal now gets AT2 for a session that is no longer stored.
        renewalHeld->open();
        ASSERT_TRUE(test::runUntil([&] { return out.has_value(); }));

        if (c.storedAfter) {
            EXPECT_EQ(stack.authSettings->accessToken(), *c.storedAfter);
        } else {
            EXPECT_THROW(stack.authSettings->accessToken(), NotSignedInException);
        }
        if (c.succeeds) {
            ASSERT_FALSE(out->failure) << describeFailure(out->failure);
            // The retry uses the session stored by the sign-in, and the AT2 just received is
            // dropped.
            EXPECT_EQ(out->body, R"({"seen":"Bearer AT9"})");
        } else {
            // The session the request was sent under is gone: its answer belongs to no account.
            EXPECT_EQ(out->failure, UserFeatureException::AuthorizedUserOnlyException::shared())
                << describeFailure(out->failure);
        }
        EXPECT_TRUE(lockIsFree());
    }
}

// ---------------------------------------------------------------------------------------
// Preparation

TEST(AuthRefreshTokenFeature, PreparationNamesTheFirstUnsetMember) {
    test::HttpStack stack;
    using Config = AuthRefreshTokenFeature::Config;
    // Each block leaves something unset. The second lacks three members and must name
    // authSettings, which puts it before the remaining two. The last two blocks lack one member
    // each, so they show that it is required but not which of the two is checked first.
    const std::pair<std::function<void(Config&)>, const char*> cases[] = {
        {[](Config&) {}, "deviceProvider"},
        {[&](Config& c) { c.deviceProvider = stack.deviceProvider; }, "authSettings"},
        {[&](Config& c) {
             c.deviceProvider = stack.deviceProvider;
             c.authSettings = stack.authSettings;
             c.errorCodeMapper = stack.errorCodeMapper;
         },
         "urlProvider"},
        {[&](Config& c) {
             c.deviceProvider = stack.deviceProvider;
             c.authSettings = stack.authSettings;
             c.urlProvider = stack.urlProvider;
         },
         "errorCodeMapper"},
    };
    for (const auto& [block, name] : cases) {
        try {
            AuthRefreshTokenFeature::prepare(block);
            // ADD_FAILURE lets the loop go on to the other members, where FAIL would leave the
            // test.
            ADD_FAILURE() << "no failure for " << name;
        } catch (const UninitializedPropertyAccessException& e) {
            EXPECT_EQ(std::string(e.what()), std::string("lateinit property ") + name + " has not been initialized");
        }
    }
    // The counterpart: with all four members set the preparation returns a feature.
    EXPECT_NE(AuthRefreshTokenFeature::prepare([&](Config& c) {
                  c.deviceProvider = stack.deviceProvider;
                  c.authSettings = stack.authSettings;
                  c.urlProvider = stack.urlProvider;
                  c.errorCodeMapper = stack.errorCodeMapper;
              }),
              nullptr);
}

}  // namespace auth_refresh_token_feature_test
