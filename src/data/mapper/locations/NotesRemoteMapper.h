#pragma once
// The one rule by which a location note of the service becomes a note data record, for the
// notes list of a location and for the notes inside a location. Holds no state.
#include "data/core/remote/models/locations/NoteRemote.h"
#include "data/model/locations/LocationsPageData.h"
#include "data/model/locations/NoteData.h"

namespace qorsdk {

class NotesRemoteMapper {
public:
    /// "Id" as is; an absent "HeaderId" becomes 0, an absent "Value" or "Header" the empty text.
    locations::NoteData map(const remote::locations::NoteRemote& note) const;
    /// The same rule, for a note inside a location.
    LocationsPageData::LocationData::NoteData mapLocationNote(const remote::locations::NoteRemote& note) const;
};

}  // namespace qorsdk
