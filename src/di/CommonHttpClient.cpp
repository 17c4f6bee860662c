/*
 * Builds HTTP clients in two layers. The generic builder fills a configuration, lets the caller's
 * block extend it, makes the engine from the collected engine steps and joins both into a client.
 * The shared client is that builder run with a block that sets the request policy and installs
 * four plug-ins, which are handed the same settings, URL, device and error-mapping objects.
 */
#include "di/CommonHttpClient.h"

#include "data/core/remote/feature/AccountGenerationFeature.h"
#include "data/core/remote/feature/AuthRefreshTokenFeature.h"
#include "data/core/remote/feature/AuthorizationHeaderFeature.h"
#include "data/core/remote/feature/UpdateApplicationFeature.h"
#include "providers/DeviceProviderImpl.h"
#include "qorsdk/core/Logger.h"

namespace qorsdk {

std::shared_ptr<http::HttpClient> createCommonHttpClient(http::HttpEngineFactory httpConfig, bool enableLogging,
                                                         std::shared_ptr<DeviceProvider> deviceProvider,
                                                         std::function<void(http::HttpClientConfig&)> block) {
    http::HttpClientConfig config;
    // The step is only stored here and runs when the engine is set up, so it captures its values
    // by copy; references to the parameters would dangle by then.
    config.engineSteps.push_back([enableLogging, deviceProvider](http::EngineConfiguration& engine) {
        if (!enableLogging || !engine.platformEngine) return;
        // A null provider or another implementation gives null from the cast, and the hook is then
        // skipped.
        const auto* own = dynamic_cast<const DeviceProviderImpl*>(deviceProvider.get());
        if (own && own->sessionConfiguration()) own->sessionConfiguration()(engine);
    });
    // Runs before the engine is made, so steps the block adds still reach the engine, behind the
    // one above. An empty block is skipped because calling an empty std::function throws.
    if (block) block(config);
    auto engine = httpConfig(config.engineSteps);
    return http::HttpClient::create(std::move(engine), std::move(config));
}

std::shared_ptr<http::HttpClient> createHttpClient(http::HttpEngineFactory httpConfig, bool enableLogging,
                                                   std::shared_ptr<AuthSettings> authSettings,
                                                   std::shared_ptr<UrlProvider> urlProvider,
                                                   std::shared_ptr<DeviceProvider> deviceProvider,
                                                   std::shared_ptr<ErrorCodeMapper> errorCodeMapper) {
    // `deviceProvider` is copied, not moved, because the block still reads it. The block may
    // capture by reference since the builder calls it before returning.
    return createCommonHttpClient(
        std::move(httpConfig), enableLogging, deviceProvider,
        [&](http::HttpClientConfig& config) {
            config.expectSuccess = true;
            config.followRedirects = true;
            config.maxRedirects = 10;
            config.acceptJson = true;
            const std::chrono::milliseconds limit(kHttpTimeoutMs);
            // All three limits are the same 60000 ms, one minute, so their order in the braces has
            // no effect.
            config.timeouts = {limit, limit, limit};
            if (enableLogging) {
                config.trafficLogger = [](const std::string& text) { Log::v(kHttpClientLogTag, text); };
            }
            // First, so that it sees the answer every other plug-in passed on, the retry's included.
            config.install<AccountGenerationFeature>(
                [&](AccountGenerationFeature::Config& c) { c.authSettings = authSettings; });
            config.install<AuthRefreshTokenFeature>([&](AuthRefreshTokenFeature::Config& c) {
                c.deviceProvider = deviceProvider;
                c.authSettings = authSettings;
                c.urlProvider = urlProvider;
                c.errorCodeMapper = errorCodeMapper;
            });
            config.install<UpdateApplicationFeature>(
                [&](UpdateApplicationFeature::Config& c) { c.errorCodeMapper = errorCodeMapper; });
            config.install<AuthorizationHeaderFeature>([&](AuthorizationHeaderFeature::Config& c) {
                c.deviceProvider = deviceProvider;
                c.authSettings = authSettings;
                c.urlProvider = urlProvider;
            });
        });
}

}  // namespace qorsdk
