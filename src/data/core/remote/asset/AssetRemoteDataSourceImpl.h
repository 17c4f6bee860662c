#pragma once
#include <memory>

#include "data/core/providers/AssetProviderDelegate.h"
#include "data/core/remote/errors/HttpExceptionMapper.h"
#include "data/datasources/remote/asset/AssetRemoteDataSource.h"
#include "data/mapper/asset/AssetsRemoteMapper.h"

namespace qorsdk::http {
class HttpClient;
}

namespace qorsdk {

/// POST "/assets/getfilteredassetsV1" with the search body. Every failure of the exchange goes
/// through the exception mapper.
class AssetRemoteDataSourceImpl final : public AssetRemoteDataSource {
public:
    AssetRemoteDataSourceImpl(std::shared_ptr<AssetProviderDelegate> urlProvider, std::shared_ptr<http::HttpClient> client,
                              std::shared_ptr<const HttpExceptionMapper> exceptionMapper, AssetsRemoteMapper mapper);

    Task<AssetsData> getFilteredAsset(std::vector<std::int32_t> recIds, std::string text, std::int32_t pageSize,
                                      std::int32_t pageNumber) override;

    /// `pageSize` × `pageNumber` in wrapping 32-bit arithmetic: a product beyond the 32-bit
    /// range wraps around, as the service's own clients compute it, instead of overflowing.
    static std::int32_t startIndex(std::int32_t pageSize, std::int32_t pageNumber) noexcept;

private:
    std::shared_ptr<AssetProviderDelegate> urlProvider_;
    std::shared_ptr<http::HttpClient> client_;
    std::shared_ptr<const HttpExceptionMapper> exceptionMapper_;
    AssetsRemoteMapper mapper_;
};

}  // namespace qorsdk
