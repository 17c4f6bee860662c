/*
 * Builds the three user features: authorized user, unauthorized user and user access. Some use
 * cases are made on the spot for the feature being built; the others, with the repositories and
 * the failure mapper, are fetched from the root container. The user repository goes into all three
 * features and is where they meet. The component keeps nothing it builds, so a repeated call gives
 * a new feature object with new use cases around it.
 */
#include "di/components/features/UserComponent.h"

#include "di/components/root/RootContainer.h"
#include "domain/interactor/AuthorizedUserInteractor.h"
#include "domain/interactor/UnauthorizedUserInteractor.h"
#include "domain/interactor/UserAccessInteractor.h"
#include "domain/usecase/account/AppSettingsUseCase.h"
#include "domain/usecase/account/AppSettingsWithValueUseCase.h"
#include "domain/usecase/account/ClearUserDataUseCase.h"
#include "domain/usecase/account/GetAllDashboardSettingsUseCase.h"
#include "domain/usecase/account/GetDefaultAppConfirmSettingsUseCase.h"
#include "domain/usecase/account/GetDefaultAppSettingsUseCase.h"
#include "domain/usecase/account/GetDefaultNoteSettingsUseCase.h"
#include "domain/usecase/account/RefreshAccountDataUseCase.h"
#include "domain/usecase/account/UserPermissionsUseCase.h"
#include "exceptions/auth/UniversalUserExceptionMapper.h"
#include "qorsdk/api/invoices/InvoicesState.h"
#include "qorsdk/api/workorder/WorkOrderLocation.h"

namespace qorsdk {

namespace {

// The dashboard-settings use cases of one user-access object: every consumer gets its own.
struct DashboardSettingsUseCases {
    explicit DashboardSettingsUseCases(RootContainer& root) : root(root) {}

    std::shared_ptr<GetDefaultAppSettingsUseCase> getDefaultAppSettings() const {
        return std::make_shared<GetDefaultAppSettingsUseCase>();
    }
    // Calls getDefaultAppSettings() itself, so its defaults object is separate from one that a
    // caller asks for directly.
    std::shared_ptr<GetAllDashboardSettingsUseCase> getAllDashboardSettings() const {
        return std::make_shared<GetAllDashboardSettingsUseCase>(root.userRepository(), getDefaultAppSettings(),
                                                                std::make_shared<GetDefaultAppConfirmSettingsUseCase>(),
                                                                std::make_shared<GetDefaultNoteSettingsUseCase>());
    }

    // Borrowed from the component's root_ for the length of one provideUserAccess call.
    RootContainer& root;
};

}  // namespace

UserComponent::UserComponent(std::shared_ptr<RootContainer> root) : root_(std::move(root)) {}

std::shared_ptr<QorAuthorizedUser> UserComponent::provideAuthorizedUser() {
    auto clearUserData = std::make_shared<ClearUserDataUseCase>(root_->userRepository(), root_->globalCacheProvider());
    // Fetches the features use case separately from the interactor below, so the two should not
    // count on holding the same instance; the user repository is what they have in common.
    auto refreshAccountData = std::make_shared<RefreshAccountDataUseCase>(
        root_->getAccountDataUseCase(), root_->userFeaturesUseCase(), root_->userRepository(), root_->authRepository());
    // Wraps the failure mapper that the interactor also receives directly: the wrapper is an
    // addition to the plain mapper, not a replacement for it.
    auto universalUserExceptionMapper = std::make_shared<UniversalUserExceptionMapper>(root_->failureMapper());
    // The three local pointers are moved in and are null after this statement, so code added later
    // must not use them.
    return std::make_shared<AuthorizedUserInteractor>(root_->userRepository(), root_->userFeaturesUseCase(),
                                                      root_->failureMapper(), std::move(universalUserExceptionMapper),
                                                      std::move(clearUserData), root_->authChildSubscriberUseCase(),
                                                      std::move(refreshAccountData));
}

// Needs just the user repository and the failure mapper; no features, account or settings use case
// is involved.
std::shared_ptr<QorUnauthorizedUser> UserComponent::provideUnauthorizedUser() {
    return std::make_shared<UnauthorizedUserInteractor>(root_->userRepository(), root_->failureMapper());
}

std::shared_ptr<QorUserAccess> UserComponent::provideUserAccess() {
    // Lives on the stack, because it only makes objects and keeps none. In this call it makes
    // three default-settings use cases: one inside each of the two getAllDashboardSettings()
    // results, and one for appSettingsWithValue.
    const DashboardSettingsUseCases settings(*root_);
    auto userPermissions =
        std::make_shared<UserPermissionsUseCase>(root_->userRepository(), root_->getDefaultPermissionsUseCase());
    auto appSettings = std::make_shared<AppSettingsUseCase>(settings.getAllDashboardSettings());
    // Takes the user repository and the defaults directly, whereas AppSettingsUseCase above is
    // given neither and works through the dashboard-settings use case.
    auto appSettingsWithValue =
        std::make_shared<AppSettingsWithValueUseCase>(root_->userRepository(), settings.getDefaultAppSettings());
    // The last argument is a second dashboard-settings use case, distinct from the one inside
    // appSettings. Both are built over the root container's user repository.
    return std::make_shared<UserAccessInteractor>(
        root_->failureMapper(), std::move(userPermissions), root_->userFeaturesUseCase(), std::move(appSettings),
        std::move(appSettingsWithValue), root_->userRepository(), settings.getAllDashboardSettings());
}

}  // namespace qorsdk
