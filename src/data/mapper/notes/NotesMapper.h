#pragma once
#include "data/model/notes/NoteData.h"
#include "qorsdk/api/workorder/notes/SdkNote.h"

namespace qorsdk {

/// Turns a work-order note into its public form. Holds no state.
class NotesMapper {
public:
    /// Copies every field unchanged, the visibility entry included, and each attachment in order.
    SdkNote map(const notes::NoteData& data) const;
};

}  // namespace qorsdk
