#pragma once
#include <string>
#include <vector>

#include "qorsdk/api/workorder/servicerequestinfo/Asset.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::servicerequestinfo {

/// The assets offered for an issue and whether one must be chosen.
struct AssetsInfo {
    std::vector<Asset> assets{};  // in the service's order
    bool assetRequired = false;
    std::string assetEntry{};
    QORSDK_RECORD(AssetsInfo)
};

}  // namespace qorsdk::servicerequestinfo
