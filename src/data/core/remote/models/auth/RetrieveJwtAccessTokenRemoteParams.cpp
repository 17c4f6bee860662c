/*
 * Describes the password sign-in body as a table of three required keys, built once and then
 * shared.
 */
#include "data/core/remote/models/auth/RetrieveJwtAccessTokenRemoteParams.h"

namespace qorsdk::remote {

const json::RecordInfo& RetrieveJwtAccessTokenRemoteParams::jsonRecord() {
    using T = RetrieveJwtAccessTokenRemoteParams;
    namespace j = json;
    // The key differs from the member name here: `userId` is sent as "username". Only the password
    // is redacted.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.params.token.RetrieveJwtAccessTokenRemoteParams",
                     j::required(&T::userId, "userId", "username"),
                     j::redacted(j::required(&T::password, "password", "password")),
                     j::required(&T::userType, "userType", "user_type"));
    return info;
}

}  // namespace qorsdk::remote
