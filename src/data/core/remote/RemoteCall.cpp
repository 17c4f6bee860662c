#include "data/core/remote/RemoteCall.h"

#include <boost/url/encode.hpp>
#include <boost/url/param.hpp>
#include <boost/url/parse.hpp>
#include <boost/url/rfc/unreserved_chars.hpp>
#include <boost/url/url.hpp>

#include "data/core/remote/errors/HttpFailures.h"

namespace qorsdk {

namespace {

constexpr int kUrlMalformat = 3;  // the engine's code for an address it cannot use

std::string encodeQueryComponent(std::string_view text) {
    return boost::urls::encode(text, boost::urls::unreserved_chars);
}

[[noreturn]] void raiseUnusableAddress() {
    // The address itself is not repeated: it may carry query values.
    throw HttpTransportException(TransportError{kCurlErrorDomain, kUrlMalformat, std::nullopt,
                                                "URL using bad/illegal format or missing URL",
                                                "The request address is not an absolute http or https address"});
}

}  // namespace

http::HttpRequestBuilder buildRequest(RemoteRequest request) {
    const auto parsed = boost::urls::parse_uri(request.url);
    if (!parsed || (parsed->scheme_id() != boost::urls::scheme::http && parsed->scheme_id() != boost::urls::scheme::https) ||
        !parsed->has_authority() || parsed->encoded_host().empty()) {
        raiseUnusableAddress();
    }
    std::string url = std::move(request.url);
    if (!request.query.empty()) {
        boost::urls::url address(*parsed);
        auto params = address.encoded_params();
        for (const auto& [name, value] : request.query) {
            const std::string encodedName = encodeQueryComponent(name);
            const std::string encodedValue = encodeQueryComponent(value);
            params.append(boost::urls::param_pct_view(encodedName, encodedValue));
        }
        url = std::string(address.buffer());
    }
    http::HttpRequestBuilder builder(request.method, std::move(url));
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
