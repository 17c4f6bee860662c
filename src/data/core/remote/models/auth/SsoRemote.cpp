/*
 * Reads the SSO lookup answer through a table with one required key, built once.
 */
#include "data/core/remote/models/auth/SsoRemote.h"

namespace qorsdk::remote {

const json::RecordInfo& SsoRemote::jsonRecord() {
    using T = SsoRemote;
    namespace j = json;
    // The key is all capitals, "SSO", unlike the member name.
    static const auto info = j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.auth.SsoRemote",
                                          j::required(&T::sso, "sso", "SSO"));
    return info;
}

}  // namespace qorsdk::remote
