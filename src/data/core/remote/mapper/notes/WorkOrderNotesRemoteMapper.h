#pragma once
#include "data/core/remote/models/notes/NoteRemote.h"
#include "data/model/notes/NoteData.h"

namespace qorsdk {

/// Turns a note with its attachments into its data record. Holds no state.
class WorkOrderNotesRemoteMapper {
public:
    /// Missing texts become "", numbers 0, flags false and the attachment list empty; the
    /// visibility is looked up by its service text, ignoring letter case, and is
    /// VISIBLE_TO_EVERY_ONE when no entry has that text.
    notes::NoteData map(const remote::notes::NoteRemote& remote) const;
};

}  // namespace qorsdk
