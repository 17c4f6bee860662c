#pragma once
// The signed-in user's state that every feature reads, kept in the local stores.
#include "qorsdk/core/Task.h"

namespace qorsdk {

class UserRepository {
public:
    virtual ~UserRepository() = default;

    /// Wipes every store bound to the signed-in user: the session tokens and signed-in flag,
    /// the profile settings, profile, permissions, feature switches, dashboard settings,
    /// account, subsidiaries and the cached reference data. Ends at the first failing step.
    virtual Task<void> clearProfileData() = 0;
};

}  // namespace qorsdk
