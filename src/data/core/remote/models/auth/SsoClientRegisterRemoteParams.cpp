/*
 * Describes the SSO registration body in a table that is built once and then shared.
 */
#include "data/core/remote/models/auth/SsoClientRegisterRemoteParams.h"

namespace qorsdk::remote {

const json::RecordInfo& SsoClientRegisterRemoteParams::jsonRecord() {
    using T = SsoClientRegisterRemoteParams;
    namespace j = json;
    // The order of the entries is the order of the keys in the body. These keys start with a
    // capital, unlike the snake-case token bodies.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.params.sso.SsoClientRegisterRemoteParams",
                     j::required(&T::invitationKey, "invitationKey", "InvitationKey"),
                     j::redacted(j::required(&T::clientIdentifier, "clientIdentifier", "ClientIdentifier")),
                     j::required(&T::clientDescription, "clientDescription", "ClientDescription"));
    return info;
}

}  // namespace qorsdk::remote
