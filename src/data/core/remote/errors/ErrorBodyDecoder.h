#pragma once
// Reading the service's error body: {"errorCode": ..., "ErrorCodes": [...], "errorMessage": ...},
// where "errorCode" is also read as "ErrorCode" or "code", and "errorMessage" as
// "ErrorMessage" or "title". A body without a code or without a message does not decode.
//
// Interim reader: until the JSON layer's `ErrorCodeRemote` record is available, this small
// reader stands in for it. Swapping means: `decodeErrorBody` reads `ErrorCodeRemote` with the
// root JSON reader, and `ErrorBodyFields` becomes that record (same field names).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorsdk {

struct ErrorBodyFields {
    std::string errorCode;
    std::optional<std::vector<std::string>> errorCodes;
    std::string errorMessage;
};

/// The fields of `body`, or nothing when `body` is not an error body. Never fails.
std::optional<ErrorBodyFields> decodeErrorBody(std::string_view body) noexcept;

}  // namespace qorsdk
