/*
 * Loads a subscriber's categories with one GET and folds the decoded array into a map from
 * category id to name. The map keeps the order of the answer.
 */
#include "data/core/remote/categories/CategoriesRemoteDataSourceImpl.h"

#include "data/core/remote/RemoteCall.h"
#include "data/core/remote/models/reference/CategoryRemote.h"

namespace qorsdk {

CategoriesRemoteDataSourceImpl::CategoriesRemoteDataSourceImpl(std::shared_ptr<http::HttpClient> client,
                                                               std::shared_ptr<CategoriesUrlProviderDelegate> urlProvider,
                                                               std::shared_ptr<const HttpExceptionMapper> exceptionMapper)
    : client_(std::move(client)), urlProvider_(std::move(urlProvider)), exceptionMapper_(std::move(exceptionMapper)) {}

Task<LinkedMap<std::int32_t, std::string>> CategoriesRemoteDataSourceImpl::getCategories(std::int32_t subscriberId) {
    // The parameter name is plural but carries a single id: subscriber 7 is sent as
    // "subscriberIds=7".
    RemoteRequest request{.method = http::HttpMethod::Get,
                          .url = urlProvider_->provideCategories(),
                          .query = {{"subscriberIds", std::to_string(subscriberId)}}};
    const auto answer =
        co_await receiveMapped<std::vector<remote::CategoryRemote>>(client_, exceptionMapper_, std::move(request));
    // Filled only after the whole answer has been decoded, so a failed exchange yields no partial
    // map; an empty array gives an empty one.
    LinkedMap<std::int32_t, std::string> categories;
    for (const remote::CategoryRemote& category : answer) categories.put(category.id, category.name);
    co_return categories;
}

}  // namespace qorsdk
