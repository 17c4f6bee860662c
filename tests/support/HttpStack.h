#pragma once
// The library's HTTP stack over a loopback server: settings in memory, the URL providers,
// the device provider, the error-code mapper and the shared client.
#include <map>
#include <memory>
#include <string>

#include "LoopbackServer.h"
#include "MemorySettingsStore.h"
#include "data/core/providers/UrlProviderImpl.h"
#include "data/core/remote/errors/ErrorCodeMapper.h"
#include "data/core/settings/AuthSettingsImpl.h"
#include "data/core/settings/UrlSettingsImpl.h"
#include "providers/DeviceProviderImpl.h"
#include "qorsdk/http/HttpClient.h"

namespace qorsdk::test {

struct DeviceValues {
    std::string appVersion = "1.2.3";
    std::string deviceTitle = "Tablet";
    std::string deviceModel = "Model-X";
    std::string osRelease = "17.0";
    std::string language = "en";
    std::string country = "US";
    std::map<std::string, std::string> localeHeaders = {{"X-Date-Format", "dd.MM.yyyy"}};
    SessionConfigurationHook hook;
};

std::shared_ptr<UrlProviderImpl> makeUrlProvider(std::shared_ptr<UrlSettings> urlSettings);
std::shared_ptr<DeviceProviderImpl> makeDeviceProvider(const DeviceValues& values = {});

/// How many requests whose address ends with `path` `client` has handed to its engine so far,
/// counted on the main loop at the last step before the engine: a request a task makes without
/// waiting for an answer is counted once the loop has drained, whatever the network's timing.
std::shared_ptr<const int> countRequestsLeaving(http::HttpClient& client, std::string path);

class HttpStack {
public:
    explicit HttpStack(bool enableLogging = false, DeviceValues device = {},
                       http::HttpEngineFactory engineFactory = http::curlEngineFactory());

    /// Stores the four base addresses: every one on the loopback server.
    void useServerAsBase();
    /// Stores a token set of the given kind.
    void signIn(std::string token = "AT1", std::string type = "Bearer", std::string refresh = "RT1",
                AccessTokenType kind = AccessTokenType::BEARER);

    LoopbackServer server;
    std::shared_ptr<MemorySettingsStore> store = std::make_shared<MemorySettingsStore>();
    std::shared_ptr<AuthSettingsImpl> authSettings = std::make_shared<AuthSettingsImpl>(store);
    std::shared_ptr<UrlSettingsImpl> urlSettings = std::make_shared<UrlSettingsImpl>(store);
    std::shared_ptr<UrlProviderImpl> urlProvider = makeUrlProvider(urlSettings);
    std::shared_ptr<DeviceProviderImpl> deviceProvider;
    std::shared_ptr<ErrorCodeMapper> errorCodeMapper = std::make_shared<ErrorCodeMapper>();
    std::shared_ptr<http::HttpClient> client;
};

}  // namespace qorsdk::test
