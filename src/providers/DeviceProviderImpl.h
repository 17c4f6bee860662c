#pragma once
// The library's device provider, built by the entry object from the host's descriptors. All
// values but the client credential are fixed at construction; the credential sits in an atomic
// reference, so an update is seen by every later read on any thread.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/providers/DeviceProvider.h"

namespace qorsdk {

namespace http {
struct EngineConfiguration;
}
/// The HTTP engine's configuration, as the host's session hook receives it.
using SessionConfiguration = http::EngineConfiguration;
/// The host's hook on the HTTP engine's configuration.
using SessionConfigurationHook = std::function<void(SessionConfiguration&)>;

/// Values a phone's platform knows and a Linux process does not: the host supplies them.
struct DevicePlatformValues {
    /// The device's vendor identifier; without one `deviceId` is the empty text.
    std::optional<std::string> vendorIdentifier;
    /// The user's preferred languages, most preferred first; without a list they are read from
    /// the process's locale settings at each call.
    std::optional<std::vector<std::string>> preferredLanguages;
};

class DeviceProviderImpl final : public DeviceProvider {
public:
    DeviceProviderImpl(std::string appVersion, std::string deviceDescription, std::string deviceTitle,
                       std::string deviceModel, std::string osTitle, std::string osRelease,
                       std::string currentLanguage, std::string country,
                       std::map<std::string, std::string> localizeFormatHeaders,
                       SessionConfigurationHook sessionConfiguration, std::string authorizationToken,
                       DevicePlatformValues platform = {});

    std::string appRelease() const override { return appVersion_; }
    std::string authorization() const override;
    std::string country() const override { return country_; }
    std::string currentLanguage() const override { return currentLanguage_; }
    std::string deviceDescription() const override { return deviceDescription_; }
    std::string deviceId() const override { return platform_.vendorIdentifier.value_or(std::string()); }
    std::string deviceModel() const override { return deviceModel_; }
    std::string deviceTitle() const override { return deviceTitle_; }
    std::string languageCode() const override;
    std::map<std::string, std::string> localizeFormatHeaders() const override { return localizeFormatHeaders_; }
    std::string osRelease() const override { return osRelease_; }
    std::string osTitle() const override { return osTitle_; }
    std::string uniqueId() const override;
    std::string userAgent() const override { return "ios/" + appVersion_; }
    /// Takes effect at once, before the returned task is awaited.
    Task<void> updateAuthorizationToken(std::string token) override;

    /// The host's hook on the HTTP engine's configuration; empty when the host gave none.
    const SessionConfigurationHook& sessionConfiguration() const noexcept { return sessionConfiguration_; }

private:
    std::string appVersion_;
    std::string deviceDescription_;
    std::string deviceTitle_;
    std::string deviceModel_;
    std::string osTitle_;
    std::string osRelease_;
    std::string currentLanguage_;
    std::string country_;
    std::map<std::string, std::string> localizeFormatHeaders_;
    SessionConfigurationHook sessionConfiguration_;
    std::atomic<std::shared_ptr<const std::string>> credential_;
    DevicePlatformValues platform_;
};

/// The Accept-Language value of `languages`, most preferred first: at most five, the first
/// unchanged, each further one as ",tag;q=w" with w = 1 - 0.1 * position (0.9, 0.8, 0.7, 0.6).
/// An empty list gives "en", so that requests never fail for want of a language.
std::string acceptLanguageOf(const std::vector<std::string>& languages);

}  // namespace qorsdk
