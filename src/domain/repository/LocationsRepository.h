#pragma once
// The one way to location data: pages, districts and notes from the service, and a small
// on-device store of chosen locations, one per feature key, that also answers the lookups by
// id and by store identifier.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "qorsdk/api/locations/DistrictsPage.h"
#include "qorsdk/api/locations/LocationsPage.h"
#include "qorsdk/api/locations/Note.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Every operation raises its failure; nothing is caught or translated here.
class LocationsRepository {
public:
    virtual ~LocationsRepository() = default;

    /// `hasNext` when the service reports more pages than the page it answered.
    virtual Task<LocationsPage> getLocationsPage(std::int32_t page, std::int32_t pageSize, std::string search,
                                                 std::optional<double> latitude, std::optional<double> longitude,
                                                 bool onlyOpened) = 0;
    /// A stored location with this id, whatever its feature key, or else the service's.
    virtual Task<LocationsPage::Location> getLocationById(std::int32_t locationId) = 0;
    /// A stored location with exactly this store identifier, or else the service's.
    virtual Task<LocationsPage::Location> getLocationByStoreId(std::string storeId) = 0;
    /// The district names once each, in the order they first came.
    virtual Task<DistrictsPage> getDistrictsPage(std::int32_t page, std::int32_t pageSize, std::string search) = 0;
    /// The location stored under `featureKey`, or none; never asks the service.
    virtual Task<std::optional<LocationsPage::Location>> getStoreLocationByFeatureKey(std::string featureKey) = 0;
    /// Stores `location` under `featureKey`, replacing what the key held; an absent distance
    /// is stored as 0.0.
    virtual Task<void> updateStoreLocation(std::string featureKey, LocationsPage::Location location) = 0;
    virtual Task<std::vector<Note>> getLocationNotes(std::int32_t locationId) = 0;
    /// Posts one note: the header text, then the note text.
    virtual Task<void> updateLocationNotes(std::int32_t locationId, std::pair<std::string, std::string> locNoteHeader) = 0;
};

}  // namespace qorsdk
