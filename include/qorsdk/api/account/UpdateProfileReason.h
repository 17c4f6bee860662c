#pragma once
#include "qorsdk/core/ValueTraits.h"

namespace qorsdk {

/// Why the account data is loaded: after a sign-in or a session take-over, or to refresh a
/// running session (the session token is renewed first).
enum class UpdateProfileReason { LOGIN, REFRESH };

inline const auto& enumNames(UpdateProfileReason) {
    static constexpr EnumName<UpdateProfileReason> names[] = {
        {UpdateProfileReason::LOGIN, "LOGIN"},
        {UpdateProfileReason::REFRESH, "REFRESH"},
    };
    return names;
}

}  // namespace qorsdk
