// Field table of the create-work-order answer.
#include "data/core/remote/models/createworkorder/CreateWorkOrderRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;

// The table is built on the first call and shared by later ones.
const j::RecordInfo& CreateWorkOrderRemote::jsonRecord() {
    using T = CreateWorkOrderRemote;
    // Requiring "id" keeps a missing id from passing as the member's initial 0, whereas a missing
    // "Warning" just leaves null.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.workorder.CreateWorkOrderRemote",
        j::required(&T::id, "id", "id"),
        j::nullableDefaultNull(&T::warning, "warning", "Warning"));
    return info;
}

}  // namespace qorsdk::remote
