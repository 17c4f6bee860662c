#pragma once
// The general failure mapping: network failures become their public twins, public failures
// pass unchanged, and everything else is wrapped in an `UnknownException`.
#include "exceptions/FailureMapper.h"

namespace qorsdk {

class FailureMapperImpl final : public FailureMapper {
public:
    std::exception_ptr map(const std::exception_ptr& throwable) const override;
};

}  // namespace qorsdk
