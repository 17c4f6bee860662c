// The four failure mappers of the sign-in exchanges. Each tests its rows top to bottom and the
// first that matches decides.
#include <algorithm>
#include <utility>
#include <vector>

#include "domain/exceptions/CoreException.h"
#include "domain/exceptions/InternalErrorCode.h"
#include "exceptions/auth/ApiErrorMessages.h"
#include "exceptions/auth/SsoExceptionMapper.h"
#include "exceptions/auth/SsoRegistrationExceptionMapper.h"
#include "exceptions/auth/UniversalUserExceptionMapper.h"
#include "exceptions/auth/UserIdExceptionMapper.h"
#include "qorsdk/api/exceptions/AuthException.h"

namespace qorsdk {

namespace {

using Response = CoreException::Network::Response;
using Sso = AuthException::SsoException;
using UserId = AuthException::UserIdException;

// The refusal held by `failure`, or null. Valid as long as `failure` holds it.
const Response* refusalIn(const std::exception_ptr& failure) {
    // `std::rethrow_exception` must not be given a null pointer, so an absent failure counts as no
    // refusal.
    if (!failure) return nullptr;
    try {
        // An `exception_ptr` does not reveal its type; throwing it again lets the handlers sort
        // it.
        std::rethrow_exception(failure);
    } catch (const Response& e) {
        return &e;
    } catch (...) {
        // Swallows every other type, so callers see one null result and pass the original failure
        // on.
        return nullptr;
    }
}

bool contains(const std::vector<std::int32_t>& codes, InternalErrorCode entry) {
    return std::find(codes.begin(), codes.end(), code(entry)) != codes.end();
}

// The answer's code list with its single code appended.
bool codesPlusCodeContain(const Response& r, InternalErrorCode entry) {
    // Either place is enough: an empty list with a matching single code still counts.
    return contains(r.internalCodes(), entry) || r.internalCode() == code(entry);
}

// `throwable` becomes the cause of the new exception; callers that leave it out produce one
// without a cause.
std::exception_ptr notSuccessful(const Response& r, std::exception_ptr throwable = nullptr) {
    return std::make_exception_ptr(AuthException::AuthNotSuccessfulException(r.internalCode(), r.message(), std::move(throwable)));
}

}  // namespace

SsoExceptionMapper::SsoExceptionMapper(std::shared_ptr<const FailureMapper> failureMapper)
    : failureMapper_(std::move(failureMapper)) {}

std::exception_ptr SsoExceptionMapper::map(const std::exception_ptr& throwable) const {
    const Response* r = refusalIn(throwable);
    // The general mapper gets the untouched failure, null included. It is called without a check,
    // so the constructor must receive a real mapper.
    if (!r) return failureMapper_->map(throwable);
    // Only the list is searched here; the single code is merely carried into the exception.
    if (contains(r->internalCodes(), InternalErrorCode::DATA_NOT_FOUND))
        return std::make_exception_ptr(Sso::SsoProviderNotFoundException(r->internalCode(), r->message()));
    return notSuccessful(*r);
}

SsoRegistrationExceptionMapper::SsoRegistrationExceptionMapper(std::shared_ptr<const FailureMapper> failureMapper)
    : failureMapper_(std::move(failureMapper)) {}

std::exception_ptr SsoRegistrationExceptionMapper::map(const std::exception_ptr& throwable) const {
    const Response* r = refusalIn(throwable);
    if (!r) return failureMapper_->map(throwable);
    // Decides before the text is read, so this code wins even when the list also holds
    // `BAD_REQUEST`.
    if (contains(r->internalCodes(), InternalErrorCode::DATA_NOT_FOUND))
        return Sso::SsoAccessCodeNotFoundOrExpiredException::shared();
    // The texts below count only for a bad request. A refusal without that code goes to the
    // general mapper instead of ending as not successful.
    if (!contains(r->internalCodes(), InternalErrorCode::BAD_REQUEST)) return failureMapper_->map(throwable);
    const std::string& message = r->message();
    // The whole text must match, case included; one extra character leads down to the last return.
    if (message == ApiSsoRegistrationErrorMessage::AccessCodeNotFound)
        return Sso::SsoAccessCodeNotFoundOrExpiredException::shared();
    if (message == ApiSsoRegistrationErrorMessage::InvalidClientIdentifier)
        return Sso::InvalidClientIdentifierException::shared();
    // Built anew for each failure because it carries the answer's extra info, unlike the shared
    // instances above.
    if (message == ApiSsoRegistrationErrorMessage::ClientRegistered)
        return std::make_exception_ptr(Sso::ClientRegisteredException(r->extraInfo()));
    return notSuccessful(*r);
}

UserIdExceptionMapper::UserIdExceptionMapper(std::shared_ptr<const FailureMapper> failureMapper)
    : failureMapper_(std::move(failureMapper)) {}

std::exception_ptr UserIdExceptionMapper::map(const std::exception_ptr& throwable) const {
    const Response* r = refusalIn(throwable);
    if (!r) return failureMapper_->map(throwable);
    const std::string& message = r->message();
    // The message markers outrank the codes: a locked account whose message contains "user_roles"
    // is reported as a role that is not configured.
    if (message.find(ApiUserIdErrorMessage::UserRole) != std::string::npos)
        return UserId::NotConfiguredUserRoleException::shared();
    if (message.find(ApiUserIdErrorMessage::UserNotSupport) != std::string::npos)
        return UserId::NotSupportLoginException::shared();
    // Tested before the credentials, so an answer with both codes is reported as locked.
    if (codesPlusCodeContain(*r, InternalErrorCode::ACCOUNT_LOCKED)) return UserId::AccountLocked::shared();
    if (codesPlusCodeContain(*r, InternalErrorCode::INVALID_CREDENTIALS)) return UserId::InvalidCredentials::shared();
    // Unlike the two rows above, this one ignores the single code.
    if (contains(r->internalCodes(), InternalErrorCode::NOT_SUPPORT_PROVIDER_LOGIN))
        return UserId::NotSupportProviderLoginException::shared();
    // The original failure goes along as the cause, which the other mappers here do not do.
    return notSuccessful(*r, throwable);
}

UniversalUserExceptionMapper::UniversalUserExceptionMapper(std::shared_ptr<const FailureMapper> failureMapper)
    : failureMapper_(std::move(failureMapper)) {}

std::exception_ptr UniversalUserExceptionMapper::map(const std::exception_ptr& throwable) const {
    const Response* r = refusalIn(throwable);
    if (!r) return failureMapper_->map(throwable);
    // The HTTP status alone decides: 403 means disabled whatever the codes or message say, while a
    // 401 falls through.
    if (r->httpCode() == static_cast<std::int32_t>(HttpErrorCode::FORBIDDEN))
        return AuthException::UniversalUserException::AccountDisabled::shared();
    return notSuccessful(*r);
}

}  // namespace qorsdk
