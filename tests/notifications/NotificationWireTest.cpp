// The client's JSON rules for the wire records of locations, notifications and dashboard
// settings, row by row: number and flag readings, required nullable keys, nulls, text after the
// value, the two missing-field texts, writing, equality and the exact hashes. Read on the JSON
// layer directly.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "data/core/remote/models/dashboards/AppSettingsRemote.h"
#include "data/core/remote/models/locations/DistrictsPageRemote.h"
#include "data/core/remote/models/locations/LocationMainRemote.h"
#include "data/core/remote/models/notifications/NotificationEmailSettingsRemoteParams.h"
#include "data/core/remote/models/notifications/NotificationPushSettingsRemoteParams.h"
#include "data/core/remote/models/notifications/NotificationSettingsRemote.h"
#include "qorsdk/json/JsonException.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace notification_wire_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

// Prefixes of the serial names that the missing-field texts quote. Answers and request bodies have
// different prefixes, and a nested record adds its own name after a dot, as in
// NotificationSettingsRemote.NotificationRulesRemote.
const std::string kResponse = "com.velmora.qorsdk.data.core.remote.models.response.notifications.";
const std::string kParams = "com.velmora.qorsdk.data.core.remote.models.params.notifications.";
using RuleRemote = NotificationSettingsRemote::NotificationRulesRemote;
using RuleParams = NotificationRulesRemoteParams::RulesRemoteParams;

// Shared by the reading rows and the hash test, so a change to either text also changes the two
// pinned hashes that build on it.
const RuleRemote kCompleted{.field = "WorkOrderStatus", .value = "COMPLETED"};

/// A record with a non-null property that has a default: null there fails all the same.
struct Defaulted {
    // Not zero on purpose: reading {} must give 3, which a merely zeroed integer would not.
    std::int32_t count = 3;
    QORSDK_RECORD(Defaulted)
};

// Runs the reading and gives back the text of its exception, for comparison word by word. If
// nothing is thrown it records a failure and returns an empty text, so the caller's comparison
// fails as well and the test goes on. Exceptions not derived from std::exception pass through.
std::string messageOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const std::exception& e) {
        return e.what();
    }
    ADD_FAILURE() << "accepted";
    return "";
}

}  // namespace

// Defines the function that QORSDK_RECORD declares in the struct. It stands outside the unnamed
// namespace but still in the enclosing one, where the name Defaulted is found and the definition
// is allowed.
const json::RecordInfo& Defaulted::jsonRecord() {
    using T = Defaulted;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The last text is the key looked up in the JSON: Count with a capital, while the
    // member is count.
    static const auto info = json::record<T>("test.Defaulted", json::withDefault(&T::count, "count", "Count"));
    return info;
}

// A row holds a text, then what reading it must give: a record, the missing keys with the serial
// name and position, or the position of a bad value. Where a third text is given, it is the form
// the record is written in, with the keys in declaration order whatever order they were read in.
TEST(NotificationSettingsRemoteJson, ReadCases) {
    // Expected for the outer record. The row with a broken rule appends the nested name, since the
    // error names the record that lacks the key and not the one being read.
    const std::string name = kResponse + "NotificationSettingsRemote";
    checkReads<NotificationSettingsRemote>({
        // Nullable required keys read as null when absent; nulls are not written.
        {R"({"Id":1,"Enabled":true,"Rules":[]})", NotificationSettingsRemote{.id = 1, .isEnabled = true},
         R"({"Id":1,"Enabled":true,"Rules":[]})"},
        {R"({"Id":1,"Email":null,"Enabled":true,"Name":null,"Rules":[]})",
         NotificationSettingsRemote{.id = 1, .isEnabled = true}, R"({"Id":1,"Enabled":true,"Rules":[]})"},
        // Any key order, unquoted keys and texts, integers and flags quoted or not, in any case.
        {R"({Rules:[{Value:COMPLETED,Field:WorkOrderStatus}],Name:Dock,Enabled:"TRUE",Email:"a@b.c",Id:"7"})",
         NotificationSettingsRemote{.id = 7, .email = "a@b.c", .isEnabled = true, .name = "Dock", .rules = {kCompleted}},
         R"({"Id":7,"Email":"a@b.c","Enabled":true,"Name":"Dock","Rules":[{"Field":"WorkOrderStatus","Value":"COMPLETED"}]})"},
        {R"({"Id":-2147483648,"Enabled":False,"Rules":[]})", NotificationSettingsRemote{.id = -2147483648}},
        {R"({"Id":1,"Enabled":"false","Rules":[],"Email":""})", NotificationSettingsRemote{.id = 1, .email = ""}},
        // Unknown keys at any depth and keys differing in case are skipped; a repeated key keeps
        // its later value, a list replaced whole.
        {R"({"Id":1,"id":9,"Enabled":true,"Extra":{"a":[1,{"b":null}]},"Rules":[{"Field":"x","Value":"y","More":[]}]})",
         NotificationSettingsRemote{.id = 1, .isEnabled = true, .rules = {{"x", "y"}}}},
        {R"({"Id":1,"Id":2,"Enabled":true,"Rules":[{"Field":"a","Value":"b"}],"Rules":[]})",
         NotificationSettingsRemote{.id = 2, .isEnabled = true}},
        // A number or flag in place of a text reads as its text.
        {R"({"Id":1,"Enabled":true,"Rules":[{"Field":12,"Value":true}]})",
         NotificationSettingsRemote{.id = 1, .isEnabled = true, .rules = {{"12", "true"}}}},
        // Missing keys, in declaration order; letter case counts.
        {R"({"Email":"a@b.c"})", MissingKeys{{"Id", "Enabled", "Rules"}, name}},
        {R"({"id":1,"Enabled":true,"Rules":[]})", MissingKeys{{"Id"}, name}},
        {R"({"Id":1,"Enabled":true,"Rules":[{"Field":"CheckinAction"}]})",
         MissingKeys{{"Value"}, name + ".NotificationRulesRemote", "$.Rules[0]"}},
        // Integers: no fraction, no exponent, 32 bits.
        {R"({"Id":1.0,"Enabled":true,"Rules":[]})", BadValue{"$.Id"}},
        {R"({"Id":1e2,"Enabled":true,"Rules":[]})", BadValue{"$.Id"}},
        {R"({"Id":"2147483648","Enabled":true,"Rules":[]})", BadValue{"$.Id"}},
        {R"({"Id":"x","Enabled":true,"Rules":[]})", BadValue{"$.Id"}},
        // Flags: true or false only.
        {R"({"Id":1,"Enabled":"yes","Rules":[]})", BadValue{"$.Enabled"}},
        {R"({"Id":1,"Enabled":1,"Rules":[]})", BadValue{"$.Enabled"}},
        // Null where nothing may be null.
        {R"({"Id":null,"Enabled":true,"Rules":[]})", BadValue{"$.Id"}},
        {R"({"Id":1,"Enabled":null,"Rules":[]})", BadValue{"$.Enabled"}},
        {R"({"Id":1,"Enabled":true,"Rules":null})", BadValue{"$.Rules"}},
        {R"({"Id":1,"Enabled":true,"Rules":[null]})", BadValue{"$.Rules[0]"}},
        {R"({"Id":1,"Enabled":true,"Rules":[{"Field":null,"Value":"v"}]})", BadValue{"$.Rules[0].Field"}},
        // Texts are no objects or arrays.
        {R"({"Id":1,"Email":[],"Enabled":true,"Rules":[]})", BadValue{"$.Email"}},
    });
}

// Checks whole list answers: blanks around the value are allowed, the missing-field text has a
// plural and a singular form, and anything after the value makes the reading fail.
TEST(NotificationSettingsRemoteJson, ListAnswersAndTheirFailures) {
    const json::Json& http = json::httpClientJson();
    EXPECT_TRUE(http.decode<std::vector<NotificationSettingsRemote>>(" [ ] ").empty());
    // The two texts, exactly, then the position.
    EXPECT_EQ(messageOf([&] { http.decode<std::vector<NotificationSettingsRemote>>(R"([{"Email":"a@b.c"}])"); }),
              "Fields [Id, Enabled, Rules] are required for type with serial name '" + kResponse +
                  "NotificationSettingsRemote', but they were missing at path: $[0]");
    // The first element is complete, so the position has to count up to $[1] before it goes down
    // to Rules[0]. One missing key gives the singular text with quotes around the key, in place of
    // the bracketed list.
    EXPECT_EQ(messageOf([&] {
                  http.decode<std::vector<NotificationSettingsRemote>>(
                      R"([{"Id":1,"Enabled":true,"Rules":[]},{"Id":2,"Enabled":true,"Rules":[{"Field":"f"}]}])");
              }),
              "Field 'Value' is required for type with serial name '" + kResponse +
                  "NotificationSettingsRemote.NotificationRulesRemote', but it was missing at path: $[1].Rules[0]");
    // The body is exactly one value.
    EXPECT_THROW(http.decode<std::vector<NotificationSettingsRemote>>("[] []"), json::JsonDecodingException);
    // The list before the blank is valid by itself, so only the trailing x can cause the failure.
    EXPECT_THROW(http.decode<std::vector<NotificationSettingsRemote>>(R"([{"Id":1,"Enabled":true,"Rules":[]}] x)"),
                 json::JsonDecodingException);
    // An object is not taken for an empty list or for a list of one.
    EXPECT_THROW(http.decode<std::vector<NotificationSettingsRemote>>("{}"), json::JsonDecodingException);
    // Null for a non-null property fails also where the property has a default.
    EXPECT_THROW(http.decode<Defaulted>(R"({"Count":null})"), json::JsonDecodingException);
    // Only an absent key brings in the default; the null just above does not.
    EXPECT_EQ(http.decode<Defaulted>("{}").count, 3);
}

// Request bodies follow the same rules as the answers. A null rules object is left out when
// written, but an empty language text and an empty rules list are written, because they are
// values. Inside a rules object that is present, the Rules key is required.
TEST(NotificationBodiesJson, WrittenAndReadBack) {
    const std::string rulesName = kParams + "NotificationRulesRemoteParams";
    checkReads<NotificationEmailSettingsRemoteParams>({
        {R"({"NotificationType":"CheckOut","LanguageCode":"en"})",
         NotificationEmailSettingsRemoteParams{.notificationType = "CheckOut", .languageCode = "en"},
         R"({"NotificationType":"CheckOut","LanguageCode":"en"})"},
        {R"({"NotificationType":"CheckIn","LanguageCode":"","NotificationRules":null})",
         NotificationEmailSettingsRemoteParams{.notificationType = "CheckIn"},
         R"({"NotificationType":"CheckIn","LanguageCode":""})"},
        {R"({"NotificationType":"CheckIn","LanguageCode":"en","NotificationRules":{"Rules":[]}})",
         NotificationEmailSettingsRemoteParams{.notificationType = "CheckIn",
                                               .languageCode = "en",
                                               .notificationRules = NotificationRulesRemoteParams{}},
         R"({"NotificationType":"CheckIn","LanguageCode":"en","NotificationRules":{"Rules":[]}})"},
        {R"({"LanguageCode":"en"})", MissingKeys{{"NotificationType"}, kParams + "NotificationEmailSettingsRemoteParams"}},
        {R"({"NotificationType":"CheckIn","LanguageCode":"en","NotificationRules":{}})",
         MissingKeys{{"Rules"}, rulesName, "$.NotificationRules"}},
    });
    // The token is empty and the second rule would sort before the first, so the rows below show
    // that empty texts are kept and that rules stay in the order given.
    const NotificationPushSettingsRemoteParams twoRules{
        .deviceToken = "",
        .deviceType = "iOS",
        .notificationType = "CheckOut",
        .application = "DiZizeva",
        .notificationRules = NotificationRulesRemoteParams{.rules = {{"WorkOrderStatus", "COMPLETED"}, {"B", "A"}}}};
    // Two adjacent raw literals form one JSON text here; the cut falls after a comma between two
    // keys. The second row has no rules key and must read as a record without rules, and in the
    // empty object that optional key is not among the missing ones.
    checkReads<NotificationPushSettingsRemoteParams>({
        {R"({"DeviceToken":"","DeviceType":"iOS","NotificationType":"CheckOut","Application":"DiZizeva",)"
         R"("NotificationRules":{"Rules":[{"Field":"WorkOrderStatus","Value":"COMPLETED"},{"Field":"B","Value":"A"}]}})",
         twoRules,
         R"({"DeviceToken":"","DeviceType":"iOS","NotificationType":"CheckOut","Application":"DiZizeva",)"
         R"("NotificationRules":{"Rules":[{"Field":"WorkOrderStatus","Value":"COMPLETED"},{"Field":"B","Value":"A"}]}})"},
        {R"({"DeviceToken":"t","DeviceType":"Android","NotificationType":"CheckIn","Application":"DiZizeva"})",
         NotificationPushSettingsRemoteParams{
             .deviceToken = "t", .deviceType = "Android", .notificationType = "CheckIn", .application = "DiZizeva"}},
        {"{}", MissingKeys{{"DeviceToken", "DeviceType", "NotificationType", "Application"},
                           kParams + "NotificationPushSettingsRemoteParams"}},
    });
    const json::Json& http = json::httpClientJson();
    // Goes through the written text and back. Equal hashes then cover the four texts, the rules
    // and their order in one comparison.
    const auto back = http.decode<NotificationPushSettingsRemoteParams>(http.encode(twoRules));
    EXPECT_EQ(back.hashCode(), twoRules.hashCode());
    // The text form gives the nested type's own name without the outer one, unlike the serial name
    // in the error texts.
    EXPECT_EQ(twoRules.notificationRules->rules.front().toString(), "RulesRemoteParams(field=WorkOrderStatus, value=COMPLETED)");
}

// Pins hashes as numbers, so a new property, another order of properties or another way to hash a
// null or a flag shows up here, even if equality still works.
TEST(WireRecordRules, ExactHashesAndTextForms) {
    const NotificationSettingsRemote settings{.id = 1, .isEnabled = true, .rules = {kCompleted}};
    EXPECT_EQ(kCompleted.hashCode(), 75128604);
    // The sum starts with id and multiplies by 31 before each next property; null counts 0 and
    // true counts 1. So 1, 31, 962, 29822, then 29822 * 31 + 75128635 = 76053117, where the list's
    // hash is 31 + 75128604.
    EXPECT_EQ(settings.hashCode(), 76053117);
    // The text form uses the property names, such as isEnabled, and spells nulls out, while JSON
    // has Enabled and leaves nulls away.
    EXPECT_EQ(settings.toString(),
              "NotificationSettingsRemote(id=1, email=null, isEnabled=true, name=null, "
              "rules=[NotificationRulesRemote(field=WorkOrderStatus, value=COMPLETED)])");
    // Equals ((7 * 31 + 3) * 31 + 2212075) * 31, with 2212075 as the hash of Gate. The last factor
    // comes from one more property, which is unset here and adds 0.
    EXPECT_EQ((remote::locations::NoteRemote{.id = 7, .headerId = 3, .value = "Gate"}).hashCode(), 68785745);
    // Chosen to overflow: (1 * 31 + 3) * 31 plus the list's hash makes 2419172679, which wraps at
    // 32 bits to -1875794617. The arithmetic has to wrap like this and must not saturate or widen.
    EXPECT_EQ((DistrictsPageRemote{.page = 1, .totalPages = 3, .districts = {"North", "South"}}).hashCode(), -1875794617);

    // Doubles compare and hash by bit pattern, NaN canonical.
    const LocationRemote zero{.id = 1, .distance = 0.0};
    const LocationRemote negativeZero{.id = 1, .distance = -0.0};
    EXPECT_FALSE(zero == negativeZero);
    EXPECT_NE(zero.hashCode(), negativeZero.hashCode());
    const LocationRemote nan{.id = 1, .distance = std::numeric_limits<double>::quiet_NaN()};
    // Another sign and another payload than the NaN above. Ordinary comparison would find a NaN
    // unequal even to itself; here both must count as one value.
    const LocationRemote otherNan{.id = 1, .distance = -std::nan("7")};
    EXPECT_TRUE(nan == otherNan);
    EXPECT_EQ(nan.hashCode(), otherNan.hashCode());
    // The double's upper 32 bits folded into the lower by exclusive or: 1.5 is 0x3FF80000_00000000.
    EXPECT_EQ(static_cast<std::uint32_t>((LocationRemote{.distance = 1.5}).hashCode()) -
                  static_cast<std::uint32_t>((LocationRemote{}).hashCode()),
              0x3FF80000u);
}

// The same rules on records of other features: the plural text for three missing keys, the
// singular for one, quoted integers and flags, and nothing after the value.
TEST(WireRecordRules, LocationsAndDashboardRecordsFollowTheSameRules) {
    const json::Json& http = json::httpClientJson();
    EXPECT_EQ(messageOf([&] { http.decode<LocationMainRemote>("{}"); }),
              "Fields [Locations, Page, TotalPages] are required for type with serial name "
              "'com.velmora.qorsdk.data.core.remote.models.response.locations.LocationMainRemote', but they were "
              "missing at path: $");
    EXPECT_EQ(messageOf([&] { http.decode<AppSettingsRemote>("{}"); }),
              "Field 'SetupId' is required for type with serial name "
              "'com.velmora.qorsdk.data.core.remote.models.response.user.dashboards.AppSettingsRemote', but it was "
              "missing at path: $");
    const auto settings = http.decode<AppSettingsRemote>(R"({"SetupId":"4","HidePriority":"True"})");
    EXPECT_EQ(settings.setupId, 4);
    // The property is nullable, so the comparison is with a filled optional: it tells a flag that
    // was read from one that was absent.
    EXPECT_EQ(settings.hidePriority, std::optional<bool>(true));
    EXPECT_THROW(http.decode<AppSettingsRemote>(R"({"SetupId":4} {})"), json::JsonDecodingException);
}

}  // namespace notification_wire_test
