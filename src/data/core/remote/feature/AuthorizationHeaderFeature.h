#pragma once
// Puts the library's own headers on every outgoing request: the signed-in user's
// authorization and the user agent on the service's authorized addresses, and the device
// details, accepted languages and the host's locale headers on every request.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "data/core/providers/UrlProvider.h"
#include "data/datasources/settings/AuthSettings.h"
#include "http/Address.h"
#include "qorsdk/http/HttpClient.h"
#include "qorsdk/providers/DeviceProvider.h"

namespace qorsdk {

class AuthorizationHeaderFeature {
public:
    struct Config {
        std::shared_ptr<DeviceProvider> deviceProvider;
        std::shared_ptr<AuthSettings> authSettings;
        std::shared_ptr<UrlProvider> urlProvider;
    };

    static constexpr const char* kKey = "AuthorizationHeaderFeature";
    /// The text that opens the "X-User-Details" value.
    static constexpr const char* kUserDetailsPrefix = "QOR";

    AuthorizationHeaderFeature(std::shared_ptr<DeviceProvider> deviceProvider, std::shared_ptr<AuthSettings> authSettings,
                               std::shared_ptr<UrlProvider> urlProvider);

    /// Runs `block` on an empty configuration; every member is required.
    static std::shared_ptr<AuthorizationHeaderFeature> prepare(std::function<void(Config&)> block);
    /// Adds the header step in the earliest request phase of `client`.
    static void install(std::shared_ptr<AuthorizationHeaderFeature> plugin, http::HttpClient& client);

    /// Appends the library's headers to `request`.
    void addHeaders(http::HttpRequestBuilder& request) const;
    /// "QOR;<appRelease>;<deviceTitle>;<deviceModel>;<osTitle>;<osRelease>;<language>;<country>"
    std::string userDetailsHeader() const;
    /// True when `url` lies under an entry of the authorization list: same scheme, host and
    /// port, and a path that starts with the entry's path (its trailing slash ignored).
    bool isAuthorizedAddress(const std::string& url) const;

private:
    /// The authorization list, its entries taken apart; built from the URL provider when the
    /// base addresses have changed since it was built last.
    std::shared_ptr<const std::vector<http::Address>> authorizationList() const;

    std::shared_ptr<DeviceProvider> deviceProvider_;
    std::shared_ptr<AuthSettings> authSettings_;
    std::shared_ptr<UrlProvider> urlProvider_;
    mutable std::mutex listMutex_;
    mutable std::shared_ptr<const std::vector<http::Address>> list_;
    mutable std::uint64_t listVersion_ = 0;
};

/// Whether `url` lies under `entry` (both absolute addresses), as the authorization list uses it.
bool addressIsUnder(const std::string& url, const std::string& entry);

}  // namespace qorsdk
