#pragma once
// The locations feature over the library's HTTP stack and a loopback server: a signed-in
// session whose base addresses all point at the server.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "HttpStack.h"
#include "data/core/remote/locations/LocationsRemoteDataSourceImpl.h"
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

    HttpStack stack;
};

}  // namespace qorsdk::test
