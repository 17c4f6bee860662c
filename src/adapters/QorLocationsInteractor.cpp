/*
 * Passes the host's requests about locations, districts and location notes to the locations
 * feature. Each method builds a closure that holds a copy of feature_ and the arguments, and hands
 * it with scope_ and the callback to wrapKotlinResult, the wrapper used throughout here. The
 * facade keeps no state between calls and checks no argument; values reach the feature as the host
 * gave them.
 */
#include "qorsdk/adapters/QorLocationsInteractor.h"

#include "qorsdk/core/Wrappers.h"

namespace qorsdk {

void QorLocationsInteractor::getLocationsPage(std::int32_t page, std::int32_t pageSize, std::string search,
                                              std::optional<double> latitude, std::optional<double> longitude,
                                              QoCallback<LocationsPage> callback) {
    // The strings are moved and the numbers copied, so the closure owns all it needs after this
    // method has returned. The two coordinates are separate optionals and are forwarded
    // separately; nothing here requires that both are set or both are empty.
    wrapKotlinResult(scope_, std::move(callback),
                     [feature = feature_, page, pageSize, search = std::move(search), latitude, longitude] {
                         return feature->getLocationsPage(page, pageSize, search, latitude, longitude);
                     });
}

void QorLocationsInteractor::getLocationById(std::int32_t locationId, QoCallback<LocationsPage::Location> callback) {
    wrapKotlinResult(scope_, std::move(callback),
                     [feature = feature_, locationId] { return feature->getLocationById(locationId); });
}

// The store id is text, unlike the numeric id of getLocationById, and the two must not be mixed up
// although both methods deliver the same Location type.
void QorLocationsInteractor::getLocationByStoreId(std::string storeId, QoCallback<LocationsPage::Location> callback) {
    wrapKotlinResult(scope_, std::move(callback), [feature = feature_, storeId = std::move(storeId)] {
        return feature->getLocationByStoreId(storeId);
    });
}

void QorLocationsInteractor::getDistrictsPage(std::int32_t page, std::int32_t pageSize, std::string search,
                                              QoCallback<DistrictsPage> callback) {
    // Page comes before page size, both plain int32 values: page 2 with a size of 50 is passed as
    // (2, 50), and a swap would compile.
    wrapKotlinResult(scope_, std::move(callback), [feature = feature_, page, pageSize, search = std::move(search)] {
        return feature->getDistrictsPage(page, pageSize, search);
    });
}

void QorLocationsInteractor::getFirstLocationOrNull(QoCallback<FirstLocation> callback) {
    wrapKotlinResult(scope_, std::move(callback), [feature = feature_] { return feature->getFirstLocationOrNull(); });
}

void QorLocationsInteractor::getStoreLocationByFeatureKey(std::string featureKey,
                                                          QoCallback<LocationsPage::Location> callback) {
    wrapKotlinResult(scope_, std::move(callback), [feature = feature_, featureKey = std::move(featureKey)] {
        return feature->getStoreLocationByFeatureKey(featureKey);
    });
}

void QorLocationsInteractor::updateStoreLocation(std::string featureKey, LocationsPage::Location location,
                                                 QoCallback<Unit> callback) {
    // The location is moved in whole, so later changes to the host's own object do not affect the
    // pending update.
    wrapKotlinResult(scope_, std::move(callback),
                     [feature = feature_, featureKey = std::move(featureKey), location = std::move(location)] {
                         return feature->updateStoreLocation(featureKey, location);
                     });
}

void QorLocationsInteractor::getLocationNotes(std::int32_t locationId, QoCallback<std::vector<Note>> callback) {
    wrapKotlinResult(scope_, std::move(callback),
                     [feature = feature_, locationId] { return feature->getLocationNotes(locationId); });
}

void QorLocationsInteractor::updateLocationNotes(std::int32_t locationId,
                                                 std::pair<std::string, std::string> locNoteHeader,
                                                 QoCallback<Unit> callback) {
    // The pair is forwarded unopened; which text is first and which is second is agreed between
    // the host and the feature.
    wrapKotlinResult(scope_, std::move(callback),
                     [feature = feature_, locationId, locNoteHeader = std::move(locNoteHeader)] {
                         return feature->updateLocationNotes(locationId, locNoteHeader);
                     });
}

}  // namespace qorsdk
