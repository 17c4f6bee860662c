#pragma once
// Building the library's HTTP client: the generic builder and the shared client of one root
// container with its validation, redirects, JSON, time-outs, logging and plug-ins.
#include <functional>
#include <memory>

#include "data/core/providers/UrlProvider.h"
#include "data/core/remote/errors/ErrorCodeMapper.h"
#include "data/datasources/settings/AuthSettings.h"
#include "qorsdk/http/HttpClient.h"
#include "qorsdk/providers/DeviceProvider.h"

namespace qorsdk {

/// The tag of every traffic log line.
inline constexpr const char* kHttpClientLogTag = "QorSdkHttpClient";
/// Request, connect and socket time-outs of the shared client.
inline constexpr std::int64_t kHttpTimeoutMs = 60000;

/// A new client over an engine from `httpConfig`. When logging is on, the device provider is
/// the library's own and the engine is the library's libcurl engine, the host's session hook
/// receives the engine's configuration once, when the engine is set up. `block` then
/// configures the client.
std::shared_ptr<http::HttpClient> createCommonHttpClient(http::HttpEngineFactory httpConfig, bool enableLogging,
                                                         std::shared_ptr<DeviceProvider> deviceProvider,
                                                         std::function<void(http::HttpClientConfig&)> block);

/// The shared client of one root container.
std::shared_ptr<http::HttpClient> createHttpClient(http::HttpEngineFactory httpConfig, bool enableLogging,
                                                   std::shared_ptr<AuthSettings> authSettings,
                                                   std::shared_ptr<UrlProvider> urlProvider,
                                                   std::shared_ptr<DeviceProvider> deviceProvider,
                                                   std::shared_ptr<ErrorCodeMapper> errorCodeMapper);

}  // namespace qorsdk
