#pragma once
#include <string_view>

#include "qorsdk/core/Result.h"
#include "qorsdk/core/Unit.h"

namespace qorsdk {

/// A check of one text argument that names its failure.
class ResultValidator {
public:
    virtual ~ResultValidator() = default;
    /// Success, or the failure to raise for `value`.
    virtual Result<Unit> isValid(std::string_view value) const = 0;
};

/// An SSO id must not be empty (`AuthException::SsoException::EmptySsoIdentifierException`);
/// nothing is trimmed.
class SsoIdValidator final : public ResultValidator {
public:
    Result<Unit> isValid(std::string_view value) const override;
};

}  // namespace qorsdk
