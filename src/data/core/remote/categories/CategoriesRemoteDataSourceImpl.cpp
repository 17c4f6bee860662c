#include "data/core/remote/categories/CategoriesRemoteDataSourceImpl.h"

#include "data/core/remote/LookupRequests.h"
#include "data/core/remote/models/reference/CategoryRemote.h"
#include "qorsdk/http/JsonContent.h"

namespace qorsdk {

CategoriesRemoteDataSourceImpl::CategoriesRemoteDataSourceImpl(std::shared_ptr<http::HttpClient> client,
                                                               std::shared_ptr<CategoriesUrlProviderDelegate> urlProvider,
                                                               std::shared_ptr<const HttpExceptionMapper> exceptionMapper)
    : client_(std::move(client)), urlProvider_(std::move(urlProvider)), exceptionMapper_(std::move(exceptionMapper)) {}

Task<LinkedMap<std::int32_t, std::string>> CategoriesRemoteDataSourceImpl::getCategories(std::int32_t subscriberId) {
    std::exception_ptr failure;
    try {
        const std::vector<QueryParameter> query{{"subscriberIds", decimal(subscriberId)}};
        http::HttpRequestBuilder request(http::HttpMethod::Get, addressWithQuery(urlProvider_->provideCategories(), query));
        const auto answer = co_await http::receive<std::vector<remote::CategoryRemote>>(client_, std::move(request));
        LinkedMap<std::int32_t, std::string> categories;
        for (const remote::CategoryRemote& category : answer) categories.put(category.id, category.name);
        co_return categories;
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(exceptionMapper_->map(failure));
}

}  // namespace qorsdk
