/*
 * Tries the id sources in a fixed order and stops at the first non-empty one, so the repository is
 * touched only when the platform gives no id.
 */
#include "domain/usecase/auth/GetDeviceIdUseCase.h"

#include <utility>

namespace qorsdk {

GetDeviceIdUseCase::GetDeviceIdUseCase(std::shared_ptr<DeviceProvider> deviceProvider,
                                       std::shared_ptr<DeviceRepository> deviceRepository)
    : deviceProvider_(std::move(deviceProvider)), deviceRepository_(std::move(deviceRepository)) {}

Task<std::string> GetDeviceIdUseCase::execute(Unit) {
    std::string vendorId = deviceProvider_->deviceId();
    if (!vendorId.empty()) co_return vendorId;
    std::string stored = co_await deviceRepository_->getUniqueId();
    if (!stored.empty()) co_return stored;
    std::string created = deviceProvider_->uniqueId();
    // The new id is returned only after the save has completed; a save that throws ends the call.
    co_await deviceRepository_->saveUniqueId(created);
    co_return created;
}

}  // namespace qorsdk
