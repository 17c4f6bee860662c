/*
 * Gives the timeout causes their text, equality and hash in two parallel trees, `TimeoutCause` and
 * `CoreTimeoutCause`. The connect and socket causes hold a message and a cause, and hand these
 * operations to the templates below, which read both through `message()` and `cause()`. The
 * request timeout is built without arguments: each tree keeps one shared instance, hashed by its
 * address.
 */
#include "qorsdk/api/exceptions/TimeoutCause.h"

#include "qorsdk/api/exceptions/CoreTimeoutCause.h"
#include "exceptions/RecordSupport.h"

namespace qorsdk {

namespace {

// The connect and socket causes of both trees share one shape: a message and a cause.
template <class Cause, class Base>
bool sameFields(const Cause& self, const Base& other) noexcept {
    // The cast yields null when `other` is of another kind, so a connect cause differs from a
    // socket cause even if message and cause agree. `failuresEqual` runs only once the messages
    // match.
    const auto* o = dynamic_cast<const Cause*>(&other);
    return o && self.message() == o->message() && failuresEqual(self.cause(), o->cause());
}

template <class Cause>
std::string causeText(const char* name, const Cause& self) {
    return detail::RecordText(name).field("message", self.message()).field("cause", self.cause()).str();
}

template <class Cause>
std::int32_t causeHash(const Cause& self) noexcept {
    // Takes the same two fields that `sameFields` compares; hashing a field that equality ignores
    // would give equal causes different hashes.
    return detail::recordHash(self.message(), self.cause());
}

std::int32_t identityHash(const void* p) noexcept {
    const auto bits = reinterpret_cast<std::uintptr_t>(p);
    // Folds the upper half of a 64-bit address into the lower before narrowing: 0x0000000100000010
    // gives 0x10 ^ 0x1 = 0x11.
    return static_cast<std::int32_t>(bits ^ (bits >> 32));
}

}  // namespace

const std::shared_ptr<const TimeoutCause::HttpRequestTimeout>& TimeoutCause::HttpRequestTimeout::shared() {
    // Built on the first call, once even when threads race, and held by the static, so the address
    // behind `hashCode` stays the same.
    static const std::shared_ptr<const HttpRequestTimeout> instance(new HttpRequestTimeout());
    return instance;
}
std::string TimeoutCause::HttpRequestTimeout::toString() const { return "TimeoutCause.HttpRequestTimeout"; }
std::int32_t TimeoutCause::HttpRequestTimeout::hashCode() const noexcept { return identityHash(this); }

TimeoutCause::ConnectTimeout::ConnectTimeout(std::string message, std::exception_ptr cause)
    : message_(std::move(message)), cause_(std::move(cause)) {}
std::string TimeoutCause::ConnectTimeout::toString() const { return causeText("ConnectTimeout", *this); }
bool TimeoutCause::ConnectTimeout::equals(const TimeoutCause& other) const noexcept { return sameFields(*this, other); }
std::int32_t TimeoutCause::ConnectTimeout::hashCode() const noexcept { return causeHash(*this); }

TimeoutCause::SocketTimeout::SocketTimeout(std::string message, std::exception_ptr cause)
    : message_(std::move(message)), cause_(std::move(cause)) {}
std::string TimeoutCause::SocketTimeout::toString() const { return causeText("SocketTimeout", *this); }
bool TimeoutCause::SocketTimeout::equals(const TimeoutCause& other) const noexcept { return sameFields(*this, other); }
std::int32_t TimeoutCause::SocketTimeout::hashCode() const noexcept { return causeHash(*this); }

const std::shared_ptr<const CoreTimeoutCause::HttpRequestTimeout>& CoreTimeoutCause::HttpRequestTimeout::shared() {
    static const std::shared_ptr<const HttpRequestTimeout> instance(new HttpRequestTimeout());
    return instance;
}
std::string CoreTimeoutCause::HttpRequestTimeout::toString() const { return "CoreTimeoutCause.HttpRequestTimeout"; }
std::int32_t CoreTimeoutCause::HttpRequestTimeout::hashCode() const noexcept { return identityHash(this); }

CoreTimeoutCause::ConnectTimeout::ConnectTimeout(std::string message, std::exception_ptr cause)
    : message_(std::move(message)), cause_(std::move(cause)) {}
// The text bears no tree name, so it starts like that of the `TimeoutCause` counterpart; the
// request timeouts do name their tree.
std::string CoreTimeoutCause::ConnectTimeout::toString() const { return causeText("ConnectTimeout", *this); }
bool CoreTimeoutCause::ConnectTimeout::equals(const CoreTimeoutCause& other) const noexcept {
    return sameFields(*this, other);
}
std::int32_t CoreTimeoutCause::ConnectTimeout::hashCode() const noexcept { return causeHash(*this); }

CoreTimeoutCause::SocketTimeout::SocketTimeout(std::string message, std::exception_ptr cause)
    : message_(std::move(message)), cause_(std::move(cause)) {}
std::string CoreTimeoutCause::SocketTimeout::toString() const { return causeText("SocketTimeout", *this); }
bool CoreTimeoutCause::SocketTimeout::equals(const CoreTimeoutCause& other) const noexcept {
    return sameFields(*this, other);
}
std::int32_t CoreTimeoutCause::SocketTimeout::hashCode() const noexcept { return causeHash(*this); }

}  // namespace qorsdk
