/*
 * Splits absolute addresses into normalised parts, so that plain string comparison can tell
 * whether two share an origin.
 */
#include "http/Address.h"

#include <algorithm>
#include <cctype>

#include <boost/url/parse.hpp>

namespace qorsdk::http {

std::string lowerCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::optional<Address> parseAddress(std::string_view text) {
    auto parsed = boost::urls::parse_absolute_uri(text);
    if (!parsed || !parsed->has_authority() || parsed->encoded_host().empty()) return std::nullopt;
    Address a;
    a.scheme = lowerCase(parsed->scheme());
    a.host = lowerCase(parsed->encoded_host());
    a.port = std::string(parsed->port());
    if (a.port.empty()) a.port = a.scheme == "https" ? "443" : a.scheme == "http" ? "80" : "";
    a.path = std::string(parsed->encoded_path());
    return a;
}

}  // namespace qorsdk::http
