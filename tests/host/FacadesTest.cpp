// The callback facades: each operation calls its feature operation with the host's arguments
// in a task of its own and answers the callback later, on the main loop, with the outcome.
#include <functional>
#include <thread>

#include "LoopHelpers.h"
#include "qorsdk/adapters/QorAuthInteractor.h"
#include "qorsdk/adapters/QorAuthorizedUserInteractor.h"
#include "qorsdk/adapters/QorMigrationInteractor.h"
#include "qorsdk/adapters/QorTokenInteractor.h"
#include "qorsdk/adapters/QorToolsInteractor.h"
#include "qorsdk/adapters/QorUnauthorizedUserInteractor.h"
#include "qorsdk/adapters/QorUserAccessInteractor.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace facades_test {

using namespace qorsdk;
using test::drain;
using test::runUntil;

namespace {

// A failure type of the test's own, taking the constructors of its base; the facades have no
// knowledge of it and must pass it through as it is.
class SampleError : public Throwable {
public:
    using Throwable::Throwable;
};

/// The object an exception_ptr holds.
const void* objectOf(const std::exception_ptr& failure) {
    // Raises the failure again to reach the object; caught by reference, its address is that of
    // the object and not of a copy. The pointer must not be null, because rethrow_exception
    // requires a failure, so check that first. What does not derive from std::exception gives null
    // and cannot be told apart here.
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
    // One entry per operation: its name, then its arguments separated by spaces, in the order the
    // operation takes them.
    std::vector<std::string> made;
    std::exception_ptr failure;

    // Takes the text by value, so the coroutine owns it and does not refer to a temporary of the
    // caller after a suspension. It runs on this object, which therefore has to outlive the task;
    // the fakes hold it by shared_ptr.
    Task<void> record(std::string call) {
        // Noted before the failure is raised, so a call that fails still counts as made.
        made.push_back(std::move(call));
        // Raises the stored object again, not a new one, as the identity check needs. Because this
        // is a coroutine, the exception ends up in the task and reaches whoever awaits it.
        if (failure) std::rethrow_exception(failure);
        co_return;
    }
};

// Stands in for the sign-in feature. Operations without a value return the recording task itself;
// those with a value await it first and then answer with fixed data.
class FakeAuth final : public QorAuth {
public:
    explicit FakeAuth(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}
    Task<void> authClientIdWithJwtToken() override { return calls_->record("authClientIdWithJwtToken"); }
    Task<void> authWithAuthenticationCode(std::string code, std::string redirectUri) override {
        return calls_->record("authWithAuthenticationCode " + code + " " + redirectUri);
    }
    Task<void> authWithClientId() override { return calls_->record("authWithClientId"); }
    Task<SsoAuthState> authWithSSOId(std::string ssoId) override {
        // Awaited before the value is made, so a set failure ends the operation here. The id then
        // becomes the end of the URL, which ties the answer to the argument.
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
        // Differs in both parts from what refreshToken() gives, so a facade that called the wrong
        // one of the two would show in the answer as well as in the record.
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
        // Writes the four URLs in a fixed order. The table gives each a different value, so two
        // swapped fields would change the text.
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
        // Only these two fields are recorded; the others of the parameters are not checked by
        // these tests.
        return calls_->record("migration " + params.token + " " + std::to_string(params.defaultSubscribeId));
    }

private:
    std::shared_ptr<Calls> calls_;
};

class FakeAuthorizedUser final : public QorAuthorizedUser {
public:
    explicit FakeAuthorizedUser(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}
    // The three ids in this class, 812, 1042 and 42, differ, so an answer from the wrong operation
    // cannot pass for the right one.
    Task<std::int32_t> getDefaultUserSetupId() override { return value("getDefaultUserSetupId", 812); }
    Task<FeedbackDashboardSettings> getFeedbackDashboardSettings() override {
        return value("getFeedbackDashboardSettings", FeedbackDashboardSettings{});
    }
    Task<std::int32_t> getSubscriberId() override { return value("getSubscriberId", 1042); }
    Task<std::string> getUrlForSamlLogout() override {
        // The type is named because deduction from the literal would make the result a `const
        // char*` and not a string.
        return value<std::string>("getUrlForSamlLogout", "https://idp");
    }
    Task<std::int32_t> getUserId() override { return value("getUserId", 42); }
    Task<bool> isExcludedFromFeedbackRating(std::string category, std::string trade, std::string priority) override {
        return value("isExcludedFromFeedbackRating " + category + " " + trade + " " + priority, true);
    }
    Task<bool> isQuestionOptional() override { return value("isQuestionOptional", true); }
    Task<void> logout() override { return calls_->record("logout"); }
    Task<void> refreshUserProfile() override { return calls_->record("refreshUserProfile"); }
    Task<void> setCurrentSubscriber(std::int32_t subscriberId) override {
        return calls_->record("setCurrentSubscriber " + std::to_string(subscriberId));
    }
    Flow<std::vector<Subscriber>> subscribeSubsidiaries() override {
        calls_->made.push_back("subscribeSubsidiaries");
        // Asking for the stream and reading it leave separate entries, which lets a test see when
        // reading begins. The lambda holds its own share of the record, so it does not depend on
        // this fake staying alive. It ignores the collector and ends without a value.
        return Flow<std::vector<Subscriber>>([calls = calls_](auto) -> Task<void> {
            calls->made.push_back("subsidiaries read");
            co_return;
        });
    }
    Flow<User> subscribeUser() override {
        calls_->made.push_back("subscribeUser");
        // Emits one user with id 42 and ends. The await lets the collector finish with the value
        // before the flow goes on.
        return Flow<User>([calls = calls_](Flow<User>::Collector collect) -> Task<void> {
            calls->made.push_back("user read");
            User user;
            user.id = 42;
            co_await collect(user);
        });
    }

private:
    // Records the call and then gives `result`; a set failure is raised at the await and the
    // result is dropped. The coroutine uses this fake's record, so the fake must live until the
    // task is done.
    template <class T>
    Task<T> value(std::string call, T result) {
        co_await calls_->record(std::move(call));
        co_return result;
    }
    std::shared_ptr<Calls> calls_;
};

class FakeUnauthorizedUser final : public QorUnauthorizedUser {
public:
    explicit FakeUnauthorizedUser(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}
    Task<bool> isAuthorized() override {
        co_await calls_->record("isAuthorized");
        // A false answer is still a success: the table expects the value "false" with no failure.
        co_return false;
    }

private:
    std::shared_ptr<Calls> calls_;
};

class FakeUserAccess final : public QorUserAccess {
public:
    explicit FakeUserAccess(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}
    Task<AppSettingWithValue> getAppSettingsValue(AppSettingWithValueParams setting) override {
        return value("getAppSettingsValue " + textOf(setting), days(7));
    }
    // The setup id goes into the recorded text, which is how the tests tell this overload from the
    // one without it. The same holds for the other pairs below.
    Task<AppSettingWithValue> getAppSettingsValue(std::int32_t setupId, AppSettingWithValueParams setting) override {
        return value("getAppSettingsValue " + std::to_string(setupId) + " " + textOf(setting), days(7));
    }
    Task<DashboardSettings> getDashboardSettings() override {
        return value("getDashboardSettings", DashboardSettings{});
    }
    // Setup 0 is recorded as "getDashboardSettings 0" and is thus an id like others, not a way to
    // say "no setup".
    Task<DashboardSettings> getDashboardSettings(std::int32_t setupId) override {
        return value("getDashboardSettings " + std::to_string(setupId), DashboardSettings{});
    }
    Task<bool> isAppSettingsEnabled(AppSettingParams setting) override {
        return value("isAppSettingsEnabled " + textOf(setting), true);
    }
    Task<bool> isAppSettingsEnabled(std::int32_t setupId, AppSettingParams setting) override {
        return value("isAppSettingsEnabled " + std::to_string(setupId) + " " + textOf(setting), true);
    }
    Task<bool> isFeatureEnabled(FeatureParams feature) override {
        return value("isFeatureEnabled " + textOf(feature), true);
    }
    Task<bool> isPermissionGranted(UserPermissionParams permission) override {
        return value("isPermissionGranted " + textOf(permission), false);
    }

private:
    // Gives a number of days whichever setting was asked for, so the table checks only the call
    // for these operations and leaves the value open.
    static AppSettingWithValue days(std::int32_t n) {
        return AppSettingWithValue(AppSettingWithValue::DaysOfHistoryToDisplay{n});
    }
    template <class T>
    Task<T> value(std::string call, T result) {
        co_await calls_->record(std::move(call));
        co_return result;
    }
    std::shared_ptr<Calls> calls_;
};

/// What one facade call handed to its callback.
struct Answer {
    // Tells "not answered yet" from "answered with a failure"; `success` is false in both cases.
    bool called = false;
    bool success = false;
    std::string value;  // the value's text form
    std::exception_ptr failure;
    // The thread the callback ran on, compared with the thread that drives the loop.
    std::thread::id thread;
};

template <class T>
std::string show(const std::optional<T>& value) {
    return textOf(value);
}
// Preferred over the template for this type, as a non-template that fits equally well. It has to
// stay above `into`: the call there finds only overloads declared before it, or in the namespaces
// of the argument's types, and this namespace is not one of those.
std::string show(const std::optional<QorSdkToken>& value) {  // its text form hides both
    return value ? value->token + " / " + value->authorization : "null";
}

// Makes a callback that copies the outcome into `answer`. It holds only a reference, so the Answer
// has to live until the callback has run; the tests wait for `called` for that reason.
template <class T>
QoCallback<T> into(Answer& answer) {
    return [&answer](QoResult<T> result) {
        answer.called = true;
        answer.success = result.isSuccess();
        // Stays empty on failure, where there is no value to show.
        answer.value = result.isSuccess() ? show(result.getOrNull()) : std::string();
        answer.failure = result.exceptionOrNull();
        answer.thread = std::this_thread::get_id();
    };
}

struct Facades {
    // Has to be declared first: members are initialised in the order of their declaration, and the
    // facades below pass `calls` to their fakes.
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    QorAuthInteractor auth{std::make_shared<FakeAuth>(calls)};
    QorTokenInteractor token{std::make_shared<FakeToken>(calls)};
    QorToolsInteractor tools{std::make_shared<FakeTools>(calls)};
    QorMigrationInteractor migration{std::make_shared<FakeMigration>(calls)};
    QorAuthorizedUserInteractor authorizedUser{std::make_shared<FakeAuthorizedUser>(calls)};
    QorUnauthorizedUserInteractor unauthorizedUser{std::make_shared<FakeUnauthorizedUser>(calls)};
    QorUserAccessInteractor userAccess{std::make_shared<FakeUserAccess>(calls)};
};

struct Operation {
    const char* name;
    // Makes the facade call on the objects it is given, so a row keeps no state and can be run by
    // several tests. `into` names the result type that the facade's callback must have.
    std::function<void(Facades&, Answer&)> call;
    // The feature operation may have another name than the facade's: updateAuthToken has to arrive
    // as changeAuthorizationToken.
    std::string expectedCall;
    std::optional<std::string> expectedValue;  // the value's text form, where the case checks it
};

// Built at the first call and then shared. Both the success test and the failure test go through
// it, so one new row covers an operation in both. Operations without a value of their own answer
// with Unit, whose text is "kotlin.Unit".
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
             // Sets the two fields that the fake records; the rest keep their defaults.
             params.token = "AT";
             params.defaultSubscribeId = 42;
             f.migration.migration(params, into<Unit>(a));
         },
         "migration AT 42", "kotlin.Unit"},
        {"refreshUserProfile", [](Facades& f, Answer& a) { f.authorizedUser.refreshUserProfile(into<Unit>(a)); },
         "refreshUserProfile", "kotlin.Unit"},
        {"getUserId", [](Facades& f, Answer& a) { f.authorizedUser.getUserId(into<std::int32_t>(a)); }, "getUserId",
         "42"},
        {"getDefaultUserSetupId",
         [](Facades& f, Answer& a) { f.authorizedUser.getDefaultUserSetupId(into<std::int32_t>(a)); },
         "getDefaultUserSetupId", "812"},
        {"setCurrentSubscriber",
         [](Facades& f, Answer& a) { f.authorizedUser.setCurrentSubscriber(57, into<Unit>(a)); },
         "setCurrentSubscriber 57", "kotlin.Unit"},
        {"logout", [](Facades& f, Answer& a) { f.authorizedUser.logout(into<Unit>(a)); }, "logout", "kotlin.Unit"},
        {"getUrlForSamlLogout",
         [](Facades& f, Answer& a) { f.authorizedUser.getUrlForSamlLogout(into<std::string>(a)); },
         "getUrlForSamlLogout", "https://idp"},
        {"isQuestionOptional", [](Facades& f, Answer& a) { f.authorizedUser.isQuestionOptional(into<bool>(a)); },
         "isQuestionOptional", "true"},
        {"getFeedbackDashboardSettings",
         [](Facades& f, Answer& a) {
             f.authorizedUser.getFeedbackDashboardSettings(into<FeedbackDashboardSettings>(a));
         },
         "getFeedbackDashboardSettings", std::nullopt},
        {"isExcludedFromFeedbackRating",
         [](Facades& f, Answer& a) {
             // Three different texts, so arguments passed on in the wrong order would not match
             // the expected call.
             f.authorizedUser.isExcludedFromFeedbackRating("Plumbing", "HVAC", "P1", into<bool>(a));
         },
         "isExcludedFromFeedbackRating Plumbing HVAC P1", "true"},
        {"isAuthorized", [](Facades& f, Answer& a) { f.unauthorizedUser.isAuthorized(into<bool>(a)); }, "isAuthorized",
         "false"},
        {"isFeatureEnabled",
         [](Facades& f, Answer& a) { f.userAccess.isFeatureEnabled(FeatureParams::PROPOSALS, into<bool>(a)); },
         "isFeatureEnabled PROPOSALS", "true"},
        {"isPermissionGranted",
         [](Facades& f, Answer& a) {
             f.userAccess.isPermissionGranted(UserPermissionParams::WORK_ORDER_CREATE, into<bool>(a));
         },
         "isPermissionGranted WORK_ORDER_CREATE", "false"},
        {"isAppSettingsEnabled",
         [](Facades& f, Answer& a) {
             f.userAccess.isAppSettingsEnabled(AppSettingParams::TURN_OFF_DESCRIPTION, into<bool>(a));
         },
         "isAppSettingsEnabled TURN_OFF_DESCRIPTION", "true"},
        {"isAppSettingsEnabled with a setup",
         [](Facades& f, Answer& a) {
             // Passes 0 on purpose: a facade that took it for "no setup" would record the call
             // without the 0 and fail.
             f.userAccess.isAppSettingsEnabled(0, AppSettingParams::TURN_OFF_DESCRIPTION, into<bool>(a));
         },
         "isAppSettingsEnabled 0 TURN_OFF_DESCRIPTION", "true"},
        {"getAppSettingsValue",
         [](Facades& f, Answer& a) {
             f.userAccess.getAppSettingsValue(AppSettingWithValueParams::DAYS_OF_HISTORY_TO_DISPLAY,
                                              into<AppSettingWithValue>(a));
         },
         "getAppSettingsValue DAYS_OF_HISTORY_TO_DISPLAY", std::nullopt},
        {"getAppSettingsValue with a setup",
         [](Facades& f, Answer& a) {
             // Uses another setup and another setting than the row before, so neither can be a
             // fixed value in the facade.
             f.userAccess.getAppSettingsValue(10, AppSettingWithValueParams::CONFIRMATION_MESSAGE,
                                              into<AppSettingWithValue>(a));
         },
         "getAppSettingsValue 10 CONFIRMATION_MESSAGE", std::nullopt},
        {"getDashboardSettings without a setup",
         [](Facades& f, Answer& a) { f.userAccess.getDashboardSettings(into<DashboardSettings>(a)); },
         "getDashboardSettings", std::nullopt},
        {"getDashboardSettings of setup 0",
         [](Facades& f, Answer& a) { f.userAccess.getDashboardSettings(0, into<DashboardSettings>(a)); },
         "getDashboardSettings 0", std::nullopt},
    };
    return list;
}

}  // namespace

TEST(Facades, EveryOperationCallsItsFeatureOperationAndAnswersLaterOnTheLoop) {
    for (const auto& op : operations()) {
        SCOPED_TRACE(op.name);
        // New facades and a new answer for each row: the checks below need a record that starts
        // empty and a flag that starts false.
        Facades facades;
        Answer answer;
        // Makes the call from inside a unit of the loop. The two checks run in that same unit,
        // right after the call returns, so they would catch a callback or a feature operation that
        // ran at once.
        MainLoop::instance().post([&] {
            op.call(facades, answer);
            EXPECT_FALSE(answer.called) << "the callback never runs inside the call";
            EXPECT_TRUE(facades.calls->made.empty()) << "the feature operation starts in a later unit";
        });
        // Runs the loop until the answer is there; going on without it would check an outcome that
        // does not exist.
        ASSERT_TRUE(runUntil([&] { return answer.called; }));
        // Exactly one call, checked with ASSERT because the next line reads entry 0.
        ASSERT_EQ(facades.calls->made.size(), 1u);
        EXPECT_EQ(facades.calls->made[0], op.expectedCall);
        EXPECT_TRUE(answer.success) << describeFailure(answer.failure);
        if (op.expectedValue) {
            EXPECT_EQ(answer.value, *op.expectedValue);
        }
        EXPECT_EQ(answer.thread, std::this_thread::get_id());
    }
}

TEST(Facades, AFailureReachesTheCallbackAsTheVeryFailureTheFeatureRaised) {
    // One object for the whole table, so each row has to deliver this very exception.
    const auto failure = std::make_exception_ptr(SampleError(std::string("refused")));
    for (const auto& op : operations()) {
        SCOPED_TRACE(op.name);
        Facades facades;
        facades.calls->failure = failure;
        Answer answer;
        // Called directly and not from a unit of the loop; the answer still has to wait until the
        // loop runs.
        op.call(facades, answer);
        ASSERT_TRUE(runUntil([&] { return answer.called; }));
        EXPECT_FALSE(answer.success);
        // Must come before objectOf, which cannot take a null pointer.
        ASSERT_TRUE(answer.failure);
        // Compares the addresses of the exception objects. A copy with the same type and text
        // would fail, and so would a wrapper around the failure.
        EXPECT_EQ(objectOf(answer.failure), objectOf(failure)) << describeFailure(answer.failure);
    }
}

TEST(Facades, CallsFromAnotherThreadAnswerOnTheLoopThread) {
    Facades facades;
    Answer answer;
    std::thread caller([&] { facades.auth.authWithUserId("jdoe", "secret", into<Unit>(answer)); });
    // The calling thread has ended before the loop is run here, so the answer has to come through
    // the loop and cannot rely on that thread.
    caller.join();
    ASSERT_TRUE(runUntil([&] { return answer.called; }));
    EXPECT_EQ(answer.thread, std::this_thread::get_id());
}

TEST(Facades, AFacadeDroppedWhileItsCallRunsStillAnswers) {
    auto calls = std::make_shared<Calls>();
    Answer answer;
    {
        // The facade and its fake are owned by this scope alone. When it ends, the loop has not
        // been run yet, so the pending call has to keep alive what it still needs. The record is
        // held outside, to be read afterwards.
        auto facade = std::make_shared<QorTokenInteractor>(std::make_shared<FakeToken>(calls));
        facade->refreshToken(into<QorSdkToken>(answer));
    }
    ASSERT_TRUE(runUntil([&] { return answer.called; }));
    EXPECT_TRUE(answer.success);
    // The operation ran once and to its end, although its facade was already gone.
    EXPECT_EQ(calls->made, std::vector<std::string>{"refreshToken"});
}

TEST(Facades, TwoCallsRunTheFeatureOperationTwice) {
    Facades facades;
    Answer first, second;
    // The second call is made while the first is still pending. Neither may replace the other or
    // share its result, and the record must keep the order of the calls.
    facades.tools.setupUrls(ConfigurationBaseUrlsParams{"a", "b", "c", "d"}, into<Unit>(first));
    facades.tools.setupUrls(ConfigurationBaseUrlsParams{"e", "f", "g", "h"}, into<Unit>(second));
    ASSERT_TRUE(runUntil([&] { return first.called && second.called; }));
    EXPECT_EQ(facades.calls->made, (std::vector<std::string>{"setupUrls a b c d", "setupUrls e f g h"}));
}

TEST(Facades, AStreamIsHandedOutAtOnceAndReadOnlyWhenWatched) {
    Facades facades;
    auto users = facades.authorizedUser.subscribeUser();
    auto subsidiaries = facades.authorizedUser.subscribeSubsidiaries();
    // Gives the loop the chance to run whatever was queued; if asking for a stream started a read,
    // its entry would appear in the record now.
    drain();
    EXPECT_EQ(facades.calls->made, (std::vector<std::string>{"subscribeUser", "subscribeSubsidiaries"}));

    std::vector<std::int32_t> ids;
    std::thread::id thread;
    // Watching is what starts the read. The callback writes to `ids` and `thread` by reference, so
    // both are declared before the watch.
    auto watch = users.watch([&](const User& user) {
        ids.push_back(user.id);
        thread = std::this_thread::get_id();
    });
    ASSERT_TRUE(runUntil([&] { return !ids.empty(); }));
    EXPECT_EQ(ids, std::vector<std::int32_t>{42});
    EXPECT_EQ(thread, std::this_thread::get_id());
    // The last entry is the user read: the stream of subsidiaries, which is not watched, has not
    // been read.
    EXPECT_EQ(facades.calls->made.back(), "user read");
    // Ends the watch while the variables its callback refers to still exist.
    watch->close();
}

}  // namespace facades_test
