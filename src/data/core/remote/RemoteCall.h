#pragma once
// The request frame of the remote data sources: one request built from an address, query
// parameters and a body, sent through the shared client, its answer decoded, and every
// failure of that exchange passed through HttpExceptionMapper and raised as the error it
// returns.
//
//     RemoteRequest request{.method = http::HttpMethod::Get, .url = delegate->provideTrades()};
//     auto trades = co_await receiveMapped<std::vector<remote::TradeRemote>>(client, mapper, request);
//
// The address is read from the URL provider by the caller, at every call; everything from
// there on (checking the address, the request, the exchange, the decoding) runs under the
// catch-all. What the caller makes of the decoded answer runs outside it: the mapping changes
// only failures of the HTTP stack, so nothing the caller raises there would be changed by it.
// Cancellation passes the mapping unchanged.
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/core/providers/UrlPaths.h"
#include "data/core/remote/errors/HttpExceptionMapper.h"
#include "qorsdk/core/Task.h"
#include "qorsdk/http/HttpClient.h"
#include "qorsdk/http/JsonContent.h"

namespace qorsdk {

struct RemoteRequest {
    http::HttpMethod method = http::HttpMethod::Get;
    /// The absolute address: the provider's address, the operation's path and any query text
    /// written into the address.
    std::string url{};
    /// Added after any query of the address, in this order, each name and value
    /// percent-encoded; an empty value is sent as "name=".
    std::vector<QueryParameter> query{};
    /// The operation's own headers, sent in this order ahead of those the client adds.
    http::Headers headers{};
    /// Marks the request with the JSON content type, also when it has no body.
    bool json = false;
    http::RequestBody body{};
    /// Markers for the client's plug-ins.
    std::shared_ptr<http::Attributes> attributes = std::make_shared<http::Attributes>();
    /// This request's own time-outs; the client's when absent.
    std::optional<http::Timeouts> timeouts{};
};

/// The request as the client takes it: the address with the query added as `withQuery` adds
/// it. An address that is not an absolute address with a host (a bare path when no base
/// address is stored) fails like the engine's own malformed-address failure: an
/// HttpTransportException of curl's domain with code 3, so callers see it as a failed
/// connection.
http::HttpRequestBuilder buildRequest(RemoteRequest request);

/// Builds and sends the request and waits for the complete answer. Raises what the client
/// raises, unmapped.
Task<http::HttpResponse> sendRemote(std::shared_ptr<http::HttpClient> client, RemoteRequest request);

/// Sends the request and ignores the answer's body; any failure is mapped and raised.
Task<void> sendMapped(std::shared_ptr<http::HttpClient> client, std::shared_ptr<const HttpExceptionMapper> mapper,
                      RemoteRequest request);

/// Sends the request and hands back the answer's body as text, as it arrived and whatever its
/// content type (an empty body gives the empty text); any failure is mapped and raised.
Task<std::string> receiveTextMapped(std::shared_ptr<http::HttpClient> client,
                                    std::shared_ptr<const HttpExceptionMapper> mapper, RemoteRequest request);

/// Sends the request and reads the answer's body as `Answer` with the client's JSON reader (a
/// JSON null or a body of another shape fails), in the tree room the client keeps for its
/// answers; any failure is mapped and raised.
template <class Answer>
Task<Answer> receiveMapped(std::shared_ptr<http::HttpClient> client, std::shared_ptr<const HttpExceptionMapper> mapper,
                           RemoteRequest request) {
    try {
        http::HttpResponse answer = co_await sendRemote(client, std::move(request));
        co_return http::bodyAs<Answer>(answer, *client);
    } catch (...) {
        std::rethrow_exception(mapper->map(std::current_exception()));
    }
}

/// The same, reading the answer's body into `value` (see http::readBodyInto).
template <class Answer>
Task<void> receiveMappedInto(std::shared_ptr<http::HttpClient> client, std::shared_ptr<const HttpExceptionMapper> mapper,
                             RemoteRequest request, Answer* value) {
    try {
        http::HttpResponse answer = co_await sendRemote(client, std::move(request));
        http::readBodyInto(answer, *value, *client);
    } catch (...) {
        std::rethrow_exception(mapper->map(std::current_exception()));
    }
}

}  // namespace qorsdk
