/*
 * Ties the token answer's members to their snake-case keys in one table, built on first use.
 */
#include "data/core/remote/models/auth/AuthTokenRemote.h"

namespace qorsdk {

const json::RecordInfo& AuthTokenRemote::jsonRecord() {
    using T = AuthTokenRemote;
    namespace j = json;
    // Redaction wraps the required entry, so a token is still read from its key; only the text
    // form hides it.
    static const auto info = j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.auth.AuthTokenRemote",
                                          j::redacted(j::required(&T::token, "token", "access_token")),
                                          j::required(&T::tokenType, "tokenType", "token_type"),
                                          j::redacted(j::required(&T::refreshToken, "refreshToken", "refresh_token")));
    return info;
}

}  // namespace qorsdk
