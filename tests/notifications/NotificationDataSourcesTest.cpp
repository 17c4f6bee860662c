// The e-mail and push notification sources against a loopback server: the seven requests,
// the bodies as written, the answers as read, and the device token kept out of the log.
#include <functional>
#include <string>
#include <vector>

#include "AccountStack.h"
#include "LogCapture.h"
#include "LoopHelpers.h"
#include "NotificationsTestSupport.h"
#include "ReaderFailure.h"
#include "domain/exceptions/CoreException.h"
#include "qorsdk/json/JsonException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace notification_data_sources_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

using Settings = std::vector<remote::NotificationSettingsRemote>;
using Rule = remote::NotificationRulesRemoteParams::RulesRemoteParams;

// Fixture that joins a loopback server to the e-mail and push sources. A test scripts answers with
// answer(), runs a source call to its end, then inspects the recorded request or the decoded
// result. The catch-all reply is an empty 200, so a write completes without a route of its own,
// while the tests give each read a scripted JSON body.
class NotificationSources : public ::testing::Test {
public:
    explicit NotificationSources(bool enableLogging = false) : http(enableLogging) {
        server().fallback([](const RecordedRequest&) { return ScriptedReply::json("", 200); });
    }

    LoopbackServer& server() { return http.server(); }
    // Scripts the reply for one method and path. The query is not part of the key: the route
    // "/locations/42/push" also answers a request that carries deviceToken=tok. Body and status
    // are captured by value because the handler runs later, when these parameters are gone.
    void answer(std::string method, std::string path, std::string body, int status = 200) {
        server().route(std::move(method), std::move(path),
                       [body, status](const RecordedRequest&) { return ScriptedReply::json(body, status); });
    }
    // EXPECT_EQ does not stop the test, so a wrong count is reported and the function still
    // returns. With no request it hands back an empty record, because front() on an empty vector
    // is undefined; with several it hands back the first.
    RecordedRequest only() {
        const auto requests = server().requests();
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? RecordedRequest{} : requests.front();
    }

    // Has to stay above the two sources: members are initialised in declaration order, and both
    // initialisers below call into http.
    NotificationsHttp http;
    std::shared_ptr<NotificationEmailDataSourceImpl> email = http.makeEmail();
    std::shared_ptr<NotificationPushDataSourceImpl> push = http.makePush();
};

// One row of the request table: a call and the parts of the request it must produce. The call
// receives the fixture as its argument, so a row can be built without capturing the test. A body
// left out means the request must have none.
struct RequestCase {
    const char* name;
    std::function<Task<void>(NotificationSources&)> call;
    std::string method;
    std::string path;
    // Compared in percent-encoded form: the token a+b/c= is expected as a%2Bb%2Fc%3D.
    std::string query;  // as sent
    std::string body = "";
};

// Discards a read's result so that reads fit the Task<void> signature of RequestCase::call and
// failureOf. An exception of the inner task still comes out through co_await. The task is taken by
// value so that it lives in this coroutine's frame; a reference to the caller's temporary could
// dangle after a suspension.
template <class T>
Task<void> drop(Task<T> call) {
    co_await std::move(call);
}

// Fixes every field but the id, so the push unsubscription rows differ in that alone: nullopt and
// 0 leave it out of the query, 9 appends &id=9.
NotificationsUnsubscribePushDataParams pushUnsubscription(std::optional<std::int32_t> id) {
    return {.locationId = 42,
            .deviceToken = "tok",
            .deviceType = "iOS",
            .notificationType = "CheckIn",
            .application = "DiZizeva",
            .notificationId = id};
}

}  // namespace

using NotificationRequests = NotificationSources;

// Runs the rows one after another against the same server. The unsubscription rows hold the rule
// that an id of 0 counts as no id, whereas 7 is sent as &id=7 after the other parameters. An empty
// device token is not dropped but sent as "deviceToken=".
TEST_F(NotificationRequests, SendsEachOperationsRequest) {
    // Both bodies leave the notification rules unset, and the expected JSON has no key for them.
    // The subscription rows capture these objects by reference, so they must outlive the loop.
    const remote::NotificationEmailSettingsRemoteParams emailBody{.notificationType = "CheckOut", .languageCode = "en"};
    const remote::NotificationPushSettingsRemoteParams pushBody{
        .deviceToken = "tok", .deviceType = "iOS", .notificationType = "CheckOut", .application = "DiZizeva"};
    const std::vector<RequestCase> cases = {
        {"e-mail read", [](auto& t) { return drop(t.email->getEmailNotificationSettings(42)); }, "GET",
         "/users/current/locations/42/email", ""},
        {"push read", [](auto& t) { return drop(t.push->getPushNotificationSettings(42, "tok")); }, "GET",
         "/locations/42/push", "deviceToken=tok"},
        {"e-mail subscription", [&](auto& t) { return t.email->subscribeToEmailNotifications(42, emailBody); }, "POST",
         "/users/current/locations/42/subscribe", "", R"({"NotificationType":"CheckOut","LanguageCode":"en"})"},
        {"push subscription", [&](auto& t) { return t.push->subscribeToPushNotifications(42, pushBody); }, "POST",
         "/locations/42/subscribe", "",
         R"({"DeviceToken":"tok","DeviceType":"iOS","NotificationType":"CheckOut","Application":"DiZizeva"})"},
        {"e-mail unsubscription without id",
         [](auto& t) { return t.email->unsubscribeFromEmailNotifications(std::nullopt, 42, "CheckOut"); }, "DELETE",
         "/users/current/locations/42/unsubscribe", "notificationType=CheckOut"},
        {"e-mail unsubscription with id 0",
         [](auto& t) { return t.email->unsubscribeFromEmailNotifications(0, 42, "CheckOut"); }, "DELETE",
         "/users/current/locations/42/unsubscribe", "notificationType=CheckOut"},
        {"e-mail unsubscription with id 7",
         [](auto& t) { return t.email->unsubscribeFromEmailNotifications(7, 42, "CheckOut"); }, "DELETE",
         "/users/current/locations/42/unsubscribe", "notificationType=CheckOut&id=7"},
        {"push unsubscription without id",
         [](auto& t) { return t.push->unsubscribeFromPushNotifications(pushUnsubscription(std::nullopt)); }, "DELETE",
         "/locations/42/unsubscribe", "deviceToken=tok&deviceType=iOS&notificationType=CheckIn&application=DiZizeva"},
        {"push unsubscription with id 0",
         [](auto& t) { return t.push->unsubscribeFromPushNotifications(pushUnsubscription(0)); }, "DELETE",
         "/locations/42/unsubscribe", "deviceToken=tok&deviceType=iOS&notificationType=CheckIn&application=DiZizeva"},
        {"push unsubscription with id 9",
         [](auto& t) { return t.push->unsubscribeFromPushNotifications(pushUnsubscription(9)); }, "DELETE",
         "/locations/42/unsubscribe",
         "deviceToken=tok&deviceType=iOS&notificationType=CheckIn&application=DiZizeva&id=9"},
        {"every push", [](auto& t) { return t.push->unsubscribeFromPushes("tok"); }, "DELETE", "/unsubscribe",
         "deviceToken=tok"},
        {"every push, empty token", [](auto& t) { return t.push->unsubscribeFromPushes(""); }, "DELETE",
         "/unsubscribe", "deviceToken="},
        {"push read, token with + / =", [](auto& t) { return drop(t.push->getPushNotificationSettings(42, "a+b/c=")); },
         "GET", "/locations/42/push", "deviceToken=a%2Bb%2Fc%3D"},
    };
    // The read rows decode a list, so they get an empty array here in place of the fixture's empty
    // body.
    answer("GET", "/users/current/locations/42/email", "[]");
    answer("GET", "/locations/42/push", "[]");
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous row recorded; otherwise only() would find two requests from
        // the second row on.
        server().clear();
        runTask(c.call(*this));
        const RecordedRequest request = only();
        EXPECT_EQ(request.method, c.method);
        EXPECT_EQ(request.path, c.path);
        EXPECT_EQ(request.query, c.query);
        // A comparison of text, so key order and spacing count as much as the values.
        EXPECT_EQ(request.body, c.body);
        // A missing header becomes an empty string and fails the comparison, instead of reading an
        // empty optional.
        EXPECT_EQ(request.header("Authorization").value_or(""), "Bearer AT1");
        if (!c.body.empty()) {
            EXPECT_EQ(request.header("Content-Type").value_or(""), "application/json");
        }
    }
}

TEST_F(NotificationRequests, ReadsAnswersInOrderAndCompletesWritesOnAnySuccess) {
    // The two elements use loose forms on purpose: the quoted "5" must read as the number 5 and
    // "TRUE" as true, and the second element has unquoted keys and an unquoted Dock.
    answer("GET", "/users/current/locations/42/email",
           R"([{"Id":"5","Email":"a@b.c","Enabled":"TRUE","Rules":[{"Field":"CheckinAction","Value":"CheckOut"}]},)"
           R"( {Id:6,Enabled:false,Name:Dock,Rules:[]}])");
    const Settings read = runTask(email->getEmailNotificationSettings(42));
    // Stops the test here on a wrong count, since the indexing below would otherwise run past the
    // end.
    ASSERT_EQ(read.size(), 2u);
    EXPECT_TRUE(read[0] == (remote::NotificationSettingsRemote{
                              .id = 5, .email = "a@b.c", .isEnabled = true, .rules = {{"CheckinAction", "CheckOut"}}}));
    EXPECT_TRUE(read[1] == (remote::NotificationSettingsRemote{.id = 6, .isEnabled = false, .name = "Dock"}));
    // States that a missing Email key becomes an absent value, not an empty string.
    EXPECT_FALSE(read[1].email.has_value());

    answer("GET", "/locations/42/push", "[]");
    EXPECT_TRUE(runTask(push->getPushNotificationSettings(42, "tok")).empty());

    // Writes: any 2xx with any body or none.
    for (const auto& [status, body] : std::vector<std::pair<int, std::string>>{
             {200, ""}, {201, "not json"}, {204, ""}, {202, R"({"Id":1})"}}) {
        SCOPED_TRACE(status);
        // Replaces the fixture's catch-all, so the five writes below get this row's status and
        // body. They carry no expectation of their own: an exception leaving one of them fails the
        // test. The 201 with "not json" shows that the body is not decoded.
        server().fallback([status, body](const RecordedRequest&) { return ScriptedReply::text(body, status); });
        runTask(email->subscribeToEmailNotifications(42, {}));
        runTask(email->unsubscribeFromEmailNotifications(1, 42, "CheckIn"));
        runTask(push->subscribeToPushNotifications(42, {.deviceToken = "tok"}));
        runTask(push->unsubscribeFromPushNotifications(pushUnsubscription(1)));
        runTask(push->unsubscribeFromPushes("tok"));
    }
}

// Covers an error status first, then two 200 answers whose bodies cannot be read as the expected
// list.
TEST_F(NotificationRequests, AFailedExchangeIsRaisedMapped) {
    answer("DELETE", "/users/current/locations/42/unsubscribe", R"({"errorCode":502,"errorMessage":"gone"})", 404);
    const auto failure = failureOf(email->unsubscribeFromEmailNotifications(7, 42, "CheckOut"));
    // Rethrowing a null exception_ptr is undefined, so a call that did not fail has to end the
    // test here.
    ASSERT_NE(failure, nullptr);
    try {
        std::rethrow_exception(failure);
    } catch (const CoreException::Network::Response& e) {
        // The two codes come from different places: 404 is the HTTP status, 502 the errorCode in
        // the body.
        EXPECT_EQ(e.httpCode(), 404);
        EXPECT_EQ(e.internalCode(), 502);
    } catch (...) {
        ADD_FAILURE() << "another failure";
    }
    // An answer that does not decode fails the whole read as the conversion failure "Illegal
    // input", whose cause is the reader's own failure naming every missing key; nothing of the
    // answer is returned.
    answer("GET", "/locations/42/push", R"([{"Id":1,"Enabled":true,"Rules":[]},{"Id":2}])");
    // The first element is complete and the second lacks both Enabled and Rules, yet the call
    // yields only a failure.
    const auto unreadable = failureOf(drop(push->getPushNotificationSettings(42, "tok")));
    ASSERT_NE(unreadable, nullptr);
    try {
        std::rethrow_exception(readerFailure(unreadable));
    } catch (const json::MissingFieldException& e) {
        EXPECT_NE(std::string(e.what()).find(
                      "Fields [Enabled, Rules] are required for type with serial name "
                      "'com.velmora.qorsdk.data.core.remote.models.response.notifications.NotificationSettingsRemote'"),
                  std::string::npos)
            << e.what();
    } catch (...) {
        ADD_FAILURE() << "not the conversion failure of the reader's failure";
    }
    // Text after the array fails the same way.
    answer("GET", "/users/current/locations/42/email", "[] []");
    // The first array is valid by itself, so this failure depends on the reader checking that
    // nothing follows it.
    const auto trailing = failureOf(drop(email->getEmailNotificationSettings(42)));
    ASSERT_NE(trailing, nullptr);
    EXPECT_THROW(std::rethrow_exception(readerFailure(trailing)), json::JsonDecodingException);
}

// The same fixture with logging switched on. It is a class of its own because the test framework
// creates fixtures through their default constructor, which in the base leaves logging off.
class LoggedNotificationRequests : public NotificationSources {
protected:
    LoggedNotificationRequests() : NotificationSources(/*enableLogging=*/true) {}
};

// The token travels in the query for the read and both unsubscriptions and in the JSON body for
// the subscription, so both places are exercised.
TEST_F(LoggedNotificationRequests, NoLogLineHoldsTheDeviceToken) {
    const std::string token = "PUSH-TOKEN-77";
    // Created before the first call, so that the traffic of all five calls falls within its
    // lifetime.
    LogCapture logs;
    answer("GET", "/locations/42/push", "[]");
    runTask(push->getPushNotificationSettings(42, token));
    runTask(push->subscribeToPushNotifications(
        42, {.deviceToken = token, .deviceType = "iOS", .notificationType = "CheckOut", .application = "DiZizeva"}));
    runTask(push->unsubscribeFromPushNotifications({.locationId = 42, .deviceToken = token, .notificationId = 9}));
    runTask(push->unsubscribeFromPushes(token));
    // The e-mail body carries no token and is still logged whole.
    runTask(email->subscribeToEmailNotifications(42, {.notificationType = "CheckOut", .languageCode = "en"}));

    // The final check would also pass if nothing had been sent or logged. This count and the two
    // checks after it rule that out.
    EXPECT_EQ(server().requests().size(), 5u);
    EXPECT_TRUE(logs.contains(R"({"NotificationType":"CheckOut","LanguageCode":"en"})")) << "the traffic was logged";
    // Shows that a body was withheld with a marker, in contrast to the e-mail body found whole
    // above.
    EXPECT_TRUE(logs.contains("BODY OMITTED"));
    EXPECT_FALSE(logs.contains(token));
}

}  // namespace notification_data_sources_test
