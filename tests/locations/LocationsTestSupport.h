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

/// The remote data source over `stack`'s client and settings.
std::shared_ptr<LocationsRemoteDataSourceImpl> makeLocationsRemote(const HttpStack& stack);
/// The repository over that data source and `store`.
std::shared_ptr<LocationsRepositoryImpl> makeLocationsRepository(const HttpStack& stack,
                                                                 std::shared_ptr<StoreLocationsLocalDataSource> store);

struct LocationsHttp {
    LocationsHttp() {
        stack.useServerAsBase();
        stack.signIn();
    }

    std::shared_ptr<LocationsRemoteDataSourceImpl> makeRemote() const { return makeLocationsRemote(stack); }

    /// The repository over the data source and the store-location table of `db`.
    std::shared_ptr<LocationsRepositoryImpl> makeRepository(QorSdkDatabase& db) const {
        return makeLocationsRepository(
            stack, std::make_shared<StoreLocationsLocalDataSourceImpl>(db.queries<StoreLocationLocalQueries>()));
    }

    HttpStack stack;
};

/// A real database file in a temporary folder.
struct LocationsDatabase {
    TemporaryDirectory dir;
    std::shared_ptr<QorSdkDatabase> db = QorSdkDatabase::inDirectory(dir.path());
};

}  // namespace qorsdk::test
