/*
 * Keeps the provider list as a full copy that is replaced as a whole, with server ids mapped to
 * titles. Writes run in a transaction, so a failure midway does not leave half a list.
 */
#include "data/core/local/providers/ProvidersLocalDataSourceImpl.h"

namespace qorsdk {

ProvidersLocalDataSourceImpl::ProvidersLocalDataSourceImpl(ProviderLocalQueries& queries) : queries_(queries) {}

Task<void> ProvidersLocalDataSourceImpl::clear() {
    queries_.transaction([&] { queries_.deleteAllProviders(); });
    co_return;
}

Task<LinkedMap<std::int32_t, std::string>> ProvidersLocalDataSourceImpl::getProviders() {
    LinkedMap<std::int32_t, std::string> providers;
    // The rows belong to this loop alone, so their titles can be moved out.
    for (ProviderLocal& row : queries_.getAllProviders().executeAsList()) providers.put(row.serverId, std::move(row.title));
    co_return providers;
}

Task<void> ProvidersLocalDataSourceImpl::saveProviders(LinkedMap<std::int32_t, std::string> providers) {
    // Delete and insert in one step: two loads that overlap leave one copy of the list.
    queries_.transaction([&] {
        // With an empty map nothing follows this delete, and the table ends up empty.
        queries_.deleteAllProviders();
        for (const auto& [serverId, title] : providers) queries_.insertProvider(std::nullopt, serverId, title);
    });
    co_return;
}

}  // namespace qorsdk
