/*
 * Defines identity, equality, hashing and text for the outcomes of a token refresh. The two
 * outcomes without data are shared instances that hash a fixed word, while the error outcome rests
 * on its throwable alone.
 */
#include "qorsdk/api/RefreshTokenStatus.h"

#include "qorsdk/core/Throwable.h"
#include "qorsdk/core/ValueTraits.h"

namespace qorsdk {

const RefreshTokenStatusRepeat& RefreshTokenStatusRepeat::shared() noexcept {
    static const RefreshTokenStatusRepeat instance;
    return instance;
}

std::int32_t RefreshTokenStatusRepeat::hashCode() const noexcept { return hashText("Repeat"); }

const RefreshTokenStatusUnauthorized& RefreshTokenStatusUnauthorized::shared() noexcept {
    static const RefreshTokenStatusUnauthorized instance;
    return instance;
}

std::int32_t RefreshTokenStatusUnauthorized::hashCode() const noexcept { return hashText("Unauthorized"); }

// Equality and hashCode both look only at the throwable; change them together, or equal errors
// could hash differently.
bool operator==(const RefreshTokenStatusError& a, const RefreshTokenStatusError& b) noexcept {
    return failuresEqual(a.throwable, b.throwable);
}

std::int32_t RefreshTokenStatusError::hashCode() const noexcept { return failureHash(throwable); }

std::string RefreshTokenStatusError::toString() const { return "Error(throwable=" + describeFailure(throwable) + ")"; }

}  // namespace qorsdk
