#include "data/core/remote/auth/RefreshTokenRemoteDataSourceImpl.h"

#include <utility>

#include "data/core/remote/models/auth/RefreshJwtTokenRemoteParams.h"
#include "qorsdk/http/JsonContent.h"

namespace qorsdk {

using http::HttpMethod;
using http::HttpRequestBuilder;

RefreshTokenRemoteDataSourceImpl::RefreshTokenRemoteDataSourceImpl(std::shared_ptr<UrlProvider> urlProvider,
                                                                   std::shared_ptr<http::HttpClient> client,
                                                                   std::shared_ptr<HttpExceptionMapper> httpExceptionMapper,
                                                                   std::shared_ptr<DeviceProvider> deviceProvider)
    : urlProvider_(std::move(urlProvider)), client_(std::move(client)),
      httpExceptionMapper_(std::move(httpExceptionMapper)), deviceProvider_(std::move(deviceProvider)) {}

Task<AuthTokenRemote> RefreshTokenRemoteDataSourceImpl::refreshAccessToken(std::string refreshToken,
                                                                           std::string userAgent,
                                                                           std::string authorization) {
    std::exception_ptr failure;
    try {
        HttpRequestBuilder request(HttpMethod::Post, urlProvider_->provideRefreshToken());
        http::FormBody form;
        form.fields.emplace_back("grant_type", "refresh_token");
        form.fields.emplace_back("refresh_token", std::move(refreshToken));
        form.fields.emplace_back("user_type", "Subscriber");
        request.body = std::move(form);
        request.headers.append("Authorization", std::move(authorization));
        request.headers.append("User-Agent", std::move(userAgent));
        co_return co_await http::receive<AuthTokenRemote>(client_, std::move(request));
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(httpExceptionMapper_->map(failure));
}

Task<AuthTokenRemote> RefreshTokenRemoteDataSourceImpl::refreshJwtToken(std::string refreshToken) {
    std::exception_ptr failure;
    try {
        HttpRequestBuilder request(HttpMethod::Post, urlProvider_->provideRefreshJwtToken());
        RefreshJwtTokenRemoteParams params;
        params.refreshToken = std::move(refreshToken);
        request.body = http::jsonBody(params);
        request.headers.append("User-Agent", deviceProvider_->userAgent());
        request.headers.append("Authorization", deviceProvider_->authorization());
        co_return co_await http::receive<AuthTokenRemote>(client_, std::move(request));
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(httpExceptionMapper_->map(failure));
}

}  // namespace qorsdk
