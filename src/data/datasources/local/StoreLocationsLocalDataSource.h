#pragma once
// Locations the host remembered under feature keys of its own, read back without a network call.
#include <cstdint>
#include <optional>
#include <string>

#include "db/storelocations/StoreLocationLocal.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class StoreLocationsLocalDataSource {
public:
    virtual ~StoreLocationsLocalDataSource() = default;

    /// Deletes every remembered location.
    virtual Task<void> deleteAll() = 0;
    /// The first row of location `id`, or none.
    virtual Task<std::optional<StoreLocationLocal>> getStoreLocation(std::int32_t id) = 0;
    /// The row of `featureKey`, or none.
    virtual Task<std::optional<StoreLocationLocal>> getStoreLocationByFeatureKey(std::string featureKey) = 0;
    /// The first row whose store id is `storeId`, or none.
    virtual Task<std::optional<StoreLocationLocal>> getStoreLocationByStoreId(std::string storeId) = 0;
    /// Stores `location`, replacing the row of its feature key.
    virtual Task<void> updateStoreLocation(StoreLocationLocal location) = 0;
};

}  // namespace qorsdk
