#pragma once
// What the signed-in user may do and how the user's dashboard setups are set up: permissions,
// feature switches, application settings and the whole settings of a setup, all answered
// from what the account load stored.
#include <cstdint>

#include "qorsdk/api/account/AppSettingParams.h"
#include "qorsdk/api/account/AppSettingWithValue.h"
#include "qorsdk/api/account/AppSettingWithValueParams.h"
#include "qorsdk/api/account/DashboardSettings.h"
#include "qorsdk/api/account/FeatureParams.h"
#include "qorsdk/api/account/UserPermissionParams.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Every operation but `getDashboardSettings` fails with
/// UserFeatureException::AuthorizedUserOnlyException when nobody is signed in, and raises its
/// failures as `SdkException`. A setup id of 0 or below asks the application settings of the
/// user's default setup.
class QorUserAccess {
public:
    virtual ~QorUserAccess() = default;

    /// The valued setting of the user's default setup.
    virtual Task<AppSettingWithValue> getAppSettingsValue(AppSettingWithValueParams setting) = 0;
    virtual Task<AppSettingWithValue> getAppSettingsValue(std::int32_t setupId, AppSettingWithValueParams setting) = 0;
    /// The settings of the user's default setup. No sign-in check: the stored profile names
    /// the setup, and without one the call fails with
    /// UserFeatureException::AuthorizedUserOnlyException; failures are raised as they are.
    virtual Task<DashboardSettings> getDashboardSettings() = 0;
    /// The settings of the setup `setupId` itself, whatever its value (0 is an ordinary id
    /// here); the defaults where the setup has nothing stored. Otherwise as the form without a
    /// setup id.
    virtual Task<DashboardSettings> getDashboardSettings(std::int32_t setupId) = 0;
    /// The on-off setting of the user's default setup.
    virtual Task<bool> isAppSettingsEnabled(AppSettingParams setting) = 0;
    virtual Task<bool> isAppSettingsEnabled(std::int32_t setupId, AppSettingParams setting) = 0;
    virtual Task<bool> isFeatureEnabled(FeatureParams feature) = 0;
    virtual Task<bool> isPermissionGranted(UserPermissionParams permission) = 0;
};

}  // namespace qorsdk
