// Field tables of the token answer, the profile and the records that travel with it.
#include "data/model/account/UserData.h"

#include "data/model/account/AccessTokenData.h"
#include "data/model/account/AccountData.h"
#include "data/model/account/DashboardData.h"
#include "data/model/account/InvoicesSettingsData.h"
#include "data/model/account/NoteEmailData.h"
#include "data/model/account/SubscriberData.h"

namespace qorsdk {

namespace j = json;
// Takes the recorded name from the member's spelling: with T as UserData, F(email) gives
// j::plain(&T::email, "email"). Each function below sets T to its own record first.
#define F(member) j::plain(&T::member, #member)

// The table sits in a function-local static, so it is built on first use and does not depend on
// the order in which source files initialise their globals.
const j::RecordInfo& AccessTokenData::jsonRecord() {
    using T = AccessTokenData;
    // Both tokens are wrapped in j::redacted while tokenType stays a plain field. A new member
    // that holds a credential needs the same wrapper, since F alone does not add it.
    static const auto info = j::record<T>("com.velmora.qorsdk.data.model.auth.AccessTokenData",
        j::redacted(F(token)),
        F(tokenType),
        j::redacted(F(refreshToken)));
    return info;
}

// Describes the element type of UserData::dashboards, so a change here also affects the profile
// record.
const j::RecordInfo& DashboardData::jsonRecord() {
    using T = DashboardData;
    static const auto info = j::record<T>("com.velmora.qorsdk.data.model.user.DashboardData",
        F(id),
        F(name));
    return info;
}

// Lists the members in the order of the header. A member added to UserData needs its own F entry
// here, or the table will not contain it.
const j::RecordInfo& UserData::jsonRecord() {
    using T = UserData;
    static const auto info = j::record<T>("com.velmora.qorsdk.data.model.user.UserData",
        F(id),
        F(name),
        F(fullName),
        F(email),
        F(roles),
        F(dashboards),
        F(isDashboard),
        F(isUniversalUser),
        F(isMliUser),
        F(isInvoicesTaxValidation),
        F(proposalLimit),
        F(proposalCurrencyId),
        F(isAccountPayableManager),
        F(isMlpUser),
        F(isEulaSigned),
        F(subscriberId),
        F(defaultQoUserSetupId));
    return info;
}

const j::RecordInfo& AccountData::jsonRecord() {
    using T = AccountData;
    static const auto info = j::record<T>("com.velmora.qorsdk.data.model.user.AccountData",
        F(accountId),
        F(isUniversal));
    return info;
}

// The tax switch is called isTaxValidation here but isInvoicesTaxValidation in UserData, whereas
// isMliUser has the same name in both, so the two tables cannot share entries.
const j::RecordInfo& InvoicesSettingsData::jsonRecord() {
    using T = InvoicesSettingsData;
    static const auto info = j::record<T>("com.velmora.qorsdk.data.model.user.InvoicesSettingsData",
        F(isMliUser),
        F(isTaxValidation));
    return info;
}

const j::RecordInfo& SubscriberData::jsonRecord() {
    using T = SubscriberData;
    static const auto info = j::record<T>("com.velmora.qorsdk.data.model.user.SubscriberData",
        F(id),
        F(name),
        F(description),
        F(isCurrent));
    return info;
}

const j::RecordInfo& NoteEmailData::jsonRecord() {
    using T = NoteEmailData;
    static const auto info = j::record<T>("com.velmora.qorsdk.data.model.user.NoteEmailData",
        F(id),
        F(email),
        F(name),
        F(isDeletable),
        F(isAc),
        F(isFm));
    return info;
}

#undef F

}  // namespace qorsdk
