/*
 * Builds the public location from either of two sources, a data record or a stored row, through
 * one shared template. Both overloads of map hand over to it, so a change to the copy reaches both
 * paths at once, and both source types must offer every member it reads under the same name.
 */
#include "data/mapper/locations/LocationsMapper.h"

namespace qorsdk {

namespace {

/// The members that the data record, the stored row and the public location share.
template <class Source>
LocationsPage::Location commonMembers(const Source& s) {
    // Designated initializers must follow the declaration order of the target. The notes start
    // empty here and are filled one by one below.
    LocationsPage::Location location{.id = s.id,
                                     .subscriberId = s.subscriberId,
                                     .storeId = s.storeId,
                                     .name = s.name,
                                     .latitude = s.latitude,
                                     .longitude = s.longitude,
                                     .address1 = s.address1,
                                     .address2 = s.address2,
                                     .city = s.city,
                                     .state = s.state,
                                     .region = s.region,
                                     .district = s.district,
                                     .zip = s.zip,
                                     .country = s.country,
                                     .phone = s.phone,
                                     .contact = s.contact,
                                     .openDate = s.openDate,
                                     .closeDate = s.closeDate,
                                     .notes = {},
                                     .distance = s.distance};
    // Reserving first lets the loop append without reallocating; a source with no notes gives an
    // empty list.
    location.notes.reserve(s.notes.size());
    for (const auto& note : s.notes)
        location.notes.push_back({.id = note.id, .headerId = note.headerId, .value = note.value, .header = note.header});
    return location;
}

}  // namespace

LocationsPage::Location LocationsMapper::map(const LocationsPageData::LocationData& location) const {
    return commonMembers(location);
}

// A stored distance of 0.0 comes out as a present 0.0, not as an absent distance.
LocationsPage::Location LocationsMapper::map(const StoreLocationLocal& row) const { return commonMembers(row); }

}  // namespace qorsdk
