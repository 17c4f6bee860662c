#pragma once
// Recognises the service's demand for an application update (403 with the update code in
// the "error-code" header on a sign-in, token or SSO address) and turns it into the public
// update error.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/core/remote/errors/ErrorCodeMapper.h"
#include "qorsdk/http/HttpClient.h"

namespace qorsdk {

/// The addresses on which the service may demand an application update.
class EndpointsForUpdateApp {
public:
    static const EndpointsForUpdateApp& endpointsForUpdateApp();

    /// True when the parsed path of `address` ends with one of the four endpoint paths,
    /// letter case ignored. An empty or unreadable address is none of them.
    bool isNeedToUpdateApp(const std::string& address) const;

    const std::array<const char*, 4>& endpoints() const noexcept { return endpoints_; }

private:
    EndpointsForUpdateApp() = default;
    std::array<const char*, 4> endpoints_{"/jwt/token", "/oauth/token", "/saml/idpConfig", "/sso/clients/register"};
};

class UpdateApplicationFeature {
public:
    struct Config {
        std::shared_ptr<ErrorCodeMapper> errorCodeMapper;
    };

    static constexpr const char* kKey = "UpdateApplicationFeature";
    static constexpr const char* kErrorCodeHeader = "error-code";
    static constexpr std::int32_t kUpdateCode = 40304;

    explicit UpdateApplicationFeature(std::shared_ptr<ErrorCodeMapper> errorCodeMapper);

    static std::shared_ptr<UpdateApplicationFeature> prepare(std::function<void(Config&)> block);
    /// Adds the check to the final receive phase of `client`, after the plug-ins installed before.
    static void install(std::shared_ptr<UpdateApplicationFeature> plugin, http::HttpClient& client);

    /// Raises the update error when `answer` demands an update; otherwise does nothing.
    static void check(const http::HttpResponse& answer);

private:
    std::shared_ptr<ErrorCodeMapper> errorCodeMapper_;
};

}  // namespace qorsdk
