#pragma once
#include "data/model/account/AppSettingsData.h"
#include "qorsdk/api/account/AppSettings.h"

namespace qorsdk {

/// Every setting by name; the setup id stays behind.
class AppSettingsMapper {
public:
    AppSettings map(const AppSettingsData& data) const;
};

}  // namespace qorsdk
