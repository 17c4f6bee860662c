#pragma once
// The locations feature over the library's HTTP stack and a loopback server: a signed-in
// session whose base addresses all point at the server.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "HttpStack.h"
#include "TemporaryDirectory.h"
#include "data/core/local/storelocations/StoreLocationsLocalDataSourceImpl.h"
#include "data/core/remote/locations/LocationsRemoteDataSourceImpl.h"
#include "data/repositories/locations/LocationsRepositoryImpl.h"
#include "db/QorSdkDatabase.h"
#include "providers/ExceptionsProviderImpl.h"

namespace qorsdk::test {

/// Query parameters as the server decodes them, in the order sent.
using DecodedQuery = std::vector<std::pair<std::string, std::string>>;
DecodedQuery decodeQuery(const std::string& query);

/// A fixture text of tests/fixtures/locations.
std::string locationFixture(const std::string& name);

struct LocationsHttp {
    LocationsHttp() {
        stack.useServerAsBase();
        stack.signIn();
    }

    std::shared_ptr<LocationsRemoteDataSourceImpl> makeRemote() const {
        return std::make_shared<LocationsRemoteDataSourceImpl>(
            stack.client, std::make_shared<LocationUrlProviderDelegateImpl>(stack.urlSettings),
            std::make_shared<const HttpExceptionMapper>(stack.errorCodeMapper,
                                                        std::make_shared<const ExceptionsProviderImpl>()),
            std::make_shared<const LocationsRemoteMapper>(), std::make_shared<const DistrictsRemoteMapper>(),
            std::make_shared<const NotesRemoteMapper>());
    }

    /// The repository over the data source and the store-location table of `db`.
    std::shared_ptr<LocationsRepositoryImpl> makeRepository(QorSdkDatabase& db) const {
        return std::make_shared<LocationsRepositoryImpl>(
            makeRemote(), std::make_shared<const LocationsMapper>(), std::make_shared<const locations::NotesMapper>(),
            std::make_shared<StoreLocationsLocalDataSourceImpl>(db.queries<StoreLocationLocalQueries>()));
    }

    HttpStack stack;
};

/// A real database file in a temporary folder.
struct LocationsDatabase {
    TemporaryDirectory dir;
    std::shared_ptr<QorSdkDatabase> db = QorSdkDatabase::inDirectory(dir.path());
};

}  // namespace qorsdk::test
