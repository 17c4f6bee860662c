/*
 * Declares the database-backed store of provider titles by server id.
 */
#pragma once
#include "data/datasources/local/providers/ProvidersLocalDataSource.h"
#include "db/workorder/ProviderLocalQueries.h"

namespace qorsdk {

class ProvidersLocalDataSourceImpl final : public ProvidersLocalDataSource {
public:
    explicit ProvidersLocalDataSourceImpl(ProviderLocalQueries& queries);

    Task<void> clear() override;
    Task<LinkedMap<std::int32_t, std::string>> getProviders() override;
    Task<void> saveProviders(LinkedMap<std::int32_t, std::string> providers) override;

private:
    // Not owned: it must outlive this object and the tasks started on it.
    ProviderLocalQueries& queries_;
};

}  // namespace qorsdk
