#include "data/core/remote/LookupRequests.h"

#include <boost/url/encode.hpp>
#include <boost/url/rfc/unreserved_chars.hpp>

#include "data/core/remote/errors/HttpFailures.h"
#include "http/Address.h"

namespace qorsdk {

namespace {

constexpr std::int64_t kCurlUrlMalformed = 3;  // CURLE_URL_MALFORMAT

std::string encoded(std::string_view text) { return boost::urls::encode(text, boost::urls::unreserved_chars); }

}  // namespace

std::string requireAbsoluteAddress(std::string_view address) {
    if (!http::parseAddress(address))
        throw HttpTransportException(TransportError{kCurlErrorDomain, kCurlUrlMalformed, std::nullopt,
                                                    "URL using bad/illegal format or missing URL",
                                                    "the request address is not an absolute address with a host"});
    return std::string(address);
}

std::string addressWithQuery(std::string_view address, const std::vector<QueryParameter>& query) {
    std::string url = requireAbsoluteAddress(address);
    char separator = url.find('?') == std::string::npos ? '?' : '&';
    for (const auto& [name, value] : query) {
        url += separator;
        url += encoded(name);
        url += '=';
        url += encoded(value);
        separator = '&';
    }
    return url;
}

}  // namespace qorsdk
