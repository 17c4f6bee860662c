#pragma once
// The signed-in user's store locations: pages found by a search text and an optional position,
// one location by id or by store identifier, the first location, pages of districts, the notes
// of a location, and the one location the device keeps per feature key.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "qorsdk/api/locations/DistrictsPage.h"
#include "qorsdk/api/locations/FirstLocation.h"
#include "qorsdk/api/locations/LocationsPage.h"
#include "qorsdk/api/locations/Note.h"
#include "qorsdk/core/Result.h"
#include "qorsdk/core/Task.h"
#include "qorsdk/core/Unit.h"

namespace qorsdk {

/// Every operation needs a signed-in user and fails with
/// UserFeatureException::AuthorizedUserOnlyException, having done nothing, when nobody is
/// signed in. No operation raises: its result holds the value or an `SdkException`. Arguments
/// are passed on unchecked.
class QorLocations {
public:
    virtual ~QorLocations() = default;

    virtual Task<Result<DistrictsPage>> getDistrictsPage(std::int32_t page, std::int32_t pageSize,
                                                         std::string search) = 0;
    /// The first location of the user's list (open ones only unless closed locations are
    /// switched on) and whether more follow; none when the list is empty.
    virtual Task<Result<std::optional<FirstLocation>>> getFirstLocationOrNull() = 0;
    virtual Task<Result<LocationsPage::Location>> getLocationById(std::int32_t locationId) = 0;
    virtual Task<Result<LocationsPage::Location>> getLocationByStoreId(std::string storeId) = 0;
    virtual Task<Result<std::vector<Note>>> getLocationNotes(std::int32_t locationId) = 0;
    /// Open locations only unless the user's closed-locations switch is on; a position is
    /// used only when both coordinates are given.
    virtual Task<Result<LocationsPage>> getLocationsPage(std::int32_t page, std::int32_t pageSize, std::string search,
                                                         std::optional<double> latitude,
                                                         std::optional<double> longitude) = 0;
    /// The location stored under `featureKey`, or none.
    virtual Task<Result<std::optional<LocationsPage::Location>>> getStoreLocationByFeatureKey(std::string featureKey) = 0;
    /// Adds a note: the header text, then the note text.
    virtual Task<Result<Unit>> updateLocationNotes(std::int32_t locationId,
                                                   std::pair<std::string, std::string> locNoteHeader) = 0;
    /// Stores `location` under `featureKey`, replacing what the key held.
    virtual Task<Result<Unit>> updateStoreLocation(std::string featureKey, LocationsPage::Location location) = 0;
};

}  // namespace qorsdk
