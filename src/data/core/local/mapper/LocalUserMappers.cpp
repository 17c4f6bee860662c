// Conversions between the signed-in user's data records and the rows of the user's tables.
#include "data/core/local/mapper/AccountLocalMapper.h"
#include "data/core/local/mapper/FeaturesLocalMapper.h"
#include "data/core/local/mapper/SettingsLocalMappers.h"
#include "data/core/local/mapper/UserLocalMapper.h"
#include "data/core/local/mapper/UserPermissionsLocalMapper.h"

namespace qorsdk {

// Profile -------------------------------------------------------------------------------

UserLocalMapper::UserLocalMapper(std::shared_ptr<ProfileSettings> profileSettings)
    : profileSettings_(std::move(profileSettings)) {}

// Joins two sources: the name, full name and email come from the profile settings, everything else
// from the row. The result therefore shows the settings as they are at the time of the call, not
// as they were when the row was saved.
UserData UserLocalMapper::mapLocalToData(const ProfileLocal& row) const {
    // Read once into a local, so the three texts come from the same state of the settings.
    const ProfileSettingsLocal names = profileSettings_->profileSettings();
    UserData data;
    data.id = row.id;
    data.name = names.name;
    data.fullName = names.fullName;
    data.email = names.email;
    data.roles = row.roles;
    data.dashboards.reserve(row.dashboards.size());
    // The stored and the public dashboard are separate types, so each is rebuilt from its id and
    // name; order and repeats are kept.
    for (const DashboardDataLocal& d : row.dashboards) data.dashboards.push_back(DashboardData{d.id, d.name});
    data.isDashboard = row.isDashboard;
    data.isUniversalUser = row.isUniversalUser;
    data.isMliUser = row.isMliUser;
    data.isInvoicesTaxValidation = row.isInvoicesTaxValidation;
    data.proposalLimit = row.proposalLimit;
    data.proposalCurrencyId = row.proposalCurrencyId;
    data.isAccountPayableManager = row.isAccountPayableManager;
    data.isMlpUser = row.isMlpUser;
    // The one field here whose column has another name: eulaSigned in the row, isEulaSigned in the
    // data.
    data.isEulaSigned = row.eulaSigned;
    data.subscriberId = row.subscriberId;
    data.defaultQoUserSetupId = row.defaultQoUserSetupId;
    return data;
}

// Leaves out the name, full name and email, for which it sets no column. Whoever saves a user must
// store these in the profile settings as well, or mapLocalToData returns whatever the settings
// held before.
ProfileLocal UserLocalMapper::mapDataToLocal(const UserData& data) const {
    ProfileLocal row;
    // A field added to the user needs a line in both directions; a forgotten one still compiles
    // and is silently lost between saving and reading.
    row.id = data.id;
    row.roles = data.roles;
    row.dashboards.reserve(data.dashboards.size());
    for (const DashboardData& d : data.dashboards) row.dashboards.push_back(DashboardDataLocal{d.id, d.name});
    row.isDashboard = data.isDashboard;
    row.isUniversalUser = data.isUniversalUser;
    row.proposalLimit = data.proposalLimit;
    row.proposalCurrencyId = data.proposalCurrencyId;
    row.isAccountPayableManager = data.isAccountPayableManager;
    row.isMlpUser = data.isMlpUser;
    row.eulaSigned = data.isEulaSigned;
    row.subscriberId = data.subscriberId;
    row.defaultQoUserSetupId = data.defaultQoUserSetupId;
    row.isMliUser = data.isMliUser;
    row.isInvoicesTaxValidation = data.isInvoicesTaxValidation;
    return row;
}

// Feature switches and permissions: one assignment per column, by name ------------------

#define QORSDK_TO_ROW(column) row.column = data.column;
// These macros refer to variables called row and data, so the functions that expand them must use
// exactly those names. The semicolon is part of the macro, which is why the expansions below end
// without one.
#define QORSDK_TO_DATA(column) data.column = row.column;

// The column list drives the copying in both directions: a switch added to it is mapped without an
// edit here, and one that either struct lacks fails to compile.
ProfileFeaturesLocal FeaturesLocalMapper::mapDataToLocal(const FeaturesData& data) const {
    ProfileFeaturesLocal row;
    QORSDK_PROFILE_FEATURES_COLUMNS(QORSDK_TO_ROW, QORSDK_SQL_NOTHING)
    return row;
}

FeaturesData FeaturesLocalMapper::mapLocalToData(const ProfileFeaturesLocal& row) const {
    FeaturesData data;
    QORSDK_PROFILE_FEATURES_COLUMNS(QORSDK_TO_DATA, QORSDK_SQL_NOTHING)
    return data;
}

#undef QORSDK_TO_ROW
#undef QORSDK_TO_DATA
// The permissions list passes two names for each entry, the column and the flag of the data
// record, so the macros are defined anew with two parameters. The earlier ones had to be undefined
// first, since a macro cannot be redefined with a different body.
#define QORSDK_TO_ROW(column, flag) row.column = data.flag;
#define QORSDK_TO_DATA(column, flag) data.flag = row.column;

ProfilePermissionsLocal UserPermissionsLocalMapper::mapDataToLocal(const UserPermissionsData& data) const {
    ProfilePermissionsLocal row;
    QORSDK_PROFILE_PERMISSIONS_COLUMNS(QORSDK_TO_ROW, QORSDK_SQL_NOTHING)
    return row;
}

// Uses the same list of name pairs as the opposite direction, so a pair cannot be matched one way
// when saving and another way when reading.
UserPermissionsData UserPermissionsLocalMapper::mapLocalToData(const ProfilePermissionsLocal& row) const {
    UserPermissionsData data;
    QORSDK_PROFILE_PERMISSIONS_COLUMNS(QORSDK_TO_DATA, QORSDK_SQL_NOTHING)
    return data;
}

#undef QORSDK_TO_ROW
#undef QORSDK_TO_DATA

// Account -------------------------------------------------------------------------------

AccountLocal AccountLocalMapper::mapDataToLocal(const AccountData& data) const {
    // Named initialisers show the change of names on each side: accountId 42 is stored as id 42
    // and comes back as accountId 42.
    return AccountLocal{.id = data.accountId, .isUniversalUser = data.isUniversal};
}

AccountData AccountLocalMapper::mapLocalToData(const AccountLocal& row) const {
    return AccountData{.accountId = row.id, .isUniversal = row.isUniversalUser};
}

// Settings of one dashboard setup -------------------------------------------------------

AppSettingsLocal AppSettingsLocalMapper::mapDataToLocal(const AppSettingsData& data) const {
    AppSettingsLocal row;
    // The setup's id serves as the row's id; the remaining fields have the same name on both
    // sides.
    row.id = data.setupId;
    row.isAssetFirstWorkOrderCreation = data.isAssetFirstWorkOrderCreation;
    row.isTurnOffDescription = data.isTurnOffDescription;
    row.isEnableLocationNotes = data.isEnableLocationNotes;
    row.isShowPrivateStoreNotes = data.isShowPrivateStoreNotes;
    row.isAlwaysShowLocationNotes = data.isAlwaysShowLocationNotes;
    row.isHidePriority = data.isHidePriority;
    row.daysOfHistoryToDisplay = data.daysOfHistoryToDisplay;
    row.confirmationMessage = data.confirmationMessage;
    row.customDuplicateMessage = data.customDuplicateMessage;
    row.showProviderPhoneNumber = data.showProviderPhoneNumber;
    return row;
}

// Mirrors mapDataToLocal line by line. A setting missing from either list keeps the initial value
// of its struct, with no error to point at it.
AppSettingsData AppSettingsLocalMapper::mapLocalToData(const AppSettingsLocal& row) const {
    AppSettingsData data;
    data.setupId = row.id;
    data.isAssetFirstWorkOrderCreation = row.isAssetFirstWorkOrderCreation;
    data.isTurnOffDescription = row.isTurnOffDescription;
    data.isEnableLocationNotes = row.isEnableLocationNotes;
    data.isShowPrivateStoreNotes = row.isShowPrivateStoreNotes;
    data.isAlwaysShowLocationNotes = row.isAlwaysShowLocationNotes;
    data.isHidePriority = row.isHidePriority;
    data.daysOfHistoryToDisplay = row.daysOfHistoryToDisplay;
    data.confirmationMessage = row.confirmationMessage;
    data.customDuplicateMessage = row.customDuplicateMessage;
    data.showProviderPhoneNumber = row.showProviderPhoneNumber;
    return data;
}

// Back to one parameter, because these flags are named alike in the record and in the row.
#define QORSDK_TO_ROW(column) row.column = data.column;
#define QORSDK_TO_DATA(column) data.column = row.column;

AppConfirmSettingsLocal AppConfirmSettingsLocalMapper::mapDataToLocal(const AppConfirmSettingsData& data) const {
    AppConfirmSettingsLocal row;
    // Set by hand, since setupId and id differ in name and the flag list cannot cover them.
    row.id = data.setupId;
    QORSDK_APP_CONFIRM_SETTINGS_FLAGS(QORSDK_TO_ROW, QORSDK_SQL_NOTHING)
    return row;
}

AppConfirmSettingsData AppConfirmSettingsLocalMapper::mapLocalToData(const AppConfirmSettingsLocal& row) const {
    AppConfirmSettingsData data;
    data.setupId = row.id;
    QORSDK_APP_CONFIRM_SETTINGS_FLAGS(QORSDK_TO_DATA, QORSDK_SQL_NOTHING)
    return data;
}

#undef QORSDK_TO_ROW
#undef QORSDK_TO_DATA

// The three masks are all of one kind, so naming them keeps a value from slipping into its
// neighbour's column.
NoteSettingsLocal NoteSettingsLocalMapper::mapDataToLocal(const NoteSettingsData& data) const {
    return NoteSettingsLocal{
        .id = data.setupId, .isMaskMoney = data.isMaskMoney, .isMaskPhone = data.isMaskPhone, .isMaskEmail = data.isMaskEmail};
}

// The order differs from the function above because C++ wants named initialisers in the order the
// struct declares its fields: email, money, phone here, but money, phone, email in the row.
NoteSettingsData NoteSettingsLocalMapper::mapLocalToData(const NoteSettingsLocal& row) const {
    return NoteSettingsData{
        .setupId = row.id, .isMaskEmail = row.isMaskEmail, .isMaskMoney = row.isMaskMoney, .isMaskPhone = row.isMaskPhone};
}

}  // namespace qorsdk
