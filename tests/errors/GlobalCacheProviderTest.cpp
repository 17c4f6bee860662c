/*
 * Checks the global cache provider with small invoice and location types: the invoice state begins
 * at a fixed default and the setter replaces it whole, while locations are merged by id across
 * calls. Each test builds its own cache, so nothing carries over from one to the next.
 */
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "qorsdk/providers/GlobalCacheProviderImpl.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace global_cache_provider_test {

using namespace qorsdk;

namespace {

// Stand-ins shaped like the invoice state and the work-order location.
struct TestInvoicesState {
    bool hasNext = false;
    std::vector<std::string> invoices;
    std::int32_t totalCount = 0;
    std::map<std::string, double> totalAmount;
    friend bool operator==(const TestInvoicesState&, const TestInvoicesState&) = default;
};

struct TestLocation {
    std::int32_t id = 0;
    std::string name;
    friend bool operator==(const TestLocation&, const TestLocation&) = default;
};

using Cache = BasicGlobalCacheProviderImpl<TestInvoicesState, TestLocation>;

}  // namespace

TEST(GlobalCacheProviderImpl, InvoiceStateStartsWithANextPageAndNothingLoaded) {
    Cache cache;
    EXPECT_EQ(cache.getInvoicesState(), (TestInvoicesState{true, {}, 0, {}}));
    const TestInvoicesState loaded{false, {"INV-1", "INV-2"}, 2, {{"USD", 12.5}}};
    cache.setInvoicesState(loaded);
    EXPECT_EQ(cache.getInvoicesState(), loaded);
}

TEST(GlobalCacheProviderImpl, LocationsMergeById) {
    Cache cache;
    // Calls go through the base type, so the merge is checked as a user of the interface gets it.
    BasicGlobalCacheProvider<TestInvoicesState, TestLocation>& provider = cache;
    EXPECT_TRUE(provider.getWorkOrderLocationsState().empty());

    provider.setWorkOrderLocationsState({{1, "Depot"}, {7, "Store A"}, {7, "Store B"}});
    EXPECT_EQ(provider.getWorkOrderLocationsState(),
              (Cache::LocationMap{{1, {1, "Depot"}}, {7, {7, "Store B"}}}))
        << "a later location with the same id replaces an earlier one";

    provider.setWorkOrderLocationsState({{7, "Store C"}, {9, "Office"}});
    EXPECT_EQ(provider.getWorkOrderLocationsState(),
              (Cache::LocationMap{{1, {1, "Depot"}}, {7, {7, "Store C"}}, {9, {9, "Office"}}}))
        << "ids not in the list stay";

    // `auto` takes a copy even where the getter returns a reference, so the last check does not
    // compare the map with itself.
    const auto before = provider.getWorkOrderLocationsState();
    // An empty list is a merge of nothing: it must not clear the three locations already held.
    provider.setWorkOrderLocationsState({});
    EXPECT_EQ(provider.getWorkOrderLocationsState(), before);
}

}  // namespace global_cache_provider_test
