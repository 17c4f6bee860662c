/*
 * Declares the read and the write of the unique id; no copy is held here, so what a read returns
 * depends on the data source alone.
 */
#pragma once
#include <memory>

#include "data/core/local/token/DeviceLocalDataSource.h"
#include "domain/repository/DeviceRepository.h"

namespace qorsdk {

/// Forwards to the device's local data source.
class DeviceRepositoryImpl final : public DeviceRepository {
public:
    explicit DeviceRepositoryImpl(std::shared_ptr<DeviceLocalDataSource> deviceLocalDataSource);

    Task<std::string> getUniqueId() override;
    Task<void> saveUniqueId(std::string uniqueId) override;

private:
    std::shared_ptr<DeviceLocalDataSource> deviceLocalDataSource_;
};

}  // namespace qorsdk
