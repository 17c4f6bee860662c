#pragma once
// The work-order categories as a stream: the map from category id to name held now, then every
// map that replaces it.
#include <cstdint>
#include <string>

#include "qorsdk/core/Flow.h"
#include "qorsdk/core/LinkedMap.h"

namespace qorsdk {

class QorCategories {
public:
    virtual ~QorCategories() = default;

    /// Checks the sign-in at the call: raises UserFeatureException::AuthorizedUserOnlyException
    /// when nobody is signed in. The stream emits the categories held now (empty until another
    /// operation loaded them) and then each new map; it loads nothing itself.
    virtual Flow<LinkedMap<std::int32_t, std::string>> subscribe() = 0;
};

}  // namespace qorsdk
