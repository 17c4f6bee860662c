#pragma once
// The network layer's failures. The remote data sources turn every failure of the HTTP client
// into one of these; the interactors' failure mapping turns them into the public tree before
// anything reaches the host. Never handed to the host.
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/api/exceptions/CoreTimeoutCause.h"
#include "qorsdk/api/exceptions/FailureSingleton.h"
#include "qorsdk/core/Throwable.h"

namespace qorsdk {

class CoreException : public Throwable {
public:
    class Network;

protected:
    explicit CoreException(std::optional<std::string> message = std::nullopt);
};

class CoreException::Network : public CoreException {
public:
    class NetworkConnection;
    class EmptyResponse;
    class Timeout;
    class ServerError;
    class Response;
    class Unauthorized;

protected:
    explicit Network(std::optional<std::string> message = std::nullopt);
};

/// The transfer failed; `reasonMessage` is the exceptions provider's description of it.
class CoreException::Network::NetworkConnection final : public CoreException::Network {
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

/// An answer without content. Nothing raises it today; the failure mapping still knows it.
class CoreException::Network::EmptyResponse final : public CoreException::Network {
    QORSDK_FAILURE_SINGLETON(EmptyResponse)
};

/// A request hit one of its time limits.
class CoreException::Network::Timeout final : public CoreException::Network {
public:
    /// `timeoutCause` must not be null.
    explicit Timeout(std::shared_ptr<const CoreTimeoutCause> timeoutCause);

    const std::shared_ptr<const CoreTimeoutCause>& timeoutCause() const noexcept { return timeoutCause_; }

    std::string typeName() const override;
    /// Timeout(timeoutCause=...)
    std::string toString() const override;
    bool equals(const std::exception& other) const noexcept override;
    std::int32_t hashCode() const noexcept override;
    friend bool operator==(const Timeout& a, const Timeout& b) noexcept { return a.equals(b); }

private:
    std::shared_ptr<const CoreTimeoutCause> timeoutCause_;
};

/// An answer with a server-error status (5xx): `code` is the status, `internalCode` the
/// "error-code" header's value when it had one.
class CoreException::Network::ServerError final : public CoreException::Network {
public:
    ServerError(std::int32_t code, std::optional<std::int32_t> internalCode, std::optional<std::string> message);

    std::int32_t code() const noexcept { return code_; }
    const std::optional<std::int32_t>& internalCode() const noexcept { return internalCode_; }

    std::string typeName() const override;
    /// ServerError(code=..., internalCode=..., message=...)
    std::string toString() const override;
    bool equals(const std::exception& other) const noexcept override;
    std::int32_t hashCode() const noexcept override;
    friend bool operator==(const ServerError& a, const ServerError& b) noexcept { return a.equals(b); }

private:
    std::int32_t code_;
    std::optional<std::int32_t> internalCode_;
};

/// The service refused the request (a client-error status, or a server error body read on
/// behalf of the token renewal): the status, the server's internal error code, every internal
/// code it listed, its message, and extra information some callers attach.
class CoreException::Network::Response final : public CoreException::Network {
public:
    Response(std::int32_t httpCode, std::int32_t internalCode, std::vector<std::int32_t> internalCodes,
             std::string message, std::optional<std::string> extraInfo = std::nullopt);

    std::int32_t httpCode() const noexcept { return httpCode_; }
    std::int32_t internalCode() const noexcept { return internalCode_; }
    const std::vector<std::int32_t>& internalCodes() const noexcept { return internalCodes_; }
    const std::string& message() const noexcept { return *Throwable::message(); }
    const std::optional<std::string>& extraInfo() const noexcept { return extraInfo_; }

    /// Copies with one field replaced, all others kept.
    Response withMessage(std::string message) const;
    Response withInternalCodes(std::vector<std::int32_t> internalCodes) const;
    Response withExtraInfo(std::optional<std::string> extraInfo) const;

    /// True when `internalCodes` lists the data-not-found code; `internalCode` alone does not
    /// count.
    bool isDataNotFound() const noexcept;

    std::string typeName() const override;
    /// Response(httpCode=..., internalCode=..., internalCodes=[...], message=..., extraInfo=...)
    std::string toString() const override;
    bool equals(const std::exception& other) const noexcept override;
    std::int32_t hashCode() const noexcept override;
    friend bool operator==(const Response& a, const Response& b) noexcept { return a.equals(b); }

private:
    std::int32_t httpCode_;
    std::int32_t internalCode_;
    std::vector<std::int32_t> internalCodes_;
    std::optional<std::string> extraInfo_;
};

/// The request stayed unauthorized after the token renewal.
class CoreException::Network::Unauthorized final : public CoreException::Network {
    QORSDK_FAILURE_SINGLETON(Unauthorized)
};

}  // namespace qorsdk
