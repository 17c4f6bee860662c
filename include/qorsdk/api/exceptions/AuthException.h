#pragma once
// Failures of signing in. The members nested in `UserIdException` and `SsoException` derive
// from `AuthException` itself: those two families only group names and are never the type of
// a failure, so `catch (const AuthException::UserIdException&)` catches nothing.
#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "qorsdk/api/exceptions/FeatureException.h"

namespace qorsdk {

class AuthException : public FeatureException {
public:
    class UserIdException;
    class SsoException;
    class UniversalUserException;
    class AuthNotSuccessfulException;

protected:
    AuthException();
    AuthException(std::optional<std::string> message, std::exception_ptr throwable, std::exception_ptr cause);
};

/// Names of the failures of the sign-in by user id. No failure has this type.
class AuthException::UserIdException : public AuthException {
public:
    class NotSupportLoginException;
    class NotConfiguredUserRoleException;
    class InvalidCredentials;
    class AccountLocked;
    class NotSupportProviderLoginException;

    UserIdException() = delete;
};

class AuthException::UserIdException::NotSupportLoginException final : public AuthException {
    QORSDK_FAILURE_SINGLETON(NotSupportLoginException)
};

class AuthException::UserIdException::NotConfiguredUserRoleException final : public AuthException {
    QORSDK_FAILURE_SINGLETON(NotConfiguredUserRoleException)
};

class AuthException::UserIdException::InvalidCredentials final : public AuthException {
    QORSDK_FAILURE_SINGLETON(InvalidCredentials)
};

class AuthException::UserIdException::AccountLocked final : public AuthException {
    QORSDK_FAILURE_SINGLETON(AccountLocked)
};

class AuthException::UserIdException::NotSupportProviderLoginException final : public AuthException {
    QORSDK_FAILURE_SINGLETON(NotSupportProviderLoginException)
};

/// Names of the failures of the single-sign-on sign-in. No failure has this type.
class AuthException::SsoException : public AuthException {
public:
    class SsoAccessCodeNotFoundOrExpiredException;
    class EmptySsoIdentifierException;
    class InvalidClientIdentifierException;
    class SsoProviderNotFoundException;
    class ClientRegisteredException;

    SsoException() = delete;
};

class AuthException::SsoException::SsoAccessCodeNotFoundOrExpiredException final : public AuthException {
    QORSDK_FAILURE_SINGLETON(SsoAccessCodeNotFoundOrExpiredException)
};

class AuthException::SsoException::EmptySsoIdentifierException final : public AuthException {
    QORSDK_FAILURE_SINGLETON(EmptySsoIdentifierException)
};

class AuthException::SsoException::InvalidClientIdentifierException final : public AuthException {
    QORSDK_FAILURE_SINGLETON(InvalidClientIdentifierException)
};

/// The single-sign-on provider is unknown to the service. Not part of the host's exported
/// classes: the host meets it as an `AuthException`.
class AuthException::SsoException::SsoProviderNotFoundException final : public AuthException {
public:
    SsoProviderNotFoundException(std::int32_t internalCode, std::string message);

    std::int32_t internalCode() const noexcept { return internalCode_; }
    const std::string& message() const noexcept { return *Throwable::message(); }

    std::string typeName() const override;
    /// SsoProviderNotFoundException(internalCode=..., message=...)
    std::string toString() const override;
    bool equals(const std::exception& other) const noexcept override;
    std::int32_t hashCode() const noexcept override;
    friend bool operator==(const SsoProviderNotFoundException& a, const SsoProviderNotFoundException& b) noexcept {
        return a.equals(b);
    }

private:
    std::int32_t internalCode_;
};

/// This device is already registered for single sign-on.
class AuthException::SsoException::ClientRegisteredException final : public AuthException {
public:
    explicit ClientRegisteredException(std::optional<std::string> deviceId);

    const std::optional<std::string>& deviceId() const noexcept { return deviceId_; }

    std::string typeName() const override;
    /// ClientRegisteredException(deviceId=...)
    std::string toString() const override;
    bool equals(const std::exception& other) const noexcept override;
    std::int32_t hashCode() const noexcept override;
    friend bool operator==(const ClientRegisteredException& a, const ClientRegisteredException& b) noexcept {
        return a.equals(b);
    }

private:
    std::optional<std::string> deviceId_;
};

/// Failures of a universal user's sign-in.
class AuthException::UniversalUserException : public AuthException {
public:
    class AccountDisabled;

protected:
    UniversalUserException();
};

class AuthException::UniversalUserException::AccountDisabled final : public AuthException::UniversalUserException {
    QORSDK_FAILURE_SINGLETON(AccountDisabled)
};

/// The service refused the sign-in. `throwable` is the refusal as the network layer saw it;
/// it is not the cause, which stays absent.
class AuthException::AuthNotSuccessfulException final : public AuthException {
public:
    AuthNotSuccessfulException(std::int32_t internalCode, std::string message, std::exception_ptr throwable = nullptr);

    std::int32_t internalCode() const noexcept { return internalCode_; }
    const std::string& message() const noexcept { return *Throwable::message(); }

    std::string typeName() const override;
    /// AuthNotSuccessfulException(internalCode=..., message=..., throwable=...)
    std::string toString() const override;
    bool equals(const std::exception& other) const noexcept override;
    std::int32_t hashCode() const noexcept override;
    friend bool operator==(const AuthNotSuccessfulException& a, const AuthNotSuccessfulException& b) noexcept {
        return a.equals(b);
    }

private:
    std::int32_t internalCode_;
};

}  // namespace qorsdk
