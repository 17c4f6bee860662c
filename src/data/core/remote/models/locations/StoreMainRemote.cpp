// Field table of the store lookup answer.
#include "data/core/remote/models/locations/StoreMainRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;

// Ties the store lookup answer's members to their JSON keys. The table is built once, on the first
// call, and shared by reference from then on.
const j::RecordInfo& StoreMainRemote::jsonRecord() {
    using T = StoreMainRemote;
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.locations.StoreMainRemote",
                     j::required(&T::locations, "locations", "Locations"),
                     j::required(&T::totalCount, "totalCount", "TotalCount"));
    return info;
}

}  // namespace qorsdk::remote
