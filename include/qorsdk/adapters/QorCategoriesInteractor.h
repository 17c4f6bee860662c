#pragma once
// The host's facade of the work-order categories: their map from id to name as a stream.
#include <cstdint>
#include <string>

#include "qorsdk/adapters/QorFacade.h"
#include "qorsdk/api/QorCategories.h"
#include "qorsdk/core/LinkedMap.h"
#include "qorsdk/core/QoFlow.h"

namespace qorsdk {

class QorCategoriesInteractor final : public QorFacade<QorCategories> {
public:
    using QorFacade::QorFacade;

    /// A new stream at every call, returned at once; no task, no request. Watching or collecting
    /// it shows the categories loaded so far (empty until another operation loaded them) and
    /// then every new map. Nobody signed in at the call: the call still returns, and collecting
    /// the stream fails with UserFeatureException::AuthorizedUserOnlyException before any map.
    QoFlow<LinkedMap<std::int32_t, std::string>> subscribe();
};

}  // namespace qorsdk
