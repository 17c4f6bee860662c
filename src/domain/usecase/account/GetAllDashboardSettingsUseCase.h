#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "domain/repository/UserRepository.h"
#include "domain/usecase/UseCase.h"
#include "domain/usecase/account/GetDefaultAppConfirmSettingsUseCase.h"
#include "domain/usecase/account/GetDefaultAppSettingsUseCase.h"
#include "domain/usecase/account/GetDefaultNoteSettingsUseCase.h"
#include "qorsdk/api/account/DashboardSettings.h"

namespace qorsdk {

/// The application, confirmation and note settings of one dashboard setup: the given setup
/// id, used as it is (0 and below included), or without one the stored profile's default
/// setup. Each of the three falls back on its own default when the setup has none stored.
/// The stored profile is read on every call; without one the call fails at once with
/// UserFeatureException::AuthorizedUserOnlyException.
class GetAllDashboardSettingsUseCase final : public UseCase<std::optional<std::int32_t>, DashboardSettings> {
public:
    GetAllDashboardSettingsUseCase(std::shared_ptr<UserRepository> userRepository,
                                   std::shared_ptr<GetDefaultAppSettingsUseCase> getDefaultAppSettingsUseCase,
                                   std::shared_ptr<GetDefaultAppConfirmSettingsUseCase> getDefaultAppConfirmSettingsUseCase,
                                   std::shared_ptr<GetDefaultNoteSettingsUseCase> getDefaultNoteSettingsUseCase);

    Task<DashboardSettings> execute(std::optional<std::int32_t> setupId) override;

private:
    std::shared_ptr<UserRepository> userRepository_;
    std::shared_ptr<GetDefaultAppSettingsUseCase> getDefaultAppSettingsUseCase_;
    std::shared_ptr<GetDefaultAppConfirmSettingsUseCase> getDefaultAppConfirmSettingsUseCase_;
    std::shared_ptr<GetDefaultNoteSettingsUseCase> getDefaultNoteSettingsUseCase_;
};

}  // namespace qorsdk
