#include "data/core/remote/RemoteCall.h"

#include "data/core/remote/LookupRequests.h"

namespace qorsdk {

http::HttpRequestBuilder buildRequest(RemoteRequest request) {
    http::HttpRequestBuilder builder(request.method, addressWithQuery(request.url, request.query));
    if (request.json) builder.headers.append("Content-Type", "application/json");
    builder.body = std::move(request.body);
    builder.timeouts = request.timeouts;
    return builder;
}

Task<http::HttpResponse> sendRemote(std::shared_ptr<http::HttpClient> client, RemoteRequest request) {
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

}  // namespace qorsdk
