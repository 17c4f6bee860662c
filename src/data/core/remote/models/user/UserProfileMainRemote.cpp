/*
 * Describes the profile answer as nested tables: the envelope holds the profile, the profile may
 * hold the limits object, and that may hold one proposal limit. Each record type supplies its own
 * table, built on its first call and kept for later ones. An optional block may be absent, but a
 * block that is present must still bring its own required keys.
 */
#include "data/core/remote/models/user/UserProfileMainRemote.h"

namespace qorsdk::remote {

namespace j = json;
// `T` is looked up where the macro is expanded, so one macro serves different record types as long
// as the function using it declares its own alias `T` first.
#define O(member, key) j::nullableDefaultNull(&T::member, #member, key)

const j::RecordInfo& UserProfileMainRemote::UserLimitRemote::jsonRecord() {
    using T = UserProfileMainRemote::UserLimitRemote;
    static const auto info = j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.user.UserProfileMainRemote.UserLimitRemote",
                                          j::required(&T::amount, "amount", "Amount"),
                                          j::required(&T::currencyId, "currencyId", "CurrencyId"));
    return info;
}

const j::RecordInfo& UserProfileMainRemote::UserLimitOptionsRemote::jsonRecord() {
    using T = UserProfileMainRemote::UserLimitOptionsRemote;
    // An empty "Limits" object is accepted, while a "ProposalLimit" that brings only "Amount"
    // lacks a required key.
    static const auto info = j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.user.UserProfileMainRemote.UserLimitOptionsRemote",
                                          O(proposalLimit, "ProposalLimit"));
    return info;
}

const j::RecordInfo& UserProfileMainRemote::UserProfileRemote::jsonRecord() {
    using T = UserProfileMainRemote::UserProfileRemote;
    // Some keys cannot be guessed from their members: `name` reads "UserName", `isDashboard` reads
    // "IsRedirectToDashboard" and `userLimitOptions` reads "Limits".
    static const auto info = j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.user.UserProfileMainRemote.UserProfileRemote",
        j::required(&T::userId, "userId", "UserId"),
        j::required(&T::name, "name", "UserName"),
        O(fullName, "FullName"),
        O(email, "Email"),
        O(roles, "Roles"),
        O(dashboards, "Dashboards"),
        O(isDashboard, "IsRedirectToDashboard"),
        O(isUniversalUser, "IsUniversalUser"),
        O(userLimitOptions, "Limits"),
        O(isAccountPayableManager, "AccountPayableManager"),
        O(isMlpUser, "IsMLPUser"),
        O(eulaSigned, "EulaSigned"),
        O(subscriberId, "SubscriberId"),
        O(providerId, "ProviderId"),
        O(defaultQoUserSetupId, "DefaultQoUserSetupId"));
    return info;
}

const j::RecordInfo& UserProfileMainRemote::jsonRecord() {
    using T = UserProfileMainRemote;
    static const auto info = j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.user.UserProfileMainRemote",
                                          j::required(&T::profile, "profile", "UserProfile"));
    return info;
}

#undef O

}  // namespace qorsdk::remote
