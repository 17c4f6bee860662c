#pragma once
// A location data record, or a remembered store-location row, into the public location.
// Holds no state.
#include "data/model/locations/LocationsPageData.h"
#include "db/storelocations/StoreLocationLocal.h"
#include "qorsdk/api/locations/LocationsPage.h"

namespace qorsdk {

class LocationsMapper {
public:
    /// Every member copied unchanged, the notes in order; an absent distance stays absent.
    LocationsPage::Location map(const LocationsPageData::LocationData& location) const;
    /// The row's members without its feature key, the notes in order; the stored distance is
    /// always present.
    LocationsPage::Location map(const StoreLocationLocal& row) const;
};

}  // namespace qorsdk
