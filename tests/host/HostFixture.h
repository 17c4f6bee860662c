#pragma once
// The values a root object hands its root component, over a temporary data directory, a
// loopback server and an engine factory that counts the engines it makes; and the entry object
// over a data directory of its own.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "LoopHelpers.h"
#include "LoopbackServer.h"
#include "MemorySettingsStore.h"
#include "TemporaryDirectory.h"
#include "db/QorSdkDatabase.h"
#include "di/components/root/RootContainer.h"
#include "providers/DeviceProviderImpl.h"
#include "providers/ExceptionsProviderImpl.h"
#include "qorsdk/adapters/QorFacade.h"
#include "qorsdk/api/invoices/InvoicesState.h"
#include "qorsdk/api/workorder/WorkOrderLocation.h"
#include "qorsdk/providers/GlobalCacheProviderImpl.h"
#include "qorsdk/api/account/ConfigurationBaseUrlsParams.h"
#include "qorsdk/core/Logger.h"
#include "qorsdk/sdk/IosQorSdk.h"
#include "qorsdk/sdk/QorSdk.h"

namespace qorsdk::test {

inline std::shared_ptr<DeviceProviderImpl> hostDevice() {
    DevicePlatformValues platform;
    platform.preferredLanguages = std::vector<std::string>{"en-US"};
    return std::make_shared<DeviceProviderImpl>("1.2.3", "A test device", "Tablet", "Model-X", "iOS", "17.0", "en",
                                                "US", std::map<std::string, std::string>{}, nullptr,
                                                "CLIENT-CREDENTIAL", platform);
}

/// The library's engine factory, counting the engines it makes.
struct CountingEngines {
    std::shared_ptr<std::atomic<int>> made = std::make_shared<std::atomic<int>>(0);
    http::HttpEngineFactory factory() const {
        return [made = made](std::vector<http::EngineConfigurationStep> steps) {
            ++*made;
            return http::curlEngineFactory()(std::move(steps));
        };
    }
};

/// Base addresses that all point at `server`.
inline ConfigurationBaseUrlsParams serverUrls(const LoopbackServer& server) {
    return ConfigurationBaseUrlsParams{server.baseUrl() + "/public", server.baseUrl() + "/auth", server.baseUrl(),
                                       server.baseUrl() + "/jwt"};
}

/// Receives every log line while installed.
class RecordingSink final : public LogSink {
public:
    void log(LogLevel, std::string_view tag, std::string_view message) override {
        lines.push_back(std::string(tag) + ": " + std::string(message));
    }
    std::vector<std::string> lines;
};

struct RootValues {
    TemporaryDirectory dataDirectory;
    CountingEngines engines;
    std::shared_ptr<DeviceProviderImpl> device = hostDevice();
    std::shared_ptr<ExceptionsProviderImpl> exceptions = std::make_shared<ExceptionsProviderImpl>();
    std::shared_ptr<GlobalCacheProviderImpl> cache = std::make_shared<GlobalCacheProviderImpl>();

    RootContainer::Values values(std::shared_ptr<SettingsStore> store = nullptr) const {
        RootContainer::Values v;
        v.httpConfig = engines.factory();
        v.deviceProvider = device;
        v.exceptionsProvider = exceptions;
        v.globalCacheProvider = cache;
        v.database = std::make_shared<QorSdkDatabase>(createSqlDriver(dataDirectory.path()));
        v.settingsStore = std::move(store);
        return v;
    }

    /// Every entry of the data directory.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dataDirectory.path()))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

/// The entry object over a data directory of its own, made at its first use.
struct EntryObjectHost {
    EntryObjectHost() : dataDirectory(home.path() / "qorsdk") {}

    IosQorSdk& sdk() {
        if (!entry)
            entry = std::make_unique<IosQorSdk>(false, "1.2.3", "CLIENT-CREDENTIAL", "A test device", "Tablet",
                                                "Model-X", "17.0", "en", "US", std::map<std::string, std::string>{},
                                                nullptr, dataDirectory);
        return *entry;
    }

    /// Runs one facade call to its callback; checks that the callback came on the loop thread.
    template <class T>
    QoResult<T> call(const std::function<void(QoCallback<T>)>& operation) {
        std::optional<QoResult<T>> result;
        std::thread::id thread;
        operation([&](QoResult<T> r) {
            result = std::move(r);
            thread = std::this_thread::get_id();
        });
        EXPECT_FALSE(result.has_value()) << "the callback never runs inside the call";
        EXPECT_TRUE(runUntil([&] { return result.has_value(); }));
        EXPECT_EQ(thread, std::this_thread::get_id());
        return *result;
    }

    TemporaryDirectory home;
    std::filesystem::path dataDirectory;
    std::unique_ptr<IosQorSdk> entry;
};

}  // namespace qorsdk::test
