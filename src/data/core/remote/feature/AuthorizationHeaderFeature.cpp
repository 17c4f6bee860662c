#include "data/core/remote/feature/AuthorizationHeaderFeature.h"

#include "http/Address.h"

namespace qorsdk {

bool addressIsUnder(const std::string& url, const std::string& entry) {
    const auto request = http::parseAddress(url);
    const auto base = http::parseAddress(entry);
    if (!request || !base || !request->sameOrigin(*base)) return false;
    std::string_view prefix = base->path;
    if (!prefix.empty() && prefix.back() == '/') prefix.remove_suffix(1);
    return std::string_view(request->path).substr(0, prefix.size()) == prefix;
}

AuthorizationHeaderFeature::AuthorizationHeaderFeature(std::shared_ptr<DeviceProvider> deviceProvider,
                                                       std::shared_ptr<AuthSettings> authSettings,
                                                       std::shared_ptr<UrlProvider> urlProvider)
    : deviceProvider_(std::move(deviceProvider)), authSettings_(std::move(authSettings)), urlProvider_(std::move(urlProvider)) {}

std::shared_ptr<AuthorizationHeaderFeature> AuthorizationHeaderFeature::prepare(std::function<void(Config&)> block) {
    Config config;
    if (block) block(config);
    auto deviceProvider = http::requireMember(config.deviceProvider, "deviceProvider");
    auto authSettings = http::requireMember(config.authSettings, "authSettings");
    auto urlProvider = http::requireMember(config.urlProvider, "urlProvider");
    return std::make_shared<AuthorizationHeaderFeature>(std::move(deviceProvider), std::move(authSettings),
                                                        std::move(urlProvider));
}

void AuthorizationHeaderFeature::install(std::shared_ptr<AuthorizationHeaderFeature> plugin, http::HttpClient& client) {
    client.interceptRequest(http::RequestPhase::Before, [plugin](http::HttpRequestBuilder& request) -> Task<void> {
        plugin->addHeaders(request);
        co_return;
    });
}

bool AuthorizationHeaderFeature::isAuthorizedAddress(const std::string& url) const {
    for (const auto& entry : urlProvider_->provideAuthorizationUrls())
        if (addressIsUnder(url, entry)) return true;
    return false;
}

std::string AuthorizationHeaderFeature::userDetailsHeader() const {
    const auto& d = *deviceProvider_;
    std::string value = kUserDetailsPrefix;
    for (const auto& part : {d.appRelease(), d.deviceTitle(), d.deviceModel(), d.osTitle(), d.osRelease(),
                             d.currentLanguage(), d.country()}) {
        value += ';';
        value += part;
    }
    return value;
}

void AuthorizationHeaderFeature::addHeaders(http::HttpRequestBuilder& request) const {
    if (isAuthorizedAddress(request.url)) {
        request.headers.append("Authorization", authSettings_->authorization());
        request.headers.append("User-Agent", deviceProvider_->userAgent());
    }
    request.headers.append("X-User-Details", userDetailsHeader());
    request.headers.append("Accept-Language", deviceProvider_->languageCode());
    for (const auto& [name, value] : deviceProvider_->localizeFormatHeaders()) request.headers.append(name, value);
}

}  // namespace qorsdk
