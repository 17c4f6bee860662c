#pragma once
#include "data/core/remote/models/dashboards/InvoicesCommonDataRemote.h"
#include "data/model/account/InvoicesSettingsData.h"

namespace qorsdk {

/// Keeps the two invoice switches of the user; a missing switch is off.
class InvoicesCommonDataRemoteMapper {
public:
    InvoicesSettingsData map(const remote::InvoicesCommonDataRemote& remote) const;
};

}  // namespace qorsdk
