#pragma once
// Setting the service's base addresses.
#include "qorsdk/api/account/ConfigurationBaseUrlsParams.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class QorTools {
public:
    virtual ~QorTools() = default;

    /// Stores the four base addresses, all or none. Raises an `SdkException` on failure.
    virtual Task<void> setupUrls(ConfigurationBaseUrlsParams params) = 0;
};

}  // namespace qorsdk
