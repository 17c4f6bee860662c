/*
 * Exchanges a refresh token for new tokens in two ways. refreshAccessToken posts a form with
 * headers handed in by the caller, while refreshJwtToken posts JSON and takes both headers from
 * the device provider. Both decode the same AuthTokenRemote through receiveMapped and leave its
 * conversion to the caller.
 */
#include "data/core/remote/auth/RefreshTokenRemoteDataSourceImpl.h"

#include <utility>

#include "data/core/remote/RemoteCall.h"
#include "data/core/remote/models/auth/RefreshJwtTokenRemoteParams.h"

namespace qorsdk {

using http::HttpMethod;

RefreshTokenRemoteDataSourceImpl::RefreshTokenRemoteDataSourceImpl(std::shared_ptr<UrlProvider> urlProvider,
                                                                   std::shared_ptr<http::HttpClient> client,
                                                                   std::shared_ptr<HttpExceptionMapper> httpExceptionMapper,
                                                                   std::shared_ptr<DeviceProvider> deviceProvider)
    : urlProvider_(std::move(urlProvider)), client_(std::move(client)),
      httpExceptionMapper_(std::move(httpExceptionMapper)), deviceProvider_(std::move(deviceProvider)) {}

Task<AuthTokenRemote> RefreshTokenRemoteDataSourceImpl::refreshAccessToken(std::string refreshToken,
                                                                           std::string userAgent,
                                                                           std::string authorization) {
    http::FormBody form;
    // Fields are added in the order grant_type, refresh_token, user_type; only the token varies
    // between calls.
    form.fields.emplace_back("grant_type", "refresh_token");
    form.fields.emplace_back("refresh_token", std::move(refreshToken));
    form.fields.emplace_back("user_type", "Subscriber");
    RemoteRequest request{.method = HttpMethod::Post, .url = urlProvider_->provideRefreshToken(), .body = std::move(form)};
    // Must precede the last line, which moves the request away. The client's own headers follow
    // these two.
    request.headers.append("Authorization", std::move(authorization));
    request.headers.append("User-Agent", std::move(userAgent));
    co_return co_await receiveMapped<AuthTokenRemote>(client_, httpExceptionMapper_, std::move(request));
}

Task<AuthTokenRemote> RefreshTokenRemoteDataSourceImpl::refreshJwtToken(std::string refreshToken) {
    RefreshJwtTokenRemoteParams params;
    params.refreshToken = std::move(refreshToken);
    RemoteRequest request{.method = HttpMethod::Post,
                          .url = urlProvider_->provideRefreshJwtToken(),
                          .body = http::jsonBody(params)};
    // Read from the device provider on every call, so a refresh uses the values current at that
    // moment. User-Agent comes first here, the reverse of refreshAccessToken, and headers are sent
    // in the order they are appended.
    request.headers.append("User-Agent", deviceProvider_->userAgent());
    request.headers.append("Authorization", deviceProvider_->authorization());
    co_return co_await receiveMapped<AuthTokenRemote>(client_, httpExceptionMapper_, std::move(request));
}

}  // namespace qorsdk
