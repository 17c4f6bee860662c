/*
 * Flattens the optional members of a service location into plain values, so that later code needs
 * no presence checks for them, the distance excepted. Notes go through NotesRemoteMapper, which
 * holds the defaults for a note, so that a note inside a location follows the same rule as one
 * read on its own.
 */
#include "data/mapper/locations/LocationsRemoteMapper.h"

#include "data/mapper/locations/NotesRemoteMapper.h"

namespace qorsdk {

namespace {
// Returns its own copy of the text. After this step an absent text and one sent empty can no
// longer be told apart.
std::string text(const std::optional<std::string>& value) { return value.value_or(std::string()); }
}  // namespace

LocationsPageData::LocationData LocationsRemoteMapper::map(const remote::LocationRemote& location) const {
    // The id has no default and is taken as it is. A location sent without coordinates reads as
    // latitude 0.0, longitude 0.0, the same as one really sent with those numbers; only the
    // distance keeps absent and zero apart.
    LocationsPageData::LocationData data{.id = location.id,
                                         .subscriberId = location.subscriberId.value_or(0),
                                         .storeId = text(location.storeId),
                                         .name = text(location.name),
                                         .latitude = location.latitude.value_or(0.0),
                                         .longitude = location.longitude.value_or(0.0),
                                         .address1 = text(location.address1),
                                         .address2 = text(location.address2),
                                         .city = text(location.city),
                                         .state = text(location.state),
                                         .region = text(location.region),
                                         .district = text(location.district),
                                         .zip = text(location.zip),
                                         .country = text(location.country),
                                         .phone = text(location.phone),
                                         .contact = text(location.contact),
                                         .openDate = text(location.openDate),
                                         .closeDate = text(location.closeDate),
                                         .notes = {},
                                         .distance = location.distance};
    // An absent list and an empty one both leave the notes empty. The test has to come before the
    // list is dereferenced.
    if (location.notes) {
        const NotesRemoteMapper notes;
        data.notes.reserve(location.notes->size());
        for (const auto& note : *location.notes) data.notes.push_back(notes.mapLocationNote(note));
    }
    return data;
}

}  // namespace qorsdk
