#pragma once
#include <memory>

#include "exceptions/FailureMapper.h"

namespace qorsdk {

/// The SSO client registration: an access code not found or expired, an invalid client
/// identifier, a client already registered, or another bad-request refusal.
/// Recognises only refusals of the service (`CoreException::Network::Response`); every other
/// failure goes to the general failure mapper.
class SsoRegistrationExceptionMapper final : public FailureMapper {
public:
    explicit SsoRegistrationExceptionMapper(std::shared_ptr<const FailureMapper> failureMapper);

    std::exception_ptr map(const std::exception_ptr& throwable) const override;

private:
    std::shared_ptr<const FailureMapper> failureMapper_;
};

}  // namespace qorsdk
