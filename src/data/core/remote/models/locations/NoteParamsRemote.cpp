// Field table of the location-note update body.
#include "data/core/remote/models/locations/NoteParamsRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;

// Ties the header and value of a location note to their JSON keys. One table serves both
// directions, since the same record is the update body and its answer.
const j::RecordInfo& NoteParamsRemote::jsonRecord() {
    using T = NoteParamsRemote;
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.locations.NoteParamsRemote",
                     j::required(&T::header, "header", "Header"),
                     j::required(&T::value, "value", "Value"));
    return info;
}

}  // namespace qorsdk::remote
