#pragma once
// The JSON body with which the service explains a refused request.
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk {

struct ErrorCodeRemote {
    /// "errorCode", also read as "ErrorCode" or "code"; a text even when the server sends a number.
    std::string errorCode{};
    /// "ErrorCodes": further codes, absent when the server sends none.
    std::optional<std::vector<std::string>> errorCodes{};
    /// "errorMessage", also read as "ErrorMessage" or "title".
    std::string errorMessage{};
    QORSDK_RECORD(ErrorCodeRemote)
};

}  // namespace qorsdk
