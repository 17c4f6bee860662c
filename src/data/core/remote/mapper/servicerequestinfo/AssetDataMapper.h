#pragma once
#include "data/core/remote/models/asset/AssetRemote.h"
#include "data/model/servicerequestinfo/AssetData.h"

namespace qorsdk {

/// Turns one asset of the service-request information from its JSON form into its data
/// record. Holds no state; never fails.
class AssetDataMapper {
public:
    /// Every absent or null value takes its default. Of two keys for one field ("Tag" and
    /// "TagId", "Manufacturer" and "Brand", "ModelNo" and "ModelNumber", "SerialNo" and
    /// "SerialNumber") the second is read only when the first is absent or null. The
    /// warranty and its provider and expiration become new objects, or stay absent.
    AssetData map(const remote::AssetRemote& remote) const;
};

}  // namespace qorsdk
