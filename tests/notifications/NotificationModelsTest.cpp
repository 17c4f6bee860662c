// The notification models: the enumerations and their service texts, the lookup of a
// notification type, the records' equality and text form, and the mapping of the service's
// subscriptions to public entries.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/mapper/notifications/NotificationSettingsMapper.h"
#include "domain/model/notifications/NotificationEmailSettingsParams.h"
#include "domain/model/notifications/NotificationsUnsubscribePushParams.h"
#include "qorsdk/api/notifications/DeviceParams.h"
#include "qorsdk/api/notifications/LocationNotification.h"
#include "qorsdk/api/notifications/SubscriptionEvent.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace notification_models_test {

using namespace qorsdk;

namespace {

// Lists an enumeration as NAME=text in the order of values(), so one comparison covers the names,
// the service texts, the order and the number of entries. It needs static values() and the members
// name() and type(), which is why SubscriptionType, having no text, is checked separately.
template <class E>
std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const E entry : E::values()) out.push_back(std::string(entry.name()) + "=" + std::string(entry.type()));
    return out;
}

}  // namespace

// The texts on the right are what requests carry, for example "iOS" for IOS. They cannot be
// derived from the names, as QO_MOBILE and "DiZizeva" show, so both halves are fixed here.
TEST(NotificationEnums, EntriesAndServiceTextsInDeclarationOrder) {
    EXPECT_EQ(texts<DeviceType>(), (std::vector<std::string>{"ANDROID=Android", "IOS=iOS", "AMAZON=Amazon"}));
    EXPECT_EQ(texts<Application>(), (std::vector<std::string>{"QO_MOBILE=DiZizeva"}));
    EXPECT_EQ(texts<NotificationType>(), (std::vector<std::string>{"CHECK_IN=CheckIn", "CHECK_OUT=CheckOut",
                                                                   "BADGE_SCAN_REQUIRED=BadgeScanRequired"}));
    EXPECT_EQ(texts<NotificationRuleKey>(), (std::vector<std::string>{"WORK_ORDER_STATUS=WorkOrderStatus"}));
    EXPECT_EQ(texts<NotificationRuleValue>(), (std::vector<std::string>{"COMPLETED=COMPLETED"}));
    EXPECT_EQ(DeviceType(DeviceType::IOS).type(), "iOS");
    // Positions count from zero: CHECK_IN is 0, CHECK_OUT is 1.
    EXPECT_EQ(NotificationType(NotificationType::BADGE_SCAN_REQUIRED).ordinal(), 2);
    // No text: told apart by name and position only.
    EXPECT_EQ(values(SubscriptionType{}), (std::array{SubscriptionType::PUSH, SubscriptionType::EMAIL}));
    EXPECT_EQ(enumName(SubscriptionType::EMAIL), "EMAIL");
}

// The lookup matches the service text, not the entry name: "checkout" finds CHECK_OUT, while
// "CHECK_OUT" with its underscore finds nothing. Surrounding blanks are not trimmed.
TEST(NotificationEnums, GetNotificationTypeIgnoresLetterCaseOnly) {
    const struct {
        const char* text;
        // nullopt stands for a lookup that finds nothing; unknown and empty texts are ordinary
        // results, not exceptions.
        std::optional<NotificationType> expected;
    } cases[] = {
        {"CheckOut", NotificationType::CHECK_OUT},
        {"checkout", NotificationType::CHECK_OUT},
        {"CHECKOUT", NotificationType::CHECK_OUT},
        {"CheckIn", NotificationType::CHECK_IN},
        {"badgescanrequired", NotificationType::BADGE_SCAN_REQUIRED},
        {" CheckOut", std::nullopt},
        {"CheckOut ", std::nullopt},
        {"Check_Out", std::nullopt},
        {"CHECK_OUT", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(NotificationType::getNotificationType(c.text), c.expected) << c.text;
}

TEST(NotificationRecords, EqualityHashAndTextForm) {
    // isForCompletedWOOnly is left unset here, so the text form below also fixes its default,
    // false.
    const NotificationSettings settings{.id = 1,
                                        .isEnabled = true,
                                        .notificationType = NotificationType::CHECK_OUT,
                                        .subscriptionType = SubscriptionType::EMAIL};
    EXPECT_EQ(settings.toString(),
              "NotificationSettings(id=1, isEnabled=true, notificationType=CHECK_OUT, subscriptionType=EMAIL, "
              "isForCompletedWOOnly=false)");
    NotificationSettings same = settings;
    EXPECT_TRUE(same == settings);
    // Equal records must have equal hash codes. The reverse is not checked after the change below,
    // since unequal records may share one.
    EXPECT_EQ(same.hashCode(), settings.hashCode());
    // Changes a single field, which shows that subscriptionType takes part in equality.
    same.subscriptionType = SubscriptionType::PUSH;
    EXPECT_FALSE(same == settings);

    const NotificationEmailSettingsParams absent{.locationId = 1, .notificationType = NotificationType::CHECK_IN};
    NotificationEmailSettingsParams empty = absent;
    // Turns the absent optional into a present but empty list. As records the two differ, although
    // the repository sends the same body for both.
    empty.notificationRules.emplace();
    EXPECT_FALSE(absent == empty);

    // Sets only two fields to show how unset ones print: a text as nothing after the equals sign,
    // the id as null.
    const NotificationsUnsubscribePushParams withoutId{.locationId = 4, .deviceToken = "tok"};
    EXPECT_EQ(withoutId.toString(),
              "NotificationsUnsubscribePushParams(locationId=4, deviceToken=tok, deviceType=, notificationType=, "
              "application=, notificationId=null)");
    // The outer parentheses keep the macro from splitting the initialiser at its commas. The
    // application is not set and prints as its default, QO_MOBILE; the device type prints as its
    // entry name IOS, not as the service text "iOS".
    EXPECT_EQ((DeviceParams{.locationId = 42, .deviceToken = "tok", .deviceType = DeviceType::IOS, .languageCode = "en"})
                  .toString(),
              "DeviceParams(locationId=42, deviceToken=tok, deviceType=IOS, application=QO_MOBILE, languageCode=en)");
    EXPECT_EQ((LocationNotification{.locationId = 1, .userId = 2, .locationName = "Dock"}).toString(),
              "LocationNotification(locationId=1, userId=2, locationName=Dock, isCheckInPushEnabled=false, "
              "isCheckOutPushEnabled=false, isForCompletedOnly=false)");
}

// Comparing addresses proves that shared() returns the same object on each call. Holding it
// through the base type lets one reference be compared with different events.
TEST(NotificationRecords, SubscriptionEventsAreThreeSingletons) {
    const SubscriptionEvent& subscribe = SubscriptionEvent::Subscribe::shared();
    EXPECT_EQ(&subscribe, &SubscriptionEvent::Subscribe::shared());
    EXPECT_TRUE(subscribe == SubscriptionEvent::Subscribe::shared());
    EXPECT_FALSE(subscribe == SubscriptionEvent::Update::shared());
    EXPECT_EQ(SubscriptionEvent::Delete::shared().toString(), "Delete");
}

// Each row goes through the mapper once. The e-mail field decides the subscription type, the
// CheckinAction rule the notification type and the WorkOrderStatus rule the completed-only flag,
// independently of each other. Without a usable rule the results are CHECK_IN and false.
TEST(NotificationSettingsMapping, OneTableOfCases) {
    using Rules = std::vector<remote::NotificationSettingsRemote::NotificationRulesRemote>;
    const struct {
        const char* name;
        // Absent, empty and whitespace-only all map to PUSH. The row with "x" maps to EMAIL, so
        // the text only has to be non-blank and is not checked for the form of an address.
        std::optional<std::string> email;
        // Each rule is a field followed by a value. The field must match in letter case, so
        // "checkinaction" is ignored, but the value need not: "checkout" and "CHECKOUT" both give
        // CHECK_OUT.
        Rules rules;
        NotificationType type;
        SubscriptionType subscription;
        // Only the first rule of a field counts: OPEN followed by COMPLETED stays false. A rule
        // for another field does not get in the way, so a status rule ahead of a check-in rule
        // leaves both effective.
        bool completedOnly;
    } cases[] = {
        {"no e-mail, no rules", std::nullopt, {}, NotificationType::CHECK_IN, SubscriptionType::PUSH, false},
        {"empty e-mail", "", {}, NotificationType::CHECK_IN, SubscriptionType::PUSH, false},
        {"blank e-mail", " \t\n", {}, NotificationType::CHECK_IN, SubscriptionType::PUSH, false},
        {"an address", "a@b.c", {}, NotificationType::CHECK_IN, SubscriptionType::EMAIL, false},
        {"check-out", "x", {{"CheckinAction", "checkout"}}, NotificationType::CHECK_OUT, SubscriptionType::EMAIL, false},
        {"CHECKOUT", std::nullopt, {{"CheckinAction", "CHECKOUT"}}, NotificationType::CHECK_OUT, SubscriptionType::PUSH,
         false},
        {"badge scan", std::nullopt, {{"CheckinAction", "BadgeScanRequired"}}, NotificationType::BADGE_SCAN_REQUIRED,
         SubscriptionType::PUSH, false},
        {"unknown value", std::nullopt, {{"CheckinAction", "Leave"}}, NotificationType::CHECK_IN,
         SubscriptionType::PUSH, false},
        {"field in lower case", std::nullopt, {{"checkinaction", "CheckOut"}}, NotificationType::CHECK_IN,
         SubscriptionType::PUSH, false},
        {"the first rule decides", std::nullopt, {{"CheckinAction", "Leave"}, {"CheckinAction", "CheckOut"}},
         NotificationType::CHECK_IN, SubscriptionType::PUSH, false},
        {"completed in lower case", std::nullopt, {{"WorkOrderStatus", "completed"}, {"CheckinAction", "CheckOut"}},
         NotificationType::CHECK_OUT, SubscriptionType::PUSH, true},
        {"another status", std::nullopt, {{"WorkOrderStatus", "OPEN"}, {"WorkOrderStatus", "COMPLETED"}},
         NotificationType::CHECK_IN, SubscriptionType::PUSH, false},
    };
    const NotificationSettingsMapper mapper;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The id and the enabled flag must come through unchanged; the name has no counterpart in
        // the public record.
        const NotificationSettings mapped =
            mapper.map({.id = 9, .email = c.email, .isEnabled = true, .name = "n", .rules = c.rules});
        EXPECT_TRUE(mapped == (NotificationSettings{.id = 9,
                                                    .isEnabled = true,
                                                    .notificationType = c.type,
                                                    .subscriptionType = c.subscription,
                                                    .isForCompletedWOOnly = c.completedOnly}))
            << mapped.toString();
    }
}

}  // namespace notification_models_test
