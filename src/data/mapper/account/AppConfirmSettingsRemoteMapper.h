#pragma once
#include <vector>

#include "data/core/remote/models/dashboards/AppConfirmSettingsRemote.h"
#include "data/model/account/AppConfirmSettingsData.h"

namespace qorsdk {

/// Turns the confirmation settings of a setup into their record; a missing switch is off.
class AppConfirmSettingsRemoteMapper {
public:
    AppConfirmSettingsData map(const remote::AppConfirmSettingsRemote& remote) const;
    /// One record per element, in the answer's order.
    std::vector<AppConfirmSettingsData> map(const std::vector<remote::AppConfirmSettingsRemote>& remote) const;
};

}  // namespace qorsdk
