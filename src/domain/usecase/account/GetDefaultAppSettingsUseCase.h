#pragma once
#include "domain/usecase/UseCase.h"
#include "qorsdk/api/account/AppSettings.h"

namespace qorsdk {

/// The application settings of a setup for which none are stored: a new record on every call.
class GetDefaultAppSettingsUseCase final : public UseCase<Unit, AppSettings> {
public:
    Task<AppSettings> execute(Unit) override;
};

}  // namespace qorsdk
