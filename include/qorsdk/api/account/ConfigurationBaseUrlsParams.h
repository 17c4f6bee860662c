#pragma once
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The four base addresses of the service.
struct ConfigurationBaseUrlsParams {
    std::string qoUnAuthorizedUrl{};    // requests made without a session
    std::string qoAuthorizationUrl{};   // the token requests
    std::string qoAuthorizedUrl{};      // requests made with a session
    std::string jwtAuthorizationUrl{};  // stored only
    QORSDK_RECORD(ConfigurationBaseUrlsParams)
};

}  // namespace qorsdk
