#pragma once
#include <string>
#include <vector>

#include "data/model/servicerequestinfo/AssetData.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The assets of a location offered for an issue, and how one is to be chosen.
struct AssetsInfoData {
    std::vector<AssetData> assets{};
    bool assetRequired = false;
    std::string assetEntry{};  // how an asset is entered
    QORSDK_RECORD(AssetsInfoData)
};

}  // namespace qorsdk
