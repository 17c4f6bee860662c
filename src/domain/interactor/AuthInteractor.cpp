/*
 * Signs the user in by SSO id, device id, user id and password, or authentication code. The last
 * three kinds run a token exchange through the auth repository and then loadProfile, which
 * replaces the account data or rolls the sign-in back. The SSO path stores no session here: it
 * yields a page address for the host to open, or registers the device when no provider knows the
 * id. Failures are caught as exception_ptr, passed through the mapper of the variant and rethrown
 * after the handler.
 */
#include "domain/interactor/AuthInteractor.h"

#include <utility>

#include <boost/url/parse.hpp>
#include <boost/url/scheme.hpp>

#include "domain/exceptions/InvalidSsoAddressException.h"
#include "qorsdk/api/exceptions/AuthException.h"
#include "qorsdk/api/exceptions/ValidationParamsException.h"

namespace qorsdk {

namespace {

constexpr const char* kSubscriberUserType = "Subscriber";

// The SSO page address goes to the host, which opens it: only an absolute https address with
// a host is handed on.
void requireHttpsAddress(const std::string& address) {
    // The result must be tested before it is dereferenced, so !parsed comes first. A relative
    // path, an http address and an https address with an empty host all end in the exception. An
    // address with a fragment is refused as well, because the absolute-URI grammar has none.
    const auto parsed = boost::urls::parse_absolute_uri(address);
    if (!parsed || parsed->scheme_id() != boost::urls::scheme::https || !parsed->has_authority() ||
        parsed->encoded_host().empty())
        throw InvalidSsoAddressException();
}

// Rethrowing is how the type behind an exception_ptr is found out. The pointer must not be null,
// and no exception leaves this function.
bool isProviderNotFound(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const AuthException::SsoException::SsoProviderNotFoundException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

AuthInteractor::AuthInteractor(std::shared_ptr<SSORepository> ssoRepository, std::shared_ptr<AuthRepository> authRepository,
                               std::shared_ptr<const FailureMapper> failureMapper,
                               std::shared_ptr<const ResultValidator> ssoIdValidator,
                               std::shared_ptr<const Validator> emptyValueValidator,
                               std::shared_ptr<GetDeviceIdUseCase> getDeviceIdUseCase,
                               std::shared_ptr<DeviceProvider> deviceProvider,
                               std::shared_ptr<const FailureMapper> ssoExceptionMapper,
                               std::shared_ptr<const FailureMapper> ssoRegistrationExceptionMapper,
                               std::shared_ptr<const FailureMapper> userIdExceptionMapper,
                               std::shared_ptr<GetAccountDataUseCase> getAccountDataUseCase,
                               std::shared_ptr<UserRepository> userRepository)
    : ssoRepository_(std::move(ssoRepository)), authRepository_(std::move(authRepository)),
      failureMapper_(std::move(failureMapper)), ssoIdValidator_(std::move(ssoIdValidator)),
      emptyValueValidator_(std::move(emptyValueValidator)), getDeviceIdUseCase_(std::move(getDeviceIdUseCase)),
      deviceProvider_(std::move(deviceProvider)), ssoExceptionMapper_(std::move(ssoExceptionMapper)),
      ssoRegistrationExceptionMapper_(std::move(ssoRegistrationExceptionMapper)),
      userIdExceptionMapper_(std::move(userIdExceptionMapper)), getAccountDataUseCase_(std::move(getAccountDataUseCase)),
      userRepository_(std::move(userRepository)) {}

Task<SsoAuthState> AuthInteractor::authWithSSOId(std::string ssoId) {
    // Checked before the try block, so the validator's own failure reaches the caller without
    // going through ssoExceptionMapper_.
    const Result<Unit> checked = ssoIdValidator_->isValid(ssoId);
    if (checked.isFailure()) std::rethrow_exception(checked.exceptionOrNull());

    std::exception_ptr failure;
    try {
        // The id is passed without a move because the registration below may still need it.
        std::string address = co_await ssoRepository_->auth(ssoId);
        // Runs inside the try block, so a refused address goes through ssoExceptionMapper_ like a
        // failed lookup.
        requireHttpsAddress(address);
        co_return SsoAuthState(SsoAuthState::SsoUrl{std::move(address)});
    } catch (...) {
        failure = std::current_exception();
    }
    // The decision rests on the mapped failure, not the raw one: the fallback to registration
    // depends on the mapper producing SsoProviderNotFoundException. Any other result goes to the
    // caller as mapped.
    std::exception_ptr mapped = ssoExceptionMapper_->map(failure);
    // No SSO provider knows the id: it is an invitation key, and the device registers itself.
    if (!isProviderNotFound(mapped)) std::rethrow_exception(mapped);
    // Awaited outside the handler, since C++ does not allow co_await inside a catch block.
    // Registration failures get their own mapper and do not pass through ssoExceptionMapper_
    // again.
    co_return co_await ssoClientRegistration(std::move(ssoId));
}

Task<SsoAuthState> AuthInteractor::ssoClientRegistration(std::string ssoId) {
    std::exception_ptr failure;
    try {
        // The device id is used as it comes, without the empty check that requireDeviceId makes
        // for the device sign-ins.
        std::string deviceId = co_await getDeviceIdUseCase_->invoke(Unit{});
        std::string description = deviceProvider_->deviceDescription();
        co_await ssoRepository_->registration(std::move(ssoId), std::move(deviceId), std::move(description));
        co_return SsoAuthState(SsoAuthState::SsoClientRegistrationSuccessful::shared());
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(ssoRegistrationExceptionMapper_->map(failure));
}

// Callers await this inside their try block, so the empty-identifier failure is mapped by
// failureMapper_ along with network failures.
Task<std::string> AuthInteractor::requireDeviceId() {
    std::string deviceId = co_await getDeviceIdUseCase_->invoke(Unit{});
    if (!emptyValueValidator_->isValid(deviceId))
        std::rethrow_exception(AuthException::SsoException::EmptySsoIdentifierException::shared());
    co_return deviceId;
}

Task<void> AuthInteractor::authWithClientId() {
    std::exception_ptr failure;
    try {
        const std::string deviceId = co_await requireDeviceId();
        // The device id serves as both user name and password: for the id abc the form holds
        // username=abc and password=abc.
        FormFields form{
            {"username", deviceId},  {"password", deviceId},      {"grant_type", "password"},
            {"auth_type", "SSO"},    {"user_type", kSubscriberUserType},
        };
        std::string userAgent = deviceProvider_->userAgent();
        std::string authorization = deviceProvider_->authorization();
        co_await authRepository_->authWithAccessToken(std::move(form), std::move(userAgent), std::move(authorization));
        // Reached only after a successful exchange. If the exchange throws, loadProfile does not
        // run, and so its clearing of account data does not happen either.
        co_await loadProfile();
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    // Every successful path has left through co_return above, so failure is set by the time this
    // line runs.
    std::rethrow_exception(failureMapper_->map(failure));
}

Task<void> AuthInteractor::authClientIdWithJwtToken() {
    std::exception_ptr failure;
    try {
        const std::string deviceId = co_await requireDeviceId();
        std::string authorization = deviceProvider_->authorization();
        // The device id is passed twice, as in the form of authWithClientId, but here as separate
        // arguments and without a user agent.
        co_await authRepository_->authMobileAccessCodeWithJwtToken(deviceId, deviceId, kSubscriberUserType, std::move(authorization));
        co_await loadProfile();
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(failureMapper_->map(failure));
}

Task<void> AuthInteractor::authWithUserId(std::string userId, std::string password) {
    // One empty value is enough to refuse the call. The check stands before the try block, so
    // EmptyParamsException is not mapped and nothing is sent.
    if (!emptyValueValidator_->isValid(userId) || !emptyValueValidator_->isValid(password))
        std::rethrow_exception(ValidationParamsException::EmptyParamsException::shared());

    std::exception_ptr failure;
    try {
        std::string authorization = deviceProvider_->authorization();
        co_await authRepository_->authWithJwtToken(std::move(userId), std::move(password), std::move(authorization));
        co_await loadProfile();
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    // This sign-in has its own mapper, while the other token sign-ins share failureMapper_.
    std::rethrow_exception(userIdExceptionMapper_->map(failure));
}

Task<void> AuthInteractor::authWithAuthenticationCode(std::string authenticationCode, std::string redirectUri) {
    if (!emptyValueValidator_->isValid(authenticationCode) || !emptyValueValidator_->isValid(redirectUri))
        std::rethrow_exception(ValidationParamsException::EmptyParamsException::shared());

    std::exception_ptr failure;
    try {
        FormFields form{
            {"code", std::move(authenticationCode)},
            {"grant_type", "authorization_code"},
            {"redirect_uri", std::move(redirectUri)},
        };
        std::string userAgent = deviceProvider_->userAgent();
        std::string authorization = deviceProvider_->authorization();
        // This overload takes a form and a user agent, whereas authWithUserId calls the one that
        // takes the id and password directly.
        co_await authRepository_->authWithJwtToken(std::move(form), std::move(userAgent), std::move(authorization));
        co_await loadProfile();
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(failureMapper_->map(failure));
}

// Last step of the four token sign-ins. It throws the raw failure, because each caller awaits it
// inside its own try block and does the mapping there; mapping here too would do it twice.
Task<void> AuthInteractor::loadProfile() {
    std::exception_ptr failure;
    try {
        // A sign-in over another account's session: none of that account's data may stay.
        co_await userRepository_->clearAccountData();
        GetAccountDataUseCase::Params params{.subscriberId = -1, .reason = UpdateProfileReason::LOGIN};
        co_await getAccountDataUseCase_->invoke(params);
        co_return;
    } catch (...) {
        // Kept for later because the cleanup has to be awaited, which a catch block does not
        // permit.
        failure = std::current_exception();
    }
    // Undo the half-done sign-in; a failure here takes the place of the first one.
    co_await authRepository_->clear();
    co_await userRepository_->clearProfileData();
    // After a completed cleanup the caller still sees why the load failed.
    std::rethrow_exception(failure);
}

// Neither this nor getToken maps failures: whatever the provider or repository throws reaches the
// caller as it is.
Task<void> AuthInteractor::changeAuthorizationToken(std::string token) {
    co_await deviceProvider_->updateAuthorizationToken(std::move(token));
}

Task<std::string> AuthInteractor::getToken() { co_return co_await authRepository_->getToken(); }

}  // namespace qorsdk
