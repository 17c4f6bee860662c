/*
 * Reads and writes store locations through the generated-style query object it is given, without a
 * cache of its own. The three lookups differ only in their key and share firstOf, which turns an
 * empty result into an absent value. The queries run directly in the coroutine bodies, which await
 * nothing.
 */
#include "data/core/local/storelocations/StoreLocationsLocalDataSourceImpl.h"

namespace qorsdk {

namespace {
/// The first row the database returns: several rows may hold the same location or store id.
std::optional<StoreLocationLocal> firstOf(const Query<StoreLocationLocal>& query) {
    auto rows = query.executeAsList();
    // Without this check, front() on an empty list would be undefined behaviour.
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}
}  // namespace

StoreLocationsLocalDataSourceImpl::StoreLocationsLocalDataSourceImpl(StoreLocationLocalQueries& queries)
    : queries_(queries) {}

Task<void> StoreLocationsLocalDataSourceImpl::deleteAll() {
    queries_.deleteAll();
    co_return;
}

Task<std::optional<StoreLocationLocal>> StoreLocationsLocalDataSourceImpl::getStoreLocation(std::int32_t id) {
    co_return firstOf(queries_.getStoreLocation(id));
}

Task<std::optional<StoreLocationLocal>> StoreLocationsLocalDataSourceImpl::getStoreLocationByFeatureKey(
    std::string featureKey) {
    co_return firstOf(queries_.getStoreLocationByFeatureKey(std::move(featureKey)));
}

Task<std::optional<StoreLocationLocal>> StoreLocationsLocalDataSourceImpl::getStoreLocationByStoreId(
    std::string storeId) {
    co_return firstOf(queries_.getStoreLocationByStoreId(std::move(storeId)));
}

// Saves through the insert statement; no separate update statement is used.
Task<void> StoreLocationsLocalDataSourceImpl::updateStoreLocation(StoreLocationLocal location) {
    queries_.insertStoreLocation(location);
    co_return;
}

}  // namespace qorsdk
