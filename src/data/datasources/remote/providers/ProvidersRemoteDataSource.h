#pragma once
// The service providers (contractors) as the service answers for them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/model/servicerequestinfo/ProviderData.h"
#include "qorsdk/api/provider/ProviderData.h"
#include "qorsdk/core/LinkedMap.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Every operation sends one request; a failure reaches the caller as the network layer's
/// failure (see HttpExceptionMapper).
class ProvidersRemoteDataSource {
public:
    virtual ~ProvidersRemoteDataSource() = default;

    /// The details of one provider.
    virtual Task<provider::ProviderData> getProviderById(std::int32_t providerId) = 0;
    /// The providers offered for a trade at a location, narrowed to an asset when one is
    /// given, in the answer's order; none when the answer holds no list.
    virtual Task<std::vector<servicerequestinfo::ProviderData>> getProviderByTrade(std::int32_t locationId,
                                                                                 std::string trade,
                                                                                 std::optional<std::int32_t> assetId) = 0;
    /// The subscriber's assigned providers, id to name in the answer's order: a repeated id
    /// keeps its first place and takes the later name, a missing name is the empty text.
    virtual Task<LinkedMap<std::int32_t, std::string>> getProviders() = 0;
};

}  // namespace qorsdk
