/*
 * Answers whether the user's role ids contain the id that roleId gives for the asked role; an
 * empty list answers false.
 */
#include "domain/usecase/account/UserRoleUseCase.h"

#include <algorithm>
#include <utility>

namespace qorsdk {

UserRoleUseCase::UserRoleUseCase(std::shared_ptr<UserRepository> userRepository)
    : userRepository_(std::move(userRepository)) {}

Task<bool> UserRoleUseCase::execute(UserRoles role) {
    const std::vector<std::int32_t> roles = co_await userRepository_->getUserRoles();
    co_return std::find(roles.begin(), roles.end(), roleId(role)) != roles.end();
}

}  // namespace qorsdk
