/*
 * Trades credentials, access codes or a subsidiary's id for access tokens, and reads and registers
 * SSO data. A method builds a RemoteRequest from the provider's address and, for a POST, a form or
 * JSON body, then adds its headers and markers before sending it. The two calls that take a client
 * identifier go through sendIdentified, which attaches it to a refusal; the others use
 * receiveMapped. Token answers leave through the shared accessTokenMapper_.
 */
#include "data/core/remote/auth/AuthRemoteDataSourceImpl.h"

#include <optional>
#include <utility>

#include "data/core/remote/RemoteCall.h"
#include "data/core/remote/feature/AuthRefreshTokenFeature.h"
#include "data/core/remote/models/auth/AuthTokenRemote.h"
#include "data/core/remote/models/auth/JwtTokenRemoteParams.h"
#include "data/core/remote/models/auth/RetrieveChildSubscriberJwtTokenRemoteParams.h"
#include "data/core/remote/models/auth/RetrieveJwtAccessTokenRemoteParams.h"
#include "data/core/remote/models/auth/SsoClientRegisterRemoteParams.h"
#include "data/core/remote/models/auth/SsoRemote.h"
#include "domain/exceptions/CoreException.h"

namespace qorsdk {

namespace {

using http::HttpMethod;

// The user type of the user id and password sign-in; the access code sign-in takes its type from
// the caller.
constexpr const char* kSubscriberParamsUserType = "Subscriber";

// `address` with the query parameter `name`=`value`, both form-encoded: a blank as "+", every
// character but letters, digits and "-._~" as its percent escapes, so that "+", "&", "=" and
// "#" stay inside the value.
std::string withQueryParameter(std::string address, std::string name, std::string value) {
    http::FormBody query;
    query.fields.emplace_back(std::move(name), std::move(value));
    // An address that already has a query is extended, not given a second "?": "/a" becomes
    // "/a?key=x", and "/a?v=1" becomes "/a?v=1&key=x".
    address += address.find('?') == std::string::npos ? '?' : '&';
    address += http::encodeForm(query);
    return address;
}

// Tells the kind of a stored failure by raising it again and seeing which handler takes it, since
// an exception_ptr gives no other access to its type. Types derived from Response count too. The
// pointer must not be null.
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
    // Mapped first without the identifier, because only the mapped failure shows whether the
    // service refused. If it did, the second call takes that mapped failure, not the raw one, and
    // adds the identifier. With an empty identifier, or any other kind of failure, the first
    // result stands.
    std::exception_ptr mapped = mapper.map(failure);
    if (!clientIdentifier.empty() && isResponse(mapped)) return mapper.map(mapped, clientIdentifier);
    return mapped;
}

// A form POST with the caller's credentials: "Authorization", then "User-Agent".
RemoteRequest formRequest(std::string address, FormFields form, std::string authorization, std::string userAgent) {
    RemoteRequest request{.method = HttpMethod::Post, .url = std::move(address), .body = http::FormBody{std::move(form)}};
    request.headers.append("Authorization", std::move(authorization));
    request.headers.append("User-Agent", std::move(userAgent));
    return request;
}

// The exchange of the frame, but a refusal of the service carries `clientIdentifier` as its
// extra information when that is not empty.
Task<http::HttpResponse> sendIdentified(std::shared_ptr<http::HttpClient> client,
                                        std::shared_ptr<const HttpExceptionMapper> mapper, RemoteRequest request,
                                        std::string clientIdentifier) {
    // Holds the failure past the end of the handler, so that it is mapped and raised outside the
    // try block. A successful exchange has already returned by then, so the code below runs with a
    // failure set.
    std::exception_ptr failure;
    try {
        co_return co_await sendRemote(std::move(client), std::move(request));
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(mapWithIdentifier(*mapper, failure, clientIdentifier));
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
    // The key is written into the address here and the request's own query stays empty, so the
    // value is encoded once, in the form style.
    RemoteRequest request{.method = HttpMethod::Get,
                          .url = withQueryParameter(urlProvider_->provideSso(), "key", std::move(ssoId))};
    auto answer = co_await receiveMapped<remote::SsoRemote>(client_, httpExceptionMapper_, std::move(request));
    // A member of a local is not moved implicitly on return, so the explicit move saves a copy;
    // that is why the answer is not const.
    co_return std::move(answer.sso);
}

Task<void> AuthRemoteDataSourceImpl::ssoClientRegistration(std::string invitationKey, std::string clientIdentifier,
                                                           std::string clientDescription) {
    remote::SsoClientRegisterRemoteParams params;
    params.invitationKey = std::move(invitationKey);
    // Copied, not moved, because the same identifier is needed again below to label a refusal.
    params.clientIdentifier = clientIdentifier;
    params.clientDescription = std::move(clientDescription);
    RemoteRequest request{.method = HttpMethod::Post,
                          .url = urlProvider_->provideSsoClientRegistration(),
                          .body = http::jsonBody(params)};
    // The answer's body is dropped; finishing without an exception is the whole result.
    co_await sendIdentified(client_, httpExceptionMapper_, std::move(request), std::move(clientIdentifier));
}

Task<AccessTokenData> AuthRemoteDataSourceImpl::retrieveAccessToken(FormFields form, std::string userAgent,
                                                                    std::string authorization) {
    // formRequest takes the authorization before the user agent, the reverse of this method's own
    // parameters. Both are plain strings, so a swap would compile and send each under the other's
    // header.
    RemoteRequest request = formRequest(urlProvider_->provideRetrieveAccessToken(), std::move(form),
                                        std::move(authorization), std::move(userAgent));
    const auto answer = co_await receiveMapped<AuthTokenRemote>(client_, httpExceptionMapper_, std::move(request));
    co_return accessTokenMapper_->map(answer);
}

Task<AccessTokenData> AuthRemoteDataSourceImpl::retrieveJwtToken(FormFields form, std::string userAgent,
                                                                 std::string authorization) {
    // The same exchange as retrieveAccessToken at another address, with the same swapped order of
    // the last two arguments.
    RemoteRequest request = formRequest(urlProvider_->provideRetrieveJwtToken(), std::move(form),
                                        std::move(authorization), std::move(userAgent));
    const auto answer = co_await receiveMapped<AuthTokenRemote>(client_, httpExceptionMapper_, std::move(request));
    co_return accessTokenMapper_->map(answer);
}

Task<AccessTokenData> AuthRemoteDataSourceImpl::retrieveJwtToken(std::string userId, std::string password,
                                                                 std::string authorization) {
    // This overload posts JSON to the address that its form namesake uses, and adds no User-Agent
    // of its own.
    remote::RetrieveJwtAccessTokenRemoteParams params;
    params.userId = std::move(userId);
    params.password = std::move(password);
    params.userType = kSubscriberParamsUserType;
    RemoteRequest request{.method = HttpMethod::Post,
                          .url = urlProvider_->provideRetrieveJwtToken(),
                          .body = http::jsonBody(params)};
    request.headers.append("Authorization", std::move(authorization));
    // Marks the request for the client's plug-ins, and has to happen before the request is moved
    // away. Each RemoteRequest starts with a fresh attribute set, so the mark does not leak into
    // other requests.
    request.attributes->put(AuthRefreshTokenFeature::authUser(), Unit{});
    const auto answer = co_await receiveMapped<AuthTokenRemote>(client_, httpExceptionMapper_, std::move(request));
    co_return accessTokenMapper_->map(answer);
}

Task<AccessTokenData> AuthRemoteDataSourceImpl::retrieveJwtTokenForMobileAccessCode(std::string clientIdentifier,
                                                                                    std::string accessCode,
                                                                                    std::string userType,
                                                                                    std::string authorization) {
    // The client identifier is not part of this body; it serves only to label a refusal of the
    // service.
    remote::JwtTokenRemoteParams params;
    params.accessCode = std::move(accessCode);
    params.userType = std::move(userType);
    RemoteRequest request{.method = HttpMethod::Post,
                          .url = urlProvider_->provideRetrieveJwtToken(),
                          .body = http::jsonBody(params)};
    request.headers.append("Authorization", std::move(authorization));
    request.attributes->put(AuthRefreshTokenFeature::authUser(), Unit{});
    // receiveMapped has no place for an identifier, so the raw answer is fetched here and decoded
    // as a separate step.
    const http::HttpResponse answer =
        co_await sendIdentified(client_, httpExceptionMapper_, std::move(request), std::move(clientIdentifier));
    co_return accessTokenMapper_->map(http::bodyAs<AuthTokenRemote>(answer));
}

Task<AccessTokenData> AuthRemoteDataSourceImpl::retrieveChildSubscriberJwtToken(std::string subsidiaryId,
                                                                                std::string userAgent) {
    // Unlike the other token calls, this one takes no authorization from its caller: authSettings_
    // supplies the parent's, so the request is made in the parent's name for the given subsidiary.
    remote::RetrieveChildSubscriberJwtTokenRemoteParams params;
    params.subsidiaryId = std::move(subsidiaryId);
    RemoteRequest request{.method = HttpMethod::Post,
                          .url = urlProvider_->provideRetrieveJwtToken(),
                          .body = http::jsonBody(params)};
    // The universal account's own token, read now.
    request.headers.append("Authorization", authSettings_->parentAuthorization());
    request.headers.append("User-Agent", std::move(userAgent));
    // A different marker from the one the user sign-ins set, so plug-ins can tell the two apart.
    request.attributes->put(AuthRefreshTokenFeature::authChildSubscriber(), Unit{});
    const auto answer = co_await receiveMapped<AuthTokenRemote>(client_, httpExceptionMapper_, std::move(request));
    co_return accessTokenMapper_->map(answer);
}

}  // namespace qorsdk
