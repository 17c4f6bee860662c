// Field table of the district page.
#include "data/core/remote/models/locations/DistrictsPageRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;

// Ties the district page's members to their JSON keys. The table is built on the first call, and
// later calls return the same object.
const j::RecordInfo& DistrictsPageRemote::jsonRecord() {
    using T = DistrictsPageRemote;
    // Static storage keeps the table alive after the return, which hands out a reference to it.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.locations.DistrictsPageRemote",
                     j::required(&T::page, "page", "Page"),
                     j::required(&T::totalPages, "totalPages", "TotalPages"),
                     j::required(&T::districts, "districts", "Districts"));
    return info;
}

}  // namespace qorsdk::remote
