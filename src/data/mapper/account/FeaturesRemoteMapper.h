#pragma once
#include "data/core/remote/models/user/FeaturesRemote.h"
#include "data/model/account/FeaturesData.h"

namespace qorsdk {

/// Turns the server's feature keys into the feature switches: a switch is on when the list
/// holds its key, compared exactly (letter case included, no trimming). The inventory switch
/// needs both "InventoryManagement" and "QO_Inventory". Keys nobody knows are ignored; no
/// list, or an empty one, leaves every switch off.
class FeaturesRemoteMapper {
public:
    FeaturesData map(const remote::FeaturesRemote& remote) const;
};

}  // namespace qorsdk
