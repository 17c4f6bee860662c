#pragma once
#include <string>

#include "qorsdk/core/Task.h"

namespace qorsdk {

class SSORepository {
public:
    virtual ~SSORepository() = default;

    /// The address of the SSO sign-in page for `ssoId`.
    virtual Task<std::string> auth(std::string ssoId) = 0;
    /// Registers this device as an SSO client.
    virtual Task<void> registration(std::string invitationKey, std::string clientIdentifier,
                                    std::string clientDescription) = 0;
};

}  // namespace qorsdk
