/*
 * Searches assets page by page: the ids, the text and the page are packed into a JSON body and
 * posted, and the decoded answer is mapped to AssetsData. The service is given a start index
 * instead of a page number, and startIndex computes it.
 */
#include "data/core/remote/asset/AssetRemoteDataSourceImpl.h"

#include "data/core/remote/RemoteCall.h"
#include "data/core/remote/models/asset/AssetsRemote.h"
#include "data/core/remote/models/asset/FilteredAssetsRemoteParams.h"

namespace qorsdk {

AssetRemoteDataSourceImpl::AssetRemoteDataSourceImpl(std::shared_ptr<AssetProviderDelegate> urlProvider,
                                                     std::shared_ptr<http::HttpClient> client,
                                                     std::shared_ptr<const HttpExceptionMapper> exceptionMapper,
                                                     AssetsRemoteMapper mapper)
    : urlProvider_(std::move(urlProvider)), client_(std::move(client)), exceptionMapper_(std::move(exceptionMapper)),
      mapper_(mapper) {}

std::int32_t AssetRemoteDataSourceImpl::startIndex(std::int32_t pageSize, std::int32_t pageNumber) noexcept {
    // Multiplying as unsigned makes the wrap-around well defined, where overflow of a signed
    // product would be undefined behaviour. For example, 50000 × 50000 is 2,500,000,000, which
    // comes back as -1,794,967,296.
    const auto product = static_cast<std::uint32_t>(pageSize) * static_cast<std::uint32_t>(pageNumber);
    return static_cast<std::int32_t>(product);  // modulo 2^32 since C++20
}

Task<AssetsData> AssetRemoteDataSourceImpl::getFilteredAsset(std::vector<std::int32_t> recIds, std::string text,
                                                             std::int32_t pageSize, std::int32_t pageNumber) {
    remote::FilteredAssetsRemoteParams body;
    body.filter = std::move(text);
    body.recId = std::move(recIds);
    // Pages count from zero: at 50 per page, page 0 starts at 0 and page 3 at 150.
    body.startIndex = startIndex(pageSize, pageNumber);
    body.pageSize = pageSize;
    RemoteRequest request{.method = http::HttpMethod::Post,
                          .url = urlProvider_->provideFilteredAssets(),
                          .body = http::jsonBody(body)};
    const auto answer = co_await receiveMapped<remote::AssetsRemote>(client_, exceptionMapper_, std::move(request));
    co_return mapper_.map(answer);
}

}  // namespace qorsdk
