#pragma once
#include <memory>

#include "exceptions/FailureMapper.h"

namespace qorsdk {

/// Switching a universal user to one of its subsidiaries: a forbidden answer means the
/// account is disabled.
/// Recognises only refusals of the service (`CoreException::Network::Response`); every other
/// failure goes to the general failure mapper.
class UniversalUserExceptionMapper final : public FailureMapper {
public:
    explicit UniversalUserExceptionMapper(std::shared_ptr<const FailureMapper> failureMapper);

    std::exception_ptr map(const std::exception_ptr& throwable) const override;

private:
    std::shared_ptr<const FailureMapper> failureMapper_;
};

}  // namespace qorsdk
