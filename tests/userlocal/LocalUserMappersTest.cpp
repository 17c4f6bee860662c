// The local user mappers: flags pair by name, never by position.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MemorySettingsStore.h"
#include "data/core/local/mapper/AccountLocalMapper.h"
#include "data/core/local/mapper/FeaturesLocalMapper.h"
#include "data/core/local/mapper/SettingsLocalMappers.h"
#include "data/core/local/mapper/UserLocalMapper.h"
#include "data/core/local/mapper/UserPermissionsLocalMapper.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace local_user_mappers_test {

using namespace qorsdk;

namespace {

/// A record with only the flag named `name` set, found through the record's field table.
template <class Record>
Record onlyFlag(std::string_view name) {
    // Value-initialized, so the other flags start false. If no field has the given name, the
    // record is returned in this state.
    Record record{};
    for (const json::FieldInfo& field : Record::jsonRecord().fields()) {
        // The field table gives each member's byte offset, through which the flag is set without
        // naming the member. The name must belong to a bool field: the cast writes a bool whatever
        // the member's type is.
        if (field.name == name) *reinterpret_cast<bool*>(reinterpret_cast<char*>(&record) + field.offset) = true;
    }
    return record;
}

/// The names of the flags that are set.
template <class Record>
std::vector<std::string> setFlags(const Record& record) {
    // Names are collected in the order of the field table, so a comparison with several names
    // would depend on that order.
    std::vector<std::string> names;
    for (const json::FieldInfo& field : Record::jsonRecord().fields()) {
        // The ids are integers, not flags. Every other field of the record must be a bool, as the
        // read below treats it as one; records with messages or numbers do not fit this helper.
        if (field.name == "id" || field.name == "setupId") continue;
        if (*reinterpret_cast<const bool*>(reinterpret_cast<const char*>(&record) + field.offset)) {
            names.emplace_back(field.name);
        }
    }
    return names;
}

// Each permission column and the UserPermissionsData flag it stores.
const std::map<std::string, std::string> kPermissionColumnOf = {
    {"isEnableCreateWorkOrderEnabled", "isEnableCreateWorkOrder"},
    {"isEnableSiteAuditEnabled", "isEnableSiteAudit"},
    {"isSiteAuditEnabled", "isSiteAudit"},
    {"isCreateWorkOrderEnabled", "isCreateWorkOrder"},
    {"isViewWorkOrderEnabled", "isViewWorkOrder"},
    {"isEditWorkOrderEnabled", "isEditWorkOrder"},
    {"isWorkOrderStatusChangeEnabled", "isWorkOrderStatusChange"},
    {"isChangeableNteEnabled", "isChangeableNte"},
    {"isMaskMoneyEnabled", "isMaskMoney"},
    {"isBadgeReviewerEnabled", "isBadgeReviewer"},
    {"isProposalProcessEnabled", "isProposalProcess"},
    {"isProposalReadEnabled", "isProposalRead"},
    {"isProposalEnabled", "isProposalEnabled"},
    {"isInvoicesProcess", "isInvoiceProcess"},
    {"isInvoicesReadAll", "isInvoicesReadAll"},
    {"isInvoicesFullControl", "isInvoicesFullControl"},
    {"isReportsReadEdit", "isReportsReadEdit"},
    {"isReportsRead", "isReportsRead"},
    {"isInvoiceRead", "isInvoiceRead"},
    {"isInvoiceCreate", "isInvoiceCreate"},
};

}  // namespace

TEST(FeaturesLocalMapper, EveryFlagGoesToTheColumnOfItsNameAndBack) {
    const FeaturesLocalMapper mapper;
    const auto& fields = FeaturesData::jsonRecord().fields();
    // Pins the number of flags: adding one fails here until the count is updated, and an empty
    // table cannot let the loop pass without checking anything.
    ASSERT_EQ(fields.size(), 60u);
    for (const json::FieldInfo& field : fields) {
        SCOPED_TRACE(std::string(field.name));
        // One flag at a time, because with several set, two swapped flags could hide each other.
        const auto data = onlyFlag<FeaturesData>(field.name);
        const ProfileFeaturesLocal row = mapper.mapDataToLocal(data);
        // Comparing the whole list catches a flag that was lost (no names), sent to a wrong column
        // (another name) or copied to two (two names).
        EXPECT_EQ(setFlags(row), std::vector<std::string>{std::string(field.name)});
        // Checks the way back on its own: the row is already known to be right, so a difference
        // here comes from mapLocalToData.
        EXPECT_EQ(mapper.mapLocalToData(row), data);
    }
}

TEST(UserPermissionsLocalMapper, EveryFlagGoesToItsColumnAndBack) {
    const UserPermissionsLocalMapper mapper;
    const auto& fields = UserPermissionsData::jsonRecord().fields();
    // Equal sizes, together with the lookup of every field name below, mean that the map covers
    // the flags exactly, with no stale entry left over.
    ASSERT_EQ(fields.size(), kPermissionColumnOf.size());
    for (const json::FieldInfo& field : fields) {
        SCOPED_TRACE(std::string(field.name));
        const auto data = onlyFlag<UserPermissionsData>(field.name);
        const ProfilePermissionsLocal row = mapper.mapDataToLocal(data);
        // For isInvoicesProcess the one column set must be isInvoiceProcess. A flag missing from
        // the map makes at() throw, which fails the test.
        EXPECT_EQ(setFlags(row), std::vector<std::string>{kPermissionColumnOf.at(std::string(field.name))});
        EXPECT_EQ(mapper.mapLocalToData(row), data);
    }
}

TEST(UserLocalMapper, TheNamesComeFromTheSettingsStoreAtEachConversion) {
    auto store = std::make_shared<test::MemorySettingsStore>();
    // The mapper and the test share this store, so texts put into it later are visible to a mapper
    // that already exists.
    const UserLocalMapper mapper(std::make_shared<ProfileSettingsImpl>(store));
    // Neighbouring values differ where they could be mixed up, such as subscriberId 12 and
    // defaultQoUserSetupId 34, and the dashboards are out of step with the roles.
    const UserData user{.id = 9,
                        .name = "jdoe",
                        .fullName = "Jane Doe",
                        .email = "jd@example.com",
                        .roles = {4, 2},
                        .dashboards = {{1, "One"}, {2, "Two"}, {3, "Three"}},
                        .isDashboard = true,
                        .isUniversalUser = true,
                        .isMliUser = true,
                        .isInvoicesTaxValidation = false,
                        .proposalLimit = 99.5f,
                        .proposalCurrencyId = 978,
                        .isAccountPayableManager = false,
                        .isMlpUser = true,
                        .isEulaSigned = true,
                        .subscriberId = 12,
                        .defaultQoUserSetupId = 34};
    const ProfileLocal row = mapper.mapDataToLocal(user);
    // The name, full name and email have no place in the row; isEulaSigned is stored as
    // eulaSigned. The other values keep their names.
    EXPECT_EQ(row, (ProfileLocal{.id = 9,
                                 .roles = {4, 2},
                                 .dashboards = {{1, "One"}, {2, "Two"}, {3, "Three"}},
                                 .isDashboard = true,
                                 .isUniversalUser = true,
                                 .proposalLimit = 99.5f,
                                 .proposalCurrencyId = 978,
                                 .isAccountPayableManager = false,
                                 .isMlpUser = true,
                                 .eulaSigned = true,
                                 .subscriberId = 12,
                                 .defaultQoUserSetupId = 34,
                                 .isMliUser = true,
                                 .isInvoicesTaxValidation = false}));

    // With an empty store the three names come back as empty strings, while everything kept in the
    // row is restored.
    auto withoutNames = user;
    withoutNames.name = withoutNames.fullName = withoutNames.email = "";
    EXPECT_EQ(mapper.mapLocalToData(row), withoutNames) << "nothing stored: empty names";

    store->putString("name", "other");
    store->putString("fullName", "Other Name");
    store->putString("email", "o@example.com");
    auto withStoredNames = user;
    withStoredNames.name = "other";
    withStoredNames.fullName = "Other Name";
    withStoredNames.email = "o@example.com";
    // The same mapper and the same row now give other names, so they are read at each conversion
    // and not remembered from the first one.
    EXPECT_EQ(mapper.mapLocalToData(row), withStoredNames);

    // Each flag of the profile has a column of its own.
    EXPECT_TRUE(mapper.mapDataToLocal(UserData{.isEulaSigned = true}).eulaSigned);
    EXPECT_EQ(mapper.mapDataToLocal(UserData{.isEulaSigned = true}), ProfileLocal{.eulaSigned = true});
    // Set alone, because the user above has both isMliUser and isMlpUser on and would not reveal a
    // swap of the two.
    EXPECT_EQ(mapper.mapDataToLocal(UserData{.isMliUser = true}), ProfileLocal{.isMliUser = true});
}

TEST(OtherLocalMappers, AccountAndSettingsConvertBothWays) {
    EXPECT_EQ(AccountLocalMapper().mapDataToLocal({.accountId = 7, .isUniversal = true}), (AccountLocal{7, true}));
    EXPECT_EQ(AccountLocalMapper().mapLocalToData({7, true}), (AccountData{7, true}));

    const NoteSettingsLocalMapper notes;
    // Each of the three mask flags is set alone, so a swap fails in either direction. The setupId
    // of the data is the id of the row.
    for (const auto& [data, row] : std::vector<std::pair<NoteSettingsData, NoteSettingsLocal>>{
             {{.setupId = 3, .isMaskEmail = true}, {.id = 3, .isMaskEmail = true}},
             {{.setupId = 3, .isMaskMoney = true}, {.id = 3, .isMaskMoney = true}},
             {{.setupId = 3, .isMaskPhone = true}, {.id = 3, .isMaskPhone = true}}}) {
        EXPECT_EQ(notes.mapDataToLocal(data), row);
        EXPECT_EQ(notes.mapLocalToData(row), data);
    }

    // One message is absent and the other is "dup", so exchanging them or turning the absent one
    // into an empty text would show.
    const AppSettingsData app{.setupId = 4,
                              .isEnableLocationNotes = true,
                              .daysOfHistoryToDisplay = 14,
                              .confirmationMessage = std::nullopt,
                              .customDuplicateMessage = "dup",
                              .showProviderPhoneNumber = true};
    const AppSettingsLocal appRow = AppSettingsLocalMapper().mapDataToLocal(app);
    EXPECT_EQ(appRow, (AppSettingsLocal{.id = 4,
                                        .isEnableLocationNotes = true,
                                        .daysOfHistoryToDisplay = 14,
                                        .customDuplicateMessage = "dup",
                                        .showProviderPhoneNumber = true}));
    EXPECT_EQ(AppSettingsLocalMapper().mapLocalToData(appRow), app);

    const AppConfirmSettingsLocalMapper confirm;
    for (const json::FieldInfo& field : AppConfirmSettingsData::jsonRecord().fields()) {
        // Not a flag: onlyFlag would write a bool into the integer.
        if (field.name == "setupId") continue;
        SCOPED_TRACE(std::string(field.name));
        auto data = onlyFlag<AppConfirmSettingsData>(field.name);
        // A nonzero id, so one that was dropped on the way would not pass as the default.
        data.setupId = 5;
        const AppConfirmSettingsLocal row = confirm.mapDataToLocal(data);
        // Checked separately, since setFlags skips the id.
        EXPECT_EQ(row.id, 5);
        EXPECT_EQ(setFlags(row), (std::vector<std::string>{std::string(field.name)}));
        EXPECT_EQ(confirm.mapLocalToData(row), data);
    }
}

}  // namespace local_user_mappers_test
