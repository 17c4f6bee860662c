#pragma once
// A location note read on its own into the public note. Not the work-order notes mapper.
// Holds no state.
#include "data/model/locations/NoteData.h"
#include "qorsdk/api/locations/Note.h"

namespace qorsdk::locations {

class NotesMapper {
public:
    /// Id, header id, value and header copied unchanged.
    Note map(const NoteData& note) const;
};

}  // namespace qorsdk::locations
