/*
 * Declares the store locations source that answers the data source interface from the database
 * queries. Lookups give an absent value when nothing matches, so callers must check before use.
 */
#pragma once
#include "data/datasources/local/StoreLocationsLocalDataSource.h"
#include "db/storelocations/StoreLocationLocalQueries.h"

namespace qorsdk {

class StoreLocationsLocalDataSourceImpl final : public StoreLocationsLocalDataSource {
public:
    explicit StoreLocationsLocalDataSourceImpl(StoreLocationLocalQueries& queries);

    Task<void> deleteAll() override;
    Task<std::optional<StoreLocationLocal>> getStoreLocation(std::int32_t id) override;
    Task<std::optional<StoreLocationLocal>> getStoreLocationByFeatureKey(std::string featureKey) override;
    Task<std::optional<StoreLocationLocal>> getStoreLocationByStoreId(std::string storeId) override;
    Task<void> updateStoreLocation(StoreLocationLocal location) override;

private:
    // Held by reference and not owned, so the query object must outlive this one.
    StoreLocationLocalQueries& queries_;
};

}  // namespace qorsdk
