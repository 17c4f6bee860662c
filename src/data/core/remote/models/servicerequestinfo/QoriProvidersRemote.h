#pragma once
// The answer of the providers-by-trade request: the providers offered for one trade. An
// absent or null list is null, which differs from an empty list.
#include <optional>
#include <vector>

#include "data/core/remote/models/servicerequestinfo/QoriProviderRemote.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

struct QoriProvidersRemote {
    std::optional<std::vector<QoriProviderRemote>> providers{};
    QORSDK_RECORD(QoriProvidersRemote)
};

}  // namespace qorsdk::remote
