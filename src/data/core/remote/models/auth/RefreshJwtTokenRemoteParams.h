#pragma once
// The body of the JWT renewal on "/jwt/token".
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// "refresh_token" is always written, an empty text included; kept out of the text form.
struct RefreshJwtTokenRemoteParams {
    std::string refreshToken{};
    QORSDK_RECORD(RefreshJwtTokenRemoteParams)
};

}  // namespace qorsdk
