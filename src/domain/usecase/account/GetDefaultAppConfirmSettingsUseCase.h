#pragma once
#include "domain/usecase/UseCase.h"
#include "qorsdk/api/account/AppConfirmSettings.h"

namespace qorsdk {

/// The confirmation settings of a setup for which none are stored: a new record on every call.
class GetDefaultAppConfirmSettingsUseCase final : public UseCase<Unit, AppConfirmSettings> {
public:
    Task<AppConfirmSettings> execute(Unit) override;
};

}  // namespace qorsdk
