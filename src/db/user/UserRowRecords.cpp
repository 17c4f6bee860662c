// Field tables of the row records of the user's tables, and the profile's standard adapters.
#include "data/core/local/adapters/profile/DashboardAdapter.h"
#include "data/core/local/adapters/profile/UserRoleAdapter.h"
#include "db/user/AccountLocal.h"
#include "db/user/AppConfirmSettingsLocal.h"
#include "db/user/AppSettingsLocal.h"
#include "db/user/NoteSettingsLocal.h"
#include "db/user/ProfileFeaturesLocal.h"
#include "db/user/ProfileLocal.h"
#include "db/user/ProfilePermissionsLocal.h"

namespace qorsdk {

namespace j = json;
// Pairs a member pointer with the member's own name as text: in ProfileLocal, F(id) becomes
// j::plain(&ProfileLocal::id, "id"). Each function using it must first declare T as its record
// type. Extra arguments are dropped, which lets lists with two arguments per entry use it as well.
#define F(member, ...) j::plain(&T::member, #member)

// Each call creates new adapters. The initializers are positional, roles before dashboards, as
// Adapter declares them.
ProfileLocal::Adapter ProfileLocal::Adapter::standard() {
    return {std::make_shared<UserRoleAdapter>(), std::make_shared<DashboardAdapter>()};
}

const j::RecordInfo& ProfileLocal::jsonRecord() {
    using T = ProfileLocal;
    // The static local is built on the first call, once even if threads race for it, and later
    // calls return the same object. Roles and dashboards are registered as the decoded vectors,
    // not as the text stored in their columns.
    static const auto info = j::record<T>("com.velmora.qorsdk.db.ProfileLocal",
        F(id),
        F(roles),
        F(dashboards),
        F(isDashboard),
        F(isUniversalUser),
        F(proposalLimit),
        F(proposalCurrencyId),
        F(isAccountPayableManager),
        F(isMlpUser),
        F(eulaSigned),
        F(subscriberId),
        F(defaultQoUserSetupId),
        F(isMliUser),
        F(isInvoicesTaxValidation));
    return info;
}

const j::RecordInfo& AccountLocal::jsonRecord() {
    using T = AccountLocal;
    static const auto info = j::record<T>("com.velmora.qorsdk.db.AccountLocal",
        F(id),
        F(isUniversalUser));
    return info;
}

const j::RecordInfo& ProfileFeaturesLocal::jsonRecord() {
    using T = ProfileFeaturesLocal;
    // The list puts separators only between entries, so the expansion ends without a trailing
    // comma and forms a valid argument list.
    static const auto info = j::record<T>("com.velmora.qorsdk.db.ProfileFeaturesLocal",
        QORSDK_PROFILE_FEATURES_COLUMNS(F, QORSDK_SQL_COMMA));
    return info;
}

const j::RecordInfo& ProfilePermissionsLocal::jsonRecord() {
    using T = ProfilePermissionsLocal;
    // Fields take the column name, not the second name of the entry: X(isInvoiceProcess,
    // isInvoicesProcess) is registered as "isInvoiceProcess".
    static const auto info = j::record<T>("com.velmora.qorsdk.db.ProfilePermissionsLocal",
        QORSDK_PROFILE_PERMISSIONS_COLUMNS(F, QORSDK_SQL_COMMA));
    return info;
}

const j::RecordInfo& AppSettingsLocal::jsonRecord() {
    using T = AppSettingsLocal;
    // These fields are listed by hand, so a member added to AppSettingsLocal needs its own entry
    // here.
    static const auto info = j::record<T>("com.velmora.qorsdk.db.AppSettingsLocal",
        F(id),
        F(isAssetFirstWorkOrderCreation),
        F(isTurnOffDescription),
        F(isEnableLocationNotes),
        F(isShowPrivateStoreNotes),
        F(isAlwaysShowLocationNotes),
        F(isHidePriority),
        F(daysOfHistoryToDisplay),
        F(confirmationMessage),
        F(customDuplicateMessage),
        F(showProviderPhoneNumber));
    return info;
}

const j::RecordInfo& AppConfirmSettingsLocal::jsonRecord() {
    using T = AppConfirmSettingsLocal;
    // The id is not part of the flag list and is therefore given separately, ahead of it.
    static const auto info = j::record<T>("com.velmora.qorsdk.db.AppConfirmSettingsLocal",
        F(id),
        QORSDK_APP_CONFIRM_SETTINGS_FLAGS(F, QORSDK_SQL_COMMA));
    return info;
}

const j::RecordInfo& NoteSettingsLocal::jsonRecord() {
    using T = NoteSettingsLocal;
    static const auto info = j::record<T>("com.velmora.qorsdk.db.NoteSettingsLocal",
        F(id),
        F(isMaskMoney),
        F(isMaskPhone),
        F(isMaskEmail));
    return info;
}

#undef F

}  // namespace qorsdk
