/*
 * Copies a note's four members by name into the public type.
 */
#include "data/mapper/locations/NotesMapper.h"

namespace qorsdk::locations {

Note NotesMapper::map(const NoteData& note) const {
    return Note{.id = note.id, .headerId = note.headerId, .value = note.value, .header = note.header};
}

}  // namespace qorsdk::locations
