#pragma once
// The device's unique identifier, kept in the settings store under "uniqueId".
#include <memory>
#include <string>

#include "qorsdk/core/Task.h"
#include "qorsdk/settings/SettingsStore.h"

namespace qorsdk {

class DeviceLocalDataSource {
public:
    virtual ~DeviceLocalDataSource() = default;

    /// The stored identifier, or the empty text when none is stored.
    virtual Task<std::string> getUniqueId() = 0;
    /// Stores `uniqueId`, replacing any earlier value.
    virtual Task<void> saveUniqueId(std::string uniqueId) = 0;
};

class DeviceLocalDataSourceImpl final : public DeviceLocalDataSource {
public:
    static constexpr std::string_view kUniqueIdKey = "uniqueId";

    explicit DeviceLocalDataSourceImpl(std::shared_ptr<SettingsStore> settings);

    Task<std::string> getUniqueId() override;
    Task<void> saveUniqueId(std::string uniqueId) override;

private:
    std::shared_ptr<SettingsStore> settings_;
};

}  // namespace qorsdk
