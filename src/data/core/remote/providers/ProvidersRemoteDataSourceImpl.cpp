/*
 * Fetches providers in three ways: one by id with its details, those for a trade at a location,
 * and a map from id to name. Each way takes its address from the delegate, sends a GET through
 * receiveMapped with the shared client and the failure mapper, and builds the result from the
 * decoded answer. The first two read a mapper member after the wait, so the object has to outlive
 * the tasks it returns.
 */
#include "data/core/remote/providers/ProvidersRemoteDataSourceImpl.h"

#include <string>
#include <utility>
#include <vector>

#include "data/core/remote/RemoteCall.h"
#include "data/core/remote/models/providers/ShortProviderListRemote.h"
#include "data/core/remote/models/servicerequestinfo/QoriProvidersRemote.h"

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
    // The select text is joined to the address rather than put in `query`, where values are
    // percent-encoded and its "%2C" would be encoded a second time. For id 7 the address is
    // followed by "(providerId=7)" and then the select text.
    RemoteRequest request{.method = http::HttpMethod::Get,
                          .url = urlProvider_->provideProviderById() + "(providerId=" + std::to_string(providerId) + ")" +
                                 kProviderDetailsQuery};
    const auto answer = co_await receiveMapped<remote::ProviderRemote>(client_, exceptionMapper_, std::move(request));
    co_return providerRemoteMapper_->map(answer);
}

Task<std::vector<servicerequestinfo::ProviderData>> ProvidersRemoteDataSourceImpl::getProviderByTrade(
    std::int32_t locationId, std::string trade, std::optional<std::int32_t> assetId) {
    RemoteRequest request{.method = http::HttpMethod::Get,
                          .url = urlProvider_->provideProviderByTrade(),
                          .query = {{"locationId", std::to_string(locationId)}, {"trade", std::move(trade)}}};
    // Presence alone decides, so an id of 0 is still sent, as "0".
    if (assetId) request.query.emplace_back("assetId", std::to_string(*assetId));
    const auto answer = co_await receiveMapped<remote::QoriProvidersRemote>(client_, exceptionMapper_, std::move(request));
    std::vector<servicerequestinfo::ProviderData> providers;
    // A list that is absent from the answer gives the same empty result as a list without entries.
    if (answer.providers) {
        providers.reserve(answer.providers->size());
        for (const auto& provider : *answer.providers) providers.push_back(providerDataMapper_->map(provider));
    }
    co_return providers;
}

Task<LinkedMap<std::int32_t, std::string>> ProvidersRemoteDataSourceImpl::getProviders() {
    RemoteRequest request{.method = http::HttpMethod::Get, .url = urlProvider_->provideProviders()};
    const auto answer =
        co_await receiveMapped<remote::ShortProviderListRemote>(client_, exceptionMapper_, std::move(request));
    LinkedMap<std::int32_t, std::string> providers;
    // A provider without a name keeps its entry, with an empty text as the name.
    for (const auto& provider : answer.value) providers.put(provider.id, provider.name.value_or(""));
    co_return providers;
}

}  // namespace qorsdk
