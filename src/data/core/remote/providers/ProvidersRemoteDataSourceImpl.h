#pragma once
#include <memory>

#include "data/core/providers/ProvidersUrlProviderDelegate.h"
#include "data/core/remote/mapper/servicerequestinfo/ProviderDataMapper.h"
#include "data/core/remote/errors/HttpExceptionMapper.h"
#include "data/datasources/remote/providers/ProvidersRemoteDataSource.h"
#include "qorsdk/api/provider/ProviderRemoteMapper.h"
#include "qorsdk/http/HttpClient.h"

namespace qorsdk {

/// GETs on the addresses of the providers delegate, read at every call. Holds no state of
/// its own.
class ProvidersRemoteDataSourceImpl final : public ProvidersRemoteDataSource {
public:
    ProvidersRemoteDataSourceImpl(std::shared_ptr<http::HttpClient> client,
                                  std::shared_ptr<const ProvidersUrlProviderDelegate> urlProvider,
                                  std::shared_ptr<const HttpExceptionMapper> exceptionMapper,
                                  std::shared_ptr<const ProviderRemoteMapper> providerRemoteMapper,
                                  std::shared_ptr<const ProviderDataMapper> providerDataMapper);

    /// The details address followed by "(providerId=<id>)" and a fixed, already encoded
    /// `$select` query that goes out byte for byte.
    Task<provider::ProviderData> getProviderById(std::int32_t providerId) override;
    /// Query "locationId", "trade" and, only when given, "assetId", in this order, every
    /// value percent-encoded.
    Task<std::vector<servicerequestinfo::ProviderData>> getProviderByTrade(std::int32_t locationId, std::string trade,
                                                                         std::optional<std::int32_t> assetId) override;
    Task<LinkedMap<std::int32_t, std::string>> getProviders() override;

private:
    std::shared_ptr<http::HttpClient> client_;
    std::shared_ptr<const ProvidersUrlProviderDelegate> urlProvider_;
    std::shared_ptr<const HttpExceptionMapper> exceptionMapper_;
    std::shared_ptr<const ProviderRemoteMapper> providerRemoteMapper_;
    std::shared_ptr<const ProviderDataMapper> providerDataMapper_;
};

}  // namespace qorsdk
