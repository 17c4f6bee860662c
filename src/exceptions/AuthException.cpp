/*
 * Defines the authentication failures in two styles. Those without data are singletons written by
 * QORSDK_DEFINE_FAILURE_SINGLETON, and those with data are records that spell out their type name,
 * text, equality and hash. In a record, equals and hashCode read the same fields, so that equal
 * failures hash alike. A field added to a record therefore belongs in its constructor, toString,
 * equals and hashCode together.
 */
#include "qorsdk/api/exceptions/AuthException.h"

#include "exceptions/RecordSupport.h"

namespace qorsdk {

using detail::RecordText;
using detail::recordHash;
using detail::sameRecord;

AuthException::AuthException() = default;
// Keeps throwable and cause apart, so a subclass can carry a wrapped failure without making it the
// cause.
AuthException::AuthException(std::optional<std::string> message, std::exception_ptr throwable, std::exception_ptr cause)
    : FeatureException(std::move(message), std::move(throwable), std::move(cause)) {}

// The first argument also becomes the type name, here
// "AuthException.UserIdException.NotSupportLoginException", so it must be written with its full
// nesting below the namespace.
QORSDK_DEFINE_FAILURE_SINGLETON(AuthException::UserIdException::NotSupportLoginException, NotSupportLoginException)
QORSDK_DEFINE_FAILURE_SINGLETON(AuthException::UserIdException::NotConfiguredUserRoleException,
                                NotConfiguredUserRoleException)
QORSDK_DEFINE_FAILURE_SINGLETON(AuthException::UserIdException::InvalidCredentials, InvalidCredentials)
QORSDK_DEFINE_FAILURE_SINGLETON(AuthException::UserIdException::AccountLocked, AccountLocked)
QORSDK_DEFINE_FAILURE_SINGLETON(AuthException::UserIdException::NotSupportProviderLoginException,
                                NotSupportProviderLoginException)

QORSDK_DEFINE_FAILURE_SINGLETON(AuthException::SsoException::SsoAccessCodeNotFoundOrExpiredException,
                                SsoAccessCodeNotFoundOrExpiredException)
QORSDK_DEFINE_FAILURE_SINGLETON(AuthException::SsoException::EmptySsoIdentifierException, EmptySsoIdentifierException)
QORSDK_DEFINE_FAILURE_SINGLETON(AuthException::SsoException::InvalidClientIdentifierException,
                                InvalidClientIdentifierException)

using SsoProviderNotFound = AuthException::SsoException::SsoProviderNotFoundException;
// The message parameter is a plain string, so even an empty text counts as a message that is
// present.
SsoProviderNotFound::SsoProviderNotFoundException(std::int32_t internalCode, std::string message)
    : AuthException(std::move(message), nullptr, nullptr), internalCode_(internalCode) {}
std::string SsoProviderNotFound::typeName() const { return "AuthException.SsoException.SsoProviderNotFoundException"; }
std::string SsoProviderNotFound::toString() const {
    return RecordText("SsoProviderNotFoundException")
        .field("internalCode", internalCode_)
        .field("message", message())
        .str();
}
bool SsoProviderNotFound::equals(const std::exception& other) const noexcept {
    // The match is on the exact type: for anything else this is null, and the test of o below
    // stops before a field is read.
    const auto* o = sameRecord<SsoProviderNotFound>(other);
    return o && internalCode_ == o->internalCode_ && message() == o->message();
}
// Field order matters: field hashes 4 and 10 give 4 * 31 + 10 = 134, while 10 and 4 give 314.
std::int32_t SsoProviderNotFound::hashCode() const noexcept { return recordHash(internalCode_, message()); }

using ClientRegistered = AuthException::SsoException::ClientRegisteredException;
// Names no base constructor, so the default one runs and the device id is the only data set here.
ClientRegistered::ClientRegisteredException(std::optional<std::string> deviceId) : deviceId_(std::move(deviceId)) {}
std::string ClientRegistered::typeName() const { return "AuthException.SsoException.ClientRegisteredException"; }
std::string ClientRegistered::toString() const {
    return RecordText("ClientRegisteredException").field("deviceId", deviceId_).str();
}
bool ClientRegistered::equals(const std::exception& other) const noexcept {
    const auto* o = sameRecord<ClientRegistered>(other);
    // Two absent ids are equal, but an absent id differs from an empty string.
    return o && deviceId_ == o->deviceId_;
}
std::int32_t ClientRegistered::hashCode() const noexcept { return recordHash(deviceId_); }

AuthException::UniversalUserException::UniversalUserException() = default;
QORSDK_DEFINE_FAILURE_SINGLETON(AuthException::UniversalUserException::AccountDisabled, AccountDisabled)

// The wrapped failure is reachable only through `throwable`; the cause stays absent.
using AuthNotSuccessful = AuthException::AuthNotSuccessfulException;
AuthNotSuccessful::AuthNotSuccessfulException(std::int32_t internalCode, std::string message,
                                              std::exception_ptr throwable)
    : AuthException(std::move(message), std::move(throwable), nullptr), internalCode_(internalCode) {}
std::string AuthNotSuccessful::typeName() const { return "AuthException.AuthNotSuccessfulException"; }
std::string AuthNotSuccessful::toString() const {
    return RecordText("AuthNotSuccessfulException")
        .field("internalCode", internalCode_)
        .field("message", message())
        .field("throwable", throwable())
        .str();
}
bool AuthNotSuccessful::equals(const std::exception& other) const noexcept {
    const auto* o = sameRecord<AuthNotSuccessful>(other);
    // The wrapped failures go through failuresEqual because == on exception_ptr compares identity
    // only, which would part two equal records thrown separately.
    return o && internalCode_ == o->internalCode_ && message() == o->message() &&
           failuresEqual(throwable(), o->throwable());
}
// The throwable takes the exception_ptr overload of fieldHash, which keeps the hash in step with
// the comparison in equals.
std::int32_t AuthNotSuccessful::hashCode() const noexcept { return recordHash(internalCode_, message(), throwable()); }

}  // namespace qorsdk
