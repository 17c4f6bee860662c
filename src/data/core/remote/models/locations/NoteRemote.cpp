// Field table of the location note.
#include "data/core/remote/models/locations/NoteRemote.h"

namespace qorsdk::remote::locations {

namespace j = qorsdk::json;

// Ties a location note's members to their JSON keys, with the id as the only required one. The
// "locations" part of the record name keeps it distinct from the work-order NoteRemote, whose name
// has "notes" in that place.
const j::RecordInfo& NoteRemote::jsonRecord() {
    using T = NoteRemote;
    static const auto info = j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.locations.NoteRemote",
                                          j::required(&T::id, "id", "Id"),
                                          j::nullableDefaultNull(&T::headerId, "headerId", "HeaderId"),
                                          j::nullableDefaultNull(&T::value, "value", "Value"),
                                          j::nullableDefaultNull(&T::header, "header", "Header"));
    return info;
}

}  // namespace qorsdk::remote::locations
