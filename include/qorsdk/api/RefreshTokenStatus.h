#pragma once
// The outcome of one token renewal attempt of the HTTP client's token-refresh plug-in. No
// operation of the library hands one to the host; the family is public so that hosts can
// name it.
#include <cstdint>
#include <exception>
#include <string>

#include "qorsdk/api/account/SealedValue.h"

namespace qorsdk {

/// The token was renewed (or another task had renewed it already): send the request again.
/// All values are equal.
struct RefreshTokenStatusRepeat {
    static const RefreshTokenStatusRepeat& shared() noexcept;
    friend bool operator==(const RefreshTokenStatusRepeat&, const RefreshTokenStatusRepeat&) noexcept { return true; }
    std::int32_t hashCode() const noexcept;
    std::string toString() const { return "Repeat"; }
};

/// The renewal was refused with 401. All values are equal.
struct RefreshTokenStatusUnauthorized {
    static const RefreshTokenStatusUnauthorized& shared() noexcept;
    friend bool operator==(const RefreshTokenStatusUnauthorized&, const RefreshTokenStatusUnauthorized&) noexcept {
        return true;
    }
    std::int32_t hashCode() const noexcept;
    std::string toString() const { return "Unauthorized"; }
};

/// The renewal failed in any other way; `throwable` is that failure.
struct RefreshTokenStatusError {
    std::exception_ptr throwable;

    /// Equal when the two failures are equal (value equality where the failure type has one).
    friend bool operator==(const RefreshTokenStatusError& a, const RefreshTokenStatusError& b) noexcept;
    std::int32_t hashCode() const noexcept;
    /// "Error(throwable=<text of the failure>)"
    std::string toString() const;
};

class RefreshTokenStatus
    : public detail::SealedValue<RefreshTokenStatusRepeat, RefreshTokenStatusUnauthorized, RefreshTokenStatusError> {
public:
    using Repeat = RefreshTokenStatusRepeat;
    using Unauthorized = RefreshTokenStatusUnauthorized;
    using Error = RefreshTokenStatusError;
    using SealedValue::SealedValue;
};

}  // namespace qorsdk
