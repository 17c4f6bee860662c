// The notifications features as the host reaches them, through the entry object only, against
// a loopback server that plays the service: the signed-out answers, the requests of every change
// of settings, the rules, the concurrency, the tolerated refusals, the deletion, the renewal
// after a new device token, the saved notifications and their stream.
#include <atomic>
#include <mutex>
#include <thread>

#include "AccountStack.h"
#include "HostFixture.h"
#include "LocalTestSupport.h"
#include "LoopHelpers.h"
#include "qorsdk/adapters/QorAuthInteractor.h"
#include "qorsdk/adapters/QorAuthorizedUserInteractor.h"
#include "qorsdk/adapters/QorNotificationsInteractor.h"
#include "qorsdk/adapters/QorNotificationsUnsubscribePush.h"
#include "qorsdk/adapters/QorToolsInteractor.h"
#include "qorsdk/api/exceptions/SdkException.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"
#include "qorsdk/sdk/IosQorSdk.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace notifications_facade_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

using Settings = std::vector<NotificationSettings>;
using Saved = std::vector<LocationNotification>;
using Requests = std::vector<std::string>;
using ResponseException = SdkException::NetworkException::ResponseException;

// Paths for location 42, the default of device(). E-mail requests go below /users/current and push
// requests do not, so a request's path alone tells its channel. They carry no query: routes are
// matched by path, while the texts that tests expect add the query where there is one.
constexpr const char* kEmailRead = "/users/current/locations/42/email";
constexpr const char* kPushRead = "/locations/42/push";
constexpr const char* kEmailSubscribe = "/users/current/locations/42/subscribe";
constexpr const char* kPushSubscribe = "/locations/42/subscribe";
constexpr const char* kEmailUnsubscribe = "/users/current/locations/42/unsubscribe";
constexpr const char* kPushUnsubscribe = "/locations/42/unsubscribe";

// The device most tests use. On the wire the type becomes iOS and the application DiZizeva. The
// language goes only into e-mail subscriptions, the token only into push requests.
DeviceParams device(std::int32_t locationId = 42) {
    return {.locationId = locationId,
            .deviceToken = "tok",
            .deviceType = DeviceType::IOS,
            .application = Application::QO_MOBILE,
            .languageCode = "en"};
}

// Shortens the tables below. The id comes first and is often arbitrary, since old and new entries
// are paired by type and channel and not by id.
NotificationSettings entry(std::int32_t id, NotificationType type, SubscriptionType channel, bool enabled,
                           bool completedOnly = false) {
    return {.id = id,
            .isEnabled = enabled,
            .notificationType = type,
            .subscriptionType = channel,
            .isForCompletedWOOnly = completedOnly};
}

// Builds a refusal from two independent numbers: the HTTP status and the service's own code, which
// travels as text in the body. refusal(404, 502) is a 404 whose body has errorCode "502". Tests
// set them apart to show which one decides.
ScriptedReply refusal(int status, int internalCode) {
    return ScriptedReply::json(R"({"errorCode":")" + std::to_string(internalCode) + R"(","errorMessage":"no"})", status);
}

/// The service of an ordinary account (user 42); the features answer holds the
/// completed-work-orders switch while `completedSwitch` is set. Every notification request is
/// answered with success (an empty list for the reads) unless a test routes it otherwise.
struct Service {
    // Answers what signing in and loading the account ask for. The handlers for the features
    // answer read the switch through this, so the object has to stay where it was built.
    Service() {
        server.route("POST", kJwtToken,
                     [](const RecordedRequest&) { return ScriptedReply::json(tokenJson("AT1", "RT1", "Bearer")); });
        serve("GET", kProfile, profileJson(42, false));
        serve("GET", kPermissions, "{}");
        // The switch is read when the request arrives, not when the route is set. A test can
        // therefore flip it later, but the client notices only after it has loaded the account
        // again.
        server.route("GET", kFeatures, [this](const RecordedRequest&) {
            return ScriptedReply::json(completedSwitch ? R"({"Features":["NotificationForCompletedWO"]})"
                                                       : R"({"Features":[]})");
        });
        serve("POST", kRequestSetup, "[]");
        serve("POST", kRequestSetupConfirm, "[]");
        serve("GET", std::string(kNoteSetup) + "/10", R"({"SetupId":10})");
        serve("GET", std::string(kNoteSetup) + "/11", R"({"SetupId":11})");
        serve("GET", std::string(kFeedbackSetup) + "/10", "{}");
        serve("GET", kInvoicesCommonData, "{}");
        // Reads want a JSON list and get an empty one; changes get an empty body, which counts as
        // success. A test that sets its own route or fallback replaces this answer.
        server.fallback([](const RecordedRequest& r) { return ScriptedReply::json(r.method == "GET" ? "[]" : "", 200); });
    }

    // The body is copied into the handler, which runs long after this call has returned.
    void serve(const std::string& method, const std::string& path, std::string body, int status = 200) {
        server.route(method, path, [body, status](const RecordedRequest&) { return ScriptedReply::json(body, status); });
    }
    /// "METHOD target" of every request so far.
    Requests sent() const {
        Requests out;
        for (const RecordedRequest& r : server.requests()) out.push_back(r.method + " " + r.target);
        return out;
    }
    // Gives the first match. Clear the server before the call under test, or the body of an
    // earlier equal request comes back. A missing request is recorded as a failure and gives an
    // empty text, so a later check that something is absent from the body cannot pass unnoticed.
    std::string bodyOf(const std::string& methodAndTarget) const {
        for (const RecordedRequest& r : server.requests())
            if (r.method + " " + r.target == methodAndTarget) return r.body;
        ADD_FAILURE() << "not sent: " << methodAndTarget;
        return "";
    }

    LoopbackServer server;
    std::atomic<bool> completedSwitch{false};
};

// Holds one SDK, its own storage folder and the server. Tests start signed out and call signIn()
// when they need an account. The helpers turn the callback interface into plain return values by
// running the loop in the test's own thread.
class NotificationsFacade : public ::testing::Test {
protected:
    // The addresses are set before the notifications object is fetched, so later requests reach
    // the loopback server. The checks are of the EXPECT kind because the ASSERT kind returns from
    // its function, which a constructor does not allow.
    NotificationsFacade() {
        sdk = std::make_unique<IosQorSdk>(false, "1.2.3", "CLIENT-CREDENTIAL", "A test device", "Tablet", "Model-X",
                                          "17.0", "en", "US", std::map<std::string, std::string>{}, nullptr,
                                          home.path() / "qorsdk");
        auto tools = sdk->provideToolsInteractor();
        EXPECT_TRUE(call<Unit>([&](auto cb) { tools->setupUrls(serverUrls(service.server), cb); }).isSuccess());
        notifications = sdk->provideNotifications();
    }

    // Signs in and then forgets the requests this took, so tests count only their own. A failed
    // ASSERT leaves just this helper, not the test that called it.
    void signIn() {
        auto auth = sdk->provideAuthInteractor();
        ASSERT_TRUE(call<Unit>([&](auto cb) { auth->authWithUserId("jdoe", "secret", cb); }).isSuccess());
        service.server.clear();
    }
    /// Turns the switch on the service and reloads the account, as a host does.
    void setCompletedSwitch(bool on) {
        service.completedSwitch = on;
        auto user = sdk->provideAuthorizedUserInteractor();
        ASSERT_TRUE(call<Unit>([&](auto cb) { user->refreshUserProfile(cb); }).isSuccess());
        service.server.clear();
    }

    /// Runs one facade call to its callback; checks that the callback came once, on the loop
    /// thread, after the call had returned.
    template <class T>
    QoResult<T> call(const std::function<void(QoCallback<T>)>& operation) {
        std::optional<QoResult<T>> result;
        int calls = 0;
        operation([&](QoResult<T> r) {
            EXPECT_EQ(std::this_thread::get_id(), loopThread);
            result = std::move(r);
            ++calls;
        });
        EXPECT_EQ(calls, 0) << "the callback never runs inside the call";
        EXPECT_TRUE(runUntil([&] { return result.has_value(); }));
        drain();
        EXPECT_EQ(calls, 1);
        // If no callback came, the failure is already recorded; a made-up failed result then lets
        // the caller go on instead of reading an empty optional.
        return result.value_or(QoResult<T>::failure(std::make_exception_ptr(std::runtime_error("no callback"))));
    }
    // Null means success. The old settings come first and the new ones second; swapping them turns
    // a subscription into an unsubscription.
    std::exception_ptr update(const Settings& oldValues, const Settings& updateParams, DeviceParams params = device()) {
        return call<Unit>([&](auto cb) { notifications->updateNotificationSettings(params, oldValues, updateParams, cb); })
            .exceptionOrNull();
    }
    // Null means success. The name is made from the id, so location 42 is saved as Store 42, which
    // the stream test expects back.
    std::exception_ptr save(std::int32_t locationId, bool checkIn, bool checkOut, bool completedOnly = false) {
        return call<Unit>([&](auto cb) {
                   notifications->saveLocationNotification(locationId, "Store " + std::to_string(locationId), checkIn,
                                                           checkOut, completedOnly, cb);
               })
            .exceptionOrNull();
    }
    /// The stream the facade's callback receives, once.
    QoFlow<Saved> streamOf(QorNotificationsInteractor& facade) {
        std::optional<QoFlow<Saved>> flow;
        int calls = 0;
        facade.subscribeLocationNotifications([&](QoFlow<Saved> f) {
            flow.emplace(std::move(f));
            ++calls;
        });
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(runUntil([&] { return flow.has_value(); }));
        drain();
        EXPECT_EQ(calls, 1);
        return flow.value_or(QoFlow<Saved>(Flow<Saved>()));
    }
    /// The first list a watch of a new stream receives.
    Saved saved() {
        std::vector<Saved> lists;
        auto watch = streamOf(*notifications).watch([&](const Saved& list) { lists.push_back(list); });
        EXPECT_TRUE(runUntil([&] { return !lists.empty(); }));
        watch->close();
        drain();
        return lists.empty() ? Saved{} : lists.front();
    }

    // Taken while the fixture is built. The loop runs in this same thread, so callbacks have to
    // arrive on it.
    std::thread::id loopThread = std::this_thread::get_id();
    // Members are destroyed in reverse order: the facade and the SDK go first, then the folder and
    // the server they work with. Keep these two above the SDK.
    Service service;
    TemporaryDirectory home;
    std::unique_ptr<IosQorSdk> sdk;
    std::shared_ptr<QorNotificationsInteractor> notifications;
};

}  // namespace

// No signIn() here. The comparisons are between exception pointers, so they hold only if each
// operation hands out the very same shared object, not just one of the same type.
TEST_F(NotificationsFacade, SignedOutEveryOperationAnswersTheSharedExceptionAndTouchesNothing) {
    const auto signedOut = UserFeatureException::AuthorizedUserOnlyException::shared();
    const Settings one{entry(5, NotificationType::CHECK_OUT, SubscriptionType::EMAIL, true)};
    EXPECT_EQ(call<Unit>([&](auto cb) { notifications->deleteLocationNotification(device(), cb); }).exceptionOrNull(),
              signedOut);
    EXPECT_EQ(call<Settings>([&](auto cb) { notifications->getNotificationSettings(42, "tok", cb); }).exceptionOrNull(),
              signedOut);
    EXPECT_EQ(call<Unit>([&](auto cb) { notifications->onRefreshToken(device(), cb); }).exceptionOrNull(), signedOut);
    EXPECT_EQ(save(42, true, true), signedOut);
    EXPECT_EQ(update({}, one), signedOut);
    auto pushes = sdk->provideNotificationsUnsubscribePush();
    EXPECT_EQ(call<Unit>([&](auto cb) { pushes->unsubscribeFromPushes("tok", cb); }).exceptionOrNull(), signedOut);

    // The stream still comes, once; collecting it fails at once with the same object.
    const QoFlow<Saved> stream = streamOf(*notifications);
    std::exception_ptr collected;
    try {
        // Obtaining the stream succeeds even when signed out; only collecting it throws, and
        // runTask passes that exception on to this try block.
        runTask(stream.collect([](Saved) -> Task<void> { co_return; }));
    } catch (...) {
        collected = std::current_exception();
    }
    EXPECT_EQ(collected, signedOut);
    // Nothing was cleared before, so this also covers the calls made while the fixture was set up.
    EXPECT_TRUE(service.server.requests().empty());
}

// Runs the same table for both channels. The old entry has id 5 and the new one id 9: the
// unsubscription must carry the new id, and a row that differs in nothing else must send nothing.
TEST_F(NotificationsFacade, UpdateSendsWhatEachRowOfTheEventTableAsks) {
    signIn();
    const std::string emailDelete = std::string("DELETE ") + kEmailUnsubscribe + "?notificationType=CheckOut&id=9";
    const std::string emailPost = std::string("POST ") + kEmailSubscribe;
    const std::string pushDelete = std::string("DELETE ") + kPushUnsubscribe +
                                   "?deviceToken=tok&deviceType=iOS&notificationType=CheckOut&application=DiZizeva&id=9";
    const std::string pushPost = std::string("POST ") + kPushSubscribe;
    struct Row {
        const char* name;
        // Empty when there was no old entry, which is a different case from an old entry that was
        // switched off.
        std::optional<std::pair<bool, bool>> old;  // enabled, completed-only
        bool enabled;
        bool completedOnly;
        int expected;  // 0 none, 1 subscribe, 2 unsubscribe, 3 unsubscribe then subscribe
    };
    const Row rows[] = {
        {"new, enabled", std::nullopt, true, false, 1},
        {"new, disabled", std::nullopt, false, false, 0},
        {"switched on", std::pair{false, false}, true, false, 1},
        {"switched off", std::pair{true, false}, false, false, 2},
        {"completed-only changed", std::pair{true, false}, true, true, 3},
        {"unchanged but the id", std::pair{true, true}, true, true, 0},
        {"off and off", std::pair{false, true}, false, false, 0},
    };
    for (const SubscriptionType channel : {SubscriptionType::EMAIL, SubscriptionType::PUSH}) {
        const bool email = channel == SubscriptionType::EMAIL;
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (email ? " by e-mail" : " by push"));
            Settings oldValues;
            if (row.old) oldValues.push_back(entry(5, NotificationType::CHECK_OUT, channel, row.old->first, row.old->second));
            const Settings updateParams{entry(9, NotificationType::CHECK_OUT, channel, row.enabled, row.completedOnly)};
            service.server.clear();
            EXPECT_EQ(update(oldValues, updateParams), nullptr);
            Requests expected;
            // The number is read as two bits: 2 or more asks for the unsubscription, an odd number
            // for the subscription. So 3 gives both, and since the lists are compared in order,
            // the unsubscription has to come first.
            if (row.expected >= 2) expected.push_back(email ? emailDelete : pushDelete);
            if (row.expected % 2 == 1) expected.push_back(email ? emailPost : pushPost);
            EXPECT_EQ(service.sent(), expected);
        }
    }
    // The subscription bodies carry the device's values.
    service.server.clear();
    // One entry for each channel, so each of the two POST targets occurs once and bodyOf cannot
    // pick the wrong one. The completed-only flag is off, hence no rules in either body.
    update({}, {entry(0, NotificationType::CHECK_IN, SubscriptionType::EMAIL, true),
                entry(0, NotificationType::BADGE_SCAN_REQUIRED, SubscriptionType::PUSH, true)});
    EXPECT_EQ(service.bodyOf(emailPost), R"({"NotificationType":"CheckIn","LanguageCode":"en"})");
    EXPECT_EQ(service.bodyOf(pushPost),
              R"({"DeviceToken":"tok","DeviceType":"iOS","NotificationType":"BadgeScanRequired","Application":"DiZizeva"})");

    // Nothing to do: no update, an old entry without counterpart, the later of two old entries.
    service.server.clear();
    const NotificationSettings on = entry(1, NotificationType::CHECK_IN, SubscriptionType::EMAIL, true);
    EXPECT_EQ(update({on}, {}), nullptr);
    // The push entry stands only among the old settings. Changes are worked out from the new list,
    // so an entry left out of it is not unsubscribed.
    EXPECT_EQ(update({on, entry(2, NotificationType::CHECK_OUT, SubscriptionType::PUSH, true)}, {on}), nullptr);
    // Two old entries of the same type and channel: the later one, which was on, counts. The new
    // entry is on as well, so nothing changed. The empty record checked next covers the three
    // calls since the last clear.
    EXPECT_EQ(update({entry(1, NotificationType::CHECK_IN, SubscriptionType::EMAIL, false), on}, {on}), nullptr);
    EXPECT_TRUE(service.sent().empty());
    // The same pair the other way round: now the later old entry was off, so the new one counts as
    // switched on and is subscribed.
    EXPECT_EQ(update({on, entry(1, NotificationType::CHECK_IN, SubscriptionType::EMAIL, false)}, {on}), nullptr);
    EXPECT_EQ(service.sent(), Requests{emailPost}) << "the later old entry was off";
}

// The completed-only wish is set in every update of this test. Whether it becomes a rule in the
// body depends on the type, which must be check-out, and on the account's switch; the channel
// makes no difference.
TEST_F(NotificationsFacade, OnlyACheckOutEntryCarriesTheCompletedRuleAndOnlyWhileTheSwitchIsOn) {
    signIn();
    const std::string post = std::string("POST ") + kPushSubscribe;
    // Sends a single new push entry and returns its body. Clearing first matters, since the target
    // is the same each time and bodyOf gives the first match.
    const auto bodyFor = [&](NotificationType type) {
        service.server.clear();
        EXPECT_EQ(update({}, {entry(0, type, SubscriptionType::PUSH, true, /*completedOnly=*/true)}), nullptr);
        return service.bodyOf(post);
    };
    const std::string plain = R"({"DeviceToken":"tok","DeviceType":"iOS","NotificationType":"CheckOut","Application":"DiZizeva"})";
    EXPECT_EQ(bodyFor(NotificationType::CHECK_OUT), plain) << "switch off";
    // The wish is the same as in the call above; only the reloaded account makes the rule appear
    // now.
    setCompletedSwitch(true);
    EXPECT_EQ(bodyFor(NotificationType::CHECK_OUT),
              R"({"DeviceToken":"tok","DeviceType":"iOS","NotificationType":"CheckOut","Application":"DiZizeva",)"
              R"("NotificationRules":{"Rules":[{"Field":"WorkOrderStatus","Value":"COMPLETED"}]}})");
    EXPECT_EQ(bodyFor(NotificationType::CHECK_IN).find("NotificationRules"), std::string::npos);
    EXPECT_EQ(bodyFor(NotificationType::BADGE_SCAN_REQUIRED).find("NotificationRules"), std::string::npos);
    service.server.clear();
    EXPECT_EQ(update({}, {entry(0, NotificationType::CHECK_OUT, SubscriptionType::EMAIL, true, true)}), nullptr);
    EXPECT_NE(service.bodyOf(std::string("POST ") + kEmailSubscribe).find(R"("Value":"COMPLETED")"), std::string::npos);

    // The answer follows the account as last loaded: true after the reload above, false again
    // after the next one.
    const auto enabled = call<bool>([&](auto cb) { notifications->isNotificationForCompletedWOEnabled(cb); });
    EXPECT_EQ(enabled.getOrNull(), std::optional<bool>(true));
    setCompletedSwitch(false);
    const auto disabled = call<bool>([&](auto cb) { notifications->isNotificationForCompletedWOEnabled(cb); });
    EXPECT_EQ(disabled.getOrNull(), std::optional<bool>(false));
}

// Proves concurrency without measuring time. If the client waited for one answer before sending
// the next request, the count would not be reached, the gate would stay shut and the call would
// not finish.
TEST_F(NotificationsFacade, TheRequestsOfOneCallRunConcurrently) {
    signIn();
    // Every answer waits until all requests of the call have arrived.
    auto gate = std::make_shared<AnswerGate>();
    // Counter, target and gate are shared with the handler, which holds its own copies of the
    // pointers. The counters are atomic so that simultaneous requests are each counted once and
    // exactly one of them meets the target.
    auto arrived = std::make_shared<std::atomic<int>>(0);
    auto expected = std::make_shared<std::atomic<int>>(3);
    service.server.fallback([gate, arrived, expected](const RecordedRequest& r) {
        ScriptedReply reply = ScriptedReply::json(r.method == "GET" ? "[]" : "", 200);
        reply.heldBy = gate;
        if (++*arrived == *expected) gate->open();
        return reply;
    });
    // One entry is switched off and two are new, so the three requests are one unsubscription and
    // two subscriptions over both channels. None of them may wait for another.
    EXPECT_EQ(update({entry(1, NotificationType::CHECK_IN, SubscriptionType::EMAIL, true)},
                     {entry(1, NotificationType::CHECK_IN, SubscriptionType::EMAIL, false),
                      entry(2, NotificationType::CHECK_OUT, SubscriptionType::PUSH, true),
                      entry(3, NotificationType::BADGE_SCAN_REQUIRED, SubscriptionType::EMAIL, true)}),
              nullptr);
    EXPECT_EQ(service.server.requests().size(), 3u);

    // A new gate is needed, because the first one is open by now and would no longer hold anything
    // back. The target drops to 2: one read for e-mail and one for push.
    auto readGate = std::make_shared<AnswerGate>();
    *arrived = 0;
    *expected = 2;
    service.server.fallback([readGate, arrived, expected](const RecordedRequest&) {
        ScriptedReply reply = ScriptedReply::json("[]", 200);
        reply.heldBy = readGate;
        if (++*arrived == *expected) readGate->open();
        return reply;
    });
    const auto read = call<Settings>([&](auto cb) { notifications->getNotificationSettings(42, "tok", cb); });
    EXPECT_EQ(read.getOrNull(), std::optional<Settings>(Settings{}));
    // Opened once more in case a count was not reached, so that no answer is still held when the
    // test ends.
    gate->open();
    readGate->open();
}

// By time the 500 comes first, by position in the new settings the 404 does. Getting the 404 shows
// that the call waits for its requests and picks the failure by position.
TEST_F(NotificationsFacade, TheFirstFailureInTheOrderOfTheNewSettingsIsReportedAndNothingIsUndone) {
    signIn();
    // A (e-mail) answers 404 late, B (push check-in) 500 at once, C (push badge scan) 200.
    service.server.route("POST", kEmailSubscribe, [](const RecordedRequest&) {
        // The internal code 400 is not among the tolerated ones, so this refusal really counts as
        // a failure. The delay puts it well behind the 500.
        ScriptedReply reply = refusal(404, 400);
        reply.delay = std::chrono::milliseconds(300);
        return reply;
    });
    service.server.route("POST", kPushSubscribe, [](const RecordedRequest& r) {
        // Both push entries post to the same path, so the handler tells them apart by the type in
        // the body.
        if (r.body.find("CheckIn") != std::string::npos) return refusal(500, 400);
        return ScriptedReply::json("", 200);
    });
    const std::exception_ptr failure = update({}, {entry(0, NotificationType::CHECK_OUT, SubscriptionType::EMAIL, true),
                                                   entry(0, NotificationType::CHECK_IN, SubscriptionType::PUSH, true),
                                                   entry(0, NotificationType::BADGE_SCAN_REQUIRED, SubscriptionType::PUSH, true)});
    const auto* refused = failureAs<ResponseException>(failure);
    ASSERT_NE(refused, nullptr) << describeFailure(failure);
    EXPECT_EQ(refused->httpStatus(), 404);
    EXPECT_EQ(service.server.requests().size(), 3u) << "C's subscription stays; nothing is unsubscribed";

    // Tolerated refusals: 503 when subscribing, 502 when unsubscribing, by internal code only.
    struct Case {
        const char* name;
        ScriptedReply subscribe, unsubscribe;
        bool update;  // an Update event instead of a Subscribe (or Delete)
        bool succeeds;
    };
    // The tolerated code differs by direction: 503 is fine for a subscription but not for an
    // unsubscription, and 502 the other way round. The row with HTTP status 503 and internal code
    // 400 fails, which shows that the status does not decide.
    const Case cases[] = {
        {"subscribe refused 503", refusal(400, 503), ScriptedReply::json(""), false, true},
        {"subscribe refused 502", refusal(400, 502), ScriptedReply::json(""), false, false},
        {"subscribe status 503, another code", refusal(503, 400), ScriptedReply::json(""), false, false},
        {"unsubscribe refused 502", ScriptedReply::json(""), refusal(404, 502), false, true},
        {"unsubscribe refused 503", ScriptedReply::json(""), refusal(400, 503), false, false},
        {"update whose unsubscription is refused 502", ScriptedReply::json(""), refusal(404, 502), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.server.route("POST", kPushSubscribe, [reply = c.subscribe](const RecordedRequest&) { return reply; });
        service.server.route("DELETE", kPushUnsubscribe, [reply = c.unsubscribe](const RecordedRequest&) { return reply; });
        service.server.clear();
        // Derived from the row: if the unsubscription would be answered with plain success, the
        // row is about subscribing and gets no old entry. Otherwise there is an old entry that was
        // on.
        const bool subscribing = c.unsubscribe.status == 200;
        const NotificationSettings before = entry(7, NotificationType::CHECK_OUT, SubscriptionType::PUSH, true);
        // Gives the three kinds of change. Subscribing: no old entry, the new one on.
        // Unsubscribing: on before, off now. Update: on both times, with only completed-only
        // changed, which asks for an unsubscription followed by a subscription.
        const NotificationSettings after = entry(7, NotificationType::CHECK_OUT, SubscriptionType::PUSH,
                                                 subscribing || c.update, c.update);
        const Settings oldValues = subscribing ? Settings{} : Settings{before};
        EXPECT_EQ(update(oldValues, {after}) == nullptr, c.succeeds);
        if (c.update) {
            // The tolerated refusal of the first request must not end the sequence, or the entry
            // would be left without its new subscription.
            EXPECT_EQ(service.server.requests().size(), 2u) << "it still subscribes";
        }
    }
}

// The e-mail answer is delayed by 200 ms, so an order by arrival would put the push entry first.
// The type comes from the rules: without a rule it is check-in, with CheckinAction set to CheckOut
// it is check-out.
TEST_F(NotificationsFacade, GetNotificationSettingsGivesEmailEntriesFirstAndFailsWithTheFirstFailure) {
    signIn();
    service.server.route("GET", kEmailRead, [](const RecordedRequest&) {
        ScriptedReply reply = ScriptedReply::json(R"([{"Id":1,"Email":"a@b.c","Enabled":true,"Rules":[]}])");
        reply.delay = std::chrono::milliseconds(200);
        return reply;
    });
    service.server.route("GET", kPushRead, [](const RecordedRequest&) {
        return ScriptedReply::json(R"([{"Id":2,"Enabled":false,"Rules":[{"Field":"CheckinAction","Value":"CheckOut"}]}])");
    });
    const auto both = call<Settings>([&](auto cb) { notifications->getNotificationSettings(42, "tok", cb); });
    EXPECT_EQ(both.getOrNull(), std::optional<Settings>(Settings{
                                    entry(1, NotificationType::CHECK_IN, SubscriptionType::EMAIL, true),
                                    entry(2, NotificationType::CHECK_OUT, SubscriptionType::PUSH, false)}));

    // The push read fails while the e-mail read is held: the e-mail request is cancelled and
    // the result holds the push read's failure.
    auto held = std::make_shared<AnswerGate>();
    service.server.route("GET", kEmailRead, [held](const RecordedRequest&) {
        ScriptedReply reply = ScriptedReply::json("[]");
        reply.heldBy = held;
        return reply;
    });
    service.server.route("GET", kPushRead, [](const RecordedRequest&) {
        ScriptedReply reply = refusal(500, 400);
        // Leaves time for the e-mail request to get under way before the push read fails.
        reply.delay = std::chrono::milliseconds(100);
        return reply;
    });
    const auto failed = call<Settings>([&](auto cb) { notifications->getNotificationSettings(42, "tok", cb); });
    EXPECT_FALSE(held->isOpen()) << "the result came while the e-mail answer was still held";
    ASSERT_TRUE(failed.isFailure());
    // Cancelling the e-mail read produces an exception too. The caller has to see the cause, not
    // that consequence.
    EXPECT_FALSE(isCancellation(failed.exceptionOrNull())) << describeFailure(failed.exceptionOrNull());
    EXPECT_NE(failureAs<SdkException::NetworkException>(failed.exceptionOrNull()), nullptr);
    // Releases the held answer before the test ends.
    held->open();
}

// The deletion first reads both channels, then unsubscribes what is enabled, and only after that
// drops the saved row. The order is what lets the row survive when an unsubscription fails.
TEST_F(NotificationsFacade, DeleteSwitchesTheEnabledEntriesOffThenDropsTheSavedNotification) {
    signIn();
    service.server.route("GET", kEmailRead, [](const RecordedRequest&) {
        return ScriptedReply::json(
            R"([{"Id":5,"Email":"a@b.c","Enabled":true,"Rules":[{"Field":"CheckinAction","Value":"CheckOut"}]},)"
            R"({"Id":6,"Email":"a@b.c","Enabled":false,"Rules":[]}])");
    });
    service.server.route("GET", kPushRead, [](const RecordedRequest&) {
        return ScriptedReply::json(R"([{"Id":7,"Enabled":true,"Rules":[{"Field":"CheckinAction","Value":"BadgeScanRequired"}]}])");
    });
    ASSERT_EQ(save(42, true, true), nullptr);
    service.server.clear();
    EXPECT_EQ(call<Unit>([&](auto cb) { notifications->deleteLocationNotification(device(), cb); }).exceptionOrNull(),
              nullptr);
    Requests sent = service.sent();
    // The sorting below steps two places into the list, so a wrong size must end the test here.
    ASSERT_EQ(sent.size(), 4u);
    // Within each pair the requests run side by side and may arrive in either order. Sorting the
    // halves separately evens that out but still requires both reads to come before both
    // unsubscriptions; sorting the whole list would lose this.
    std::sort(sent.begin(), sent.begin() + 2);
    std::sort(sent.begin() + 2, sent.end());
    // Ids 5 and 7 were on and are unsubscribed with the type their rule names. Id 6 was off, so no
    // request mentions it.
    EXPECT_EQ(sent, (Requests{std::string("GET ") + kPushRead + "?deviceToken=tok", std::string("GET ") + kEmailRead,
                              std::string("DELETE ") + kPushUnsubscribe +
                                  "?deviceToken=tok&deviceType=iOS&notificationType=BadgeScanRequired&application=DiZizeva&id=7",
                              std::string("DELETE ") + kEmailUnsubscribe + "?notificationType=CheckOut&id=5"}));
    EXPECT_EQ(saved(), Saved{});

    // Every entry off: no unsubscription, the row still goes.
    service.server.route("GET", kEmailRead, [](const RecordedRequest&) {
        return ScriptedReply::json(R"([{"Id":6,"Email":"a@b.c","Enabled":false,"Rules":[]}])");
    });
    service.server.route("GET", kPushRead, [](const RecordedRequest&) { return ScriptedReply::json("[]"); });
    ASSERT_EQ(save(42, true, false), nullptr);
    service.server.clear();
    EXPECT_EQ(call<Unit>([&](auto cb) { notifications->deleteLocationNotification(device(), cb); }).exceptionOrNull(),
              nullptr);
    // Only the two reads. With nothing to unsubscribe, the row is removed straight after them.
    EXPECT_EQ(service.sent().size(), 2u);
    EXPECT_EQ(saved(), Saved{});

    // A failed unsubscription keeps the row and is reported.
    service.server.route("GET", kEmailRead, [](const RecordedRequest&) {
        return ScriptedReply::json(R"([{"Id":5,"Email":"a@b.c","Enabled":true,"Rules":[]}])");
    });
    // The internal code is 400 and not the tolerated 502; with 502 the deletion would go on and
    // drop the row.
    service.server.route("DELETE", kEmailUnsubscribe, [](const RecordedRequest&) { return refusal(404, 400); });
    ASSERT_EQ(save(42, false, true), nullptr);
    const auto failure =
        call<Unit>([&](auto cb) { notifications->deleteLocationNotification(device(), cb); }).exceptionOrNull();
    EXPECT_NE(failureAs<ResponseException>(failure), nullptr) << describeFailure(failure);
    EXPECT_EQ(saved().size(), 1u);
}

// The new token is registered from the saved rows, not from the settings on the service: no reads
// are sent. A check-in choice stands for two subscriptions, CheckIn and BadgeScanRequired, and a
// check-out choice for one.
TEST_F(NotificationsFacade, OnRefreshTokenSubscribesTheSavedPushChoicesAgain) {
    signIn();
    // Nothing saved: nothing sent, a success.
    EXPECT_EQ(call<Unit>([&](auto cb) { notifications->onRefreshToken(device(), cb); }).exceptionOrNull(), nullptr);
    EXPECT_TRUE(service.sent().empty());

    // Must be on before the renewal, since the completed-only wish of location 2 reaches the body
    // only then.
    setCompletedSwitch(true);
    // The four rows cover the combinations of the two choices: location 1 gives two requests,
    // location 2 one, location 3 three and location 4 none, six in all.
    ASSERT_EQ(save(1, true, false), nullptr);
    ASSERT_EQ(save(2, false, true, /*completedOnly=*/true), nullptr);
    ASSERT_EQ(save(3, true, true), nullptr);
    ASSERT_EQ(save(4, false, false), nullptr);
    const Saved before = saved();
    service.server.clear();
    // Location 99 is not among the saved rows and must not turn up in any path: the device
    // supplies the token, the rows supply the locations.
    DeviceParams renewed = device(99);
    EXPECT_EQ(call<Unit>([&](auto cb) { notifications->onRefreshToken(renewed, cb); }).exceptionOrNull(), nullptr);

    Requests bodies;
    for (const RecordedRequest& r : service.server.requests()) {
        EXPECT_EQ(r.method, "POST");
        // The key has 16 characters and is followed by a quote, a colon and a quote, so its value
        // starts 19 characters after the key does. The next line cuts at the closing quote, which
        // leaves CheckIn, for example.
        const std::string type = r.body.substr(r.body.find("NotificationType") + 19);
        bodies.push_back(r.path + " " + type.substr(0, type.find('"')) +
                         (r.body.find("NotificationRules") != std::string::npos ? " +rule" : ""));
        EXPECT_NE(r.body.find(R"("DeviceToken":"tok")"), std::string::npos);
    }
    // The order of arrival is not part of the rule, so the lists are compared sorted.
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies, (Requests{"/locations/1/subscribe BadgeScanRequired", "/locations/1/subscribe CheckIn",
                                "/locations/2/subscribe CheckOut +rule", "/locations/3/subscribe BadgeScanRequired",
                                "/locations/3/subscribe CheckIn", "/locations/3/subscribe CheckOut"}));
    EXPECT_EQ(saved(), before) << "the saved rows are unchanged";
}

// Two facades with separate interactors still share one store: what is saved through one reaches a
// watch opened through the other without any request.
TEST_F(NotificationsFacade, SavedNotificationsReachAnotherFacadesWatch) {
    signIn();
    auto other = sdk->provideNotifications();
    EXPECT_NE(other, notifications);
    EXPECT_NE(other->feature(), notifications->feature()) << "two interactors";
    std::vector<Saved> lists;
    auto watch = streamOf(*other).watch([&](const Saved& list) { lists.push_back(list); });
    // Waits for the list a watch gets at the start, empty here. Saving earlier could leave it
    // unclear whether the second list comes from the change.
    ASSERT_TRUE(runUntil([&] { return lists.size() == 1; }));
    EXPECT_EQ(lists.front(), Saved{});

    EXPECT_EQ(save(42, true, false, true), nullptr);
    EXPECT_TRUE(service.sent().empty()) << "saving sends nothing";
    ASSERT_TRUE(runUntil([&] { return lists.size() == 2; }));
    // The user id is not passed to the call; it comes from the signed-in account, which is also
    // number 42. The completed-only choice is stored as given, although check-out is off and the
    // account's switch is too.
    EXPECT_EQ(lists.back(), (Saved{{.locationId = 42,
                                    .userId = 42,
                                    .locationName = "Store 42",
                                    .isCheckInPushEnabled = true,
                                    .isCheckOutPushEnabled = false,
                                    .isForCompletedOnly = true}}));
    // Ends the watch and lets the loop finish while the list its callback writes to still exists.
    watch->close();
    drain();
}

// An empty token is neither refused nor left out: the parameter is sent with nothing after the
// equals sign. The path names no location and the query no type, unlike the unsubscription of a
// single setting.
TEST_F(NotificationsFacade, UnsubscribeFromPushesSendsTheTokenAsItIs) {
    signIn();
    auto pushes = sdk->provideNotificationsUnsubscribePush();
    const auto result = call<Unit>([&](auto cb) { pushes->unsubscribeFromPushes("", cb); });
    EXPECT_TRUE(result.isSuccess());
    EXPECT_EQ(result.getOrNull(), std::optional<Unit>(Unit{}));
    EXPECT_EQ(service.sent(), Requests{"DELETE /unsubscribe?deviceToken="});
}

}  // namespace notifications_facade_test
