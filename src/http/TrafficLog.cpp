/*
 * Builds the text logged for a request or a response. Both descriptions pass the address through
 * loggedUrl and the headers through the allow-list, then ask carriesSecretBody whether to write
 * the body. That decision is made on the request in both cases, so a request and its answer are
 * treated alike. The functions only return text; writing it to a log is left to the caller.
 */
#include "http/TrafficLog.h"

#include <algorithm>
#include <array>

#include <boost/url/parse.hpp>
#include <boost/url/url.hpp>


namespace qorsdk::http {

namespace {

// Headers that describe the exchange and carry no credential, user data or session.
constexpr std::array<std::string_view, 23> kLoggableHeaders = {
    "Accept",        "Accept-Charset",   "Accept-Encoding", "Accept-Language", "Age",
    "Cache-Control", "Connection",       "Content-Encoding", "Content-Language", "Content-Length",
    "Content-Type",  "Date",             "ETag",            "Expires",         "Last-Modified",
    "Pragma",        "Retry-After",      "Server",          "Transfer-Encoding", "User-Agent",
    "Vary",          "X-Date-Format",    "error-code",
};

// Query parameters of the service that page, identify or switch: never a secret.
constexpr std::array<std::string_view, 27> kLoggableQueryParameters = {
    "page",          "pageSize",      "pageNumber",    "orderBy",        "sortBy",       "id",
    "assetId",       "currencyId",    "locationId",    "providerId",     "setupId",      "subscriberId",
    "subscriberIds", "templateId",    "workOrderId",   "workOrdersIds",  "trackingNumber", "category",
    "trade",         "status",        "Pinned",        "noteVisibility", "responseVersion", "areaName",
    "problemType",   "equipmentType", "problemCode",
};

// The size test must come first, since the unsigned subtraction would wrap for a text shorter than
// the suffix.
bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

void appendHeaders(std::string& out, const Headers& headers) {
    // The name is written even when the value is replaced, so the log still shows that the header
    // was present.
    for (const auto& h : headers.entries())
        out.append("-> ").append(h.name).append(": ").append(isLoggableHeader(h.name) ? h.value : kRedacted).append("\n");
}

std::string bodyText(const RequestBody& body) {
    // std::visit compiles only if the visitor accepts every alternative, so a new body kind needs
    // an overload here. Multipart and byte bodies are logged as counts, not content.
    struct Visitor {
        std::string operator()(const std::monostate&) const { return ""; }
        std::string operator()(const JsonBody& b) const { return b.text; }
        std::string operator()(const FormBody& b) const { return encodeForm(b); }
        std::string operator()(const MultipartBody& b) const { return "[multipart body of " + std::to_string(b.parts.size()) + " parts]"; }
        std::string operator()(const BytesBody& b) const { return "[" + std::to_string(b.bytes.size()) + " bytes]"; }
    };
    return std::visit(Visitor{}, body);
}

}  // namespace

bool isLoggableHeader(std::string_view name) noexcept {
    // Header names are case-insensitive in HTTP, so "content-type" matches "Content-Type" in the
    // list.
    return std::any_of(kLoggableHeaders.begin(), kLoggableHeaders.end(),
                       [name](std::string_view safe) { return equalsIgnoreCase(name, safe); });
}

bool isLoggableQueryParameter(std::string_view name) noexcept {
    // Unlike header names, parameter names must match exactly: "pageSize" is listed, so the value
    // of "pagesize" is redacted.
    return std::find(kLoggableQueryParameters.begin(), kLoggableQueryParameters.end(), name) !=
           kLoggableQueryParameters.end();
}

bool isSecretExchange(const std::string& url) {
    auto parsed = boost::urls::parse_uri_reference(url);
    if (!parsed) return true;  // unreadable: log no body rather than a secret
    // The path excludes query and fragment, so "/v1/oauth/token?x=1" still ends with
    // "/oauth/token". Comparing the end lets any base path precede it.
    const std::string path(parsed->encoded_path());
    for (const char* secret : {"/oauth/token", "/jwt/token", "/sso/clients/register"})
        if (endsWith(path, secret)) return true;
    return false;
}

std::string loggedUrl(const std::string& url) {
    auto parsed = boost::urls::parse_uri_reference(url);
    if (!parsed) return "[unreadable address]";
    // The parse result is a read-only view into the argument; editing needs a url that owns its
    // text.
    boost::urls::url u(*parsed);
    if (u.has_userinfo()) u.set_userinfo(kRedacted);
    if (u.has_fragment()) u.set_fragment(kRedacted);
    // This is a view onto u, so replacing a parameter rewrites the address itself:
    // "?page=2&token=abc" becomes "?page=2&token=REDACTED".
    auto params = u.params();
    for (auto it = params.begin(); it != params.end(); ++it) {
        const auto param = *it;
        // replace returns an iterator to the new parameter, from which the loop goes on; the old
        // one must not be used after the edit. A name without "=" has no value to replace.
        if (param.has_value && !isLoggableQueryParameter(param.key)) it = params.replace(it, {param.key, kRedacted});
    }
    return std::string(u.buffer());
}

const AttributeKey<bool>& secretBody() {
    // The key is never deleted, so the reference stays valid even while other static objects are
    // being destroyed at exit.
    static const auto* key = new AttributeKey<bool>("TrafficLog_secretBody");
    return *key;
}

namespace {

bool carriesSecretBody(const HttpRequest& request) {
    // Only the presence of the key counts, not its value, so a request marked with false is still
    // treated as marked. The null test must precede the lookup.
    return isSecretExchange(request.url) || (request.attributes && request.attributes->contains(secretBody()));
}

}  // namespace

std::string describeRequest(const HttpRequest& request) {
    std::string out = "REQUEST: " + loggedUrl(request.url) + "\n";
    out += "METHOD: " + std::string(methodName(request.method)) + "\n";
    out += "HEADERS\n";
    appendHeaders(out, request.headers);
    if (carriesSecretBody(request)) {
        out += "BODY OMITTED\n";
    } else {
        out += "BODY START\n" + bodyText(request.body) + "\nBODY END\n";
    }
    return out;
}

std::string describeResponse(const HttpResponse& response) {
    std::string out = "RESPONSE: " + std::to_string(response.status()) + " " + response.reasonPhrase() + "\n";
    out += "METHOD: " + std::string(methodName(response.request().method)) + "\n";
    out += "FROM: " + loggedUrl(response.request().url) + "\n";
    out += "HEADERS\n";
    appendHeaders(out, response.headers());
    // The answer has no mark of its own; the request it belongs to decides.
    if (carriesSecretBody(response.request())) {
        out += "BODY OMITTED\n";
    } else {
        out += "BODY START\n" + response.bodyText() + "\nBODY END\n";
    }
    return out;
}

}  // namespace qorsdk::http
