/*
 * Serves provider names from a local table that is filled from the service on first need, and
 * passes detail queries directly to the service. getProviderById and getProviderIds both go
 * through getProviders, so any of the three may trigger the first fetch. The full-data and
 * by-trade queries neither read nor fill the table.
 */
#include "data/repositories/providers/ProvidersRepositoryImpl.h"

#include <utility>

#include "qorsdk/api/exceptions/WorkOrderException.h"

namespace qorsdk {

ProvidersRepositoryImpl::ProvidersRepositoryImpl(std::shared_ptr<ProvidersRemoteDataSource> remote,
                                                 std::shared_ptr<ProvidersLocalDataSource> local,
                                                 std::shared_ptr<const mapper::ProviderMapper> providerMapper)
    : remote_(std::move(remote)), local_(std::move(local)), providerMapper_(std::move(providerMapper)) {}

Task<std::pair<std::int32_t, std::string>> ProvidersRepositoryImpl::getProviderById(std::int32_t providerId) {
    const LinkedMap<std::int32_t, std::string> providers = co_await getProviders();
    const std::string* name = providers.find(providerId);
    // A non-empty table is used as it stands, so an id missing from it ends here without a new
    // fetch. The pointer refers into providers, which has to live until the name is copied below.
    if (name == nullptr) std::rethrow_exception(WorkOrderException::WorkOrderUnknownProviderId::shared());
    co_return std::pair<std::int32_t, std::string>(providerId, *name);
}

Task<WorkOrderProvider> ProvidersRepositoryImpl::getProviderFullDataById(std::int32_t providerId) {
    const provider::ProviderData data = co_await remote_->getProviderById(providerId);
    co_return providerMapper_->map(data);
}

Task<std::vector<std::int32_t>> ProvidersRepositoryImpl::getProviderIds() {
    const LinkedMap<std::int32_t, std::string> providers = co_await getProviders();
    std::vector<std::int32_t> ids;
    ids.reserve(providers.size());
    for (const auto& entry : providers) ids.push_back(entry.first);
    co_return ids;
}

Task<LinkedMap<std::int32_t, std::string>> ProvidersRepositoryImpl::getProviders() {
    LinkedMap<std::int32_t, std::string> stored = co_await local_->getProviders();
    // An empty table counts as never filled, so a service that has no providers is asked again on
    // each call.
    if (!stored.empty()) co_return stored;
    co_await refreshProviders();
    // Returns what was stored, read back from the table, so first and later calls answer from the
    // same source.
    co_return co_await local_->getProviders();
}

Task<std::vector<servicerequestinfo::ProviderData>> ProvidersRepositoryImpl::getProvidersByTrade(
    std::int32_t locationId, std::string trade, std::optional<std::int32_t> assetId) {
    co_return co_await remote_->getProviderByTrade(locationId, std::move(trade), assetId);
}

Task<void> ProvidersRepositoryImpl::refreshProviders() {
    co_await local_->clear();
    LinkedMap<std::int32_t, std::string> providers = co_await remote_->getProviders();
    co_await local_->saveProviders(std::move(providers));
}

}  // namespace qorsdk
