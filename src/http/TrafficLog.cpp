#include "http/TrafficLog.h"

#include "http/Address.h"

#include <algorithm>
#include <cctype>

#include <boost/url/parse.hpp>
#include <boost/url/url.hpp>

namespace qorsdk::http {

namespace {

bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

bool isCredentialHeader(std::string_view name) {
    for (const char* secret : {"Authorization", "Proxy-Authorization", "Cookie", "Set-Cookie"})
        if (equalsIgnoreCase(name, secret)) return true;
    return false;
}

void appendHeaders(std::string& out, const Headers& headers) {
    for (const auto& h : headers.entries())
        out += "-> " + h.name + ": " + (isCredentialHeader(h.name) ? std::string(kMask) : h.value) + "\n";
}

std::string bodyText(const RequestBody& body) {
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

bool isSecretExchange(const std::string& url) {
    auto parsed = boost::urls::parse_uri_reference(url);
    if (!parsed) return true;  // unreadable: log no body rather than a secret
    const std::string path(parsed->encoded_path());
    for (const char* secret : {"/oauth/token", "/jwt/token", "/sso/clients/register"})
        if (endsWith(path, secret)) return true;
    return false;
}

std::string maskedUrl(const std::string& url) {
    auto parsed = boost::urls::parse_uri_reference(url);
    if (!parsed) return "[unreadable address]";
    boost::urls::url u(*parsed);
    auto params = u.params();
    for (auto it = params.begin(); it != params.end(); ++it) {
        auto param = *it;
        if (lowerCase(param.key).find("token") != std::string::npos && param.has_value) {
            it = params.replace(it, {param.key, kMask});
        }
    }
    return std::string(u.buffer());
}

std::string describeRequest(const HttpRequest& request) {
    std::string out = "REQUEST: " + maskedUrl(request.url) + "\n";
    out += "METHOD: " + std::string(methodName(request.method)) + "\n";
    out += "HEADERS\n";
    appendHeaders(out, request.headers);
    if (isSecretExchange(request.url)) {
        out += "BODY OMITTED\n";
    } else {
        out += "BODY START\n" + bodyText(request.body) + "\nBODY END\n";
    }
    return out;
}

std::string describeResponse(const HttpResponse& response) {
    std::string out = "RESPONSE: " + std::to_string(response.status()) + " " + response.reasonPhrase() + "\n";
    out += "METHOD: " + std::string(methodName(response.request().method)) + "\n";
    out += "FROM: " + maskedUrl(response.request().url) + "\n";
    out += "HEADERS\n";
    appendHeaders(out, response.headers());
    if (isSecretExchange(response.request().url)) {
        out += "BODY OMITTED\n";
    } else {
        out += "BODY START\n" + response.bodyText() + "\nBODY END\n";
    }
    return out;
}

}  // namespace qorsdk::http
