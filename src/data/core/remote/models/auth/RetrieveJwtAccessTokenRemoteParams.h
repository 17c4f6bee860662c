#pragma once
// The body of the JWT sign-in by user id and password on "/jwt/token".
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Every key is required and always written, an empty text included. The password is kept
/// out of the text form.
struct RetrieveJwtAccessTokenRemoteParams {
    /// "username"
    std::string userId{};
    /// "password"
    std::string password{};
    /// "user_type": always "Subscriber", put in by the sender.
    std::string userType{};
    QORSDK_RECORD(RetrieveJwtAccessTokenRemoteParams)
};

}  // namespace qorsdk::remote
