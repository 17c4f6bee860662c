// Creators of the root locations module: locations, districts, location notes and store
// locations. Everything but the repository is made anew at every request; the repository keeps
// the objects made for it.
#include "data/core/local/storelocations/StoreLocationsLocalDataSourceImpl.h"
#include "data/core/remote/locations/LocationsRemoteDataSourceImpl.h"
#include "data/mapper/locations/DistrictsRemoteMapper.h"
#include "data/mapper/locations/LocationsMapper.h"
#include "data/mapper/locations/LocationsRemoteMapper.h"
#include "data/mapper/locations/NotesMapper.h"
#include "data/mapper/locations/NotesRemoteMapper.h"
#include "data/repositories/locations/LocationsRepositoryImpl.h"
#include "db/QorSdkDatabase.h"
#include "db/storelocations/StoreLocationLocalQueries.h"
#include "di/components/root/RootContainer.h"

namespace qorsdk {

// Builds the chain behind locations: the remote source turns answers into data with three remote
// mappers, and the repository joins it with two further mappers and the local store-location
// source. One request for the repository builds the whole chain, and later requests return that
// same repository. Asking for a part directly gives a separate object that the repository does not
// know of.
std::shared_ptr<const LocationsRemoteMapper> RootContainer::locationsRemoteMapper() {
    return std::make_shared<LocationsRemoteMapper>();
}

std::shared_ptr<const DistrictsRemoteMapper> RootContainer::districtsRemoteMapper() {
    return std::make_shared<DistrictsRemoteMapper>();
}

std::shared_ptr<const LocationsMapper> RootContainer::locationsMapper() { return std::make_shared<LocationsMapper>(); }

std::shared_ptr<const NotesRemoteMapper> RootContainer::notesRemoteMapper() {
    return std::make_shared<NotesRemoteMapper>();
}

// The qualified name matters: this mapper sits in the locations namespace, unlike the other
// mappers here. It goes to the repository, while notesRemoteMapper goes to the remote source.
std::shared_ptr<const locations::NotesMapper> RootContainer::locationNotesMapper() {
    return std::make_shared<locations::NotesMapper>();
}

// userRepository and locationsRepository each ask for one and get two objects. Both take their
// queries from the same values_.database, so what they share is the database and not state held in
// the source.
std::shared_ptr<StoreLocationsLocalDataSource> RootContainer::storeLocationsLocalDataSource() {
    return overDatabase<StoreLocationsLocalDataSourceImpl>(values_.database->queries<StoreLocationLocalQueries>());
}

// Though the source is new at each call, httpClient returns the root's one client, so further
// sources do not add clients.
std::shared_ptr<LocationsRemoteDataSource> RootContainer::locationsRemoteDataSource() {
    return std::make_shared<LocationsRemoteDataSourceImpl>(httpClient(), locationUrlProviderDelegate(),
                                                           httpExceptionMapper(), locationsRemoteMapper(),
                                                           districtsRemoteMapper(), notesRemoteMapper());
}

std::shared_ptr<LocationsRepository> RootContainer::locationsRepository() {
    return singletons_.get<LocationsRepository>([this] {
        return std::make_shared<LocationsRepositoryImpl>(locationsRemoteDataSource(), locationsMapper(),
                                                         locationNotesMapper(), storeLocationsLocalDataSource());
    });
}

}  // namespace qorsdk
