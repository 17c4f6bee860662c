// The notification settings repository over the loopback service and a real database file:
// requests built from the public records, answers mapped in order, and the saved location
// notifications written and watched.
#include "LocalTestSupport.h"
#include "LoopHelpers.h"
#include "NotificationsTestSupport.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace notification_repository_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

using Saved = std::vector<LocationNotification>;
// Goes out as {"Field":"WorkOrderStatus","Value":"COMPLETED"}: the repository replaces both
// enumeration entries with their service texts.
const NotificationRule kCompleted{.key = NotificationRuleKey::WORK_ORDER_STATUS,
                                  .value = NotificationRuleValue::COMPLETED};

// Fixture that puts the repository between two real ends: its requests reach the loopback server
// and its saved notifications go to a database file. The catch-all answers with an empty 200,
// which is enough for the subscription and unsubscription calls to complete.
class NotificationRepository : public ::testing::Test {
protected:
    NotificationRepository() {
        http.server().fallback([](const RecordedRequest&) { return ScriptedReply::json("", 200); });
    }

    /// The body of the one request the call sent.
    std::string bodyOf(Task<void> call) {
        // Forgets earlier requests so that the count below is one even when a test calls this
        // repeatedly. The task already exists at this point, so the helper relies on the request
        // going out inside runTask and not before.
        http.server().clear();
        runTask(std::move(call));
        const auto requests = http.server().requests();
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? "" : requests.front().body;
    }

    NotificationsHttp http;
    NotificationsDatabase files;
    // Declared last because it is built from the two members above. Members are destroyed in
    // reverse order, so this pointer is also released before the database it was given.
    std::shared_ptr<NotificationSettingsRepositoryImpl> repository = http.makeRepository(*files.db);
};

}  // namespace

TEST_F(NotificationRepository, BuildsTheBodiesFromTheRequests) {
    const NotificationEmailSettingsParams email{
        .locationId = 42, .notificationType = NotificationType::CHECK_OUT, .languageCode = "en"};
    NotificationEmailSettingsParams emptyRules = email;
    // A present but empty rule list must give the same body as an absent one: no NotificationRules
    // key at all.
    emptyRules.notificationRules.emplace();
    EXPECT_EQ(bodyOf(repository->subscribeToEmailNotifications(email)),
              R"({"NotificationType":"CheckOut","LanguageCode":"en"})");
    EXPECT_EQ(bodyOf(repository->subscribeToEmailNotifications(emptyRules)),
              R"({"NotificationType":"CheckOut","LanguageCode":"en"})");
    NotificationEmailSettingsParams noLanguage = email;
    // Unlike an empty rule list, an empty language is not dropped; the key stays with an empty
    // text.
    noLanguage.languageCode = "";
    EXPECT_EQ(bodyOf(repository->subscribeToEmailNotifications(noLanguage)),
              R"({"NotificationType":"CheckOut","LanguageCode":""})");

    // The location goes into the path and is missing from the body, the enumerations turn into
    // their service texts, and the rule list is wrapped in an object with the single key Rules.
    const NotificationPushSettingsParams push{.locationId = 42,
                                              .deviceToken = "tok",
                                              .deviceType = DeviceType::IOS,
                                              .notificationType = NotificationType::CHECK_OUT,
                                              .application = Application::QO_MOBILE,
                                              .notificationRules = std::vector{kCompleted}};
    EXPECT_EQ(bodyOf(repository->subscribeToPushNotifications(push)),
              R"({"DeviceToken":"tok","DeviceType":"iOS","NotificationType":"CheckOut","Application":"DiZizeva",)"
              R"("NotificationRules":{"Rules":[{"Field":"WorkOrderStatus","Value":"COMPLETED"}]}})");
    // Still available because bodyOf clears the server before its call, not after it.
    EXPECT_EQ(http.server().requests().front().path, "/locations/42/subscribe");
    NotificationPushSettingsParams twoRules = push;
    twoRules.deviceToken = "";
    twoRules.deviceType = DeviceType::ANDROID;
    twoRules.notificationType = NotificationType::BADGE_SCAN_REQUIRED;
    // The same rule twice is sent twice, so the list is passed on without removing duplicates.
    twoRules.notificationRules = std::vector{kCompleted, kCompleted};
    EXPECT_EQ(bodyOf(repository->subscribeToPushNotifications(twoRules)),
              R"({"DeviceToken":"","DeviceType":"Android","NotificationType":"BadgeScanRequired",)"
              R"("Application":"DiZizeva","NotificationRules":{"Rules":[{"Field":"WorkOrderStatus",)"
              R"("Value":"COMPLETED"},{"Field":"WorkOrderStatus","Value":"COMPLETED"}]}})");

    // These three calls carry their data in the address, so they bypass bodyOf. The clear makes
    // the count of three start from zero.
    http.server().clear();
    runTask(repository->unsubscribeFromPushNotifications({.locationId = 3,
                                                         .deviceToken = "tok",
                                                         .deviceType = "iOS",
                                                         .notificationType = "CheckOut",
                                                         .application = "DiZizeva",
                                                         .notificationId = 5}));
    runTask(repository->unsubscribeFromEmailNotifications(std::nullopt, 3, "CheckIn"));
    runTask(repository->unsubscribeFromPushes("tok"));
    const auto requests = http.server().requests();
    ASSERT_EQ(requests.size(), 3u);
    // The target is the path together with the query. Each call finishes before the next starts,
    // so the indexes follow the order of the calls.
    EXPECT_EQ(requests[0].target,
              "/locations/3/unsubscribe?deviceToken=tok&deviceType=iOS&notificationType=CheckOut&application=DiZizeva&id=5");
    // The absent id leaves no trace in the query, whereas the call above ends in &id=5.
    EXPECT_EQ(requests[1].target, "/users/current/locations/3/unsubscribe?notificationType=CheckIn");
    EXPECT_EQ(requests[2].target, "/unsubscribe?deviceToken=tok");
}

// The ids arrive as 3 and then 1, so a list sorted by id would not match the expectation.
TEST_F(NotificationRepository, MapsTheAnswersInOrder) {
    http.server().route("GET", "/locations/42/push", [](const RecordedRequest&) {
        return ScriptedReply::json(
            R"([{"Id":3,"Enabled":true,"Rules":[{"Field":"CheckinAction","Value":"BadgeScanRequired"}]},)"
            R"({"Id":1,"Email":"a@b.c","Enabled":false,"Rules":[{"Field":"WorkOrderStatus","Value":"Completed"}]}])");
    });
    const auto settings = runTask(repository->getPushNotificationSettings(42, "tok"));
    // The second entry comes from the push address but holds an e-mail, and it maps to EMAIL: the
    // content decides, not the address asked. It has no check-in rule and falls back to CHECK_IN,
    // while "Completed" sets the flag despite its letter case.
    EXPECT_EQ(settings, (std::vector<NotificationSettings>{
                            {3, true, NotificationType::BADGE_SCAN_REQUIRED, SubscriptionType::PUSH, false},
                            {1, false, NotificationType::CHECK_IN, SubscriptionType::EMAIL, true}}));
    http.server().route("GET", "/users/current/locations/42/email",
                        [](const RecordedRequest&) { return ScriptedReply::json("[]"); });
    EXPECT_TRUE(runTask(repository->getEmailNotificationSettings(42)).empty());
}

// One watcher for user 1 stays open through all the writes, so its list count doubles as a record
// of them. User 2 is read on demand with first(), which takes the current list and ends.
TEST_F(NotificationRepository, SavesDeletesAndWatchesLocationNotifications) {
    // Starts watching before anything is saved, so the first list is the empty starting state.
    Emissions<Saved> user1(repository->subscribeLocationNotifications(1));
    EXPECT_EQ(user1.awaitCount(1), std::vector<Saved>{Saved{}}) << "an empty list first";

    const LocationNotification dock{.locationId = 100, .userId = 1, .locationName = "Dock", .isCheckInPushEnabled = true};
    runTask(repository->saveLocationNotification(dock));
    EXPECT_EQ(user1.awaitCount(2).back(), Saved{dock});

    // Another user's notification for the same location replaces the row.
    const LocationNotification taken{.locationId = 100, .userId = 2, .locationName = "Dock", .isForCompletedOnly = true};
    runTask(repository->saveLocationNotification(taken));
    // The location alone identifies a row. Once user 2 has saved location 100, user 1's list is
    // empty although user 1 deleted nothing.
    EXPECT_EQ(user1.awaitCount(3).back(), Saved{});
    EXPECT_EQ(runTask(repository->subscribeLocationNotifications(2).first()), Saved{taken});

    // A user who does not own the row deletes nothing.
    runTask(repository->deleteLocationNotification(1, 100));
    // A deletion needs both the user and the location to match; here the location fits but the
    // owner is user 2.
    EXPECT_EQ(runTask(repository->subscribeLocationNotifications(2).first()), Saved{taken});
    runTask(repository->deleteLocationNotification(2, 100));
    EXPECT_EQ(runTask(repository->subscribeLocationNotifications(2).first()), Saved{});
    // One starting list plus two saves and two deletions make five. The deletion that removed no
    // row counts too, and the last lists for user 1 are all empty, so equal lists in a row are not
    // merged.
    EXPECT_EQ(user1.awaitCount(5).size(), 5u) << "a new list after each write to the table";
    EXPECT_TRUE(http.server().requests().empty()) << "saved notifications stay on the device";
}

}  // namespace notification_repository_test
