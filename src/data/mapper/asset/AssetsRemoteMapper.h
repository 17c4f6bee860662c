#pragma once
#include "data/core/remote/models/asset/AssetsRemote.h"
#include "data/model/asset/AssetsData.h"

namespace qorsdk {

/// One page of the asset search into its record: the count as the service reports it and the
/// assets in order, an absent list being empty; an absent text becomes "", a flag false and a
/// status 0.
class AssetsRemoteMapper {
public:
    AssetsData map(const remote::AssetsRemote& remote) const;
};

}  // namespace qorsdk
