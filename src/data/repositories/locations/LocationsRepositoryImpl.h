/*
 * Declares the repository that joins remote location data with locally stored locations behind the
 * domain interface. Callers await its tasks, and the shared mappers turn both remote answers and
 * stored rows into the same domain type. Only the injected collaborators are held as members, so
 * calls share no state beyond what those objects keep.
 */
#pragma once
#include <memory>

#include "data/core/remote/locations/LocationsRemoteDataSource.h"
#include "data/datasources/local/StoreLocationsLocalDataSource.h"
#include "data/mapper/locations/LocationsMapper.h"
#include "data/mapper/locations/NotesMapper.h"
#include "domain/repository/LocationsRepository.h"

namespace qorsdk {

/// Combines the location service with the store-location table. Keeps nothing in memory: the
/// table is the only state, written only by `updateStoreLocation`.
class LocationsRepositoryImpl final : public LocationsRepository {
public:
    // The pointers are used without a null check, so they must all be non-null.
    LocationsRepositoryImpl(std::shared_ptr<LocationsRemoteDataSource> remote,
                            std::shared_ptr<const LocationsMapper> locationsMapper,
                            std::shared_ptr<const locations::NotesMapper> notesMapper,
                            std::shared_ptr<StoreLocationsLocalDataSource> storeLocations);

    Task<LocationsPage> getLocationsPage(std::int32_t page, std::int32_t pageSize, std::string search,
                                         std::optional<double> latitude, std::optional<double> longitude,
                                         bool onlyOpened) override;
    Task<LocationsPage::Location> getLocationById(std::int32_t locationId) override;
    Task<LocationsPage::Location> getLocationByStoreId(std::string storeId) override;
    Task<DistrictsPage> getDistrictsPage(std::int32_t page, std::int32_t pageSize, std::string search) override;
    // Empty when no row is stored under the key; the service is not asked.
    Task<std::optional<LocationsPage::Location>> getStoreLocationByFeatureKey(std::string featureKey) override;
    Task<void> updateStoreLocation(std::string featureKey, LocationsPage::Location location) override;
    Task<std::vector<Note>> getLocationNotes(std::int32_t locationId) override;
    // The pair holds the header first and the note value second.
    Task<void> updateLocationNotes(std::int32_t locationId, std::pair<std::string, std::string> locNoteHeader) override;

private:
    std::shared_ptr<LocationsRemoteDataSource> remote_;
    // Used for remote answers and stored rows alike, so a change in its mapping shows in both
    // lookup paths.
    std::shared_ptr<const LocationsMapper> locationsMapper_;
    std::shared_ptr<const locations::NotesMapper> notesMapper_;
    std::shared_ptr<StoreLocationsLocalDataSource> storeLocations_;
};

}  // namespace qorsdk
