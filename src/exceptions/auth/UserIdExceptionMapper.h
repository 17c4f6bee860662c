#pragma once
#include <memory>

#include "exceptions/FailureMapper.h"

namespace qorsdk {

/// The user-id sign-in and the profile load that follows it: role not configured, universal
/// user, account locked, invalid credentials, provider login not supported, other refusals.
/// Recognises only refusals of the service (`CoreException::Network::Response`); every other
/// failure goes to the general failure mapper.
class UserIdExceptionMapper final : public FailureMapper {
public:
    explicit UserIdExceptionMapper(std::shared_ptr<const FailureMapper> failureMapper);

    std::exception_ptr map(const std::exception_ptr& throwable) const override;

private:
    std::shared_ptr<const FailureMapper> failureMapper_;
};

}  // namespace qorsdk
