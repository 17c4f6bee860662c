#pragma once
// Whether a feature switch is on for the signed-in user, answered from the stored records
// alone: the feature switches, the user settings, the user's roles, the account and (for the
// proposals functionality) the permissions.
#include <memory>

#include "domain/repository/UserRepository.h"
#include "domain/usecase/UseCase.h"
#include "domain/usecase/account/GetDefaultPermissionsUseCase.h"
#include "domain/usecase/account/GetDefaultUserFeaturesUseCase.h"
#include "domain/usecase/account/GetDefaultUserSettingsUseCase.h"
#include "domain/usecase/account/UserRoleUseCase.h"
#include "qorsdk/api/account/FeatureParams.h"

namespace qorsdk {

/// Every call reads the stored feature switches, then the user settings (their defaults when
/// none are stored), whatever the entry; nothing is cached, so a reload is seen by the next
/// call. UNIVERSAL alone reads the stored account and fails with
/// UserFeatureException::AuthorizedUserOnlyException when none is stored. Failures of the
/// store reach the caller unchanged. It does not ask whether anybody is signed in; that is the
/// caller's check.
class UserFeaturesUseCase final : public UseCase<FeatureParams, bool> {
public:
    UserFeaturesUseCase(std::shared_ptr<UserRepository> userRepository, std::shared_ptr<UserRoleUseCase> userRoleUseCase,
                        std::shared_ptr<GetDefaultUserFeaturesUseCase> getDefaultUserFeaturesUseCase,
                        std::shared_ptr<GetDefaultUserSettingsUseCase> getDefaultUserSettingsUseCase,
                        std::shared_ptr<GetDefaultPermissionsUseCase> getDefaultPermissionsUseCase);

    /// A value that is no entry fails with std::invalid_argument.
    Task<bool> execute(FeatureParams params) override;

private:
    Task<bool> isFeatureEnabled(FeatureParams params, Features features, UserSettings settings);
    Task<bool> isUniversal();
    /// Role 23 and the site-access-rules switch; the role is asked on every call.
    Task<bool> isBadge(Features features);
    /// The proposals switch, the proposal permission for dashboard users, and read or process.
    Task<bool> isProposalsEnabled(Features features, UserSettings settings);
    /// The EULA switch, no super-admin role and the EULA not yet signed; the role is asked on
    /// every call.
    Task<bool> isEulaLogin(Features features, UserSettings settings);

    std::shared_ptr<UserRepository> userRepository_;
    std::shared_ptr<UserRoleUseCase> userRoleUseCase_;
    std::shared_ptr<GetDefaultUserFeaturesUseCase> getDefaultUserFeaturesUseCase_;
    std::shared_ptr<GetDefaultUserSettingsUseCase> getDefaultUserSettingsUseCase_;
    std::shared_ptr<GetDefaultPermissionsUseCase> getDefaultPermissionsUseCase_;
};

}  // namespace qorsdk
