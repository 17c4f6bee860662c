#pragma once
#include <memory>

#include "domain/model/account/UserRoles.h"
#include "domain/repository/UserRepository.h"
#include "domain/usecase/UseCase.h"

namespace qorsdk {

/// Whether the stored profile lists the role's id among its roles. No stored profile means no
/// roles: every answer is false.
class UserRoleUseCase final : public UseCase<UserRoles, bool> {
public:
    explicit UserRoleUseCase(std::shared_ptr<UserRepository> userRepository);

    Task<bool> execute(UserRoles role) override;

private:
    std::shared_ptr<UserRepository> userRepository_;
};

}  // namespace qorsdk
