/*
 * Joins base addresses with paths and encodes the parts that vary. The location helpers encode an
 * id and pass the result to appendPath, while withQuery works on a finished address.
 */
#include "data/core/providers/UrlPaths.h"

#include <boost/url/encode.hpp>
#include <boost/url/parse.hpp>
#include <boost/url/rfc/unreserved_chars.hpp>
#include <boost/url/url.hpp>

namespace qorsdk {

std::string appendPath(std::string_view base, std::string_view path) {
    if (base.empty()) return std::string(path);
    const auto parsed = boost::urls::parse_absolute_uri(base);
    // These cases fall back to plain text joining. The last one covers a path without a leading
    // slash, as in "mailto:x".
    if (!parsed || parsed->has_query() || parsed->has_fragment() ||
        (!parsed->encoded_path().empty() && !parsed->encoded_path().starts_with('/'))) {
        std::string joined(base);
        joined += path;
        return joined;
    }
    // The parse result is a view into base, so an editable copy is needed.
    boost::urls::url url(*parsed);
    std::string fullPath(url.encoded_path());
    fullPath += path;
    url.set_encoded_path(fullPath);
    return std::string(url.buffer());
}

std::string encodePathSegment(std::string_view text) {
    // Dots are unreserved, so encode would leave these two segments as they are and they could be
    // resolved as path steps.
    if (text == ".") return "%2E";
    if (text == "..") return "%2E%2E";
    return boost::urls::encode(text, boost::urls::unreserved_chars);
}

std::string withQuery(std::string url, const std::vector<QueryParameter>& parameters) {
    if (parameters.empty()) return url;
    // The fragment is cut off first, so that a "?" inside it is not mistaken for the start of a
    // query.
    const auto hash = url.find('#');
    std::string fragment;
    if (hash != std::string::npos) {
        fragment = url.substr(hash);
        url.erase(hash);
    }
    const auto question = url.find('?');
    // "p" gains "?", "p?a=1" gains "&", and "p?" or "p?a=1&" needs no separator.
    if (question == std::string::npos) {
        url += '?';
    } else if (question + 1 < url.size() && url.back() != '&') {
        url += '&';
    }
    bool first = true;
    for (const auto& [name, value] : parameters) {
        if (!first) url += '&';
        first = false;
        url += boost::urls::encode(name, boost::urls::unreserved_chars);
        url += '=';
        url += boost::urls::encode(value, boost::urls::unreserved_chars);
    }
    return url + fragment;
}

// Digits and a minus sign are unreserved, so encoding leaves the id unchanged.
std::string pushNotifications(std::string_view base, std::int32_t locationId) {
    return appendPath(base, "/locations/" + encodePathSegment(std::to_string(locationId)));
}

std::string emailNotifications(std::string_view base, std::int32_t locationId) {
    return appendPath(base, "/users/current/locations/" + encodePathSegment(std::to_string(locationId)));
}

}  // namespace qorsdk
