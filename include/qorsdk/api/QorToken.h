#pragma once
// The current session's token pair, read and renewed on the host's request.
#include "qorsdk/api/account/QorSdkToken.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Neither operation needs a signed-in user; failures are raised as `SdkException`.
class QorToken {
public:
    virtual ~QorToken() = default;

    /// The pair built from the stored session.
    virtual Task<QorSdkToken> getToken() = 0;
    /// Renews the stored session with its refresh token and returns the pair built from the
    /// session stored afterwards.
    virtual Task<QorSdkToken> refreshToken() = 0;
};

}  // namespace qorsdk
