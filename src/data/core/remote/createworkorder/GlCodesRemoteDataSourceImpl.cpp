/*
 * Looks up approval codes and GL codes, each with one GET. Both operations share the base address
 * from provideGlCodes and append their own path to it. The approval codes pass through mapper_,
 * while the GL code is returned as plain text.
 */
#include "data/core/remote/createworkorder/GlCodesRemoteDataSourceImpl.h"

#include "data/core/remote/RemoteCall.h"
#include "data/core/remote/models/createworkorder/ApprovalCodesRemote.h"
#include "data/core/remote/models/createworkorder/GlCodeRemote.h"

namespace qorsdk {

GlCodesRemoteDataSourceImpl::GlCodesRemoteDataSourceImpl(std::shared_ptr<http::HttpClient> client,
                                                         std::shared_ptr<SubscribersUrlProviderDelegate> urlProvider,
                                                         ApprovalCodesRemoteMapper mapper,
                                                         std::shared_ptr<const HttpExceptionMapper> exceptionMapper)
    : client_(std::move(client)), urlProvider_(std::move(urlProvider)), mapper_(mapper),
      exceptionMapper_(std::move(exceptionMapper)) {}

Task<ApprovalCodesData> GlCodesRemoteDataSourceImpl::getApprovalCodes(std::int32_t locationId, std::string category) {
    // The path is joined by plain concatenation and brings its own slash, so a base address ending
    // in one would give two.
    RemoteRequest request{.method = http::HttpMethod::Get,
                          .url = urlProvider_->provideGlCodes() + "/GetApprovalCodes",
                          .query = {{"locationId", std::to_string(locationId)}, {"category", std::move(category)}}};
    const auto answer = co_await receiveMapped<remote::ApprovalCodesRemote>(client_, exceptionMapper_, std::move(request));
    co_return mapper_.map(answer);
}

Task<std::string> GlCodesRemoteDataSourceImpl::getGlCode(std::int32_t subscriberId, std::int32_t locationId,
                                                         std::string trade, std::string category) {
    // Parameters are sent in the order written, and an empty trade or category still goes out, as
    // "trade=" or "category=".
    RemoteRequest request{.method = http::HttpMethod::Get,
                          .url = urlProvider_->provideGlCodes() + "/GetGlCode",
                          .query = {{"subscriberId", std::to_string(subscriberId)},
                                    {"locationId", std::to_string(locationId)},
                                    {"trade", std::move(trade)},
                                    {"category", std::move(category)}}};
    auto answer = co_await receiveMapped<remote::GlCodeRemote>(client_, exceptionMapper_, std::move(request));
    // An answer without a code becomes the empty text, so callers cannot tell a missing code from
    // an empty one.
    co_return std::move(answer.glCode).value_or("");
}

}  // namespace qorsdk
