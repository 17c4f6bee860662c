/*
 * Implements the base of the public failures together with the general, network and cache
 * failures. A base constructor stores the message and cause in Throwable and the wrapped failure
 * in a member of its own, and the overload a subclass picks decides whether cause and wrapped
 * failure are the same. Failures without data are singletons from the macro. The others are
 * records, where equals asks for the exact type first and then compares the fields that hashCode
 * folds and toString prints.
 */
#include "qorsdk/api/exceptions/SdkException.h"

#include "qorsdk/api/exceptions/FeatureException.h"
#include "qorsdk/api/exceptions/ValidationParamsException.h"
#include "exceptions/RecordSupport.h"

namespace qorsdk {

using detail::RecordText;
using detail::recordHash;
using detail::sameRecord;

// Delegates to the two-argument form, which leaves message, throwable and cause all absent.
SdkException::SdkException() : SdkException(std::nullopt, nullptr) {}

// One failure serves as both cause and throwable. The base is initialised before the member, so it
// gets a copy and the member takes the move; moving in the base call could leave the member empty.
SdkException::SdkException(std::optional<std::string> message, std::exception_ptr throwable)
    : Throwable(std::move(message), throwable), throwable_(std::move(throwable)) {}

// Lets the two differ: with a null cause, the wrapped failure is found through throwable alone and
// not by following causes.
SdkException::SdkException(std::optional<std::string> message, std::exception_ptr throwable,
                           std::exception_ptr cause)
    : Throwable(std::move(message), std::move(cause)), throwable_(std::move(throwable)) {}

FeatureException::FeatureException() : SdkException(std::nullopt, nullptr) {}
// Forwards all three arguments, since the two-argument base would turn the throwable into the
// cause.
FeatureException::FeatureException(std::optional<std::string> message, std::exception_ptr throwable,
                                   std::exception_ptr cause)
    : SdkException(std::move(message), std::move(throwable), std::move(cause)) {}

ValidationParamsException::ValidationParamsException() : SdkException(std::nullopt, nullptr) {}
// The macro turns the double colons into dots, giving
// "ValidationParamsException.EmptyParamsException" as the type name.
QORSDK_DEFINE_FAILURE_SINGLETON(ValidationParamsException::EmptyParamsException, EmptyParamsException)
QORSDK_DEFINE_FAILURE_SINGLETON(ValidationParamsException::UnknownSubscriberIdException, UnknownSubscriberIdException)

// UnknownException: `throwable` is also the cause.
SdkException::UnknownException::UnknownException(std::string message, std::exception_ptr throwable)
    : SdkException(std::move(message), std::move(throwable)) {}
std::string SdkException::UnknownException::typeName() const { return "SdkException.UnknownException"; }
std::string SdkException::UnknownException::toString() const {
    return RecordText("UnknownException").field("message", message()).field("throwable", throwable()).str();
}
bool SdkException::UnknownException::equals(const std::exception& other) const noexcept {
    const auto* o = sameRecord<UnknownException>(other);
    // Failures that are not records compare by identity, so two wrappers around separate
    // std::runtime_error objects differ even when their messages match.
    return o && message() == o->message() && failuresEqual(throwable(), o->throwable());
}
std::int32_t SdkException::UnknownException::hashCode() const noexcept { return recordHash(message(), throwable()); }

QORSDK_DEFINE_FAILURE_SINGLETON(SdkException::UncheckableException, UncheckableException)
QORSDK_DEFINE_FAILURE_SINGLETON(SdkException::UpdateApplicationException, UpdateApplicationException)

SdkException::NetworkException::NetworkException(std::optional<std::string> message)
    : SdkException(std::move(message), nullptr, nullptr) {}

// The failure mapper hands out these two through shared(), so mapping two empty responses yields
// the same pointer.
QORSDK_DEFINE_FAILURE_SINGLETON(SdkException::NetworkException::EmptyResponseException, EmptyResponseException)
QORSDK_DEFINE_FAILURE_SINGLETON(SdkException::NetworkException::Unauthorized, Unauthorized)

SdkException::NetworkException::NetworkConnection::NetworkConnection(std::string reasonMessage)
    : reasonMessage_(std::move(reasonMessage)) {}
std::string SdkException::NetworkException::NetworkConnection::typeName() const {
    return "SdkException.NetworkException.NetworkConnection";
}
std::string SdkException::NetworkException::NetworkConnection::toString() const {
    // The reason is a field of its own and is not given to the base as the message, so the text
    // names it reasonMessage.
    return RecordText("NetworkConnection").field("reasonMessage", reasonMessage_).str();
}
bool SdkException::NetworkException::NetworkConnection::equals(const std::exception& other) const noexcept {
    const auto* o = sameRecord<NetworkConnection>(other);
    return o && reasonMessage_ == o->reasonMessage_;
}
std::int32_t SdkException::NetworkException::NetworkConnection::hashCode() const noexcept {
    return recordHash(reasonMessage_);
}

SdkException::NetworkException::TimeoutException::TimeoutException(std::shared_ptr<const TimeoutCause> timeoutCause)
    : timeoutCause_(std::move(timeoutCause)) {}
std::string SdkException::NetworkException::TimeoutException::typeName() const {
    return "SdkException.NetworkException.TimeoutException";
}
std::string SdkException::NetworkException::TimeoutException::toString() const {
    return RecordText("TimeoutException").field("timeoutCause", timeoutCause_).str();
}
bool SdkException::NetworkException::TimeoutException::equals(const std::exception& other) const noexcept {
    const auto* o = sameRecord<TimeoutException>(other);
    if (!o) return false;
    // If either cause is null, comparing the pointers is true only when both are, and the
    // dereference below is never reached with a null.
    if (!timeoutCause_ || !o->timeoutCause_) return timeoutCause_ == o->timeoutCause_;
    // The causes compare themselves, because == on shared_ptr tests addresses and would part two
    // causes built separately for the same timeout.
    return timeoutCause_->equals(*o->timeoutCause_);
}
std::int32_t SdkException::NetworkException::TimeoutException::hashCode() const noexcept {
    return recordHash(timeoutCause_);
}

SdkException::NetworkException::HttpStatusException::HttpStatusException(std::int32_t httpStatus)
    : httpStatus_(httpStatus) {}
std::string SdkException::NetworkException::HttpStatusException::typeName() const {
    return "SdkException.NetworkException.HttpStatusException";
}
std::string SdkException::NetworkException::HttpStatusException::toString() const {
    return RecordText("HttpStatusException").field("httpStatus", httpStatus_).str();
}
bool SdkException::NetworkException::HttpStatusException::equals(const std::exception& other) const noexcept {
    const auto* o = sameRecord<HttpStatusException>(other);
    return o && httpStatus_ == o->httpStatus_;
}
std::int32_t SdkException::NetworkException::HttpStatusException::hashCode() const noexcept {
    // With a single field nothing is folded, so the result is that field's own hash.
    return recordHash(httpStatus_);
}

// The message goes to the base and is read back through message(), while the two numbers stay in
// this class.
SdkException::NetworkException::ResponseException::ResponseException(std::int32_t httpStatus, std::int32_t internalCode,
                                                                     std::string message)
    : NetworkException(std::move(message)), httpStatus_(httpStatus), internalCode_(internalCode) {}
std::string SdkException::NetworkException::ResponseException::typeName() const {
    return "SdkException.NetworkException.ResponseException";
}
std::string SdkException::NetworkException::ResponseException::toString() const {
    return RecordText("ResponseException")
        .field("httpStatus", httpStatus_)
        .field("internalCode", internalCode_)
        .field("message", message())
        .str();
}
bool SdkException::NetworkException::ResponseException::equals(const std::exception& other) const noexcept {
    const auto* o = sameRecord<ResponseException>(other);
    // All three fields must agree: two responses with status 500 and internal code 0 still differ
    // if their messages do.
    return o && httpStatus_ == o->httpStatus_ && internalCode_ == o->internalCode_ && message() == o->message();
}
std::int32_t SdkException::NetworkException::ResponseException::hashCode() const noexcept {
    // Folds from the left: field hashes 2, 3 and 4 give 2 * 31 + 3 = 65, then 65 * 31 + 4 = 2019.
    return recordHash(httpStatus_, internalCode_, message());
}

SdkException::CacheException::CacheException() : SdkException(std::nullopt, nullptr) {}
// The name comes from the macro's first argument, so the full nesting shows:
// "SdkException.CacheException.NoDataException".
QORSDK_DEFINE_FAILURE_SINGLETON(SdkException::CacheException::NoDataException, NoDataException)

}  // namespace qorsdk
