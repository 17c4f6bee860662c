/*
 * Keeps four base addresses in the settings store and accepts only absolute https addresses, or
 * http ones for loopback hosts. A setter hands its key and value to one private method, which
 * validates, writes and then raises a counter shared by the whole process. A refused value throws
 * before the write, so the earlier address and the counter stay as they were. Getters read the
 * store on every call, and readers elsewhere can compare the counter to notice that addresses may
 * have changed.
 */
#include "data/core/settings/UrlSettingsImpl.h"

#include <boost/url/host_type.hpp>
#include <boost/url/parse.hpp>
#include <boost/url/scheme.hpp>
#include <boost/url/url_view.hpp>

#include <atomic>

#include "data/core/settings/BaseAddressesVersion.h"
#include "data/core/settings/SettingsKeys.h"
#include "data/core/settings/SettingsValidationException.h"

namespace qorsdk {

namespace keys = settings_keys;

namespace {

// Callers rely on this never returning: requireValidBaseUrl dereferences its parse result right
// after the failure check.
[[noreturn]] void refuse(std::string_view setting, std::string_view why) {
    throw SettingsValidationException("The base address " + std::string(setting) + " was not stored: " +
                                      std::string(why));
}

// Ignores ASCII case only, whatever the locale. "LocalHost" matches; "localhost." has 10
// characters instead of 9 and fails on length.
bool isLocalhostName(std::string_view host) noexcept {
    constexpr std::string_view kLocalhost = "localhost";
    if (host.size() != kLocalhost.size()) return false;
    for (std::size_t i = 0; i < host.size(); ++i) {
        const char c = host[i] >= 'A' && host[i] <= 'Z' ? static_cast<char>(host[i] - 'A' + 'a') : host[i];
        if (c != kLocalhost[i]) return false;
    }
    return true;
}

// Judges the host as written, with no name lookup: a name that resolves to a loopback address
// still counts as remote unless it is localhost.
bool isLoopbackHost(const boost::urls::url_view& url) noexcept {
    switch (url.host_type()) {
        case boost::urls::host_type::ipv4:
            return url.host_ipv4_address().is_loopback();
        case boost::urls::host_type::ipv6:
            return url.host_ipv6_address().is_loopback();
        case boost::urls::host_type::name:
            return isLocalhostName(url.encoded_host());
        default:
            return false;
    }
}

std::atomic<std::uint64_t> baseAddressChanges{0};

}  // namespace

// The acquire load pairs with the increments, so a caller that sees a new count also sees the
// writes made before it.
std::uint64_t baseAddressesVersion() noexcept { return baseAddressChanges.load(std::memory_order_acquire); }

void requireValidBaseUrl(std::string_view setting, std::string_view value) {
    // The parsed view points into the characters of `value` and owns nothing, so it must not
    // outlive this call.
    const auto parsed = boost::urls::parse_absolute_uri(value);
    if (!parsed) refuse(setting, "it is not an absolute address");
    const boost::urls::url_view url = *parsed;
    if (!url.has_authority() || url.encoded_host().empty()) refuse(setting, "it has no host");
    // After an authority the path is empty or starts with "/". Boost.URL 1.81 accepts
    // "http://127.0.0.1.example.com" as host 127.0.0.1 with path ".example.com"; such a text
    // names another host than the one parsed, so it is refused.
    if (!url.encoded_path().empty() && !url.encoded_path().starts_with('/'))
        refuse(setting, "it is not a valid absolute address");
    if (url.has_query() || url.has_fragment()) refuse(setting, "a base address cannot have a query or a fragment");
    switch (url.scheme_id()) {
        case boost::urls::scheme::https:
            return;
        case boost::urls::scheme::http:
            if (isLoopbackHost(url)) return;
            refuse(setting, "plain http is allowed only for loopback hosts; use https");
        default:
            refuse(setting, "the scheme must be https");
    }
}

UrlSettingsImpl::UrlSettingsImpl(std::shared_ptr<SettingsStore> settings) : settings_(std::move(settings)) {
    // A new instance may bring a store with other addresses, so construction counts as a change
    // although nothing is written.
    baseAddressChanges.fetch_add(1, std::memory_order_acq_rel);
}

std::string UrlSettingsImpl::jwtAuthorizationUrl() const { return settings_->getString(keys::kJwtAuthorizationUrl, ""); }
std::string UrlSettingsImpl::qoAuthorizationUrl() const { return settings_->getString(keys::kQoAuthorizationUrl, ""); }
std::string UrlSettingsImpl::qoAuthorizedUrl() const { return settings_->getString(keys::kQoAuthorizedUrl, ""); }
std::string UrlSettingsImpl::qoUnAuthorizedUrl() const { return settings_->getString(keys::kQoUnAuthorizedUrl, ""); }

void UrlSettingsImpl::setJwtAuthorizationUrl(std::string_view value) { store(keys::kJwtAuthorizationUrl, value); }
void UrlSettingsImpl::setQoAuthorizationUrl(std::string_view value) { store(keys::kQoAuthorizationUrl, value); }
void UrlSettingsImpl::setQoAuthorizedUrl(std::string_view value) { store(keys::kQoAuthorizedUrl, value); }
void UrlSettingsImpl::setQoUnAuthorizedUrl(std::string_view value) { store(keys::kQoUnAuthorizedUrl, value); }

void UrlSettingsImpl::store(std::string_view key, std::string_view value) {
    requireValidBaseUrl(key, value);
    settings_->putString(key, value);
    // Raised last: a reader that saw the new count before the write could keep the old address as
    // current. Storing an equal value raises it too.
    baseAddressChanges.fetch_add(1, std::memory_order_acq_rel);
}

}  // namespace qorsdk
