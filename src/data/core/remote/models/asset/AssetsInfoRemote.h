#pragma once
// The assets block of the service-request information answer: the assets of the location,
// whether an asset must be chosen, and the asset-entry text. Every key is optional.
#include <optional>
#include <string>
#include <vector>

#include "data/core/remote/models/asset/AssetRemote.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

struct AssetsInfoRemote {
    std::optional<std::vector<AssetRemote>> assets{};
    std::optional<bool> assetRequired{};
    std::optional<std::string> assetEntry{};
    QORSDK_RECORD(AssetsInfoRemote)
};

}  // namespace qorsdk::remote
