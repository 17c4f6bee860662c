#include "data/core/remote/createworkorder/GlCodesRemoteDataSourceImpl.h"

#include "data/core/remote/LookupRequests.h"
#include "data/core/remote/models/createworkorder/ApprovalCodesRemote.h"
#include "data/core/remote/models/createworkorder/GlCodeRemote.h"
#include "qorsdk/http/JsonContent.h"

namespace qorsdk {

GlCodesRemoteDataSourceImpl::GlCodesRemoteDataSourceImpl(std::shared_ptr<http::HttpClient> client,
                                                         std::shared_ptr<SubscribersUrlProviderDelegate> urlProvider,
                                                         ApprovalCodesRemoteMapper mapper,
                                                         std::shared_ptr<const HttpExceptionMapper> exceptionMapper)
    : client_(std::move(client)), urlProvider_(std::move(urlProvider)), mapper_(mapper),
      exceptionMapper_(std::move(exceptionMapper)) {}

Task<ApprovalCodesData> GlCodesRemoteDataSourceImpl::getApprovalCodes(std::int32_t locationId, std::string category) {
    const std::string address = urlProvider_->provideGlCodes() + "/GetApprovalCodes";
    std::exception_ptr failure;
    try {
        const std::vector<QueryParameter> query{{"locationId", decimal(locationId)}, {"category", std::move(category)}};
        http::HttpRequestBuilder request(http::HttpMethod::Get, addressWithQuery(address, query));
        const auto answer = co_await http::receive<remote::ApprovalCodesRemote>(client_, std::move(request));
        co_return mapper_.map(answer);
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(exceptionMapper_->map(failure));
}

Task<std::string> GlCodesRemoteDataSourceImpl::getGlCode(std::int32_t subscriberId, std::int32_t locationId,
                                                         std::string trade, std::string category) {
    const std::string address = urlProvider_->provideGlCodes() + "/GetGlCode";
    std::exception_ptr failure;
    try {
        const std::vector<QueryParameter> query{{"subscriberId", decimal(subscriberId)},
                                                {"locationId", decimal(locationId)},
                                                {"trade", std::move(trade)},
                                                {"category", std::move(category)}};
        http::HttpRequestBuilder request(http::HttpMethod::Get, addressWithQuery(address, query));
        auto answer = co_await http::receive<remote::GlCodeRemote>(client_, std::move(request));
        co_return std::move(answer.glCode).value_or("");
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(exceptionMapper_->map(failure));
}

}  // namespace qorsdk
