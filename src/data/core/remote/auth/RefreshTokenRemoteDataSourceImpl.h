#pragma once
#include <memory>
#include <string>

#include "data/core/providers/UrlProvider.h"
#include "data/core/remote/errors/HttpExceptionMapper.h"
#include "data/datasources/remote/auth/RefreshTokenRemoteDataSource.h"
#include "qorsdk/http/HttpClient.h"
#include "qorsdk/providers/DeviceProvider.h"

namespace qorsdk {

/// Each exchange reads its address when the request is built, sends one request and returns
/// the token answer unchanged; any failure on the way is mapped once.
class RefreshTokenRemoteDataSourceImpl final : public RefreshTokenRemoteDataSource {
public:
    RefreshTokenRemoteDataSourceImpl(std::shared_ptr<UrlProvider> urlProvider, std::shared_ptr<http::HttpClient> client,
                                     std::shared_ptr<HttpExceptionMapper> httpExceptionMapper,
                                     std::shared_ptr<DeviceProvider> deviceProvider);

    Task<AuthTokenRemote> refreshAccessToken(std::string refreshToken, std::string userAgent,
                                             std::string authorization) override;
    Task<AuthTokenRemote> refreshJwtToken(std::string refreshToken) override;

private:
    std::shared_ptr<UrlProvider> urlProvider_;
    std::shared_ptr<http::HttpClient> client_;
    std::shared_ptr<HttpExceptionMapper> httpExceptionMapper_;
    std::shared_ptr<DeviceProvider> deviceProvider_;
};

}  // namespace qorsdk
