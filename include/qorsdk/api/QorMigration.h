#pragma once
// Taking over a session that the host already holds.
#include "qorsdk/api/account/ConfigurationMigrationParams.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class QorMigration {
public:
    virtual ~QorMigration() = default;

    /// Stores the handed-over tokens as the session and loads its account; on a failed load
    /// nothing of the session stays. Raises an `SdkException` on failure.
    virtual Task<void> migration(ConfigurationMigrationParams params) = 0;
};

}  // namespace qorsdk
