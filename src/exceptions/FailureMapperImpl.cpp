/*
 * Sorts a failure by rethrowing it into a list of catch clauses and letting its type pick the
 * handler. Core network failures are rebuilt as public ones, with publicCause translating the
 * reason of a timeout. Whatever no named handler takes ends in the catch-all, where messageOf
 * supplies the text. The functions keep no state between calls.
 */
#include "exceptions/FailureMapperImpl.h"

#include <algorithm>
#include <memory>

#include "data/core/settings/NotSignedInException.h"
#include "domain/exceptions/CoreException.h"
#include "domain/exceptions/InternalErrorCode.h"
#include "qorsdk/api/exceptions/SdkException.h"

namespace qorsdk {

namespace {

using Network = SdkException::NetworkException;

std::shared_ptr<const TimeoutCause> publicCause(const std::shared_ptr<const CoreTimeoutCause>& cause) {
    if (const auto* connect = dynamic_cast<const CoreTimeoutCause::ConnectTimeout*>(cause.get()))
        return std::make_shared<const TimeoutCause::ConnectTimeout>(connect->message(), connect->cause());
    if (const auto* socket = dynamic_cast<const CoreTimeoutCause::SocketTimeout*>(cause.get()))
        return std::make_shared<const TimeoutCause::SocketTimeout>(socket->message(), socket->cause());
    // Also reached for a null cause, since dynamic_cast on a null pointer gives null in both tests
    // above.
    return TimeoutCause::HttpRequestTimeout::shared();
}

std::string messageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Throwable& t) {
        return t.message().value_or(std::string());
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        // A thrown value outside std::exception, such as an int, has no text to offer.
        return {};
    }
}

}  // namespace

std::exception_ptr FailureMapperImpl::map(const std::exception_ptr& throwable) const {
    // The null test must come first, because std::rethrow_exception requires a pointer that holds
    // an exception.
    if (!throwable || isCancellation(throwable)) return throwable;
    try {
        std::rethrow_exception(throwable);
    } catch (const CoreException::Network::Timeout& e) {
        return std::make_exception_ptr(Network::TimeoutException(publicCause(e.timeoutCause())));
    } catch (const CoreException::Network::NetworkConnection& e) {
        return std::make_exception_ptr(Network::NetworkConnection(e.reasonMessage()));
    } catch (const CoreException::Network::EmptyResponse&) {
        return Network::EmptyResponseException::shared();
    } catch (const CoreException::Network::Response& e) {
        const auto& codes = e.internalCodes();
        // One matching code among several is enough, and the HTTP status, internal code and
        // message are then dropped.
        if (std::find(codes.begin(), codes.end(), code(InternalErrorCode::UNAUTHORIZED)) != codes.end())
            return Network::Unauthorized::shared();
        return std::make_exception_ptr(Network::ResponseException(e.httpCode(), e.internalCode(), e.message()));
    } catch (const CoreException::Network::ServerError& e) {
        // The public record takes plain values, so an absent internal code becomes 0 and an absent
        // message an empty text.
        return std::make_exception_ptr(Network::ResponseException(e.code(), e.internalCode().value_or(0),
                                                                  e.message().value_or(std::string())));
    } catch (const CoreException::Network::Unauthorized&) {
        return Network::Unauthorized::shared();
    } catch (const NotSignedInException&) {
        // No session is stored: to the host this is the same as a refused session.
        return Network::Unauthorized::shared();
    } catch (const SdkException&) {
        // Returning the same pointer preserves the identity of shared singletons.
        return throwable;
    } catch (...) {
        // The original failure travels inside the wrapper, so its type and data are not lost.
        return std::make_exception_ptr(SdkException::UnknownException(messageOf(throwable), throwable));
    }
}

}  // namespace qorsdk
