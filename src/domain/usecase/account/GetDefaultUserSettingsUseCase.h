#pragma once
#include "domain/model/account/UserSettings.h"
#include "domain/usecase/UseCase.h"

namespace qorsdk {

/// The user settings that apply when no profile is stored: a new record on every call.
class GetDefaultUserSettingsUseCase final : public UseCase<Unit, UserSettings> {
public:
    Task<UserSettings> execute(Unit) override;
};

}  // namespace qorsdk
