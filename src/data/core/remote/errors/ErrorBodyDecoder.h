#pragma once
// Reading the service's error body (`ErrorCodeRemote`) without letting a failure out.
#include <optional>
#include <string_view>

#include "data/core/remote/models/ErrorCodeRemote.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The error body in `body` read with `json`, or nothing when `body` is not one. Never fails.
std::optional<ErrorCodeRemote> decodeErrorBody(const json::Json& json, std::string_view body) noexcept;

}  // namespace qorsdk
