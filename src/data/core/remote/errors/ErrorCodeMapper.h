#pragma once
// Reads the service's error answers: the error body and the "error-code" header become a
// `CoreException::Network::Response`.
#include <cstdint>
#include <optional>
#include <string_view>

#include "data/core/remote/errors/HttpFailures.h"
#include "qorsdk/http/HttpTypes.h"
#include "domain/exceptions/CoreException.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// A decimal 32-bit integer: an optional sign and digits only, within range. Anything else,
/// the empty text included, is none.
std::optional<std::int32_t> parseInt32(std::string_view text) noexcept;

class ErrorCodeMapper {
public:
    /// `json` reads the error bodies: the root container's reader, which skips unknown keys
    /// and is lenient.
    explicit ErrorCodeMapper(json::Json json = json::Json(json::JsonConfig::rootContainer())) : json_(json) {}

    /// The first "error-code" header value (name in any case) as an integer; none when the
    /// header is missing or not an integer.
    std::optional<std::int32_t> mapErrorHeaderCode(const http::Headers& headers) const;

    /// The refusal that an error answer describes, or none when `body` is no error body and
    /// no "error-code" header is given. `body` is the whole body: it is read as an error body
    /// as a whole (spread over several lines) or, failing that, its first line alone (followed
    /// by other text). The token renewal and the failure mapping both read answers here. Codes from "ErrorCodes" that are not integers are left out;
    /// a non-empty "error-code" header is appended to the codes (0 when not an integer). When
    /// only the header is there, the message is the body's first line. Never fails.
    std::optional<CoreException::Network::Response> map(std::string_view body, std::int32_t httpStatus,
                                                        const http::Headers& headers) const;

private:
    json::Json json_;
};

/// The refusal described by `response` (its whole body, status and headers), or none.
std::optional<CoreException::Network::Response> getErrorResponseModel(const HttpResponseSnapshot& response,
                                                                      const ErrorCodeMapper& errorCodeMapper);

}  // namespace qorsdk
