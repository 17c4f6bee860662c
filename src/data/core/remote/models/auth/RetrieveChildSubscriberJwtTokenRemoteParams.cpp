/*
 * Describes the one-key body that names the child subscriber; the table is built once and then
 * shared.
 */
#include "data/core/remote/models/auth/RetrieveChildSubscriberJwtTokenRemoteParams.h"

namespace qorsdk::remote {

const json::RecordInfo& RetrieveChildSubscriberJwtTokenRemoteParams::jsonRecord() {
    using T = RetrieveChildSubscriberJwtTokenRemoteParams;
    namespace j = json;
    // The member is text, so id 42 goes out as "subsidiary_id":"42".
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.auth.RetrieveChildSubscriberJwtTokenRemoteParams",
        j::required(&T::subsidiaryId, "subsidiaryId", "subsidiary_id"));
    return info;
}

}  // namespace qorsdk::remote
