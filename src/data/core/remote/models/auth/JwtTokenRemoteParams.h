#pragma once
// The body of the JWT sign-in by mobile access code on "/jwt/token".
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Both keys are required and always written, an empty text included. The access code (the
/// device id, which signs the device in) is kept out of the text form.
struct JwtTokenRemoteParams {
    /// "access_code"
    std::string accessCode{};
    /// "user_type"
    std::string userType{};
    QORSDK_RECORD(JwtTokenRemoteParams)
};

}  // namespace qorsdk::remote
