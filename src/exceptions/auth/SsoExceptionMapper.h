#pragma once
#include <memory>

#include "exceptions/FailureMapper.h"

namespace qorsdk {

/// The SSO lookup: an unknown SSO provider (data-not-found code) or any other refusal.
/// Recognises only refusals of the service (`CoreException::Network::Response`); every other
/// failure goes to the general failure mapper.
class SsoExceptionMapper final : public FailureMapper {
public:
    explicit SsoExceptionMapper(std::shared_ptr<const FailureMapper> failureMapper);

    std::exception_ptr map(const std::exception_ptr& throwable) const override;

private:
    std::shared_ptr<const FailureMapper> failureMapper_;
};

}  // namespace qorsdk
