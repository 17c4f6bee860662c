#pragma once
#include <memory>

#include "data/datasources/local/providers/ProvidersLocalDataSource.h"
#include "data/datasources/remote/providers/ProvidersRemoteDataSource.h"
#include "data/mapper/ProviderMapper.h"
#include "domain/repository/ProvidersRepository.h"

namespace qorsdk {

/// The id-to-name map lives in the providers table only; nothing is held in memory between
/// calls and no failure is caught here.
class ProvidersRepositoryImpl final : public ProvidersRepository {
public:
    ProvidersRepositoryImpl(std::shared_ptr<ProvidersRemoteDataSource> remote,
                            std::shared_ptr<ProvidersLocalDataSource> local,
                            std::shared_ptr<const mapper::ProviderMapper> providerMapper);

    Task<std::pair<std::int32_t, std::string>> getProviderById(std::int32_t providerId) override;
    Task<WorkOrderProvider> getProviderFullDataById(std::int32_t providerId) override;
    Task<std::vector<std::int32_t>> getProviderIds() override;
    Task<LinkedMap<std::int32_t, std::string>> getProviders() override;
    Task<std::vector<servicerequestinfo::ProviderData>> getProvidersByTrade(std::int32_t locationId, std::string trade,
                                                                          std::optional<std::int32_t> assetId) override;
    /// A failed fetch leaves the table empty, so the next `getProviders` asks again.
    Task<void> refreshProviders() override;

private:
    std::shared_ptr<ProvidersRemoteDataSource> remote_;
    std::shared_ptr<ProvidersLocalDataSource> local_;
    std::shared_ptr<const mapper::ProviderMapper> providerMapper_;
};

}  // namespace qorsdk
