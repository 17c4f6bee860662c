#pragma once
// A request as callers build it, as it was sent, and the answer it got.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "qorsdk/http/Attributes.h"
#include "qorsdk/http/HttpTypes.h"

namespace qorsdk::http {

/// A JSON text, sent as "application/json".
struct JsonBody {
    std::string text;
};
/// Fields sent as "application/x-www-form-urlencoded", every name and value percent-encoded.
struct FormBody {
    std::vector<std::pair<std::string, std::string>> fields;
};
struct MultipartBody {
    std::vector<MultipartPart> parts;
};
struct BytesBody {
    std::vector<std::uint8_t> bytes;
    std::string contentType;
};
using RequestBody = std::variant<std::monostate, JsonBody, FormBody, MultipartBody, BytesBody>;

/// "a=1&b=x%2By": names and values percent-encoded, blanks as "+".
std::string encodeForm(const FormBody& form);

struct HttpRequest;

/// A request under construction; request plug-ins complete it before it is sent.
struct HttpRequestBuilder {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    Headers headers;
    RequestBody body;
    std::shared_ptr<Attributes> attributes = std::make_shared<Attributes>();
    /// Limits of this request; the client's own when absent.
    std::optional<Timeouts> timeouts;

    HttpRequestBuilder() = default;
    HttpRequestBuilder(HttpMethod m, std::string u) : method(m), url(std::move(u)) {}

    /// A new request like `sent`: same method, address, headers as sent, body and a new
    /// attribute set holding every attribute it carried.
    static HttpRequestBuilder copyOf(const HttpRequest& sent);
};

/// A request as it went to the engine.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    /// Every header as sent, content headers included.
    Headers headers;
    RequestBody body;
    std::shared_ptr<Attributes> attributes;
    std::optional<Timeouts> timeouts;
};

/// An answer with the request that produced it. The body is shared and can be read as often
/// as needed.
class HttpResponse {
public:
    /// `body` is not null. `authorizationLeftBehind`: the answer came after a redirect to
    /// another origin, which the request's "Authorization" did not follow.
    HttpResponse(int status, std::string reason, Headers headers, std::shared_ptr<const std::string> body,
                 std::shared_ptr<const HttpRequest> request, bool authorizationLeftBehind = false)
        : status_(status), reason_(std::move(reason)), headers_(std::move(headers)), body_(std::move(body)),
          request_(std::move(request)), authorizationLeftBehind_(authorizationLeftBehind) {}

    int status() const noexcept { return status_; }
    const std::string& reasonPhrase() const noexcept { return reason_; }
    const Headers& headers() const noexcept { return headers_; }
    const std::string& bodyText() const noexcept { return *body_; }
    const HttpRequest& request() const noexcept { return *request_; }
    std::shared_ptr<const HttpRequest> requestPtr() const noexcept { return request_; }
    /// Whether the request that drew this answer carried an "Authorization" header: false when
    /// the request had none, or when a redirect to another origin left it behind.
    bool sentAuthorization() const noexcept { return !authorizationLeftBehind_ && request_->headers.contains("Authorization"); }

private:
    int status_;
    std::string reason_;
    Headers headers_;
    std::shared_ptr<const std::string> body_;
    std::shared_ptr<const HttpRequest> request_;
    bool authorizationLeftBehind_;
};

}  // namespace qorsdk::http
