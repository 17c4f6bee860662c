#pragma once
#include "domain/model/account/UserPermissions.h"
#include "domain/usecase/UseCase.h"

namespace qorsdk {

/// The permissions that apply when none are stored: a new record on every call.
class GetDefaultPermissionsUseCase final : public UseCase<Unit, UserPermissions> {
public:
    Task<UserPermissions> execute(Unit) override;
};

}  // namespace qorsdk
