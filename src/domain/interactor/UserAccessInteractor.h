#pragma once
#include <memory>

#include "domain/repository/UserRepository.h"
#include "domain/usecase/account/AppSettingsUseCase.h"
#include "domain/usecase/account/AppSettingsWithValueUseCase.h"
#include "domain/usecase/account/GetAllDashboardSettingsUseCase.h"
#include "domain/usecase/account/UserFeaturesUseCase.h"
#include "domain/usecase/account/UserPermissionsUseCase.h"
#include "exceptions/FailureMapper.h"
#include "qorsdk/api/QorUserAccess.h"

namespace qorsdk {

/// The host's questions about the signed-in user. Permission, feature and application-setting
/// questions check the sign-in first and run with it in one block whose failures go through
/// the general mapper; a setup id of 0 or below means the user's default setup there. The
/// dashboard settings are asked without a sign-in check, with the setup id as given, and their
/// failures are raised as they are.
class UserAccessInteractor final : public QorUserAccess {
public:
    /// `failureMapper` is the general mapper; the repository serves only its signed-in flag.
    UserAccessInteractor(std::shared_ptr<const FailureMapper> failureMapper,
                         std::shared_ptr<UserPermissionsUseCase> userPermissionsUseCase,
                         std::shared_ptr<UserFeaturesUseCase> userFeaturesUseCase,
                         std::shared_ptr<AppSettingsUseCase> appSettingsUseCase,
                         std::shared_ptr<AppSettingsWithValueUseCase> appSettingsWithValueUseCase,
                         std::shared_ptr<UserRepository> userRepository,
                         std::shared_ptr<GetAllDashboardSettingsUseCase> getAllDashboardSettingsUseCase);

    Task<AppSettingWithValue> getAppSettingsValue(AppSettingWithValueParams setting) override;
    Task<AppSettingWithValue> getAppSettingsValue(std::int32_t setupId, AppSettingWithValueParams setting) override;
    Task<DashboardSettings> getDashboardSettings() override;
    Task<DashboardSettings> getDashboardSettings(std::int32_t setupId) override;
    Task<bool> isAppSettingsEnabled(AppSettingParams setting) override;
    Task<bool> isAppSettingsEnabled(std::int32_t setupId, AppSettingParams setting) override;
    Task<bool> isFeatureEnabled(FeatureParams feature) override;
    Task<bool> isPermissionGranted(UserPermissionParams permission) override;

private:
    void requireSignedIn() const;

    std::shared_ptr<const FailureMapper> failureMapper_;
    std::shared_ptr<UserPermissionsUseCase> userPermissionsUseCase_;
    std::shared_ptr<UserFeaturesUseCase> userFeaturesUseCase_;
    std::shared_ptr<AppSettingsUseCase> appSettingsUseCase_;
    std::shared_ptr<AppSettingsWithValueUseCase> appSettingsWithValueUseCase_;
    std::shared_ptr<UserRepository> userRepository_;
    std::shared_ptr<GetAllDashboardSettingsUseCase> getAllDashboardSettingsUseCase_;
};

}  // namespace qorsdk
