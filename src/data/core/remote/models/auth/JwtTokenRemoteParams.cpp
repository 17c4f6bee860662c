/*
 * Describes the access-code sign-in body as a table of two required keys, built once and shared by
 * later calls.
 */
#include "data/core/remote/models/auth/JwtTokenRemoteParams.h"

namespace qorsdk::remote {

const json::RecordInfo& JwtTokenRemoteParams::jsonRecord() {
    using T = JwtTokenRemoteParams;
    namespace j = json;
    // Only the code is redacted; the user type stays readable.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.params.token.JwtTokenRemoteParams",
                     j::redacted(j::required(&T::accessCode, "accessCode", "access_code")),
                     j::required(&T::userType, "userType", "user_type"));
    return info;
}

}  // namespace qorsdk::remote
