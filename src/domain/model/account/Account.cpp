// Field tables of the account and the user's settings.
#include "domain/model/account/Account.h"

#include "domain/model/account/UserSettings.h"

namespace qorsdk {

namespace j = json;
// Pairs a member's address with its own spelling: F(accountId) becomes j::plain(&T::accountId,
// "accountId"). It compiles only where T already names the record type.
#define F(member) j::plain(&T::member, #member)

const j::RecordInfo& Account::jsonRecord() {
    using T = Account;
    // Built on the first call and returned by reference afterwards; the quoted type name is a
    // plain literal, so renaming the C++ struct leaves it unchanged.
    static const auto info = j::record<T>("com.velmora.qorsdk.domain.logic.user.model.Account",
        F(accountId),
        F(isUniversal));
    return info;
}

const j::RecordInfo& UserSettings::jsonRecord() {
    using T = UserSettings;
    static const auto info = j::record<T>("com.velmora.qorsdk.domain.logic.user.model.UserSettings",
        F(isDashboard),
        F(isMlpUser),
        F(isMliUser),
        F(isEulaSigned),
        F(defaultQoUserSetupId),
        F(isAccountPayableManager));
    return info;
}

#undef F

}  // namespace qorsdk
