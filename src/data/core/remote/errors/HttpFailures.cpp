/*
 * Builds the failure objects raised for refused answers and failed transfers. The answer types
 * pass their snapshot and message down to a common base, which keeps both for the mapping done
 * later.
 */
#include "data/core/remote/errors/HttpFailures.h"

namespace qorsdk {

// The body moves into a shared immutable string, so copying a failure does not copy the text.
HttpResponseSnapshot::HttpResponseSnapshot(std::int32_t status, http::Headers headers, std::string body)
    : status_(status), headers_(std::move(headers)), body_(std::make_shared<const std::string>(std::move(body))) {}

// Without a line break the search yields npos, and substr then takes everything. The result is a
// view into the given text and must not outlive it.
std::string_view firstLine(std::string_view text) noexcept { return text.substr(0, text.find_first_of("\r\n")); }

std::string HttpResponseSnapshot::firstBodyLine() const { return std::string(firstLine(*body_)); }

HttpResponseException::HttpResponseException(HttpResponseSnapshot response, std::string message)
    : Throwable(std::move(message)), response_(std::move(response)) {}

RedirectResponseException::RedirectResponseException(HttpResponseSnapshot response, std::string message)
    : HttpResponseException(std::move(response), std::move(message)) {}
ClientRequestException::ClientRequestException(HttpResponseSnapshot response, std::string message)
    : HttpResponseException(std::move(response), std::move(message)) {}
ServerResponseException::ServerResponseException(HttpResponseSnapshot response, std::string message)
    : HttpResponseException(std::move(response), std::move(message)) {}

// The base is initialised before origin_, so the description is copied before the move can empty
// it.
HttpTransportException::HttpTransportException(TransportError origin, std::exception_ptr cause)
    : Throwable(origin.localizedDescription, std::move(cause)), origin_(std::move(origin)) {}

}  // namespace qorsdk
