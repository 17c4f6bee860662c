/*
 * Writes form fields as URL-encoded text and starts a new request builder from a request already
 * sent. Fields keep their order, and repeated names stay separate pairs.
 */
#include "qorsdk/http/HttpRequest.h"

namespace qorsdk::http {

namespace {

void appendEncoded(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                                c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            // Each byte is escaped by itself, so the UTF-8 pair C3 A9 becomes "%C3%A9". A literal
            // plus becomes "%2B", which keeps it distinct from an encoded space.
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
}

}  // namespace

std::string encodeForm(const FormBody& form) {
    std::string out;
    for (const auto& [name, value] : form.fields) {
        if (!out.empty()) out += '&';
        appendEncoded(out, name);
        out += '=';
        appendEncoded(out, value);
    }
    return out;
}

HttpRequestBuilder HttpRequestBuilder::copyOf(const HttpRequest& sent) {
    HttpRequestBuilder copy(sent.method, sent.url);
    copy.headers = sent.headers;
    copy.body = sent.body;
    // The copy gets its own attributes object, so adding to it doesn't change the sent request; a
    // null pointer becomes an empty set.
    copy.attributes = std::make_shared<Attributes>(sent.attributes ? *sent.attributes : Attributes());
    copy.timeouts = sent.timeouts;
    return copy;
}

}  // namespace qorsdk::http
