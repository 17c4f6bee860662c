#pragma once
// The host's and the device's descriptors, and the values built from them, as every layer
// reads them: user agent, Basic authorization of the token requests, Accept-Language value,
// the host's extra headers. Every value is read anew at each call.
#include <map>
#include <string>

#include "qorsdk/core/Task.h"

namespace qorsdk {

class DeviceProvider {
public:
    virtual ~DeviceProvider() = default;

    virtual std::string appRelease() const = 0;
    /// "Basic " followed by the current client credential.
    virtual std::string authorization() const = 0;
    virtual std::string country() const = 0;
    virtual std::string currentLanguage() const = 0;
    virtual std::string deviceDescription() const = 0;
    /// The device's vendor identifier, or the empty text when there is none.
    virtual std::string deviceId() const = 0;
    virtual std::string deviceModel() const = 0;
    virtual std::string deviceTitle() const = 0;
    /// The preferred languages as an Accept-Language value ("en-US,de-DE;q=0.9,fr;q=0.8").
    virtual std::string languageCode() const = 0;
    /// Extra request headers of the host.
    virtual std::map<std::string, std::string> localizeFormatHeaders() const = 0;
    virtual std::string osRelease() const = 0;
    virtual std::string osTitle() const = 0;
    /// A new random UUID at every call.
    virtual std::string uniqueId() const = 0;
    /// "ios/" followed by the application version.
    virtual std::string userAgent() const = 0;
    /// Makes `token` the client credential for every later read; completes when it is in place.
    virtual Task<void> updateAuthorizationToken(std::string token) = 0;
};

}  // namespace qorsdk
