#pragma once
// The host's facade of what the signed-in user may do and see: feature switches, permissions,
// application settings and the settings of the dashboard setups.
#include <cstdint>

#include "qorsdk/adapters/QorFacade.h"
#include "qorsdk/api/QorUserAccess.h"

namespace qorsdk {

class QorUserAccessInteractor final : public QorFacade<QorUserAccess> {
public:
    using QorFacade::QorFacade;

    void isFeatureEnabled(FeatureParams feature, QoCallback<bool> callback);
    void isPermissionGranted(UserPermissionParams permission, QoCallback<bool> callback);
    /// The on-off setting of the user's default setup (setup id 0).
    void isAppSettingsEnabled(AppSettingParams setting, QoCallback<bool> callback);
    void isAppSettingsEnabled(std::int32_t setupId, AppSettingParams setting, QoCallback<bool> callback);
    /// The valued setting of the user's default setup (setup id 0).
    void getAppSettingsValue(AppSettingWithValueParams setting, QoCallback<AppSettingWithValue> callback);
    void getAppSettingsValue(std::int32_t setupId, AppSettingWithValueParams setting,
                             QoCallback<AppSettingWithValue> callback);
    /// The settings of the user's default setup; no setup id reaches the feature.
    void getDashboardSettings(QoCallback<DashboardSettings> callback);
    void getDashboardSettings(std::int32_t setupId, QoCallback<DashboardSettings> callback);
};

}  // namespace qorsdk
