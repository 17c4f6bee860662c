#pragma once
// The failures the HTTP client raises. They depend on no HTTP library: the engine fills them
// from whatever it runs on, and the remote data sources map them into the network layer's own
// failures through HttpExceptionMapper, so nothing above the data sources sees one.
//
// How the client raises each kind (libcurl engine):
//
// - An answer arrived and the client's validation refuses its status:
//     300-399 (a redirect the client did not follow)  -> RedirectResponseException
//     400-499                                         -> ClientRequestException
//     500-599                                         -> ServerResponseException
//   each carrying an HttpResponseSnapshot with the final answer's status, its header fields in
//   arrival order (every occurrence, names as received) and its complete body, and a message
//   of the client's own, e.g. `Client request(GET https://host/path) invalid: 404. Text: "..."`.
//   That message becomes the error message when the body does not give one, so it must not
//   hold credentials or request bodies.
// - A time limit ran out. curl reports all three limits as CURLE_OPERATION_TIMEDOUT (28); the
//   engine tells them apart:
//     not connected yet (CURLINFO_CONNECT_TIME_T is 0), the connect limit
//     (CURLOPT_CONNECTTIMEOUT_MS) ran out                    -> ConnectTimeoutException
//     the request's whole-time limit (CURLOPT_TIMEOUT_MS) ran out
//                                                            -> HttpRequestTimeoutException
//     connected, but no byte moved within the socket limit (the engine's own watchdog)
//                                                            -> SocketTimeoutException
//   Each carries an optional message (curl's error-buffer text) and an optional cause.
// - Every other transfer failure of the engine: name resolution (CURLE_COULDNT_RESOLVE_HOST,
//   _PROXY), connecting (CURLE_COULDNT_CONNECT), TLS (CURLE_SSL_CONNECT_ERROR,
//   CURLE_PEER_FAILED_VERIFICATION, ...), sending and receiving (CURLE_SEND_ERROR,
//   CURLE_RECV_ERROR, CURLE_GOT_NOTHING, CURLE_PARTIAL_FILE for a body shorter than its
//   length), an answer the engine refuses (CURLE_WEIRD_SERVER_REPLY for an invalid or
//   contradicting Content-Length, CURLE_FILESIZE_EXCEEDED for a body beyond the engine's
//   limit), a socket the loop cannot watch (CURLE_ABORTED_BY_CALLBACK), too many redirects
//   (CURLE_TOO_MANY_REDIRECTS), a refused redirect scheme (CURLE_UNSUPPORTED_PROTOCOL)
//                                                   -> HttpTransportException, with a
//   TransportError: domain kCurlErrorDomain, code the CURLcode's value, localizedDescription
//   curl_easy_strerror(code), localizedFailureReason the error buffer's text when curl wrote
//   one or the engine's own reason for a refusal of its own (absent otherwise), helpAnchor
//   absent. A CURLM failure of the multi handle uses
//   kCurlMultiErrorDomain and curl_multi_strerror.
// - A transfer stopped because its task was cancelled is not a failure of the transfer: the
//   client raises the cancellation (CancellationException or Asio's operation_aborted).
//
// The exceptions provider counts exactly the HttpTransportException as a network connection
// error; a time-out or a response failure is never one.
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "qorsdk/http/HttpTypes.h"
#include "qorsdk/core/Throwable.h"

namespace qorsdk {

/// `text` up to its first line break ("\n", "\r\n" or "\r"); all of it when it has none.
std::string_view firstLine(std::string_view text) noexcept;

/// A complete HTTP answer as a response failure keeps it. The body is immutable and shared by
/// every copy, so it stays readable, as often as needed, after the failure was raised.
class HttpResponseSnapshot {
public:
    HttpResponseSnapshot(std::int32_t status, http::Headers headers, std::string body);

    std::int32_t status() const noexcept { return status_; }
    const http::Headers& headers() const noexcept { return headers_; }
    /// The whole body, as received.
    const std::string& body() const noexcept { return *body_; }
    /// The body up to its first line break ("\n", "\r\n" or "\r"); the empty text for an
    /// empty body.
    std::string firstBodyLine() const;

private:
    std::int32_t status_;
    http::Headers headers_;
    std::shared_ptr<const std::string> body_;
};

/// An answer whose status the client's validation refused.
class HttpResponseException : public Throwable {
public:
    const HttpResponseSnapshot& response() const noexcept { return response_; }

protected:
    HttpResponseException(HttpResponseSnapshot response, std::string message);

private:
    HttpResponseSnapshot response_;
};

/// A 3xx answer that was not followed.
class RedirectResponseException final : public HttpResponseException {
public:
    RedirectResponseException(HttpResponseSnapshot response, std::string message);
    std::string typeName() const override { return "RedirectResponseException"; }
};

/// A 4xx answer.
class ClientRequestException final : public HttpResponseException {
public:
    ClientRequestException(HttpResponseSnapshot response, std::string message);
    std::string typeName() const override { return "ClientRequestException"; }
};

/// A 5xx answer.
class ServerResponseException final : public HttpResponseException {
public:
    ServerResponseException(HttpResponseSnapshot response, std::string message);
    std::string typeName() const override { return "ServerResponseException"; }
};

/// The whole request exceeded its time limit.
class HttpRequestTimeoutException final : public Throwable {
public:
    explicit HttpRequestTimeoutException(std::optional<std::string> message = std::nullopt,
                                         std::exception_ptr cause = nullptr)
        : Throwable(std::move(message), std::move(cause)) {}
    std::string typeName() const override { return "HttpRequestTimeoutException"; }
};

/// Connecting to the server timed out.
class ConnectTimeoutException final : public Throwable {
public:
    explicit ConnectTimeoutException(std::optional<std::string> message = std::nullopt,
                                     std::exception_ptr cause = nullptr)
        : Throwable(std::move(message), std::move(cause)) {}
    std::string typeName() const override { return "ConnectTimeoutException"; }
};

/// The connection stopped delivering data in time.
class SocketTimeoutException final : public Throwable {
public:
    explicit SocketTimeoutException(std::optional<std::string> message = std::nullopt,
                                    std::exception_ptr cause = nullptr)
        : Throwable(std::move(message), std::move(cause)) {}
    std::string typeName() const override { return "SocketTimeoutException"; }
};

/// The engine's own description of a failed transfer.
struct TransportError {
    std::string domain;
    std::int64_t code = 0;
    std::optional<std::string> helpAnchor;
    std::string localizedDescription;
    std::optional<std::string> localizedFailureReason;

    friend bool operator==(const TransportError&, const TransportError&) = default;
};

/// Domains of the curl engine's transport errors.
inline constexpr const char* kCurlErrorDomain = "CurlErrorDomain";
inline constexpr const char* kCurlMultiErrorDomain = "CurlMultiErrorDomain";

/// The engine failed the transfer (see the top of this file for which failures these are).
class HttpTransportException final : public Throwable {
public:
    explicit HttpTransportException(TransportError origin, std::exception_ptr cause = nullptr);

    const TransportError& origin() const noexcept { return origin_; }
    std::string typeName() const override { return "HttpTransportException"; }

private:
    TransportError origin_;
};

}  // namespace qorsdk
