#include "data/core/remote/auth/AuthRemoteDataSourceImpl.h"

#include <optional>
#include <utility>

#include "data/core/remote/feature/AuthRefreshTokenFeature.h"
#include "data/core/remote/models/auth/AuthTokenRemote.h"
#include "data/core/remote/models/auth/JwtTokenRemoteParams.h"
#include "data/core/remote/models/auth/RetrieveChildSubscriberJwtTokenRemoteParams.h"
#include "data/core/remote/models/auth/RetrieveJwtAccessTokenRemoteParams.h"
#include "data/core/remote/models/auth/SsoClientRegisterRemoteParams.h"
#include "data/core/remote/models/auth/SsoRemote.h"
#include "domain/exceptions/CoreException.h"
#include "qorsdk/http/JsonContent.h"

namespace qorsdk {

namespace {

using http::HttpMethod;
using http::HttpRequestBuilder;

constexpr const char* kSubscriber = "Subscriber";

// `address` with the query parameter `name`=`value`, both form-encoded: a blank as "+", every
// character but letters, digits and "-._~" as its percent escapes, so that "+", "&", "=" and
// "#" stay inside the value.
std::string withQueryParameter(std::string address, std::string name, std::string value) {
    http::FormBody query;
    query.fields.emplace_back(std::move(name), std::move(value));
    address += address.find('?') == std::string::npos ? '?' : '&';
    address += http::encodeForm(query);
    return address;
}

bool isResponse(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const CoreException::Network::Response&) {
        return true;
    } catch (...) {
        return false;
    }
}

// The mapped failure; a refusal of the service carries `clientIdentifier` as its extra
// information when that is not empty.
std::exception_ptr mapWithIdentifier(const HttpExceptionMapper& mapper, const std::exception_ptr& failure,
                                     const std::string& clientIdentifier) {
    std::exception_ptr mapped = mapper.map(failure);
    if (!clientIdentifier.empty() && isResponse(mapped)) return mapper.map(mapped, clientIdentifier);
    return mapped;
}

HttpRequestBuilder formRequest(std::string address, FormFields form) {
    HttpRequestBuilder request(HttpMethod::Post, std::move(address));
    request.body = http::FormBody{std::move(form)};
    return request;
}

}  // namespace

AuthRemoteDataSourceImpl::AuthRemoteDataSourceImpl(std::shared_ptr<UrlProvider> urlProvider,
                                                   std::shared_ptr<http::HttpClient> client,
                                                   std::shared_ptr<HttpExceptionMapper> httpExceptionMapper,
                                                   std::shared_ptr<AccessTokenMapper> accessTokenMapper,
                                                   std::shared_ptr<AuthSettings> authSettings)
    : urlProvider_(std::move(urlProvider)), client_(std::move(client)),
      httpExceptionMapper_(std::move(httpExceptionMapper)), accessTokenMapper_(std::move(accessTokenMapper)),
      authSettings_(std::move(authSettings)) {}

Task<std::string> AuthRemoteDataSourceImpl::getSso(std::string ssoId) {
    std::exception_ptr failure;
    try {
        HttpRequestBuilder request(HttpMethod::Get, withQueryParameter(urlProvider_->provideSso(), "key", ssoId));
        const auto answer = co_await http::receive<remote::SsoRemote>(client_, std::move(request));
        co_return answer.sso;
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(httpExceptionMapper_->map(failure));
}

Task<void> AuthRemoteDataSourceImpl::ssoClientRegistration(std::string invitationKey, std::string clientIdentifier,
                                                           std::string clientDescription) {
    std::exception_ptr failure;
    try {
        HttpRequestBuilder request(HttpMethod::Post, urlProvider_->provideSsoClientRegistration());
        remote::SsoClientRegisterRemoteParams params;
        params.invitationKey = std::move(invitationKey);
        params.clientIdentifier = clientIdentifier;
        params.clientDescription = std::move(clientDescription);
        request.body = http::jsonBody(params);
        co_await client_->execute(std::move(request));
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(mapWithIdentifier(*httpExceptionMapper_, failure, clientIdentifier));
}

Task<AccessTokenData> AuthRemoteDataSourceImpl::retrieveAccessToken(FormFields form, std::string userAgent,
                                                                    std::string authorization) {
    std::exception_ptr failure;
    try {
        HttpRequestBuilder request = formRequest(urlProvider_->provideRetrieveAccessToken(), std::move(form));
        request.headers.append("Authorization", std::move(authorization));
        request.headers.append("User-Agent", std::move(userAgent));
        co_return accessTokenMapper_->map(co_await http::receive<AuthTokenRemote>(client_, std::move(request)));
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(httpExceptionMapper_->map(failure));
}

Task<AccessTokenData> AuthRemoteDataSourceImpl::retrieveJwtToken(FormFields form, std::string userAgent,
                                                                 std::string authorization) {
    std::exception_ptr failure;
    try {
        HttpRequestBuilder request = formRequest(urlProvider_->provideRetrieveJwtToken(), std::move(form));
        request.headers.append("Authorization", std::move(authorization));
        request.headers.append("User-Agent", std::move(userAgent));
        co_return accessTokenMapper_->map(co_await http::receive<AuthTokenRemote>(client_, std::move(request)));
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(httpExceptionMapper_->map(failure));
}

Task<AccessTokenData> AuthRemoteDataSourceImpl::retrieveJwtToken(std::string userId, std::string password,
                                                                 std::string authorization) {
    std::exception_ptr failure;
    try {
        HttpRequestBuilder request(HttpMethod::Post, urlProvider_->provideRetrieveJwtToken());
        request.headers.append("Authorization", std::move(authorization));
        request.attributes->put(AuthRefreshTokenFeature::authUser(), Unit{});
        remote::RetrieveJwtAccessTokenRemoteParams params;
        params.userId = std::move(userId);
        params.password = std::move(password);
        params.userType = kSubscriber;
        request.body = http::jsonBody(params);
        co_return accessTokenMapper_->map(co_await http::receive<AuthTokenRemote>(client_, std::move(request)));
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(httpExceptionMapper_->map(failure));
}

Task<AccessTokenData> AuthRemoteDataSourceImpl::retrieveJwtTokenForMobileAccessCode(std::string clientIdentifier,
                                                                                    std::string accessCode,
                                                                                    std::string userType,
                                                                                    std::string authorization) {
    std::exception_ptr failure;
    try {
        HttpRequestBuilder request(HttpMethod::Post, urlProvider_->provideRetrieveJwtToken());
        request.headers.append("Authorization", std::move(authorization));
        request.attributes->put(AuthRefreshTokenFeature::authUser(), Unit{});
        remote::JwtTokenRemoteParams params;
        params.accessCode = std::move(accessCode);
        params.userType = std::move(userType);
        request.body = http::jsonBody(params);
        co_return accessTokenMapper_->map(co_await http::receive<AuthTokenRemote>(client_, std::move(request)));
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(mapWithIdentifier(*httpExceptionMapper_, failure, clientIdentifier));
}

Task<AccessTokenData> AuthRemoteDataSourceImpl::retrieveChildSubscriberJwtToken(std::string subsidiaryId,
                                                                                std::string userAgent) {
    std::exception_ptr failure;
    try {
        HttpRequestBuilder request(HttpMethod::Post, urlProvider_->provideRetrieveJwtToken());
        // The universal account's own token, read now.
        request.headers.append("Authorization", authSettings_->parentAuthorization());
        request.headers.append("User-Agent", std::move(userAgent));
        request.attributes->put(AuthRefreshTokenFeature::authChildSubscriber(), Unit{});
        remote::RetrieveChildSubscriberJwtTokenRemoteParams params;
        params.subsidiaryId = std::move(subsidiaryId);
        request.body = http::jsonBody(params);
        co_return accessTokenMapper_->map(co_await http::receive<AuthTokenRemote>(client_, std::move(request)));
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(httpExceptionMapper_->map(failure));
}

}  // namespace qorsdk
