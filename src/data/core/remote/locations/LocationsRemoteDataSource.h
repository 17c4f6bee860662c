#pragma once
// The service side of the locations feature: location pages, one location by id or by store
// identifier, district pages, and the notes of a location.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/core/remote/models/locations/NoteParamsRemote.h"
#include "data/model/locations/DistrictsPageData.h"
#include "data/model/locations/LocationsPageData.h"
#include "data/model/locations/NoteData.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Every operation raises its failure, already passed through the HTTP exception mapping.
class LocationsRemoteDataSource {
public:
    virtual ~LocationsRemoteDataSource() = default;

    /// One page of locations. The coordinates are sent only when both are given, the search
    /// text only when it is not blank.
    virtual Task<LocationsPageData> getLocationsPage(std::int32_t page, std::int32_t pageSize, std::string search,
                                                     std::optional<double> latitude, std::optional<double> longitude,
                                                     bool onlyOpened) = 0;
    virtual Task<LocationsPageData::LocationData> getLocationById(std::int32_t locationId) = 0;
    /// The first location the service lists for `storeId`; fails with "List is empty." when it
    /// lists none.
    virtual Task<LocationsPageData::LocationData> getLocationByStoreId(std::string storeId) = 0;
    virtual Task<DistrictsPageData> getDistrictsPage(std::int32_t page, std::int32_t pageSize, std::string search) = 0;
    /// The location's notes in the service's order.
    virtual Task<std::vector<locations::NoteData>> getLocationNotes(std::int32_t locationId) = 0;
    /// Posts one note; the service's echo must read as a note update and is then dropped.
    virtual Task<void> updateLocationNotes(std::int32_t locationId, remote::NoteParamsRemote note) = 0;
};

}  // namespace qorsdk
