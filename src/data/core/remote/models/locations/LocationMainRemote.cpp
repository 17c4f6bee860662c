// Field table of the location page.
#include "data/core/remote/models/locations/LocationMainRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;

// Ties the location page's members to their JSON keys in a table built once, on the first call.
// The elements of the list are described by LocationRemote's own table.
const j::RecordInfo& LocationMainRemote::jsonRecord() {
    using T = LocationMainRemote;
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.locations.LocationMainRemote",
                     j::required(&T::locations, "locations", "Locations"),
                     j::required(&T::page, "page", "Page"),
                     j::required(&T::totalPages, "totalPages", "TotalPages"));
    return info;
}

}  // namespace qorsdk::remote
