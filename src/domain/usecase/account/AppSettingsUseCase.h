#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "domain/usecase/UseCase.h"
#include "domain/usecase/account/GetAllDashboardSettingsUseCase.h"
#include "qorsdk/api/account/AppSettingParams.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct AppSettingsUseCaseParams {
    /// The dashboard setup to ask about; none for the user's default setup.
    std::optional<std::int32_t> setupId{};
    AppSettingParams appSettingParams = AppSettingParams::ASSET_FIRST_WORK_ORDER_CREATION;
    QORSDK_RECORD(AppSettingsUseCaseParams)
};

/// One on-off setting of a dashboard setup, read from the setup's whole settings (all three
/// parts are looked up, whichever the entry names).
class AppSettingsUseCase final : public UseCase<AppSettingsUseCaseParams, bool> {
public:
    using Params = AppSettingsUseCaseParams;

    explicit AppSettingsUseCase(std::shared_ptr<GetAllDashboardSettingsUseCase> getAllDashboardSettingsUseCase);

    /// A setting value that is no entry fails with std::invalid_argument.
    Task<bool> execute(Params params) override;

private:
    std::shared_ptr<GetAllDashboardSettingsUseCase> getAllDashboardSettingsUseCase_;
};

}  // namespace qorsdk
