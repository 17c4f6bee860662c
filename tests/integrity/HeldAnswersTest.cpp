// Answers that arrive after the account changed: work-order calls held by the loopback server
// until a sign-out or a subscriber switch has happened. None of them may store anything, each
// fails as AuthorizedUserOnlyException, and the next account fetches its own lists.
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "AccountStack.h"
#include "DbTestSupport.h"
#include "HostFixture.h"
#include "LoopHelpers.h"
#include "qorsdk/adapters/QorAuthInteractor.h"
#include "qorsdk/adapters/QorAuthorizedUserInteractor.h"
#include "qorsdk/adapters/QorToolsInteractor.h"
#include "qorsdk/adapters/QorWorkOrderInteractor.h"
#include "qorsdk/api/account/ConfigurationBaseUrlsParams.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"
#include "qorsdk/sdk/QorSdk.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace held_answers_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

constexpr const char* kPriorities = "/v5/WorkOrders/priorities";
constexpr const char* kProviders = "/odata/providerassignment/Service.GetAssigned()";
constexpr int kHeldCalls = 25;

/// The service of AccountStack, with priorities and providers whose answers wait on a gate
/// while one is set.
struct Service {
    explicit Service(const std::vector<int>& subsidiaries = {}) {
        if (subsidiaries.empty())
            stack.serveOrdinaryAccount();
        else
            stack.serveUniversalAccount(subsidiaries);
        stack.server.route("GET", kPriorities, [this](const RecordedRequest&) {
            return held(R"({"Items":[{"Id":3,"Name":"Urgent","Eta":"2h","SkipNights":true,"SubscriberId":9}]})");
        });
        stack.server.route("GET", kProviders, [this](const RecordedRequest&) {
            return held(R"({"value":[{"Id":5,"Name":"Acme"}]})");
        });
    }

    ScriptedReply held(const char* body) {
        ScriptedReply reply = ScriptedReply::json(body);
        std::lock_guard lock(mutex);
        reply.heldBy = gate;
        return reply;
    }
    void hold() {
        std::lock_guard lock(mutex);
        gate = std::make_shared<AnswerGate>();
    }
    void release() {
        std::shared_ptr<AnswerGate> open;
        {
            std::lock_guard lock(mutex);
            open.swap(gate);
        }
        if (open) open->open();
    }

    AccountStack stack;
    std::mutex mutex;
    std::shared_ptr<AnswerGate> gate;
};

/// The library's engines with no cap on connections per host: the held calls keep more
/// requests waiting on the server at once than the default cap lets through.
http::HttpEngineFactory uncappedEngines() {
    return [](std::vector<http::EngineConfigurationStep> steps) {
        steps.push_back([](http::EngineConfiguration& c) { c.maxConnectionsPerHost = 0; });
        return http::curlEngineFactory()(std::move(steps));
    };
}

/// A host's root object over its own data directory, with the interactors a host calls.
struct Host {
    Host() : dataDirectory(home.path() / "qorsdk") {
        sdk = std::make_unique<QorSdk>(uncappedEngines(), hostDevice(), std::make_shared<GlobalCacheProviderImpl>(),
                                       std::make_shared<ExceptionsProviderImpl>(), nullptr, false,
                                       createSqlDriver(dataDirectory));
    }

    std::shared_ptr<QorToolsInteractor> tools() { return std::make_shared<QorToolsInteractor>(sdk->provideTools()); }
    std::shared_ptr<QorAuthInteractor> auth() { return std::make_shared<QorAuthInteractor>(sdk->provideAuth()); }
    std::shared_ptr<QorAuthorizedUserInteractor> user() {
        return std::make_shared<QorAuthorizedUserInteractor>(sdk->provideAuthorizedUser());
    }
    std::shared_ptr<QorWorkOrderInteractor> workOrders() {
        return std::make_shared<QorWorkOrderInteractor>(sdk->provideWorkOrder());
    }

    template <class T>
    QoResult<T> call(const std::function<void(QoCallback<T>)>& operation) {
        std::optional<QoResult<T>> result;
        operation([&](QoResult<T> r) { result = std::move(r); });
        EXPECT_TRUE(runUntil([&] { return result.has_value(); }));
        return *result;
    }

    void expectSuccess(const QoResult<Unit>& result) { ASSERT_TRUE(result.isSuccess()) << describeFailure(result.exceptionOrNull()); }

    void signIn(const LoopbackServer& server) {
        auto tools = this->tools();
        const ConfigurationBaseUrlsParams urls{server.baseUrl() + "/public", server.baseUrl() + "/auth",
                                               server.baseUrl(), server.baseUrl() + "/jwt"};
        expectSuccess(call<Unit>([&](auto cb) { tools->setupUrls(urls, cb); }));
        auto auth = this->auth();
        expectSuccess(call<Unit>([&](auto cb) { auth->authWithUserId("jdoe", "secret", cb); }));
    }

    void switchTo(std::int32_t subscriber) {
        auto user = this->user();
        expectSuccess(call<Unit>([&](auto cb) { user->setCurrentSubscriber(subscriber, cb); }));
    }

    /// Starts `count` calls of both lists; their outcomes land in `outcomes` when they end.
    void startHeldCalls(int count, std::vector<std::exception_ptr>& outcomes, int& ended) {
        auto workOrders = this->workOrders();
        for (int i = 0; i < count; ++i) {
            workOrders->getPriorities([&](QoResult<std::vector<SdkPriority>> r) {
                outcomes.push_back(r.exceptionOrNull());
                ++ended;
            });
            workOrders->getProviders([&](QoResult<LinkedMap<std::int32_t, std::string>> r) {
                outcomes.push_back(r.exceptionOrNull());
                ++ended;
            });
        }
    }

    std::size_t rows(const char* table) const {
        return sqlite3Cli(dataDirectory / "qorsdkdatabase.db", std::string("SELECT count(*) FROM ") + table + ";")
                   .at(0) == "0"
                   ? 0
                   : 1;
    }

    /// Both lists once, unheld; returns how many requests each sent.
    std::pair<std::size_t, std::size_t> fetchBoth(Service& service) {
        const std::size_t priorities = service.stack.server.count(kPriorities);
        const std::size_t providers = service.stack.server.count(kProviders);
        auto workOrders = this->workOrders();
        auto p = call<std::vector<SdkPriority>>([&](auto cb) { workOrders->getPriorities(cb); });
        EXPECT_TRUE(p.isSuccess()) << describeFailure(p.exceptionOrNull());
        auto q = call<LinkedMap<std::int32_t, std::string>>([&](auto cb) { workOrders->getProviders(cb); });
        EXPECT_TRUE(q.isSuccess()) << describeFailure(q.exceptionOrNull());
        return {service.stack.server.count(kPriorities) - priorities, service.stack.server.count(kProviders) - providers};
    }

    TemporaryDirectory home;
    std::filesystem::path dataDirectory;
    std::unique_ptr<QorSdk> sdk;
};

// Holds kHeldCalls calls of each list, runs `change` while they wait, then lets the answers
// through and checks that every call failed as AuthorizedUserOnlyException and stored nothing.
void expectHeldCallsDropped(Service& service, Host& host, const std::function<void()>& change) {
    service.hold();
    std::vector<std::exception_ptr> outcomes;
    int ended = 0;
    host.startHeldCalls(kHeldCalls, outcomes, ended);
    ASSERT_TRUE(runUntil([&] {
        return service.stack.server.count(kPriorities) >= kHeldCalls && service.stack.server.count(kProviders) >= kHeldCalls;
    }));
    EXPECT_EQ(ended, 0);

    change();
    service.release();
    ASSERT_TRUE(runUntil([&] { return ended == 2 * kHeldCalls; }));
    for (const auto& failure : outcomes)
        EXPECT_EQ(failure, UserFeatureException::AuthorizedUserOnlyException::shared()) << describeFailure(failure);
    drain();
    EXPECT_EQ(host.rows("PriorityLocal"), 0u);
    EXPECT_EQ(host.rows("ProviderLocal"), 0u);
}

}  // namespace

TEST(HeldAnswers, AnswersArrivingAfterASignOutStoreNothingAndTheNextAccountFetchesItsOwn) {
    Service service;
    Host host;
    host.signIn(service.stack.server);

    expectHeldCallsDropped(service, host, [&] {
        auto user = host.user();
        host.expectSuccess(host.call<Unit>([&](auto cb) { user->logout(cb); }));
    });

    host.signIn(service.stack.server);
    EXPECT_EQ(host.fetchBoth(service), std::make_pair(std::size_t{1}, std::size_t{1}));
    EXPECT_EQ(host.rows("PriorityLocal"), 1u);
    EXPECT_EQ(host.rows("ProviderLocal"), 1u);
    // Stored now: the same account reads them without a request.
    EXPECT_EQ(host.fetchBoth(service), std::make_pair(std::size_t{0}, std::size_t{0}));
}

TEST(HeldAnswers, AnswersArrivingAfterASubscriberSwitchStoreNothingAndTheNewSubscriberFetchesItsOwn) {
    Service service({1, 2});
    Host host;
    host.signIn(service.stack.server);
    host.switchTo(1);

    expectHeldCallsDropped(service, host, [&] { host.switchTo(2); });

    EXPECT_EQ(host.fetchBoth(service), std::make_pair(std::size_t{1}, std::size_t{1}));
    // A switch also forgets the lists stored for the previous subscriber.
    host.switchTo(1);
    EXPECT_EQ(host.rows("PriorityLocal"), 0u);
    EXPECT_EQ(host.fetchBoth(service), std::make_pair(std::size_t{1}, std::size_t{1}));
}

TEST(HeldAnswers, ASignInOverAnotherAccountsSessionLeavesNothingOfThatAccount) {
    Service service;
    Host host;
    host.signIn(service.stack.server);
    EXPECT_EQ(host.fetchBoth(service), std::make_pair(std::size_t{1}, std::size_t{1}));

    host.signIn(service.stack.server);
    EXPECT_EQ(host.fetchBoth(service), std::make_pair(std::size_t{1}, std::size_t{1}));
}

}  // namespace held_answers_test
