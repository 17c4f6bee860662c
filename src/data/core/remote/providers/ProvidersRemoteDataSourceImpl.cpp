#include "data/core/remote/providers/ProvidersRemoteDataSourceImpl.h"

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include <vector>

#include "data/core/providers/UrlPaths.h"
#include "data/core/remote/models/providers/ShortProviderListRemote.h"
#include "data/core/remote/models/servicerequestinfo/QoriProvidersRemote.h"
#include "qorsdk/http/JsonContent.h"

namespace qorsdk {

namespace {

/// The members the details request selects; "MyProviderReview" is asked for but not read.
constexpr const char* kProviderDetailsQuery =
    "?%24select=Id%2CName%2CZip%2CState%2CCity%2CPhone%2CEmail%2CReviewsInfo%2CMyProviderReview";

}  // namespace

ProvidersRemoteDataSourceImpl::ProvidersRemoteDataSourceImpl(
    std::shared_ptr<http::HttpClient> client, std::shared_ptr<const ProvidersUrlProviderDelegate> urlProvider,
    std::shared_ptr<const HttpExceptionMapper> exceptionMapper,
    std::shared_ptr<const ProviderRemoteMapper> providerRemoteMapper,
    std::shared_ptr<const ProviderDataMapper> providerDataMapper)
    : client_(std::move(client)), urlProvider_(std::move(urlProvider)), exceptionMapper_(std::move(exceptionMapper)),
      providerRemoteMapper_(std::move(providerRemoteMapper)), providerDataMapper_(std::move(providerDataMapper)) {}

Task<provider::ProviderData> ProvidersRemoteDataSourceImpl::getProviderById(std::int32_t providerId) {
    std::exception_ptr failure;
    try {
        std::string url = urlProvider_->provideProviderById();
        url += "(providerId=" + std::to_string(providerId) + ")";
        url += kProviderDetailsQuery;
        http::HttpRequestBuilder request(http::HttpMethod::Get, std::move(url));
        const remote::ProviderRemote answer =
            co_await http::receive<remote::ProviderRemote>(client_, std::move(request));
        co_return providerRemoteMapper_->map(answer);
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(exceptionMapper_->map(failure));
}

Task<std::vector<servicerequestinfo::ProviderData>> ProvidersRemoteDataSourceImpl::getProviderByTrade(
    std::int32_t locationId, std::string trade, std::optional<std::int32_t> assetId) {
    std::exception_ptr failure;
    try {
        std::vector<QueryParameter> query{{"locationId", std::to_string(locationId)}, {"trade", trade}};
        if (assetId) query.emplace_back("assetId", std::to_string(*assetId));
        http::HttpRequestBuilder request(http::HttpMethod::Get, withQuery(urlProvider_->provideProviderByTrade(), query));
        const remote::QoriProvidersRemote answer =
            co_await http::receive<remote::QoriProvidersRemote>(client_, std::move(request));
        std::vector<servicerequestinfo::ProviderData> providers;
        if (answer.providers) {
            providers.reserve(answer.providers->size());
            for (const auto& provider : *answer.providers) providers.push_back(providerDataMapper_->map(provider));
        }
        co_return providers;
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(exceptionMapper_->map(failure));
}

Task<LinkedMap<std::int32_t, std::string>> ProvidersRemoteDataSourceImpl::getProviders() {
    std::exception_ptr failure;
    try {
        http::HttpRequestBuilder request(http::HttpMethod::Get, urlProvider_->provideProviders());
        const remote::ShortProviderListRemote answer =
            co_await http::receive<remote::ShortProviderListRemote>(client_, std::move(request));
        LinkedMap<std::int32_t, std::string> providers;
        for (const auto& provider : answer.value) providers.put(provider.id, provider.name.value_or(""));
        co_return providers;
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(exceptionMapper_->map(failure));
}

}  // namespace qorsdk
