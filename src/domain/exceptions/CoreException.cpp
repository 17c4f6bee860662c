/*
 * Gives the network failures their text, equality and hash, so that two separately built failures
 * with the same contents count as equal. Each failure with fields follows one pattern: toString
 * lists the fields, equals compares them after sameRecord has matched the other object, and
 * hashCode hashes the same fields. A field added to one of the three belongs in the others too.
 * Response also offers copies with one field changed and a test on its list of internal codes.
 */
#include "domain/exceptions/CoreException.h"

#include <algorithm>

#include "domain/exceptions/InternalErrorCode.h"
#include "exceptions/RecordSupport.h"

namespace qorsdk {

using detail::RecordText;
using detail::recordHash;
using detail::sameRecord;

CoreException::CoreException(std::optional<std::string> message) : Throwable(std::move(message)) {}
CoreException::Network::Network(std::optional<std::string> message) : CoreException(std::move(message)) {}

using NetworkConnection = CoreException::Network::NetworkConnection;
// The base gets its default message, std::nullopt, so the description is found in reasonMessage_
// and not in message().
NetworkConnection::NetworkConnection(std::string reasonMessage) : reasonMessage_(std::move(reasonMessage)) {}
std::string NetworkConnection::typeName() const { return "CoreException.Network.NetworkConnection"; }
std::string NetworkConnection::toString() const {
    return RecordText("NetworkConnection").field("reasonMessage", reasonMessage_).str();
}
bool NetworkConnection::equals(const std::exception& other) const noexcept {
    const auto* o = sameRecord<NetworkConnection>(other);
    return o && reasonMessage_ == o->reasonMessage_;
}
std::int32_t NetworkConnection::hashCode() const noexcept { return recordHash(reasonMessage_); }

QORSDK_DEFINE_FAILURE_SINGLETON(CoreException::Network::EmptyResponse, EmptyResponse)
QORSDK_DEFINE_FAILURE_SINGLETON(CoreException::Network::Unauthorized, Unauthorized)

using Timeout = CoreException::Network::Timeout;
Timeout::Timeout(std::shared_ptr<const CoreTimeoutCause> timeoutCause) : timeoutCause_(std::move(timeoutCause)) {}
std::string Timeout::typeName() const { return "CoreException.Network.Timeout"; }
std::string Timeout::toString() const { return RecordText("Timeout").field("timeoutCause", timeoutCause_).str(); }
bool Timeout::equals(const std::exception& other) const noexcept {
    const auto* o = sameRecord<Timeout>(other);
    if (!o) return false;
    // Causes are compared by value, so two timeouts holding separate but equal cause objects
    // match. When either pointer is null the pointers themselves are compared: two nulls are
    // equal, one null is not, and the call below never dereferences null.
    if (!timeoutCause_ || !o->timeoutCause_) return timeoutCause_ == o->timeoutCause_;
    return timeoutCause_->equals(*o->timeoutCause_);
}
std::int32_t Timeout::hashCode() const noexcept { return recordHash(timeoutCause_); }

using ServerError = CoreException::Network::ServerError;
// The message is stored in the base class, which is why toString, equals and hashCode read it
// through message(). It may be absent, unlike the one in Response.
ServerError::ServerError(std::int32_t code, std::optional<std::int32_t> internalCode, std::optional<std::string> message)
    : Network(std::move(message)), code_(code), internalCode_(internalCode) {}
std::string ServerError::typeName() const { return "CoreException.Network.ServerError"; }
std::string ServerError::toString() const {
    return RecordText("ServerError")
        .field("code", code_)
        .field("internalCode", internalCode_)
        .field("message", message())
        .str();
}
bool ServerError::equals(const std::exception& other) const noexcept {
    const auto* o = sameRecord<ServerError>(other);
    // An absent internal code differs from a zero one: code 500 with std::nullopt does not equal
    // code 500 with 0.
    return o && code_ == o->code_ && internalCode_ == o->internalCode_ && message() == o->message();
}
std::int32_t ServerError::hashCode() const noexcept { return recordHash(code_, internalCode_, message()); }

using Response = CoreException::Network::Response;
// The message is a plain string, so the base's optional is filled on construction.
// Response::message() relies on this, as it dereferences that optional without a check.
Response::Response(std::int32_t httpCode, std::int32_t internalCode, std::vector<std::int32_t> internalCodes,
                   std::string message, std::optional<std::string> extraInfo)
    : Network(std::move(message)),
      httpCode_(httpCode),
      internalCode_(internalCode),
      internalCodes_(std::move(internalCodes)),
      extraInfo_(std::move(extraInfo)) {}

Response Response::withMessage(std::string message) const {
    return Response(httpCode_, internalCode_, internalCodes_, std::move(message), extraInfo_);
}
Response Response::withInternalCodes(std::vector<std::int32_t> internalCodes) const {
    // Only the list changes and internalCode_ stays, so the copy can answer isDataNotFound
    // differently from the original.
    return Response(httpCode_, internalCode_, std::move(internalCodes), message(), extraInfo_);
}
Response Response::withExtraInfo(std::optional<std::string> extraInfo) const {
    // Passing std::nullopt yields a copy without extra information.
    return Response(httpCode_, internalCode_, internalCodes_, message(), std::move(extraInfo));
}

bool Response::isDataNotFound() const noexcept {
    // Searches the whole list, in which order does not matter: {503, 502} gives true because
    // DATA_NOT_FOUND is 502, while an empty list gives false even if internalCode_ is 502.
    return std::find(internalCodes_.begin(), internalCodes_.end(), code(InternalErrorCode::DATA_NOT_FOUND)) !=
           internalCodes_.end();
}

std::string Response::typeName() const { return "CoreException.Network.Response"; }
std::string Response::toString() const {
    return RecordText("Response")
        .field("httpCode", httpCode_)
        .field("internalCode", internalCode_)
        .field("internalCodes", internalCodes_)
        .field("message", message())
        .field("extraInfo", extraInfo_)
        .str();
}
bool Response::equals(const std::exception& other) const noexcept {
    const auto* o = sameRecord<Response>(other);
    return o && httpCode_ == o->httpCode_ && internalCode_ == o->internalCode_ &&
           internalCodes_ == o->internalCodes_ && message() == o->message() && extraInfo_ == o->extraInfo_;
}
std::int32_t Response::hashCode() const noexcept {
    return recordHash(httpCode_, internalCode_, internalCodes_, message(), extraInfo_);
}

}  // namespace qorsdk
