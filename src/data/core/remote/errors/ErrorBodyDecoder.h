#pragma once
// Reading the service's error body (`ErrorCodeRemote`) without letting a failure out.
#include <optional>
#include <string_view>

#include "data/core/remote/models/ErrorCodeRemote.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The error body in `body` read with `json`, or nothing when `body` is not one. Never fails.
std::optional<ErrorCodeRemote> decodeErrorBody(const json::Json& json, std::string_view body) noexcept;

/// The error body of an answer: the whole of `body` when it is one (an error body may be spread
/// over several lines), else its `firstLine` (an error body followed by more text, a trace for
/// instance). Nothing when neither is one. Never fails.
std::optional<ErrorCodeRemote> decodeErrorBody(const json::Json& json, std::string_view body,
                                               std::string_view firstLine) noexcept;

}  // namespace qorsdk
