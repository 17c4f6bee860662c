#pragma once
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The answer of one sign-in or token exchange. The two tokens never appear in the text form.
struct AccessTokenData {
    std::string token{};
    std::string tokenType{};
    std::string refreshToken{};
    QORSDK_RECORD(AccessTokenData)
};

}  // namespace qorsdk
