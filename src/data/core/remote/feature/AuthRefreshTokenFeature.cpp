/*
 * Turns a refused answer into a renewal of the stored session and one repeat of the request. On
 * the way out, stamp notes the credential a request relies on; on the way back, onAnswer sorts the
 * answer by status, markers and error body and passes it on, raises, or hands it to renewAndRetry.
 * Under the shared lock, that method repeats the request, adopts a failure another request has
 * just met, or runs refreshToken. Renewals and repeats use the same client, so their
 * circuit-breaker marker is what keeps them out of renewAndRetry.
 */
#include "data/core/remote/feature/AuthRefreshTokenFeature.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "data/core/local/token/RenewedTokenSet.h"
#include "data/core/remote/errors/HttpFailures.h"
#include "data/core/remote/feature/UpdateApplicationFeature.h"
#include "data/core/remote/models/auth/RefreshJwtTokenRemoteParams.h"
#include "data/core/settings/NotSignedInException.h"
#include "domain/exceptions/CoreException.h"
#include "domain/exceptions/InternalErrorCode.h"
#include "qorsdk/api/exceptions/SdkException.h"
#include "qorsdk/http/JsonContent.h"

namespace qorsdk {

namespace {

using http::HttpRequestBuilder;
using http::HttpResponse;

// The credential a request relied on when it was sent (see credentialFor).
const http::AttributeKey<std::string>& sentCredential() {
    // Allocated once and not freed, here and in the accessors below, so a task that still runs
    // while the process shuts down cannot meet a destroyed key or lock.
    static const auto* key = new http::AttributeKey<std::string>("AuthRefreshTokenFeature_sentCredential");
    return *key;
}

// Lets the stamping interceptor stay an ordinary function: the stamp is complete when the lambda
// returns, and this supplies the Task its signature asks for.
Task<void> nothingToAwait() { co_return; }

bool lists(const std::vector<std::int32_t>& codes, std::int32_t code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The server error body names the token as no longer accepted.
bool saysUnauthorized(const std::optional<CoreException::Network::Response>& body) {
    return body && lists(body->internalCodes(), code(InternalErrorCode::UNAUTHORIZED));
}

// The update code counts in either place, the list of codes or the single code. An empty body, one
// that gave no error model, counts as not saying so.
bool saysUpdateApplication(const std::optional<CoreException::Network::Response>& body) {
    return body && (lists(body->internalCodes(), UpdateApplicationFeature::kUpdateCode) ||
                    body->internalCode() == UpdateApplicationFeature::kUpdateCode);
}

bool isSuccess(int status) { return status >= 200 && status <= 299; }

// Having no session is an ordinary case here, so it becomes an empty value. An empty optional
// equals no kind, which makes credentialFor fall through to the plain authorization.
std::optional<AccessTokenType> storedKind(const AuthSettings& settings) {
    try {
        return settings.accessToken().localTokenType;
    } catch (const NotSignedInException&) {
        return std::nullopt;
    }
}

// The three members belong to one exchange and have to change together: a new token beside the old
// refresh token would make the next renewal send the old one. The parent members are left to the
// caller.
void takeCurrent(AccessTokenLocal& set, const AuthTokenRemote& answer) {
    set.currentUserToken = answer.token;
    set.currentUserTokenType = answer.tokenType;
    set.currentUserRefreshToken = answer.refreshToken;
}

}  // namespace

// One lock serves all instances, while the renewal count and the last failure belong to each
// instance. Requests of different clients therefore wait for each other and notice a changed
// credential, but share a failure only when they use the same plug-in object.
AsyncMutex& AuthRefreshTokenFeature::refreshLock() {
    static auto* lock = new AsyncMutex();
    return *lock;
}

const http::AttributeKey<Unit>& AuthRefreshTokenFeature::circuitBreaker() {
    static const auto* key = new http::AttributeKey<Unit>("AuthRefreshTokenFeature_circuitBreaker");
    return *key;
}

const http::AttributeKey<Unit>& AuthRefreshTokenFeature::authChildSubscriber() {
    static const auto* key = new http::AttributeKey<Unit>("AuthChildSubscriber");
    return *key;
}

const http::AttributeKey<Unit>& AuthRefreshTokenFeature::authUser() {
    static const auto* key = new http::AttributeKey<Unit>("AuthUser");
    return *key;
}

AuthRefreshTokenFeature::AuthRefreshTokenFeature(std::shared_ptr<DeviceProvider> deviceProvider,
                                                 std::shared_ptr<AuthSettings> authSettings,
                                                 std::shared_ptr<UrlProvider> urlProvider,
                                                 std::shared_ptr<ErrorCodeMapper> errorCodeMapper)
    : deviceProvider_(std::move(deviceProvider)), authSettings_(std::move(authSettings)),
      urlProvider_(std::move(urlProvider)), errorCodeMapper_(std::move(errorCodeMapper)) {}

std::shared_ptr<AuthRefreshTokenFeature> AuthRefreshTokenFeature::prepare(std::function<void(Config&)> block) {
    Config config;
    // An empty function would throw when called. Skipping it leaves the configuration empty, and
    // the member checks below deal with that.
    if (block) block(config);
    auto deviceProvider = http::requireMember(config.deviceProvider, "deviceProvider");
    auto authSettings = http::requireMember(config.authSettings, "authSettings");
    auto urlProvider = http::requireMember(config.urlProvider, "urlProvider");
    auto errorCodeMapper = http::requireMember(config.errorCodeMapper, "errorCodeMapper");
    return std::make_shared<AuthRefreshTokenFeature>(std::move(deviceProvider), std::move(authSettings),
                                                     std::move(urlProvider), std::move(errorCodeMapper));
}

void AuthRefreshTokenFeature::install(std::shared_ptr<AuthRefreshTokenFeature> plugin, http::HttpClient& client) {
    client.interceptRequest(http::RequestPhase::Before, [plugin](HttpRequestBuilder& request) {
        plugin->stamp(request);
        return nothingToAwait();
    });
    // The plug-in goes into the coroutine as a shared pointer by value, so it stays alive while
    // onAnswer is suspended, even across the wait for the lock.
    client.interceptReceive([plugin](std::shared_ptr<http::HttpClient> client, HttpResponse answer,
                                     http::ReceiveProceed proceed) {
        return onAnswer(plugin, std::move(client), std::move(answer), std::move(proceed));
    });
}

void AuthRefreshTokenFeature::stamp(HttpRequestBuilder& request) const {
    if (!request.attributes) request.attributes = std::make_shared<http::Attributes>();
    // A marked request needs no stamp, because onAnswer finishes with it before any step that
    // would read one.
    if (request.attributes->contains(circuitBreaker())) return;
    request.attributes->put(sentCredential(), credentialFor(*request.attributes));
}

// Both the stamp and the later comparison in renewAndRetry must come from this one function. If
// the two chose between parent and current token by different rules, they would differ without any
// renewal, and a refused request would be repeated with the same credential.
std::string AuthRefreshTokenFeature::credentialFor(const http::Attributes& attributes) const {
    // A child subscriber's session keeps the universal account's token as its parent; in any
    // other session the account's own token is the current one.
    if (attributes.contains(authChildSubscriber()) && storedKind(*authSettings_) == AccessTokenType::JWT_CHILD_SUBSCRIBER)
        return authSettings_->parentAuthorization();
    return authSettings_->authorization();
}

// Call this after the renewed set is stored, since the child-subscriber branch reads the settings
// as they are now. The header plug-in adds its value with append rather than set, so an old
// "Authorization" left in the copy would stand beside the renewed one.
HttpRequestBuilder AuthRefreshTokenFeature::retryCopy(const http::HttpRequest& sent) const {
    HttpRequestBuilder copy = HttpRequestBuilder::copyOf(sent);
    // On the authorized addresses the header plug-in adds the renewed token again. The
    // child-subscriber sign-in carries its own authorization, which the header plug-in never
    // adds: it gets the renewed one here, in the old one's place.
    if (copy.attributes->contains(authChildSubscriber()))
        copy.headers.set("Authorization", credentialFor(*copy.attributes));
    else
        copy.headers.remove("Authorization");
    // Without the marker, a copy that is refused again would start another renewal and another
    // copy, with no end to the chain.
    copy.attributes->put(circuitBreaker(), Unit{});
    return copy;
}

std::optional<CoreException::Network::Response> AuthRefreshTokenFeature::errorBody(const HttpResponse& answer) const {
    return getErrorResponseModel(HttpResponseSnapshot(answer.status(), answer.headers(), answer.bodyText()),
                                 *errorCodeMapper_);
}

// The order of the checks matters: marked requests first, then the exchanges that must not renew,
// then the refusals that may. Each step relies on the earlier ones having taken their cases out.
Task<HttpResponse> AuthRefreshTokenFeature::onAnswer(std::shared_ptr<AuthRefreshTokenFeature> plugin,
                                                     std::shared_ptr<http::HttpClient> client, HttpResponse answer,
                                                     http::ReceiveProceed proceed) {
    const int status = answer.status();
    if (isSuccess(status)) co_return co_await proceed(std::move(answer));

    const auto sent = answer.requestPtr();
    const auto& attributes = sent->attributes;
    // A request without attributes counts as carrying no marker.
    const auto has = [&](const http::AttributeKey<Unit>& key) { return attributes && attributes->contains(key); };

    if (has(circuitBreaker())) {
        // A retry or a renewal: never renewed or retried again.
        const auto body = plugin->errorBody(answer);
        // All three conditions are needed: a 403 without the update code, or one from another
        // address, falls through to the ordinary handling below.
        if (status == 403 && saysUpdateApplication(body) &&
            EndpointsForUpdateApp::endpointsForUpdateApp().isNeedToUpdateApp(sent->url))
            std::rethrow_exception(SdkException::UpdateApplicationException::shared());
        // The same refusals that would start a renewal for an unmarked request end here. For
        // example, a repeated copy answered with 400 and code 504 raises Unauthorized, while a 400
        // with other codes goes on to proceed.
        if (status == 401 || (status == 400 && saysUnauthorized(body)))
            std::rethrow_exception(CoreException::Network::Unauthorized::shared());
        co_return co_await proceed(std::move(answer));
    }

    // The sign-in, token and SSO exchanges: a refusal means their credentials were refused,
    // which a renewal of the stored session cannot mend.
    if (!has(authChildSubscriber()) && EndpointsForUpdateApp::endpointsForUpdateApp().isNeedToUpdateApp(sent->url))
        co_return co_await proceed(std::move(answer));

    // Only a refusal of the credential the request carried calls for a renewal: an answer from
    // another origin, which a redirect reached without it, goes through the ordinary mapping.
    const bool carriedCredential = answer.sentAuthorization();
    if (status == 401 && carriedCredential)
        co_return co_await renewAndRetry(plugin, std::move(client), std::move(answer), std::move(proceed));
    // A 400 is ambiguous until its body is read. With the unauthorized code and a carried
    // credential it renews; with any other readable body it is raised at once as that error,
    // without running the later steps; without a readable body it goes on like other statuses.
    if (status == 400) {
        const auto body = plugin->errorBody(answer);
        if (carriedCredential && saysUnauthorized(body))
            co_return co_await renewAndRetry(plugin, std::move(client), std::move(answer), std::move(proceed));
        if (body) throw CoreException::Network::Response(*body);
    }
    co_return co_await proceed(std::move(answer));
}

// Runs for an unmarked request whose credential was refused. The lock is held from the comparison
// through the renewal and the note of its outcome, so the next waiter sees either the new
// credential or the recorded failure.
Task<HttpResponse> AuthRefreshTokenFeature::renewAndRetry(std::shared_ptr<AuthRefreshTokenFeature> plugin,
                                                          std::shared_ptr<http::HttpClient> client, HttpResponse answer,
                                                          http::ReceiveProceed proceed) {
    const auto sent = answer.requestPtr();
    const std::shared_ptr<http::Attributes> attributes =
        sent->attributes ? sent->attributes : std::make_shared<http::Attributes>();
    const std::string* stamped = attributes->get(sentCredential());
    // Without a stamp the credential stored now stands in, so a change is noticed only if it
    // happens during the wait for the lock.
    const std::string carried = stamped ? *stamped : plugin->credentialFor(*attributes);

    // Has to be read before waiting for the lock. Suppose it is 3 and the lock holder's renewal
    // fails as number 4: 4 is above 3, so this request shares the failure. A request refused
    // afterwards reads 4, which is not below 4, and renews for itself.
    const std::uint64_t seen = plugin->renewals_;
    AsyncMutex::Guard guard = co_await refreshLock().lock();
    // Compared after the lock is taken, because the previous holder may have stored a new token
    // during the wait. If the stamp was A and B is stored now, the request is repeated with B and
    // no exchange runs.
    const bool changed = plugin->credentialFor(*attributes) != carried;
    // A renewal for the same credential failed while this request waited: its outcome is this
    // request's too. (No co_await inside a conditional expression: g++ 12 destroys its result
    // twice.)
    std::optional<RefreshTokenStatus> outcome;
    if (!changed) outcome = plugin->sharedFailure(carried, seen);
    if (!outcome) {
        RefreshTokenStatus renewed = co_await refreshToken(plugin, client, attributes, changed);
        // Noted while the lock is still held, so that waiters find it. With a changed credential
        // no exchange took place, and noting that as a success would wrongly count a renewal and
        // wipe the last failure.
        if (!changed) plugin->noteRenewal(carried, renewed);
        outcome = std::move(renewed);
    }

    // The copy is built under the lock, from the credential just settled, but sent after the
    // release, so waiting requests are not held up by this one's network time.
    if (outcome->is<RefreshTokenStatus::Repeat>()) {
        HttpRequestBuilder copy = plugin->retryCopy(*sent);
        guard.release();
        HttpResponse retried = co_await client->execute(std::move(copy));
        co_return co_await proceed(std::move(retried));
    }
    guard.release();
    // Repeat has returned above, so what is left is Unauthorized or Error, and reading the Error
    // member is valid in the second case.
    const std::exception_ptr failure = outcome->is<RefreshTokenStatus::Unauthorized>()
                                           ? CoreException::Network::Unauthorized::shared()
                                           : outcome->get<RefreshTokenStatus::Error>().throwable;
    // The later receive steps still get to see the refused answer. If they let it through, their
    // result is dropped and the call fails with the renewal's error; if they raise, their
    // exception leaves first.
    co_await proceed(std::move(answer));
    std::rethrow_exception(failure);
}

// A failure is shared only if it is newer than the caller's wait and concerns the same credential:
// a refused renewal of one token says nothing about another.
std::optional<RefreshTokenStatus> AuthRefreshTokenFeature::sharedFailure(const std::string& credential,
                                                                         std::uint64_t seen) const {
    if (!lastFailure_ || lastFailure_->number <= seen || lastFailure_->credential != credential) return std::nullopt;
    return lastFailure_->outcome;
}

void AuthRefreshTokenFeature::noteRenewal(const std::string& credential, const RefreshTokenStatus& outcome) {
    // Counted before the failure is recorded, so a failure's number is above the count its waiters
    // read. The first renewal gets number 1, which is above the initial 0. Successful and
    // cancelled renewals count too.
    ++renewals_;
    const bool cancelled =
        outcome.is<RefreshTokenStatus::Error>() && isCancellation(outcome.get<RefreshTokenStatus::Error>().throwable);
    if (outcome.is<RefreshTokenStatus::Repeat>() || cancelled)
        lastFailure_.reset();
    else
        lastFailure_ = FailedRenewal{credential, outcome, renewals_};
}

// Turns the exception of a renewal into a value, so that renewAndRetry can record the outcome
// before it lets go of the lock.
Task<RefreshTokenStatus> AuthRefreshTokenFeature::refreshToken(std::shared_ptr<AuthRefreshTokenFeature> plugin,
                                                               std::shared_ptr<http::HttpClient> client,
                                                               std::shared_ptr<http::Attributes> attributes,
                                                               bool changed) {
    if (changed) co_return RefreshTokenStatus(RefreshTokenStatus::Repeat::shared());
    std::exception_ptr failure;
    try {
        co_await plugin->refreshToken(std::move(client), std::move(attributes));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return RefreshTokenStatus(RefreshTokenStatus::Repeat::shared());
    bool refused = false;
    try {
        // Rethrown just to look at its type; the stored pointer keeps the original. A client error
        // with status 401 becomes Unauthorized, while a 403, a network failure or a missing
        // session becomes Error and reaches the caller unchanged.
        std::rethrow_exception(failure);
    } catch (const ClientRequestException& e) {
        refused = e.response().status() == 401;
    } catch (...) {
    }
    if (refused) co_return RefreshTokenStatus(RefreshTokenStatus::Unauthorized::shared());
    co_return RefreshTokenStatus(RefreshTokenStatus::Error{failure});
}

Task<bool> AuthRefreshTokenFeature::refreshToken(std::shared_ptr<http::HttpClient> client,
                                                 std::shared_ptr<http::Attributes> attributes) {
    // This snapshot serves three purposes: it chooses the exchange, supplies the refresh token for
    // the JWT kinds, and is the value the settings must still hold before the result is written.
    // The new set starts as a copy of it, so members that no branch touches keep their values.
    const AccessTokenLocal stored = authSettings_->accessToken();
    AccessTokenLocal renewed = stored;
    RenewedToken renewedToken = RenewedToken::Current;
    switch (stored.localTokenType) {
        case AccessTokenType::BEARER: {
            const AuthTokenRemote answer = co_await refreshAccessToken(client);
            takeCurrent(renewed, answer);
            renewed.parentUserToken.clear();
            renewed.parentUserRefreshToken.clear();
            renewed.parentUserTokenType.clear();
            break;
        }
        case AccessTokenType::JWT: {
            // The parent members stay as they were, unless they are the renewed token (below).
            const AuthTokenRemote answer = co_await refreshJwtToken(client, stored.currentUserRefreshToken);
            takeCurrent(renewed, answer);
            break;
        }
        case AccessTokenType::JWT_CHILD_SUBSCRIBER: {
            if (attributes && attributes->contains(authChildSubscriber())) {
                // The child-subscriber sign-in is authorized with the parent token: renew that one.
                const AuthTokenRemote answer = co_await refreshJwtToken(client, stored.parentUserRefreshToken);
                renewed.parentUserToken = answer.token;
                renewed.parentUserRefreshToken = answer.refreshToken;
                renewed.parentUserTokenType = answer.tokenType;
                // Tells keepSharedTokenInStep that the parent side is the fresh one here; in the
                // other branches it is the current side.
                renewedToken = RenewedToken::Parent;
            } else {
                const AuthTokenRemote answer = co_await refreshJwtToken(client, stored.currentUserRefreshToken);
                takeCurrent(renewed, answer);
            }
            break;
        }
    }
    // A session on the universal account's own token holds it as the parent token too: both
    // take the renewed one, or the next switch to a child subscriber sends a used-up token.
    renewed = keepSharedTokenInStep(stored, std::move(renewed), renewedToken);
    // Compare and set: nothing suspends between this read and the write, and every task runs
    // on the main loop, so no other write can come between them. A set that a sign-in stored
    // during the exchange, or a sign-out, wins over the renewal.
    std::optional<AccessTokenLocal> now;
    try {
        now = authSettings_->accessToken();
    } catch (const NotSignedInException&) {
    }
    // After a sign-out there is no set to compare, and after a new sign-in the sets differ; in
    // both cases the renewed set is discarded. The result is still true, so the caller repeats the
    // request with whatever is stored by then.
    if (now && *now == stored) authSettings_->updateAccessToken(renewed);
    co_return true;
}

Task<AuthTokenRemote> AuthRefreshTokenFeature::refreshAccessToken(std::shared_ptr<http::HttpClient> client) {
    const AccessTokenLocal stored = authSettings_->accessToken();
    HttpRequestBuilder request(http::HttpMethod::Post, urlProvider_->provideRefreshToken());
    http::FormBody form;
    form.fields.emplace_back("grant_type", "refresh_token");
    form.fields.emplace_back("refresh_token", stored.currentUserRefreshToken);
    form.fields.emplace_back("user_type", "Subscriber");
    request.body = std::move(form);
    // Authorized with the device provider's value, not with the session token, which has just been
    // refused.
    request.headers.append("Authorization", deviceProvider_->authorization());
    request.headers.append("User-Agent", deviceProvider_->userAgent());
    // Needed because renewAndRetry holds the lock while this runs. Unmarked, a refusal of this
    // request could go into renewAndRetry itself and wait for a lock that is not released until
    // this request ends.
    request.attributes->put(circuitBreaker(), Unit{});
    co_return co_await http::receive<AuthTokenRemote>(std::move(client), std::move(request));
}

// The refresh token is a parameter because a child-subscriber session holds two, and the caller
// decides whether the parent's or the current one is renewed.
Task<AuthTokenRemote> AuthRefreshTokenFeature::refreshJwtToken(std::shared_ptr<http::HttpClient> client,
                                                               std::string refreshToken) {
    RefreshJwtTokenRemoteParams params;
    params.refreshToken = std::move(refreshToken);
    HttpRequestBuilder request(http::HttpMethod::Post, urlProvider_->provideRefreshJwtToken());
    request.attributes->put(circuitBreaker(), Unit{});
    request.body = http::jsonBody(params);
    request.headers.append("User-Agent", deviceProvider_->userAgent());
    request.headers.append("Authorization", deviceProvider_->authorization());
    co_return co_await http::receive<AuthTokenRemote>(std::move(client), std::move(request));
}

}  // namespace qorsdk
