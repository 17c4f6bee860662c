// Field tables of the public user, dashboard, subscriber and application-setting models.
#include "qorsdk/api/account/AppSettingWithValue.h"
#include "qorsdk/api/account/Dashboard.h"
#include "qorsdk/api/account/Subscriber.h"
#include "qorsdk/api/account/User.h"

namespace qorsdk {

namespace j = json;
// Needs the alias T that each function below declares first; F(id) in the Dashboard table becomes
// j::plain(&Dashboard::id, "id"). It is undefined again at the end so that the short name doesn't
// leak further.
#define F(member) j::plain(&T::member, #member)

const j::RecordInfo& Dashboard::jsonRecord() {
    using T = Dashboard;
    static const auto info = j::record<T>("com.velmora.qorsdk.api.features.user.model.response.Dashboard",
        F(id),
        F(name));
    return info;
}

const j::RecordInfo& User::jsonRecord() {
    using T = User;
    // The names follow the C++ members letter by letter, so renaming one here or in the class
    // changes what the table exposes.
    static const auto info = j::record<T>("com.velmora.qorsdk.api.features.user.model.response.User",
        F(id),
        F(name),
        F(fullName),
        F(email),
        F(dashboards),
        F(isAccountPayableManager),
        F(proposalLimit),
        F(proposalCurrencyId),
        F(subscriberId),
        F(defaultQoUserSetupId));
    return info;
}

const j::RecordInfo& Subscriber::jsonRecord() {
    using T = Subscriber;
    static const auto info = j::record<T>("com.velmora.qorsdk.api.features.user.model.response.Subscriber",
        F(id),
        F(name),
        F(description),
        F(isCurrent));
    return info;
}

// Adjacent string literals join at compile time, so VARIANT(ConfirmationMessage) is one literal
// ending in "AppSettingWithValue.ConfirmationMessage". The argument is only text: the compiler
// doesn't check it against T, so a copied function with the wrong name still builds.
#define VARIANT(Name) "com.velmora.qorsdk.api.features.user.model.response.AppSettingWithValue." #Name

const j::RecordInfo& AppSettingWithValueDaysOfHistoryToDisplay::jsonRecord() {
    using T = AppSettingWithValueDaysOfHistoryToDisplay;
    // The registered name has a dot before the variant, whereas the C++ type runs both parts
    // together.
    static const auto info = j::record<T>(VARIANT(DaysOfHistoryToDisplay), F(days));
    return info;
}

const j::RecordInfo& AppSettingWithValueConfirmationMessage::jsonRecord() {
    using T = AppSettingWithValueConfirmationMessage;
    static const auto info = j::record<T>(VARIANT(ConfirmationMessage), F(confirmationMessage));
    return info;
}

const j::RecordInfo& AppSettingWithValueCustomDuplicateMessage::jsonRecord() {
    using T = AppSettingWithValueCustomDuplicateMessage;
    // The single field is named differently from the one in the confirmation message table, so the
    // two message variants don't share a key.
    static const auto info = j::record<T>(VARIANT(CustomDuplicateMessage), F(customDuplicateMessage));
    return info;
}

const j::RecordInfo& AppSettingWithValueShowProviderPhoneNumber::jsonRecord() {
    using T = AppSettingWithValueShowProviderPhoneNumber;
    static const auto info = j::record<T>(VARIANT(ShowProviderPhoneNumber), F(showProviderPhoneNumber));
    return info;
}

#undef VARIANT
#undef F

}  // namespace qorsdk
