/*
 * Tests only the length, so a single blank passes; the failure is returned in the Result, not
 * thrown.
 */
#include "domain/validator/ResultValidator.h"

#include "qorsdk/api/exceptions/AuthException.h"

namespace qorsdk {

Result<Unit> SsoIdValidator::isValid(std::string_view value) const {
    if (value.empty()) return Result<Unit>::failure(AuthException::SsoException::EmptySsoIdentifierException::shared());
    return Result<Unit>::success(Unit{});
}

}  // namespace qorsdk
