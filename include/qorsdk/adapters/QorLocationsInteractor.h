#pragma once
// The host's facade of the signed-in user's store locations: pages of locations and districts,
// one location by id or by store identifier, the first location, the notes of a location, and
// the one location the device keeps per feature key.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "qorsdk/adapters/QorFacade.h"
#include "qorsdk/api/QorLocations.h"

namespace qorsdk {

/// Every failure the feature reports, AuthorizedUserOnlyException while nobody is signed in
/// among them, reaches the callback as a failed QoResult holding that very object. An absent
/// value is a success holding none; the two updates answer with the unit object.
class QorLocationsInteractor final : public QorFacade<QorLocations> {
public:
    using QorFacade::QorFacade;

    /// Either coordinate may be absent; each is passed on as it is.
    void getLocationsPage(std::int32_t page, std::int32_t pageSize, std::string search, std::optional<double> latitude,
                          std::optional<double> longitude, QoCallback<LocationsPage> callback);
    void getLocationById(std::int32_t locationId, QoCallback<LocationsPage::Location> callback);
    void getLocationByStoreId(std::string storeId, QoCallback<LocationsPage::Location> callback);
    void getDistrictsPage(std::int32_t page, std::int32_t pageSize, std::string search,
                          QoCallback<DistrictsPage> callback);
    /// A success holding none when the user has no location.
    void getFirstLocationOrNull(QoCallback<FirstLocation> callback);
    /// A success holding none when nothing is stored under the key.
    void getStoreLocationByFeatureKey(std::string featureKey, QoCallback<LocationsPage::Location> callback);
    void updateStoreLocation(std::string featureKey, LocationsPage::Location location, QoCallback<Unit> callback);
    void getLocationNotes(std::int32_t locationId, QoCallback<std::vector<Note>> callback);
    /// `locNoteHeader`: the note's header, then its text.
    void updateLocationNotes(std::int32_t locationId, std::pair<std::string, std::string> locNoteHeader,
                             QoCallback<Unit> callback);
};

}  // namespace qorsdk
