#pragma once
// The host's facade of taking over a session the host application already holds.
#include "qorsdk/adapters/QorFacade.h"
#include "qorsdk/api/QorMigration.h"

namespace qorsdk {

class QorMigrationInteractor final : public QorFacade<QorMigration> {
public:
    using QorFacade::QorFacade;

    /// Stores the session's token and loads the user's profile.
    void migration(ConfigurationMigrationParams params, QoCallback<Unit> callback);
};

}  // namespace qorsdk
