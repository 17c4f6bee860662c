#pragma once
// The answer of the SAML logout request ("/saml/logout"): where the host sends the user to end
// the SAML session.
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "RedirectUrl" is optional: absent and null both read as null.
struct SamlLogoutRemote {
    std::optional<std::string> redirectUrl{};
    QORSDK_RECORD(SamlLogoutRemote)
};

}  // namespace qorsdk::remote
