#pragma once
// Keeps the session alive: when the service no longer accepts a request's token (401, or a
// 400 whose error body lists the internal code 504), renews the stored token set once under
// one process-wide lock and sends a copy of the refused request again. The copy's answer takes
// the place of the refused one.
//
// - Single flight: every request is stamped, when it is sent, with the credential it relies on
//   (the stored authorization, or the parent authorization for a child-subscriber sign-in of
//   a child-subscriber session). After taking the lock a refused request compares its stamp
//   with the credential stored now; when they differ, another task renewed (or a sign-in
//   stored a new session) since the request left, and the request is only retried.
// - Single flight holds for failures too: the requests that wait for the lock while a renewal
//   for their credential runs share its failure (each fails with it, as the renewing request
//   does) instead of each running a renewal of its own. A request refused after that outcome
//   renews anew. A cancelled renewal is not shared: the next waiter renews.
// - Retries and renewals carry the circuit-breaker marker: they are never renewed or retried
//   again. Their 401 (or 400 with code 504) ends in `CoreException::Network::Unauthorized`,
//   a 403 with the update code on a sign-in address in the update error, and any other
//   unsuccessful answer goes on to the client's validation and the ordinary failure mapping.
// - Only an answer to a request that carried its "Authorization" renews: a refusal from another
//   origin, which a redirect reached without the credential, fails like any other answer.
// - The sign-in, token and SSO exchanges never trigger a renewal (their refusal means the
//   credentials were refused), except the child-subscriber sign-in, which is authorized with
//   the parent account's token and is retried with the renewed one.
// - A renewal stores its new token set only when the stored set is still the one it read
//   before the exchange: a session that a sign-in stored meanwhile is never overwritten.
// - A session on the universal account's own token holds that token as its parent token too:
//   a renewal of either renews both, as the token repository's renewal does.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/core/providers/UrlProvider.h"
#include "data/core/remote/errors/ErrorCodeMapper.h"
#include "data/core/remote/models/auth/AuthTokenRemote.h"
#include "data/datasources/settings/AuthSettings.h"
#include "qorsdk/api/RefreshTokenStatus.h"
#include "qorsdk/core/AsyncMutex.h"
#include "qorsdk/core/Task.h"
#include "qorsdk/http/Attributes.h"
#include "qorsdk/http/HttpClient.h"
#include "qorsdk/providers/DeviceProvider.h"

namespace qorsdk {

class AuthRefreshTokenFeature {
public:
    struct Config {
        std::shared_ptr<DeviceProvider> deviceProvider;
        std::shared_ptr<AuthSettings> authSettings;
        std::shared_ptr<UrlProvider> urlProvider;
        std::shared_ptr<ErrorCodeMapper> errorCodeMapper;
    };

    static constexpr const char* kKey = "AuthRefreshFeature";

    /// The refresh lock shared by every client of the process. Main-loop thread only.
    static AsyncMutex& refreshLock();
    /// Marks a retried copy or a token renewal (value carries nothing).
    static const http::AttributeKey<Unit>& circuitBreaker();
    /// Marks the sign-in of a universal account as one of its child subscribers.
    static const http::AttributeKey<Unit>& authChildSubscriber();
    /// Marks the user sign-in requests; nothing reads it.
    static const http::AttributeKey<Unit>& authUser();

    AuthRefreshTokenFeature(std::shared_ptr<DeviceProvider> deviceProvider, std::shared_ptr<AuthSettings> authSettings,
                            std::shared_ptr<UrlProvider> urlProvider, std::shared_ptr<ErrorCodeMapper> errorCodeMapper);

    /// Runs `block` on an empty configuration; every member is required, checked in the
    /// order deviceProvider, authSettings, urlProvider, errorCodeMapper.
    static std::shared_ptr<AuthRefreshTokenFeature> prepare(std::function<void(Config&)> block);
    /// Stamps every request in the earliest request phase and adds the answer step to the
    /// final receive phase of `client`.
    static void install(std::shared_ptr<AuthRefreshTokenFeature> plugin, http::HttpClient& client);

    /// One renewal attempt as the answer step sees it: `Repeat` without renewing when
    /// `changed`; otherwise runs `refreshToken` and gives `Repeat` on success, `Unauthorized`
    /// for a 401 client-error failure and `Error` for any other failure. Never raises.
    static Task<RefreshTokenStatus> refreshToken(std::shared_ptr<AuthRefreshTokenFeature> plugin,
                                                 std::shared_ptr<http::HttpClient> client,
                                                 std::shared_ptr<http::Attributes> attributes, bool changed);

    /// Renews the stored token set: the kind of the stored set and the refused request's
    /// attributes choose the exchange and which members the answer replaces (both, for a set
    /// that runs on its parent's own token). Stores the new set unless the stored set changed
    /// during the exchange. Returns true; raises what the exchange or the settings raise,
    /// storing nothing.
    Task<bool> refreshToken(std::shared_ptr<http::HttpClient> client, std::shared_ptr<http::Attributes> attributes);
    /// The OAuth refresh-token grant on "/oauth/token" with the stored refresh token.
    Task<AuthTokenRemote> refreshAccessToken(std::shared_ptr<http::HttpClient> client);
    /// The JWT renewal on "/jwt/token" with `refreshToken`.
    Task<AuthTokenRemote> refreshJwtToken(std::shared_ptr<http::HttpClient> client, std::string refreshToken);

    /// The authorization value a request with `attributes` relies on, as stored now.
    std::string credentialFor(const http::Attributes& attributes) const;
    /// The copy of `sent` to send after a renewal: marked, without the old "Authorization";
    /// a child-subscriber sign-in gets the renewed parent authorization in its place.
    http::HttpRequestBuilder retryCopy(const http::HttpRequest& sent) const;

private:
    static Task<http::HttpResponse> onAnswer(std::shared_ptr<AuthRefreshTokenFeature> plugin,
                                             std::shared_ptr<http::HttpClient> client, http::HttpResponse answer,
                                             http::ReceiveProceed proceed);
    static Task<http::HttpResponse> renewAndRetry(std::shared_ptr<AuthRefreshTokenFeature> plugin,
                                                  std::shared_ptr<http::HttpClient> client, http::HttpResponse answer,
                                                  http::ReceiveProceed proceed);
    void stamp(http::HttpRequestBuilder& request) const;
    // The outcome of a renewal that failed for `credential`, when it came after the moment at
    // which renewals numbered `seen`.
    std::optional<RefreshTokenStatus> sharedFailure(const std::string& credential, std::uint64_t seen) const;
    // Notes the outcome of a renewal for `credential`.
    void noteRenewal(const std::string& credential, const RefreshTokenStatus& outcome);
    std::optional<CoreException::Network::Response> errorBody(const http::HttpResponse& answer) const;

    std::shared_ptr<DeviceProvider> deviceProvider_;
    std::shared_ptr<AuthSettings> authSettings_;
    std::shared_ptr<UrlProvider> urlProvider_;
    std::shared_ptr<ErrorCodeMapper> errorCodeMapper_;

    // The renewals this instance ran, and the latest if it failed. Loop thread only.
    struct FailedRenewal {
        std::string credential;
        RefreshTokenStatus outcome;
        std::uint64_t number;
    };
    std::uint64_t renewals_ = 0;
    std::optional<FailedRenewal> lastFailure_;
};

}  // namespace qorsdk
