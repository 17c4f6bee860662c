#pragma once
// A location as the service sends it, into the location data record. Holds no state.
#include "data/core/remote/models/locations/LocationRemote.h"
#include "data/model/locations/LocationsPageData.h"

namespace qorsdk {

class LocationsRemoteMapper {
public:
    /// Absent numbers become 0, absent coordinates 0.0, absent texts and notes empty; the
    /// distance stays absent when the service gives none. "Address" is not carried.
    LocationsPageData::LocationData map(const remote::LocationRemote& location) const;
};

}  // namespace qorsdk
