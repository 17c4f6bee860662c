/*
 * Tells transport failures of the HTTP engine from all other exceptions and describes them as
 * text. Both public methods go through transportFailure(), so a message with engine details is
 * given exactly when the network check is true.
 */
#include "providers/ExceptionsProviderImpl.h"

#include "data/core/remote/errors/HttpFailures.h"

namespace qorsdk {

namespace {

// An exception_ptr shows its type only when rethrown, so the handlers sort it; the null check
// comes first because rethrowing a null pointer is undefined.
const HttpTransportException* transportFailure(const std::exception_ptr& throwable) noexcept {
    if (!throwable) return nullptr;
    try {
        std::rethrow_exception(throwable);
    } catch (const HttpTransportException& e) {
        return &e;  // lives as long as `throwable`
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

bool ExceptionsProviderImpl::isNetworkConnectionError(const std::exception_ptr& throwable) const {
    return transportFailure(throwable) != nullptr;
}

std::string ExceptionsProviderImpl::getErrorMessage(const std::exception_ptr& throwable) const {
    const auto* failure = transportFailure(throwable);
    if (!failure) return "Unknown connection error";
    const TransportError& e = failure->origin();
    // Absent optional values become the word "null", so each message keeps the same six parts.
    std::string text = failure->typeName();
    text += ", domain = " + e.domain;
    text += ", code = " + std::to_string(e.code);
    text += ", helpAnchor = " + e.helpAnchor.value_or("null");
    text += ", localizedDescription = " + e.localizedDescription;
    text += ",localizedFailureReason = " + e.localizedFailureReason.value_or("null");
    return text;
}

}  // namespace qorsdk
