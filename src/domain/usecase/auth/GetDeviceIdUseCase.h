#pragma once
#include <memory>
#include <string>

#include "domain/repository/DeviceRepository.h"
#include "domain/usecase/UseCase.h"
#include "qorsdk/providers/DeviceProvider.h"

namespace qorsdk {

/// This device's id: the platform's vendor identifier when there is one (never stored), else
/// the stored id, else a new random id that is stored and used from then on.
class GetDeviceIdUseCase final : public UseCase<Unit, std::string> {
public:
    GetDeviceIdUseCase(std::shared_ptr<DeviceProvider> deviceProvider, std::shared_ptr<DeviceRepository> deviceRepository);

    Task<std::string> execute(Unit) override;

private:
    std::shared_ptr<DeviceProvider> deviceProvider_;
    std::shared_ptr<DeviceRepository> deviceRepository_;
};

}  // namespace qorsdk
