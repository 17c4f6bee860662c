#pragma once
#include <vector>

#include "data/core/remote/models/dashboards/AppSettingsRemote.h"
#include "data/model/account/AppSettingsData.h"

namespace qorsdk {

/// Turns the application settings of a setup into their record: a missing switch is off, a
/// missing day count 0, a missing message stays absent, and a missing provider-phone switch is
/// on. Keys the record does not keep are dropped.
class AppSettingsRemoteMapper {
public:
    AppSettingsData map(const remote::AppSettingsRemote& remote) const;
    /// One record per element, in the answer's order.
    std::vector<AppSettingsData> map(const std::vector<remote::AppSettingsRemote>& remote) const;
};

}  // namespace qorsdk
