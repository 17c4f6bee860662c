/*
 * Translates a failure held in an exception pointer by rethrowing it into a chain of typed
 * handlers and returning the pointer to raise instead. Refused answers are read through the error
 * code mapper, time-outs are wrapped with a cause, and what no handler translates is put to the
 * exceptions provider. The result is returned, not thrown, so the caller has to rethrow it.
 */
#include "data/core/remote/errors/HttpExceptionMapper.h"

#include <vector>

namespace qorsdk {

namespace {

using CoreNetwork = CoreException::Network;

std::exception_ptr mapClientFailure(const ClientRequestException& failure, const ErrorCodeMapper& mapper) {
    const auto& answer = failure.response();
    const auto headerCode = mapper.mapErrorHeaderCode(answer.headers());
    if (auto response = mapper.map(answer.body(), answer.status(), answer.headers()))
        return std::make_exception_ptr(std::move(*response));
    // Reached when the body is no error body and the header is missing or empty, so the text must
    // come from the client's message or the raw body.
    std::string message = failure.message().value_or(std::string());
    if (message.empty()) message = answer.firstBodyLine();
    return std::make_exception_ptr(
        CoreNetwork::Response(answer.status(), headerCode.value_or(0), std::vector<std::int32_t>{}, std::move(message)));
}

// The status stays a server error even when the body describes a refusal: only the message is
// taken from that, and its code list is dropped. If the refusal came from the header alone, its
// message is the body's first line, so "oops" followed by a trace gives "oops" and not the
// client's own message.
std::exception_ptr mapServerFailure(const ServerResponseException& failure, const ErrorCodeMapper& mapper) {
    const auto& answer = failure.response();
    const auto headerCode = mapper.mapErrorHeaderCode(answer.headers());
    const auto response = mapper.map(answer.body(), answer.status(), answer.headers());
    std::optional<std::string> message = response ? std::optional<std::string>(response->message()) : failure.message();
    return std::make_exception_ptr(CoreNetwork::ServerError(answer.status(), headerCode, std::move(message)));
}

// Keeps the original message and nested cause inside the new cause; a missing message becomes the
// empty text.
template <class Cause, class Failure>
std::exception_ptr timeoutWith(const Failure& failure) {
    return std::make_exception_ptr(
        CoreNetwork::Timeout(std::make_shared<const Cause>(failure.message().value_or(std::string()), failure.cause())));
}

}  // namespace

HttpExceptionMapper::HttpExceptionMapper(std::shared_ptr<const ErrorCodeMapper> errorCodeMapper,
                                         std::shared_ptr<const ExceptionsProvider> exceptionsProvider)
    : errorCodeMapper_(std::move(errorCodeMapper)), exceptionsProvider_(std::move(exceptionsProvider)) {}

std::exception_ptr HttpExceptionMapper::map(const std::exception_ptr& throwable) const {
    // Rethrowing a null pointer is undefined behaviour, so null is handed back first.
    if (!throwable) return throwable;
    try {
        std::rethrow_exception(throwable);
    } catch (const ClientRequestException& e) {
        return mapClientFailure(e, *errorCodeMapper_);
    } catch (const ServerResponseException& e) {
        return mapServerFailure(e, *errorCodeMapper_);
    } catch (const CoreNetwork::Response&) {
        // Returning the same pointer keeps the failure object as it is, with any extra information
        // already attached.
        return throwable;
    } catch (const CoreNetwork::Unauthorized&) {
        return throwable;
    } catch (const HttpRequestTimeoutException&) {
        // Uses a shared cause, so this failure's own message and nested cause are not carried
        // over, unlike the two time-outs below.
        return std::make_exception_ptr(CoreNetwork::Timeout(CoreTimeoutCause::HttpRequestTimeout::shared()));
    } catch (const ConnectTimeoutException& e) {
        return timeoutWith<CoreTimeoutCause::ConnectTimeout>(e);
    } catch (const SocketTimeoutException& e) {
        return timeoutWith<CoreTimeoutCause::SocketTimeout>(e);
    } catch (...) {
    }
    // A cancellation keeps cancelling, whatever the provider thinks of it.
    if (!isCancellation(throwable) && exceptionsProvider_->isNetworkConnectionError(throwable))
        return std::make_exception_ptr(CoreNetwork::NetworkConnection(exceptionsProvider_->getErrorMessage(throwable)));
    return throwable;
}

std::exception_ptr HttpExceptionMapper::map(const std::exception_ptr& throwable,
                                            const std::optional<std::string>& extraInfo) const {
    if (throwable && extraInfo && !extraInfo->empty()) {
        try {
            std::rethrow_exception(throwable);
        } catch (const CoreNetwork::Response& e) {
            // Returns at once, so a response failure with new information does not pass through
            // the general mapping.
            return std::make_exception_ptr(e.withExtraInfo(extraInfo));
        } catch (...) {
        }
    }
    // Null, missing or empty information and other failure types all end here.
    return map(throwable);
}

}  // namespace qorsdk
