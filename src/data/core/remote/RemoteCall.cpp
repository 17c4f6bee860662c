/*
 * Turns a RemoteRequest into an exchange with the client. buildRequest checks the address and
 * fills the builder, sendRemote passes it to the client, and the mapped variants wrap that in a
 * catch-all which raises whatever the mapper returns. The coroutines take their pointers and the
 * request by value, so these stay alive across the wait.
 */
#include "data/core/remote/RemoteCall.h"

#include "data/core/remote/errors/HttpFailures.h"
#include "http/Address.h"

namespace qorsdk {

namespace {

constexpr std::int64_t kCurlUrlMalformed = 3;  // CURLE_URL_MALFORMAT

std::string requestAddress(const std::string& address, const std::vector<QueryParameter>& query) {
    // Checked before the query is added, so a bare path fails here and never reaches the client.
    if (!http::parseAddress(address))
        throw HttpTransportException(TransportError{kCurlErrorDomain, kCurlUrlMalformed, std::nullopt,
                                                    "URL using bad/illegal format or missing URL",
                                                    "the request address is not an absolute address with a host"});
    return withQuery(address, query);
}

}  // namespace

http::HttpRequestBuilder buildRequest(RemoteRequest request) {
    http::HttpRequestBuilder builder(request.method, requestAddress(request.url, request.query));
    // Assigned before the content type is appended; the other way round, this assignment would
    // wipe it out.
    builder.headers = std::move(request.headers);
    if (request.json) builder.headers.append("Content-Type", "application/json");
    builder.body = std::move(request.body);
    builder.attributes = std::move(request.attributes);
    builder.timeouts = request.timeouts;
    return builder;
}

Task<http::HttpResponse> sendRemote(std::shared_ptr<http::HttpClient> client, RemoteRequest request) {
    // Built inside the coroutine, so a malformed address is raised through the task and lands in
    // the same catch-all as a failed exchange.
    http::HttpRequestBuilder builder = buildRequest(std::move(request));
    co_return co_await client->execute(std::move(builder));
}

Task<void> sendMapped(std::shared_ptr<http::HttpClient> client, std::shared_ptr<const HttpExceptionMapper> mapper,
                      RemoteRequest request) {
    try {
        co_await sendRemote(std::move(client), std::move(request));
    } catch (...) {
        std::rethrow_exception(mapper->map(std::current_exception()));
    }
}

Task<std::string> receiveTextMapped(std::shared_ptr<http::HttpClient> client,
                                    std::shared_ptr<const HttpExceptionMapper> mapper, RemoteRequest request) {
    try {
        http::HttpResponse answer = co_await sendRemote(std::move(client), std::move(request));
        co_return answer.bodyText();
    } catch (...) {
        std::rethrow_exception(mapper->map(std::current_exception()));
    }
}

}  // namespace qorsdk
