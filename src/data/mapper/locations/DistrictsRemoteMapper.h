#pragma once
// A page of district names as the service sends it, into its data record. Holds no state.
#include "data/core/remote/models/locations/DistrictsPageRemote.h"
#include "data/model/locations/DistrictsPageData.h"

namespace qorsdk {

class DistrictsRemoteMapper {
public:
    /// Page and page count as sent; the names unchanged, repeats and order kept.
    DistrictsPageData map(remote::DistrictsPageRemote page) const;
};

}  // namespace qorsdk
