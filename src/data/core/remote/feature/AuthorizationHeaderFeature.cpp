/*
 * Adds the device and language headers to each request, and the session's authorization to those
 * whose address lies under one of the configured entries. The request phase calls addHeaders,
 * which asks isAuthorizedAddress, which in turn reads a parsed list of entries. That list is
 * shared by all requests and rebuilt when the version of the base addresses changes. Headers are
 * computed anew at each send, so a repeated request picks up a renewed token.
 */
#include "data/core/remote/feature/AuthorizationHeaderFeature.h"

#include <algorithm>

#include "data/core/settings/BaseAddressesVersion.h"

namespace qorsdk {

namespace {

/// `entry` with its path's trailing slash taken off.
http::Address asEntry(http::Address entry) {
    // With the slash kept, an entry path "/api/" would not cover a request for "/api". A bare "/"
    // becomes empty, and since each path starts with an empty one, such an entry covers its whole
    // origin.
    if (!entry.path.empty() && entry.path.back() == '/') entry.path.pop_back();
    return entry;
}

// Expects an entry that went through asEntry. The origin has to match as well, so the same path on
// another host does not receive the token.
bool isUnder(const http::Address& request, const http::Address& entry) {
    return request.sameOrigin(entry) && std::string_view(request.path).starts_with(entry.path);
}

}  // namespace

// An address that cannot be parsed, on either side, gives false.
bool addressIsUnder(const std::string& url, const std::string& entry) {
    const auto request = http::parseAddress(url);
    const auto base = http::parseAddress(entry);
    return request && base && isUnder(*request, asEntry(*base));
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

// Hands out a shared pointer to a constant list. A rebuild swaps in a new list instead of changing
// the old one, so a caller can walk its copy after the mutex is released.
std::shared_ptr<const std::vector<http::Address>> AuthorizationHeaderFeature::authorizationList() const {
    std::lock_guard lock(listMutex_);
    // The version is read before the addresses: a change while the list is built leaves the
    // list marked old, and the next request builds it again.
    const std::uint64_t version = baseAddressesVersion();
    if (!list_ || listVersion_ != version) {
        auto list = std::make_shared<std::vector<http::Address>>();
        // Entries that cannot be parsed are left out, so they authorize nothing.
        for (const auto& entry : urlProvider_->provideAuthorizationUrls())
            if (auto address = http::parseAddress(entry)) list->push_back(asEntry(std::move(*address)));
        list_ = std::move(list);
        listVersion_ = version;
    }
    return list_;
}

bool AuthorizationHeaderFeature::isAuthorizedAddress(const std::string& url) const {
    const auto request = http::parseAddress(url);
    // A request address that cannot be read counts as not authorized and goes out without the
    // credential.
    if (!request) return false;
    const auto list = authorizationList();
    return std::any_of(list->begin(), list->end(), [&](const http::Address& entry) { return isUnder(*request, entry); });
}

// The parts are told apart by position, so their order is fixed and an empty part keeps its
// semicolon: seven parts give seven separators after the prefix.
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
    // The check guards the session token: outside the listed addresses neither it nor the user
    // agent is added, while the headers below go to every request.
    if (isAuthorizedAddress(request.url)) {
        request.headers.append("Authorization", authSettings_->authorization());
        request.headers.append("User-Agent", deviceProvider_->userAgent());
    }
    request.headers.append("X-User-Details", userDetailsHeader());
    request.headers.append("Accept-Language", deviceProvider_->languageCode());
    for (const auto& [name, value] : deviceProvider_->localizeFormatHeaders()) request.headers.append(name, value);
}

}  // namespace qorsdk
