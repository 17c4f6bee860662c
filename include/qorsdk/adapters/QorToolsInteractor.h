#pragma once
// The host's facade of the tools feature: the service's base addresses.
#include "qorsdk/adapters/QorFacade.h"
#include "qorsdk/api/QorTools.h"

namespace qorsdk {

class QorToolsInteractor final : public QorFacade<QorTools> {
public:
    using QorFacade::QorFacade;

    /// Stores the four base addresses; every later request reads them.
    void setupUrls(ConfigurationBaseUrlsParams baseUrls, QoCallback<Unit> callback);
};

}  // namespace qorsdk
