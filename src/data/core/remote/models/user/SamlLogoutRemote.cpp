/*
 * Ties `redirectUrl` to the JSON key "RedirectUrl" in a table that the first call builds and later
 * calls return by reference.
 */
#include "data/core/remote/models/user/SamlLogoutRemote.h"

namespace qorsdk::remote {

const json::RecordInfo& SamlLogoutRemote::jsonRecord() {
    using T = SamlLogoutRemote;
    namespace j = json;
    static const auto info = j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.user.SamlLogoutRemote",
                                          j::nullableDefaultNull(&T::redirectUrl, "redirectUrl", "RedirectUrl"));
    return info;
}

}  // namespace qorsdk::remote
