/*
 * Builds the locations data source and repository from a ready HTTP stack, and turns raw queries
 * and fixture files into values that tests can compare. The repository builder calls the data
 * source builder and adds the mappers and the caller's store. Both helpers that read text report a
 * problem as a test failure and still return a value.
 */
#include "LocationsTestSupport.h"

#include <gtest/gtest.h>

#include <boost/url/parse_query.hpp>
#include <fstream>
#include <sstream>

namespace qorsdk::test {

DecodedQuery decodeQuery(const std::string& query) {
    DecodedQuery out;
    if (query.empty()) return out;
    const auto parsed = boost::urls::parse_query(query);
    EXPECT_TRUE(parsed.has_value()) << query;
    // EXPECT_TRUE does not stop the function, so this return keeps a failed parse from being
    // dereferenced below.
    if (!parsed) return out;
    // Repeated keys stay as separate pairs, and the decoded strings are copies.
    for (const auto& param : *parsed) out.emplace_back(param.key.decode(), param.value.decode());
    return out;
}

std::shared_ptr<LocationsRemoteDataSourceImpl> makeLocationsRemote(const HttpStack& stack) {
    return std::make_shared<LocationsRemoteDataSourceImpl>(
        stack.client, std::make_shared<LocationUrlProviderDelegateImpl>(stack.urlSettings),
        std::make_shared<const HttpExceptionMapper>(stack.errorCodeMapper, std::make_shared<const ExceptionsProviderImpl>()),
        std::make_shared<const LocationsRemoteMapper>(), std::make_shared<const DistrictsRemoteMapper>(),
        std::make_shared<const NotesRemoteMapper>());
}

std::shared_ptr<LocationsRepositoryImpl> makeLocationsRepository(const HttpStack& stack,
                                                                 std::shared_ptr<StoreLocationsLocalDataSource> store) {
    return std::make_shared<LocationsRepositoryImpl>(makeLocationsRemote(stack), std::make_shared<const LocationsMapper>(),
                                                     std::make_shared<const locations::NotesMapper>(), std::move(store));
}

std::string locationFixture(const std::string& name) {
    std::ifstream in(std::string(QORSDK_TEST_FIXTURES) + "/locations/" + name, std::ios::binary);
    // A missing file fails the test, but the function carries on and returns an empty string.
    EXPECT_TRUE(in) << "missing fixture " << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace qorsdk::test
