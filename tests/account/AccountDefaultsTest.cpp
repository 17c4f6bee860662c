// The default records, the use case base and the account enumerations.
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "LoopHelpers.h"
#include "domain/model/account/UserRoles.h"
#include "domain/usecase/UseCase.h"
#include "domain/usecase/account/GetDefaultAppConfirmSettingsUseCase.h"
#include "domain/usecase/account/GetDefaultAppSettingsUseCase.h"
#include "domain/usecase/account/GetDefaultNoteSettingsUseCase.h"
#include "domain/usecase/account/GetDefaultPermissionsUseCase.h"
#include "domain/usecase/account/GetDefaultUserFeaturesUseCase.h"
#include "domain/usecase/account/GetDefaultUserSettingsUseCase.h"
#include "qorsdk/api/account/AppSettingParams.h"
#include "qorsdk/api/account/AppSettingWithValueParams.h"
#include "qorsdk/api/account/MigrationTokenTypeParams.h"
#include "qorsdk/api/account/UpdateProfileReason.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace account_defaults_test {

using namespace qorsdk;

namespace {

/// Names of the switches that are on, for records made only of booleans.
template <class R>
std::vector<std::string_view> switchesOn(const R& record) {
    // Names are gathered in the order of the record's field table, so comparing the result with an
    // expected list checks order as well as content. A record with nothing switched on gives an
    // empty list.
    std::vector<std::string_view> on;
    const auto& fields = R::jsonRecord().fields();
    // Offsets count bytes from the start of the record. Adding one to a pointer to bool reaches
    // the right member because a bool takes one byte here; a member of another type listed in the
    // table would be read as if it were a bool.
    for (const auto& field : fields)
        if (*(reinterpret_cast<const bool*>(&record) + field.offset)) on.push_back(field.name);
    return on;
}

template <class U>
auto runDefault() {
    // The task may still use its use case while it runs, so the use case is a local that is
    // destroyed after runTask has handed back the result.
    U useCase;
    return test::runTask(useCase.invoke(Unit{}));
}

}  // namespace

TEST(AccountDefaults, SwitchRecordsAreOffExceptHideSiteAudit) {
    using Names = std::vector<std::string_view>;
    // Comparing whole lists also fails when an unexpected switch is on, which a check of the one
    // expected member would miss.
    EXPECT_EQ(switchesOn(runDefault<GetDefaultUserFeaturesUseCase>()), Names{"isHideSiteAuditEnabled"});
    EXPECT_EQ(switchesOn(runDefault<GetDefaultPermissionsUseCase>()), Names{});
    EXPECT_EQ(switchesOn(runDefault<GetDefaultAppConfirmSettingsUseCase>()), Names{});
    EXPECT_EQ(switchesOn(runDefault<GetDefaultNoteSettingsUseCase>()), Names{});
    // These reads go to the members directly instead of through the field table, so they do not
    // depend on the table pairing names with the right offsets.
    const Features features = runDefault<GetDefaultUserFeaturesUseCase>();
    EXPECT_TRUE(features.isHideSiteAuditEnabled);
    EXPECT_FALSE(features.isSiteAuditV2Enabled);
    EXPECT_FALSE(features.isProposalsEnabled);
}

TEST(AccountDefaults, AppSettingsShowTheProviderPhoneNumber) {
    const AppSettings first = runDefault<GetDefaultAppSettingsUseCase>();
    EXPECT_TRUE(first.showProviderPhoneNumber);
    // The six switches are joined with ||, so a single one that is on fails the check, without the
    // message telling which.
    EXPECT_FALSE(first.isAssetFirstWorkOrderCreation || first.isTurnOffDescription || first.isEnableLocationNotes ||
                 first.isShowPrivateStoreNotes || first.isAlwaysShowLocationNotes || first.isHidePriority);
    EXPECT_EQ(first.daysOfHistoryToDisplay, 0);
    EXPECT_FALSE(first.confirmationMessage.has_value());
    EXPECT_FALSE(first.customDuplicateMessage.has_value());
    AppSettings second = runDefault<GetDefaultAppSettingsUseCase>();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.hashCode(), second.hashCode());
    // Changing one member of an otherwise equal record shows that equality looks at the contents.
    second.showProviderPhoneNumber = false;
    EXPECT_NE(first, second);
    // Each call builds its own record.
    EXPECT_TRUE(runDefault<GetDefaultAppSettingsUseCase>().showProviderPhoneNumber);
}

TEST(AccountDefaults, UserSettingsAreOffWithSetupZero) {
    const UserSettings settings = runDefault<GetDefaultUserSettingsUseCase>();
    // The whole text is compared, so this pins the names, the order and the values of the six
    // settings at once.
    EXPECT_EQ(settings.toString(),
              "UserSettings(isDashboard=false, isMlpUser=false, isMliUser=false, isEulaSigned=false, "
              "defaultQoUserSetupId=0, isAccountPayableManager=false)");
}

namespace {

/// Counts its runs and fails on a negative parameter.
class DoubleUseCase final : public UseCase<std::int32_t, std::int32_t> {
public:
    int runs = 0;
    Task<std::int32_t> execute(std::int32_t value) override {
        // Counted before the parameter is checked, so a run that fails counts too.
        ++runs;
        // The co_return below makes this function a coroutine, so the exception is caught into the
        // task and reaches the caller through it, not from the call of execute itself.
        if (value < 0) throw std::invalid_argument("negative");
        co_return value * 2;
    }
};

}  // namespace

TEST(UseCaseBase, InvokeHandsBackWhatExecuteGives) {
    DoubleUseCase useCase;
    EXPECT_EQ(test::runTask(useCase.invoke(21)), 42);
    EXPECT_EQ(useCase.runs, 1);
    EXPECT_THROW(test::runTask(useCase.invoke(-1)), std::invalid_argument);
    // The failed call raised the count from 1 to 2, so invoke did run execute, and did so once
    // without trying again.
    EXPECT_EQ(useCase.runs, 2);
}

TEST(AccountEnums, UserRolesCarryTheirRoleIds) {
    std::vector<std::int32_t> ids;
    int ordinal = 0;
    // The value-initialised UserRoles{} only selects which enumeration to list.
    for (const auto& entry : enumNames(UserRoles{})) {
        // Ordinals must run 0, 1, 2 and so on without gaps in the order the entries are listed.
        EXPECT_EQ(static_cast<int>(entry.value), ordinal++) << entry.name;
        ids.push_back(roleId(entry.value));
    }
    EXPECT_EQ(ids, (std::vector<std::int32_t>{9, 23, 29, 37, 53, 55}));
    EXPECT_EQ(static_cast<int>(UserRoles::ASSET_INVENTORY), 4);
    // The ordinal and the role id are different numbers: ordinal 4 is the fifth entry, and the
    // fifth id in the list above is 53.
    EXPECT_EQ(roleId(UserRoles::ASSET_INVENTORY), 53);
    EXPECT_EQ(textOf(UserRoles::SITE_AUDIT_EDITOR), "SITE_AUDIT_EDITOR");
}

namespace {

/// The entries of an enumeration in declaration order, checked to match their ordinals.
template <class E>
std::vector<std::string_view> entriesInOrder() {
    std::vector<std::string_view> names;
    for (const auto& entry : enumNames(E{})) {
        // Before the name is added, the size of the list is the ordinal expected next: 0 for the
        // first entry, 1 for the second.
        EXPECT_EQ(static_cast<std::size_t>(entry.value), names.size()) << entry.name;
        names.push_back(entry.name);
    }
    // A set drops repeats, so its size falls below that of the list when two entries share a name.
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size()) << "duplicate names";
    return names;
}

}  // namespace

TEST(AccountEnums, DeclarationOrders) {
    const auto settings = entriesInOrder<AppSettingParams>();
    // Stops the test on a wrong count, because front, back and the fixed indexes below need the
    // entries to exist.
    ASSERT_EQ(settings.size(), 31u);
    EXPECT_EQ(settings.front(), "ASSET_FIRST_WORK_ORDER_CREATION");
    EXPECT_EQ(settings.back(), "SHOW_PROVIDER_PHOME_NUMBER");
    EXPECT_EQ(settings[6], "SHOW_RECIPIENTS");
    EXPECT_EQ(settings[26], "EDIT_WEATHER_TYPE");
    // With 31 entries the last ordinal is 30, so the three mask entries fill 27 to 29, between
    // EDIT_WEATHER_TYPE at 26 and the final entry.
    EXPECT_EQ(static_cast<int>(AppSettingParams::MASK_EMAIL), 27);
    EXPECT_EQ(static_cast<int>(AppSettingParams::MASK_PHONE), 28);
    EXPECT_EQ(static_cast<int>(AppSettingParams::MASK_MONEY), 29);

    using Names = std::vector<std::string_view>;
    EXPECT_EQ(entriesInOrder<AppSettingWithValueParams>(),
              (Names{"DAYS_OF_HISTORY_TO_DISPLAY", "CONFIRMATION_MESSAGE", "CUSTOM_DUPLICATE_MESSAGE"}));
    EXPECT_EQ(entriesInOrder<MigrationTokenTypeParams>(), (Names{"ACCESS_TOKEN", "JWT_TOKEN"}));
    EXPECT_EQ(entriesInOrder<UpdateProfileReason>(), (Names{"LOGIN", "REFRESH"}));
}

}  // namespace account_defaults_test
