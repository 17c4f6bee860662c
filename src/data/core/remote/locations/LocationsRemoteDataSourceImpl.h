/*
 * Declares the HTTP-backed implementation of the locations interface. Its operations share the
 * client, the URL provider and the exception mapper, and use the mapper for the kind of record
 * they return. They are coroutines that use these members again after waiting for the answer, and
 * a coroutine does not keep its object alive, so the data source must outlive the tasks it has
 * started.
 */
#pragma once
#include <memory>

#include "data/core/providers/LocationUrlProviderDelegate.h"
#include "data/core/remote/errors/HttpExceptionMapper.h"
#include "data/core/remote/locations/LocationsRemoteDataSource.h"
#include "data/mapper/locations/DistrictsRemoteMapper.h"
#include "data/mapper/locations/LocationsRemoteMapper.h"
#include "data/mapper/locations/NotesRemoteMapper.h"
#include "qorsdk/http/HttpClient.h"

namespace qorsdk {

/// One request per operation on the shared client, at the address the URL provider gives at
/// the moment of the call. Keeps nothing between calls.
class LocationsRemoteDataSourceImpl final : public LocationsRemoteDataSource {
public:
    // The pointers are stored as given, with no default for a missing one.
    LocationsRemoteDataSourceImpl(std::shared_ptr<http::HttpClient> client,
                                  std::shared_ptr<const LocationUrlProviderDelegate> urlProvider,
                                  std::shared_ptr<const HttpExceptionMapper> exceptionMapper,
                                  std::shared_ptr<const LocationsRemoteMapper> locationsMapper,
                                  std::shared_ptr<const DistrictsRemoteMapper> districtsMapper,
                                  std::shared_ptr<const NotesRemoteMapper> notesMapper);

    // Strings and optionals are taken by value so that the coroutine owns its copies; a reference
    // could dangle once the caller moves on while the request is pending.
    Task<LocationsPageData> getLocationsPage(std::int32_t page, std::int32_t pageSize, std::string search,
                                             std::optional<double> latitude, std::optional<double> longitude,
                                             bool onlyOpened) override;
    Task<LocationsPageData::LocationData> getLocationById(std::int32_t locationId) override;
    // An empty list from the service is a failure here, whereas the page and note operations
    // return empty lists as they are.
    Task<LocationsPageData::LocationData> getLocationByStoreId(std::string storeId) override;
    Task<DistrictsPageData> getDistrictsPage(std::int32_t page, std::int32_t pageSize, std::string search) override;
    Task<std::vector<locations::NoteData>> getLocationNotes(std::int32_t locationId) override;
    Task<void> updateLocationNotes(std::int32_t locationId, remote::NoteParamsRemote note) override;

private:
    /// provideLocationById + "/" + the id + "/notes".
    std::string notesAddress(std::int32_t locationId) const;

    // Passed to receiveMapped by the operations, so they all go through the same client.
    std::shared_ptr<http::HttpClient> client_;
    // Asked again for every request rather than cached, so a change of address takes effect on the
    // next call.
    std::shared_ptr<const LocationUrlProviderDelegate> urlProvider_;
    std::shared_ptr<const HttpExceptionMapper> exceptionMapper_;
    std::shared_ptr<const LocationsRemoteMapper> locationsMapper_;
    std::shared_ptr<const DistrictsRemoteMapper> districtsMapper_;
    std::shared_ptr<const NotesRemoteMapper> notesMapper_;
};

}  // namespace qorsdk
