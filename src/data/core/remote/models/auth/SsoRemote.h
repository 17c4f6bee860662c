#pragma once
// The answer of the SSO lookup ("/saml/idpConfig?key=..."): the address of the identity
// provider's sign-in page.
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "SSO" is required and may not be null.
struct SsoRemote {
    std::string sso{};
    QORSDK_RECORD(SsoRemote)
};

}  // namespace qorsdk::remote
