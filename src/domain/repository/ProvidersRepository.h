#pragma once
// The subscriber's assigned providers, kept on the device as an id-to-name map, and the
// provider details the service answers.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/model/servicerequestinfo/ProviderData.h"
#include "qorsdk/api/workorder/WorkOrderProvider.h"
#include "qorsdk/core/LinkedMap.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class ProvidersRepository {
public:
    virtual ~ProvidersRepository() = default;

    /// The id with its stored name; WorkOrderException::WorkOrderUnknownProviderId when the
    /// stored providers (filled first when empty) do not hold the id.
    virtual Task<std::pair<std::int32_t, std::string>> getProviderById(std::int32_t providerId) = 0;
    /// The provider's details, always from the service.
    virtual Task<WorkOrderProvider> getProviderFullDataById(std::int32_t providerId) = 0;
    /// The ids of `getProviders`, in its order.
    virtual Task<std::vector<std::int32_t>> getProviderIds() = 0;
    /// The stored providers; when none are stored, they are refreshed once and read again.
    virtual Task<LinkedMap<std::int32_t, std::string>> getProviders() = 0;
    /// The providers offered for a trade at a location (and asset), from the service; nothing
    /// is stored.
    virtual Task<std::vector<servicerequestinfo::ProviderData>> getProvidersByTrade(std::int32_t locationId,
                                                                                  std::string trade,
                                                                                  std::optional<std::int32_t> assetId) = 0;
    /// Empties the stored providers, then stores the service's list.
    virtual Task<void> refreshProviders() = 0;
};

}  // namespace qorsdk
