#pragma once
#include "data/model/asset/AssetsData.h"
#include "qorsdk/api/workorder/SdkWorkOrderAsset.h"

namespace qorsdk {

/// Turns an asset found for a work order into its public form. Holds no state.
class WorkOrderAssetMapper {
public:
    /// Copies the ten fields.
    SdkWorkOrderAsset map(const AssetsData::Asset& data) const;
};

}  // namespace qorsdk
