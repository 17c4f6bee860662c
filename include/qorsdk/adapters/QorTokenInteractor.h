#pragma once
// The host's facade of the session's token pair.
#include "qorsdk/adapters/QorFacade.h"
#include "qorsdk/api/QorToken.h"

namespace qorsdk {

class QorTokenInteractor final : public QorFacade<QorToken> {
public:
    using QorFacade::QorFacade;

    /// The stored token pair.
    void getToken(QoCallback<QorSdkToken> callback);
    /// Renews the stored token at the service, then answers the new pair.
    void refreshToken(QoCallback<QorSdkToken> callback);
};

}  // namespace qorsdk
