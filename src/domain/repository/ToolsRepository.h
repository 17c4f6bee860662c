#pragma once
#include "qorsdk/api/account/ConfigurationBaseUrlsParams.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class ToolsRepository {
public:
    virtual ~ToolsRepository() = default;

    /// Stores the four base addresses: all of them, or none when one is refused.
    virtual Task<void> updateUrls(ConfigurationBaseUrlsParams params) = 0;
};

}  // namespace qorsdk
