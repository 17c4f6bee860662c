#pragma once
// Reading the service's error body: {"errorCode": ..., "ErrorCodes": [...], "errorMessage": ...},
// where "errorCode" is also read as "ErrorCode" or "code", and "errorMessage" as
// "ErrorMessage" or "title". A body without a code or without a message does not decode.
//
// Interim record: `ErrorBodyFields` has the form of the wire record `ErrorCodeRemote`, which
// the wire models will provide; once it is there, `decodeErrorBody` reads that record instead
// and this struct goes away (same field names, so callers do not change).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk {

struct ErrorBodyFields {
    std::string errorCode{};
    std::optional<std::vector<std::string>> errorCodes{};
    std::string errorMessage{};
    QORSDK_RECORD(ErrorBodyFields)
};

/// The fields of `body` read with `json`, or nothing when `body` is not an error body. Never
/// fails.
std::optional<ErrorBodyFields> decodeErrorBody(const json::Json& json, std::string_view body) noexcept;

}  // namespace qorsdk
