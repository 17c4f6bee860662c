#pragma once
// The answer of the token endpoints ("/oauth/token", "/jwt/token").
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// Every key is required; the two tokens are kept out of the text form.
struct AuthTokenRemote {
    /// "access_token"
    std::string token{};
    /// "token_type"
    std::string tokenType{};
    /// "refresh_token"
    std::string refreshToken{};
    QORSDK_RECORD(AuthTokenRemote)
};

}  // namespace qorsdk
