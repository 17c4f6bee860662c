// The callback facades: each operation calls its feature operation with the host's arguments
// in a task of its own and answers the callback later, on the main loop, with the outcome.
#include <functional>
#include <thread>

#include "LoopHelpers.h"
#include "qorsdk/adapters/QorAuthInteractor.h"
#include "qorsdk/adapters/QorMigrationInteractor.h"
#include "qorsdk/adapters/QorTokenInteractor.h"
#include "qorsdk/adapters/QorToolsInteractor.h"

using namespace qorsdk;
using test::runUntil;

namespace {

class SampleError : public Throwable {
public:
    using Throwable::Throwable;
};

/// The object an exception_ptr holds.
const void* objectOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return &e;
    } catch (...) {
        return nullptr;
    }
}

/// Records every call; raises `failure` when one is set.
struct Calls {
    std::vector<std::string> made;
    std::exception_ptr failure;

    Task<void> record(std::string call) {
        made.push_back(std::move(call));
        if (failure) std::rethrow_exception(failure);
        co_return;
    }
};

class FakeAuth final : public QorAuth {
public:
    explicit FakeAuth(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}
    Task<void> authClientIdWithJwtToken() override { return calls_->record("authClientIdWithJwtToken"); }
    Task<void> authWithAuthenticationCode(std::string code, std::string redirectUri) override {
        return calls_->record("authWithAuthenticationCode " + code + " " + redirectUri);
    }
    Task<void> authWithClientId() override { return calls_->record("authWithClientId"); }
    Task<SsoAuthState> authWithSSOId(std::string ssoId) override {
        co_await calls_->record("authWithSSOId " + ssoId);
        co_return SsoAuthState(SsoAuthState::SsoUrl{"https://idp.example.com/" + ssoId});
    }
    Task<void> authWithUserId(std::string userId, std::string password) override {
        return calls_->record("authWithUserId " + userId + " " + password);
    }
    Task<void> changeAuthorizationToken(std::string token) override {
        return calls_->record("changeAuthorizationToken " + token);
    }
    Task<std::string> getToken() override {
        co_await calls_->record("getToken");
        co_return "AT";
    }

private:
    std::shared_ptr<Calls> calls_;
};

class FakeToken final : public QorToken {
public:
    explicit FakeToken(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}
    Task<QorSdkToken> getToken() override {
        co_await calls_->record("getToken");
        co_return QorSdkToken{"RT1", "Bearer AT1"};
    }
    Task<QorSdkToken> refreshToken() override {
        co_await calls_->record("refreshToken");
        co_return QorSdkToken{"RT2", "Bearer AT2"};
    }

private:
    std::shared_ptr<Calls> calls_;
};

class FakeTools final : public QorTools {
public:
    explicit FakeTools(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}
    Task<void> setupUrls(ConfigurationBaseUrlsParams params) override {
        return calls_->record("setupUrls " + params.qoUnAuthorizedUrl + " " + params.qoAuthorizationUrl + " " +
                              params.qoAuthorizedUrl + " " + params.jwtAuthorizationUrl);
    }

private:
    std::shared_ptr<Calls> calls_;
};

class FakeMigration final : public QorMigration {
public:
    explicit FakeMigration(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}
    Task<void> migration(ConfigurationMigrationParams params) override {
        return calls_->record("migration " + params.token + " " + std::to_string(params.defaultSubscribeId));
    }

private:
    std::shared_ptr<Calls> calls_;
};

/// What one facade call handed to its callback.
struct Answer {
    bool called = false;
    bool success = false;
    std::string value;  // the value's text form
    std::exception_ptr failure;
    std::thread::id thread;
};

template <class T>
std::string show(const std::optional<T>& value) {
    return textOf(value);
}
std::string show(const std::optional<QorSdkToken>& value) {  // its text form hides both
    return value ? value->token + " / " + value->authorization : "null";
}

template <class T>
QoCallback<T> into(Answer& answer) {
    return [&answer](QoResult<T> result) {
        answer.called = true;
        answer.success = result.isSuccess();
        answer.value = result.isSuccess() ? show(result.getOrNull()) : std::string();
        answer.failure = result.exceptionOrNull();
        answer.thread = std::this_thread::get_id();
    };
}

struct Facades {
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    QorAuthInteractor auth{std::make_shared<FakeAuth>(calls)};
    QorTokenInteractor token{std::make_shared<FakeToken>(calls)};
    QorToolsInteractor tools{std::make_shared<FakeTools>(calls)};
    QorMigrationInteractor migration{std::make_shared<FakeMigration>(calls)};
};

struct Operation {
    const char* name;
    std::function<void(Facades&, Answer&)> call;
    std::string expectedCall;
    std::string expectedValue;
};

const std::vector<Operation>& operations() {
    static const std::vector<Operation> list = {
        {"authWithUserId", [](Facades& f, Answer& a) { f.auth.authWithUserId("jdoe", "secret", into<Unit>(a)); },
         "authWithUserId jdoe secret", "kotlin.Unit"},
        {"authWithAuthenticationCode",
         [](Facades& f, Answer& a) { f.auth.authWithAuthenticationCode("CODE", "app://back", into<Unit>(a)); },
         "authWithAuthenticationCode CODE app://back", "kotlin.Unit"},
        {"authWithClientId", [](Facades& f, Answer& a) { f.auth.authWithClientId(into<Unit>(a)); }, "authWithClientId",
         "kotlin.Unit"},
        {"authClientIdWithJwtToken", [](Facades& f, Answer& a) { f.auth.authClientIdWithJwtToken(into<Unit>(a)); },
         "authClientIdWithJwtToken", "kotlin.Unit"},
        {"authWithSSOId", [](Facades& f, Answer& a) { f.auth.authWithSSOId("acme", into<SsoAuthState>(a)); },
         "authWithSSOId acme", "SsoUrl(url=https://idp.example.com/acme)"},
        {"updateAuthToken", [](Facades& f, Answer& a) { f.auth.updateAuthToken("NEW-CREDENTIAL", into<Unit>(a)); },
         "changeAuthorizationToken NEW-CREDENTIAL", "kotlin.Unit"},
        {"getToken", [](Facades& f, Answer& a) { f.token.getToken(into<QorSdkToken>(a)); }, "getToken",
         "RT1 / Bearer AT1"},
        {"refreshToken", [](Facades& f, Answer& a) { f.token.refreshToken(into<QorSdkToken>(a)); }, "refreshToken",
         "RT2 / Bearer AT2"},
        {"setupUrls",
         [](Facades& f, Answer& a) {
             f.tools.setupUrls(ConfigurationBaseUrlsParams{"https://u", "https://a", "https://z", "https://j"},
                               into<Unit>(a));
         },
         "setupUrls https://u https://a https://z https://j", "kotlin.Unit"},
        {"migration",
         [](Facades& f, Answer& a) {
             ConfigurationMigrationParams params;
             params.token = "AT";
             params.defaultSubscribeId = 42;
             f.migration.migration(params, into<Unit>(a));
         },
         "migration AT 42", "kotlin.Unit"},
    };
    return list;
}

}  // namespace

TEST(Facades, EveryOperationCallsItsFeatureOperationAndAnswersLaterOnTheLoop) {
    for (const auto& op : operations()) {
        SCOPED_TRACE(op.name);
        Facades facades;
        Answer answer;
        MainLoop::instance().post([&] {
            op.call(facades, answer);
            EXPECT_FALSE(answer.called) << "the callback never runs inside the call";
            EXPECT_TRUE(facades.calls->made.empty()) << "the feature operation starts in a later unit";
        });
        ASSERT_TRUE(runUntil([&] { return answer.called; }));
        ASSERT_EQ(facades.calls->made.size(), 1u);
        EXPECT_EQ(facades.calls->made[0], op.expectedCall);
        EXPECT_TRUE(answer.success) << describeFailure(answer.failure);
        EXPECT_EQ(answer.value, op.expectedValue);
        EXPECT_EQ(answer.thread, std::this_thread::get_id());
    }
}

TEST(Facades, AFailureReachesTheCallbackAsTheVeryFailureTheFeatureRaised) {
    const auto failure = std::make_exception_ptr(SampleError(std::string("refused")));
    for (const auto& op : operations()) {
        SCOPED_TRACE(op.name);
        Facades facades;
        facades.calls->failure = failure;
        Answer answer;
        op.call(facades, answer);
        ASSERT_TRUE(runUntil([&] { return answer.called; }));
        EXPECT_FALSE(answer.success);
        ASSERT_TRUE(answer.failure);
        EXPECT_EQ(objectOf(answer.failure), objectOf(failure)) << describeFailure(answer.failure);
    }
}

TEST(Facades, CallsFromAnotherThreadAnswerOnTheLoopThread) {
    Facades facades;
    Answer answer;
    std::thread caller([&] { facades.auth.authWithUserId("jdoe", "secret", into<Unit>(answer)); });
    caller.join();
    ASSERT_TRUE(runUntil([&] { return answer.called; }));
    EXPECT_EQ(answer.thread, std::this_thread::get_id());
}

TEST(Facades, AFacadeDroppedWhileItsCallRunsStillAnswers) {
    auto calls = std::make_shared<Calls>();
    Answer answer;
    {
        auto facade = std::make_shared<QorTokenInteractor>(std::make_shared<FakeToken>(calls));
        facade->refreshToken(into<QorSdkToken>(answer));
    }
    ASSERT_TRUE(runUntil([&] { return answer.called; }));
    EXPECT_TRUE(answer.success);
    EXPECT_EQ(calls->made, std::vector<std::string>{"refreshToken"});
}

TEST(Facades, TwoCallsRunTheFeatureOperationTwice) {
    Facades facades;
    Answer first, second;
    facades.tools.setupUrls(ConfigurationBaseUrlsParams{"a", "b", "c", "d"}, into<Unit>(first));
    facades.tools.setupUrls(ConfigurationBaseUrlsParams{"e", "f", "g", "h"}, into<Unit>(second));
    ASSERT_TRUE(runUntil([&] { return first.called && second.called; }));
    EXPECT_EQ(facades.calls->made, (std::vector<std::string>{"setupUrls a b c d", "setupUrls e f g h"}));
}
