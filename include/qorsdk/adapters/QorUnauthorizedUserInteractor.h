#pragma once
// The host's facade of what may be asked before anybody is signed in.
#include "qorsdk/adapters/QorFacade.h"
#include "qorsdk/api/QorUnauthorizedUser.h"

namespace qorsdk {

class QorUnauthorizedUserInteractor final : public QorFacade<QorUnauthorizedUser> {
public:
    using QorFacade::QorFacade;

    /// Whether a signed-in session is stored; false, not a failure, when there is none.
    void isAuthorized(QoCallback<bool> callback);
};

}  // namespace qorsdk
