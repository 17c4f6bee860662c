// The dashboard and application-setting queries over a real database file filled by the
// repository's own loads: each setting entry against its own field, the per-part defaults,
// the choice of the setup, the valued settings and the missing profile.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "UserChecksStack.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace dashboard_settings_test {

using namespace qorsdk;
using test::ProfileFixture;
using test::UserChecksStack;
using S = AppSettingParams;
using Reads = std::vector<std::string>;

namespace {

// Which of the three stored records holds an entry's field. storeDashboardSettings takes the
// records in the same order: application, confirm, note.
enum class Part { App, Confirm, Note };

// Runs one on-off query to its end. An absent setupId leaves the choice of the setup to the query,
// which takes it from the profile.
bool enabled(UserChecksStack& stack, std::optional<std::int32_t> setupId, AppSettingParams entry) {
    return test::runTask(stack.appSettings->invoke(AppSettingsUseCase::Params{setupId, entry}));
}

// Asks each entry in the order of enumNames and joins the names of those that are on, each
// followed by a space. One string comparison thus checks both that the expected entries are on and
// that no other is: with HIDE_PRIORITY alone the result is "HIDE_PRIORITY ", trailing space
// included.
std::string enabledEntries(UserChecksStack& stack, std::optional<std::int32_t> setupId) {
    std::string out;
    for (const auto& entry : enumNames(AppSettingParams{}))
        if (enabled(stack, setupId, entry.value)) out += std::string(entry.name) + " ";
    return out;
}

// The counterpart of enabled() for settings with a value. The answer wraps a type per setting,
// such as DaysOfHistoryToDisplay{11}, so expectations name the setting as well as its value.
AppSettingWithValue valueOf(UserChecksStack& stack, std::optional<std::int32_t> setupId, AppSettingWithValueParams entry) {
    return test::runTask(stack.appSettingsWithValue->invoke(AppSettingsWithValueUseCase::Params{setupId, entry}));
}

// For each row, stores records in which a single field is true and expects exactly that entry to
// answer. An entry tied to a neighbouring field, or to the right key in the wrong part, shows up
// as another name or as an empty string.
TEST(AppSettingChecks, EachEntryAnswersItsOwnFieldOfItsOwnPart) {
    // The answer key of each entry's field; the provider phone number is kept off in every
    // other case, since it is on by default.
    const std::vector<std::tuple<AppSettingParams, Part, const char*>> fields{
        {S::ASSET_FIRST_WORK_ORDER_CREATION, Part::App, "AssetFirstWorkOrderCreation"},
        {S::TURN_OFF_DESCRIPTION, Part::App, "TurnOffDescription"},
        {S::ENABLE_LOCATION_NOTES, Part::App, "EnableLocationNotes"},
        {S::SHOW_PRIVATE_STORE_NOTES, Part::App, "ShowPrivateStoreNotes"},
        {S::ALWAYS_SHOW_LOCATION_NOTES, Part::App, "AlwaysShowLocationNotes"},
        {S::HIDE_PRIORITY, Part::App, "HidePriority"},
        {S::SHOW_RECIPIENTS, Part::Confirm, "ShowRecipients"},
        {S::ADD_COPY_RECIPIENTS, Part::Confirm, "AddCopyRecipient"},
        {S::DELETE_COPY_RECIPIENTS, Part::Confirm, "DeleteCopyRecipients"},
        {S::EMPTY_PROVIDER_EMAIL_NOTIFICATION, Part::Confirm, "EmptyProviderEmailNotification"},
        {S::ENABLE_ADDITIONAL_CODES, Part::Confirm, "EnableAdditionalCodes"},
        {S::ENABLE_CHANGEABLE_GL_CODE, Part::Confirm, "ChangeableGlCode"},
        {S::ENABLE_WO, Part::Confirm, "EnableWO"},
        {S::CHANGEABLE_CATEGORY, Part::Confirm, "ChangeableCategory"},
        {S::CHANGEABLE_PRIORITY, Part::Confirm, "ChangeablePriority"},
        {S::CHANGEABLE_PRIORITY_SET_DEFAULT, Part::Confirm, "ChangeablePrioritySetDefault"},
        {S::CHANGEABLE_NTE, Part::Confirm, "ChangeableNte"},
        {S::ALLOW_CHANGEABLE_CURRENCY, Part::Confirm, "AllowChangeableCurrency"},
        {S::CHANGEABLE_SCHEDULED_DATE, Part::Confirm, "ChangeableScheduledDate"},
        {S::CHANGEABLE_PROVIDER, Part::Confirm, "ChangeableProvider"},
        {S::CREATE_LINKED_REQUEST, Part::Confirm, "CreateLinkedRequest"},
        {S::AVOID_DISPATCHING, Part::Confirm, "AvoidDispatching"},
        {S::ENABLE_PO, Part::Confirm, "EnablePO"},
        {S::REQUIRE_PO, Part::Confirm, "RequirePO"},
        {S::ENABLE_LABELS, Part::Confirm, "EnableLabels"},
        {S::LABELS_AS_SELECT_ONLY, Part::Confirm, "LabelsAsSelectOnly"},
        {S::EDIT_WEATHER_TYPE, Part::Confirm, "EditWeatherType"},
        {S::MASK_EMAIL, Part::Note, "MaskEmail"},
        {S::MASK_PHONE, Part::Note, "MaskPhone"},  // the record holds MaskMoney before MaskPhone
        {S::MASK_MONEY, Part::Note, "MaskMoney"},
        {S::SHOW_PROVIDER_PHOME_NUMBER, Part::App, "ShowProviderPhoneNumber"},
    };
    UserChecksStack stack;
    // The profile's default is setup 10 while everything below is stored and asked for setup 20,
    // so a query that ignored the given id would miss the stored records.
    stack.storeProfile(ProfileFixture{.defaultSetup = 10});
    std::vector<AppSettingParams> listed;
    for (const auto& [entry, part, key] : fields) {
        listed.push_back(entry);
        // For MASK_EMAIL this is "MaskEmail":true. It ends up in the note record, while the
        // confirm record stays {} and the application record only switches the phone number off.
        const std::string on = std::string("\"") + key + "\":true";
        std::string app = R"({"ShowProviderPhoneNumber":false})", confirm = "{}", note = "{}";
        // The phone number's own row leaves out the false value, since the object would otherwise
        // hold the same key twice.
        if (part == Part::App) app = entry == S::SHOW_PROVIDER_PHOME_NUMBER ? "{" + on + "}" : "{" + on + R"(,"ShowProviderPhoneNumber":false})";
        if (part == Part::Confirm) confirm = "{" + on + "}";
        if (part == Part::Note) note = "{" + on + "}";
        // Setup 20 is loaded again for each row, so the check also fails if the field of the
        // previous row survives the reload.
        stack.storeDashboardSettings({{20, app}}, {{20, confirm}}, {{20, note}});
        EXPECT_EQ(enabledEntries(stack, 20), std::string(enumName(entry)) + " ") << key;
    }
    // Guards the table itself: a new enum entry without a row, a row listed twice or a changed
    // order makes the two lists differ.
    std::vector<AppSettingParams> all;
    for (const auto& entry : enumNames(AppSettingParams{})) all.push_back(entry.value);
    EXPECT_EQ(listed, all) << "the table lists every entry once, in order";
}

// Setup 77 has no record in any part, while the default setup 10 has HidePriority on. An explicit
// id that finds nothing must give the defaults and not fall back on the profile's setup.
TEST(AppSettingChecks, ASetupWithNothingStoredAnswersTheDefaults) {
    UserChecksStack stack;
    stack.storeProfile(ProfileFixture{.defaultSetup = 10});
    stack.storeDashboardSettings({{10, R"({"HidePriority":true})"}}, {}, {});
    EXPECT_EQ(enabledEntries(stack, 77), "SHOW_PROVIDER_PHOME_NUMBER ");
    // With no record the day count is 0, and the two messages are absent rather than empty texts.
    EXPECT_EQ(valueOf(stack, 77, AppSettingWithValueParams::DAYS_OF_HISTORY_TO_DISPLAY),
              AppSettingWithValue(AppSettingWithValue::DaysOfHistoryToDisplay{0}));
    EXPECT_EQ(valueOf(stack, 77, AppSettingWithValueParams::CONFIRMATION_MESSAGE),
              AppSettingWithValue(AppSettingWithValue::ConfirmationMessage{std::nullopt}));
    EXPECT_EQ(valueOf(stack, 77, AppSettingWithValueParams::CUSTOM_DUPLICATE_MESSAGE),
              AppSettingWithValue(AppSettingWithValue::CustomDuplicateMessage{std::nullopt}));
    // The combined query has to agree with a default-constructed DashboardSettings, so a default
    // changed in the type changes this expectation with it.
    EXPECT_EQ(test::runTask(stack.allDashboardSettings->invoke(77)), DashboardSettings{});
}

// Only the application record of setup 10 is stored. The other two parts must come from their
// defaults without the stored part being lost.
TEST(AppSettingChecks, EachPartFallsBackOnItsOwnDefaultAndAllThreeAreRead) {
    UserChecksStack stack;
    stack.storeProfile(ProfileFixture{.defaultSetup = 10});
    // The phone number is switched off explicitly; left out, it would be on by default and add a
    // second name to the result.
    stack.storeDashboardSettings({{10, R"({"HidePriority":true,"ShowProviderPhoneNumber":false})"}}, {}, {});
    stack.recording->calls.clear();
    EXPECT_EQ(enabledEntries(stack, 10), "HIDE_PRIORITY ") << "the masks are the note defaults";

    // The call above recorded the reads of a whole round of entries. Clearing leaves those of the
    // single query that follows.
    stack.recording->calls.clear();
    EXPECT_FALSE(enabled(stack, 10, S::MASK_PHONE));
    // MASK_PHONE belongs to the note part, yet the application and confirm records are read before
    // it. The profile is read too, although the setup id is given, which is why a missing profile
    // fails such a query.
    EXPECT_EQ(stack.recording->reads(), (Reads{"getUser", "getAppSettingsById(10)", "getAppConfirmSettingsById(10)",
                                               "getNoteSettingsById(10)"}));

    const DashboardSettings all = test::runTask(stack.allDashboardSettings->invoke(10));
    EXPECT_TRUE(all.appSettings.isHidePriority);
    EXPECT_FALSE(all.appSettings.showProviderPhoneNumber);
    EXPECT_EQ(all.appConfirmSettings, AppConfirmSettings{});
    EXPECT_EQ(all.noteSettings, NoteSettings{});
}

// Setup 11 is the profile's default and setup 10 has to be named. Their records differ in the
// fields asked below, so each answer tells which setup it came from; the day count even equals the
// setup id.
TEST(AppSettingChecks, WithoutASetupIdTheProfilesDefaultSetupAnswers) {
    UserChecksStack stack;
    stack.storeProfile(ProfileFixture{.defaultSetup = 11});
    // Setup 10 gets no confirm record, so ENABLE_WO may appear for 11 only. Neither setup mentions
    // the phone number, which is therefore on for both.
    stack.storeDashboardSettings(
        {{10, R"({"HidePriority":true,"DaysOfHistoryToDisplay":10})"},
         {11, R"({"TurnOffDescription":true,"DaysOfHistoryToDisplay":11,"ConfirmationMessage":"Sure?","DuplicateMessage":"Twice"})"}},
        {{11, R"({"EnableWO":true})"}}, {{10, R"({"MaskPhone":true})"}, {11, R"({"MaskMoney":true})"}});

    // The names follow the enum and not the parts: the phone number is an application setting but
    // is declared last, after the note masks.
    EXPECT_EQ(enabledEntries(stack, std::nullopt), "TURN_OFF_DESCRIPTION ENABLE_WO MASK_MONEY SHOW_PROVIDER_PHOME_NUMBER ");
    EXPECT_EQ(enabledEntries(stack, 10), "HIDE_PRIORITY MASK_PHONE SHOW_PROVIDER_PHOME_NUMBER ");
    EXPECT_EQ(test::runTask(stack.allDashboardSettings->invoke(std::nullopt)),
              test::runTask(stack.allDashboardSettings->invoke(11)));

    stack.recording->calls.clear();
    EXPECT_EQ(valueOf(stack, std::nullopt, AppSettingWithValueParams::DAYS_OF_HISTORY_TO_DISPLAY),
              AppSettingWithValue(AppSettingWithValue::DaysOfHistoryToDisplay{11}));
    // The profile is read first because its default, 11, is the id of the second read. Unlike an
    // on-off query, a valued one leaves the confirm and note records alone.
    EXPECT_EQ(stack.recording->reads(), (Reads{"getUser", "getAppSettingsById(11)"})) << "only the application settings";
    EXPECT_EQ(valueOf(stack, std::nullopt, AppSettingWithValueParams::CONFIRMATION_MESSAGE),
              AppSettingWithValue(AppSettingWithValue::ConfirmationMessage{"Sure?"}));
    EXPECT_EQ(valueOf(stack, std::nullopt, AppSettingWithValueParams::CUSTOM_DUPLICATE_MESSAGE),
              AppSettingWithValue(AppSettingWithValue::CustomDuplicateMessage{"Twice"}));
    EXPECT_EQ(valueOf(stack, 10, AppSettingWithValueParams::DAYS_OF_HISTORY_TO_DISPLAY),
              AppSettingWithValue(AppSettingWithValue::DaysOfHistoryToDisplay{10}));
    EXPECT_EQ(valueOf(stack, 10, AppSettingWithValueParams::CONFIRMATION_MESSAGE),
              AppSettingWithValue(AppSettingWithValue::ConfirmationMessage{std::nullopt}))
        << "an absent message stays absent";
}

// Nothing is stored, so there is no user. Even the queries that name setup 5 must fail with
// AuthorizedUserOnlyException, whereas setup 77 above got defaults because a profile existed.
TEST(AppSettingChecks, WithoutAStoredProfileEveryQueryFailsAtOnce) {
    UserChecksStack stack;
    // The lambdas capture nothing and take the stack as a parameter. That lets them convert to
    // plain function pointers, and the coroutine keeps the pointer in its own frame; a captured
    // value would stay in the lambda object, which the coroutine does not keep alive.
    const std::vector<std::pair<const char*, Task<void> (*)(UserChecksStack*)>> queries{
        {"all settings, no setup", [](UserChecksStack* s) -> Task<void> {
             co_await s->allDashboardSettings->invoke(std::nullopt);
         }},
        {"all settings of setup 5", [](UserChecksStack* s) -> Task<void> { co_await s->allDashboardSettings->invoke(5); }},
        {"on-off setting", [](UserChecksStack* s) -> Task<void> {
             co_await s->appSettings->invoke(AppSettingsUseCase::Params{5, S::HIDE_PRIORITY});
         }},
        {"valued setting", [](UserChecksStack* s) -> Task<void> {
             co_await s->appSettingsWithValue->invoke(
                 AppSettingsWithValueUseCase::Params{std::nullopt, AppSettingWithValueParams::CONFIRMATION_MESSAGE});
         }},
    };
    for (const auto& [name, query] : queries) {
        const auto failure = test::failureOf(query(&stack));
        EXPECT_NE(test::failureAs<UserFeatureException::AuthorizedUserOnlyException>(failure), nullptr)
            << name << ": " << describeFailure(failure);
    }
}

// An absent setup id is not setup 0: it prints as null and compares unequal to 0, since absence
// selects the profile's default while 0 would name a setup.
TEST(AppSettingChecks, ParamsCompareAndShowTheirFields) {
    const AppSettingsUseCase::Params a{std::nullopt, S::MASK_PHONE};
    EXPECT_EQ(a, (AppSettingsUseCase::Params{std::nullopt, S::MASK_PHONE}));
    EXPECT_NE(a, (AppSettingsUseCase::Params{0, S::MASK_PHONE}));
    EXPECT_EQ(a.toString(), "Params(setupId=null, appSettingParams=MASK_PHONE)");
    EXPECT_EQ((AppSettingsWithValueUseCase::Params{7, AppSettingWithValueParams::CONFIRMATION_MESSAGE}).toString(),
              "Params(setupId=7, appSettingParams=CONFIRMATION_MESSAGE)");
}

}  // namespace

}  // namespace dashboard_settings_test
