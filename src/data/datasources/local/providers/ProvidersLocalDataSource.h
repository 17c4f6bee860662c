#pragma once
// The provider names (provider id to name) kept in the table ProviderLocal.
#include <cstdint>
#include <string>

#include "qorsdk/core/LinkedMap.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class ProvidersLocalDataSource {
public:
    virtual ~ProvidersLocalDataSource() = default;

    /// Deletes every stored provider.
    virtual Task<void> clear() = 0;
    /// The stored providers in the order they were saved.
    virtual Task<LinkedMap<std::int32_t, std::string>> getProviders() = 0;
    /// Stores `providers` as the whole list, replacing what was stored, in one transaction.
    virtual Task<void> saveProviders(LinkedMap<std::int32_t, std::string> providers) = 0;
};

}  // namespace qorsdk
