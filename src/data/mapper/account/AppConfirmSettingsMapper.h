#pragma once
#include "data/model/account/AppConfirmSettingsData.h"
#include "qorsdk/api/account/AppConfirmSettings.h"

namespace qorsdk {

/// Every setting by name; the setup id stays behind.
class AppConfirmSettingsMapper {
public:
    AppConfirmSettings map(const AppConfirmSettingsData& data) const;
};

}  // namespace qorsdk
