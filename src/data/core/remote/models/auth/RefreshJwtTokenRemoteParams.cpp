/*
 * Describes the one-key renewal body; the table is built on first use and then shared.
 */
#include "data/core/remote/models/auth/RefreshJwtTokenRemoteParams.h"

namespace qorsdk {

const json::RecordInfo& RefreshJwtTokenRemoteParams::jsonRecord() {
    using T = RefreshJwtTokenRemoteParams;
    namespace j = json;
    // Redaction affects the text form, while the body still carries the token.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.params.token.RefreshJwtTokenRemoteParams",
                     j::redacted(j::required(&T::refreshToken, "refreshToken", "refresh_token")));
    return info;
}

}  // namespace qorsdk
