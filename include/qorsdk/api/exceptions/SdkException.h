#pragma once
// The root of every failure the library reports to the host, and its direct members: the
// network and cache families, the wrapper for failures of other kinds, and the two general
// singletons. The host tells failures apart by class (`catch`, `dynamic_cast`).
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "qorsdk/api/exceptions/FailureSingleton.h"
#include "qorsdk/api/exceptions/TimeoutCause.h"
#include "qorsdk/core/Throwable.h"

namespace qorsdk {

/// Abstract root of the public failures. The host may derive its own failures from it.
class SdkException : public Throwable {
public:
    class UnknownException;
    class UncheckableException;
    class UpdateApplicationException;
    class NetworkException;
    class CacheException;

    /// The failure this one wraps, if any.
    const std::exception_ptr& throwable() const noexcept { return throwable_; }

protected:
    /// Message, throwable and cause absent.
    SdkException();
    /// `message` and `throwable` become the message and the cause.
    SdkException(std::optional<std::string> message, std::exception_ptr throwable);
    /// For members whose cause differs from their `throwable`.
    SdkException(std::optional<std::string> message, std::exception_ptr throwable, std::exception_ptr cause);
    SdkException(const SdkException&) = default;
    SdkException& operator=(const SdkException&) = default;

private:
    std::exception_ptr throwable_;
};

/// A failure of a kind outside the library's trees, wrapped: `throwable` is that failure and
/// also the cause.
class SdkException::UnknownException final : public SdkException {
public:
    UnknownException(std::string message, std::exception_ptr throwable);

    const std::string& message() const noexcept { return *Throwable::message(); }

    std::string typeName() const override;
    /// UnknownException(message=..., throwable=...)
    std::string toString() const override;
    bool equals(const std::exception& other) const noexcept override;
    std::int32_t hashCode() const noexcept override;
    friend bool operator==(const UnknownException& a, const UnknownException& b) noexcept { return a.equals(b); }
};

/// The error of a failed per-attachment upload result that carries no error of its own.
class SdkException::UncheckableException final : public SdkException {
    QORSDK_FAILURE_SINGLETON(UncheckableException)
};

/// The server demands a newer application.
class SdkException::UpdateApplicationException final : public SdkException {
    QORSDK_FAILURE_SINGLETON(UpdateApplicationException)
};

/// Failures of the exchange with the service.
class SdkException::NetworkException : public SdkException {
public:
    class EmptyResponseException;
    class Unauthorized;
    class NetworkConnection;
    class TimeoutException;
    class HttpStatusException;
    class ResponseException;

protected:
    explicit NetworkException(std::optional<std::string> message = std::nullopt);
};

/// The service answered without content where content was required.
class SdkException::NetworkException::EmptyResponseException final : public SdkException::NetworkException {
    QORSDK_FAILURE_SINGLETON(EmptyResponseException)
};

/// The service no longer accepts the sign-in.
class SdkException::NetworkException::Unauthorized final : public SdkException::NetworkException {
    QORSDK_FAILURE_SINGLETON(Unauthorized)
};

/// The transfer failed; `reasonMessage` describes the transport failure.
class SdkException::NetworkException::NetworkConnection final : public SdkException::NetworkException {
public:
    explicit NetworkConnection(std::string reasonMessage);

    const std::string& reasonMessage() const noexcept { return reasonMessage_; }

    std::string typeName() const override;
    /// NetworkConnection(reasonMessage=...)
    std::string toString() const override;
    bool equals(const std::exception& other) const noexcept override;
    std::int32_t hashCode() const noexcept override;
    friend bool operator==(const NetworkConnection& a, const NetworkConnection& b) noexcept { return a.equals(b); }

private:
    std::string reasonMessage_;
};

/// The request hit a time limit; `timeoutCause` says which.
class SdkException::NetworkException::TimeoutException final : public SdkException::NetworkException {
public:
    /// `timeoutCause` must not be null.
    explicit TimeoutException(std::shared_ptr<const TimeoutCause> timeoutCause);

    const std::shared_ptr<const TimeoutCause>& timeoutCause() const noexcept { return timeoutCause_; }

    std::string typeName() const override;
    /// TimeoutException(timeoutCause=...)
    std::string toString() const override;
    bool equals(const std::exception& other) const noexcept override;
    std::int32_t hashCode() const noexcept override;
    friend bool operator==(const TimeoutException& a, const TimeoutException& b) noexcept { return a.equals(b); }

private:
    std::shared_ptr<const TimeoutCause> timeoutCause_;
};

/// An answer with an unsuccessful status. The library never raises it; it is the host's.
class SdkException::NetworkException::HttpStatusException final : public SdkException::NetworkException {
public:
    explicit HttpStatusException(std::int32_t httpStatus);

    std::int32_t httpStatus() const noexcept { return httpStatus_; }

    std::string typeName() const override;
    /// HttpStatusException(httpStatus=...)
    std::string toString() const override;
    bool equals(const std::exception& other) const noexcept override;
    std::int32_t hashCode() const noexcept override;
    friend bool operator==(const HttpStatusException& a, const HttpStatusException& b) noexcept { return a.equals(b); }

private:
    std::int32_t httpStatus_;
};

/// The service refused the request: its status, its internal error code and its message.
class SdkException::NetworkException::ResponseException final : public SdkException::NetworkException {
public:
    ResponseException(std::int32_t httpStatus, std::int32_t internalCode, std::string message);

    std::int32_t httpStatus() const noexcept { return httpStatus_; }
    std::int32_t internalCode() const noexcept { return internalCode_; }
    const std::string& message() const noexcept { return *Throwable::message(); }

    std::string typeName() const override;
    /// ResponseException(httpStatus=..., internalCode=..., message=...)
    std::string toString() const override;
    bool equals(const std::exception& other) const noexcept override;
    std::int32_t hashCode() const noexcept override;
    friend bool operator==(const ResponseException& a, const ResponseException& b) noexcept { return a.equals(b); }

private:
    std::int32_t httpStatus_;
    std::int32_t internalCode_;
};

/// Failures of locally cached data.
class SdkException::CacheException : public SdkException {
public:
    class NoDataException;

protected:
    CacheException();
};

/// No cached data. The library never raises it; it is the host's.
class SdkException::CacheException::NoDataException final : public SdkException::CacheException {
    QORSDK_FAILURE_SINGLETON(NoDataException)
};

}  // namespace qorsdk
