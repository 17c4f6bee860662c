#pragma once
// What the host may ask before anybody is signed in.
#include "qorsdk/core/Task.h"

namespace qorsdk {

class QorUnauthorizedUser {
public:
    virtual ~QorUnauthorizedUser() = default;

    /// Whether a user is signed in (the stored signed-in flag); never actually suspends.
    virtual Task<bool> isAuthorized() = 0;
};

}  // namespace qorsdk
