#pragma once
// An asset offered with the service-request information in the form the site-audit facade
// hands to the host.
#include "data/model/servicerequestinfo/AssetData.h"
#include "qorsdk/api/workorder/servicerequestinfo/Asset.h"

namespace qorsdk {

class AssetMapper {
public:
    /// Every field as it is; an absent warranty, warranty provider or expiration stays absent.
    servicerequestinfo::Asset map(const AssetData& asset) const;
};

}  // namespace qorsdk
