/*
 * Declares the sign-in question in the form a host can ask before anyone has signed in, answered
 * from a shared user repository with failures translated by a shared mapper.
 */
#pragma once
#include <memory>

#include "domain/repository/UserRepository.h"
#include "exceptions/FailureMapper.h"
#include "qorsdk/api/QorUnauthorizedUser.h"

namespace qorsdk {

class UnauthorizedUserInteractor final : public QorUnauthorizedUser {
public:
    /// `failureMapper` is the general mapper.
    UnauthorizedUserInteractor(std::shared_ptr<UserRepository> userRepository,
                               std::shared_ptr<const FailureMapper> failureMapper);

    // False is an ordinary answer here, not a failure.
    Task<bool> isAuthorized() override;

private:
    std::shared_ptr<UserRepository> userRepository_;
    std::shared_ptr<const FailureMapper> failureMapper_;
};

}  // namespace qorsdk
