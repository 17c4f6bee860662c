/*
 * Applies one set of defaults to a service note and builds either of two note types from it. The
 * public methods only choose the template argument, so a change in noteFrom reaches both.
 */
#include "data/mapper/locations/NotesRemoteMapper.h"

namespace qorsdk {

namespace {
// Note must be an aggregate with these four members, declared in this order.
template <class Note>
Note noteFrom(const remote::locations::NoteRemote& note) {
    return Note{.id = note.id,
                .headerId = note.headerId.value_or(0),
                .value = note.value.value_or(std::string()),
                .header = note.header.value_or(std::string())};
}
}  // namespace

locations::NoteData NotesRemoteMapper::map(const remote::locations::NoteRemote& note) const {
    return noteFrom<locations::NoteData>(note);
}

LocationsPageData::LocationData::NoteData NotesRemoteMapper::mapLocationNote(
    const remote::locations::NoteRemote& note) const {
    return noteFrom<LocationsPageData::LocationData::NoteData>(note);
}

}  // namespace qorsdk
