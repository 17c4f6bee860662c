/*
 * Checks a request address before its query is added, turning a malformed one into the same kind
 * of exception as a failed transfer.
 */
#include "data/core/remote/LookupRequests.h"

#include "data/core/remote/errors/HttpFailures.h"
#include "http/Address.h"

namespace qorsdk {

namespace {

constexpr std::int64_t kCurlUrlMalformed = 3;  // CURLE_URL_MALFORMAT

}  // namespace

std::string requireAbsoluteAddress(std::string_view address) {
    // The parsed result is dropped, so the caller gets its own text back without normalization.
    if (!http::parseAddress(address))
        throw HttpTransportException(TransportError{kCurlErrorDomain, kCurlUrlMalformed, std::nullopt,
                                                    "URL using bad/illegal format or missing URL",
                                                    "the request address is not an absolute address with a host"});
    return std::string(address);
}

// The check runs first, so a bad address throws before parameters are added.
std::string addressWithQuery(std::string_view address, const std::vector<QueryParameter>& query) {
    return withQuery(requireAbsoluteAddress(address), query);
}

}  // namespace qorsdk
