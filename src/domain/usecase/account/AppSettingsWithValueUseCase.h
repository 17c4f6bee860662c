#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "domain/repository/UserRepository.h"
#include "domain/usecase/UseCase.h"
#include "domain/usecase/account/GetDefaultAppSettingsUseCase.h"
#include "qorsdk/api/account/AppSettingWithValue.h"
#include "qorsdk/api/account/AppSettingWithValueParams.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct AppSettingsWithValueUseCaseParams {
    /// The dashboard setup to ask about; none for the user's default setup.
    std::optional<std::int32_t> setupId{};
    AppSettingWithValueParams appSettingParams = AppSettingWithValueParams::DAYS_OF_HISTORY_TO_DISPLAY;
    QORSDK_RECORD(AppSettingsWithValueUseCaseParams)
};

/// One valued application setting of a dashboard setup; only the application settings are
/// looked up (their defaults when the setup has none stored). An absent message stays absent.
/// The stored profile is read on every call; without one the call fails at once with
/// UserFeatureException::AuthorizedUserOnlyException.
class AppSettingsWithValueUseCase final : public UseCase<AppSettingsWithValueUseCaseParams, AppSettingWithValue> {
public:
    using Params = AppSettingsWithValueUseCaseParams;

    AppSettingsWithValueUseCase(std::shared_ptr<UserRepository> userRepository,
                                std::shared_ptr<GetDefaultAppSettingsUseCase> getDefaultAppSettingsUseCase);

    /// A setting value that is no entry fails with std::invalid_argument.
    Task<AppSettingWithValue> execute(Params params) override;

private:
    std::shared_ptr<UserRepository> userRepository_;
    std::shared_ptr<GetDefaultAppSettingsUseCase> getDefaultAppSettingsUseCase_;
};

}  // namespace qorsdk
