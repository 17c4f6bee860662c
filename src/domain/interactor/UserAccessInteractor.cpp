/*
 * Answers the access questions by checking the sign-in, turning the arguments into use-case
 * parameters and awaiting one use case. The check sits in the same try block as the use case, so a
 * refusal is mapped just like a failed question. The overloads without a setup id delegate to
 * those with one, which keeps the check and the mapping in a single place. The dashboard calls are
 * plain forwards to their own use case.
 */
#include "domain/interactor/UserAccessInteractor.h"

#include <optional>
#include <utility>

#include "qorsdk/api/exceptions/UserFeatureException.h"

namespace qorsdk {

namespace {

// Only a positive id names a setup; 0 and below ask for the user's default setup.
std::optional<std::int32_t> chosenSetup(std::int32_t setupId) {
    // With 7 the use case is given 7; with 0 or -1 it is given an empty optional.
    if (setupId > 0) return setupId;
    return std::nullopt;
}

}  // namespace

UserAccessInteractor::UserAccessInteractor(std::shared_ptr<const FailureMapper> failureMapper,
                                           std::shared_ptr<UserPermissionsUseCase> userPermissionsUseCase,
                                           std::shared_ptr<UserFeaturesUseCase> userFeaturesUseCase,
                                           std::shared_ptr<AppSettingsUseCase> appSettingsUseCase,
                                           std::shared_ptr<AppSettingsWithValueUseCase> appSettingsWithValueUseCase,
                                           std::shared_ptr<UserRepository> userRepository,
                                           std::shared_ptr<GetAllDashboardSettingsUseCase> getAllDashboardSettingsUseCase)
    : failureMapper_(std::move(failureMapper)), userPermissionsUseCase_(std::move(userPermissionsUseCase)),
      userFeaturesUseCase_(std::move(userFeaturesUseCase)), appSettingsUseCase_(std::move(appSettingsUseCase)),
      appSettingsWithValueUseCase_(std::move(appSettingsWithValueUseCase)), userRepository_(std::move(userRepository)),
      getAllDashboardSettingsUseCase_(std::move(getAllDashboardSettingsUseCase)) {}

// Asks the repository anew at each call. Throwing, rather than returning a flag, lets the callers'
// catch blocks treat a missing sign-in like any other failure.
void UserAccessInteractor::requireSignedIn() const {
    if (!userRepository_->isAuthorized())
        std::rethrow_exception(UserFeatureException::AuthorizedUserOnlyException::shared());
}

Task<bool> UserAccessInteractor::isPermissionGranted(UserPermissionParams permission) {
    std::exception_ptr failure;
    try {
        // Comes first so that a signed-out caller is refused before the use case is invoked.
        requireSignedIn();
        co_return co_await userPermissionsUseCase_->invoke(permission);
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(failureMapper_->map(failure));
}

Task<bool> UserAccessInteractor::isFeatureEnabled(FeatureParams feature) {
    std::exception_ptr failure;
    try {
        requireSignedIn();
        co_return co_await userFeaturesUseCase_->invoke(feature);
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(failureMapper_->map(failure));
}

Task<bool> UserAccessInteractor::isAppSettingsEnabled(AppSettingParams setting) {
    // The 0 becomes an empty optional in the overload below. That overload also checks and maps,
    // so doing either here would map a failure twice.
    co_return co_await isAppSettingsEnabled(0, setting);
}

Task<bool> UserAccessInteractor::isAppSettingsEnabled(std::int32_t setupId, AppSettingParams setting) {
    std::exception_ptr failure;
    try {
        requireSignedIn();
        AppSettingsUseCase::Params params{.setupId = chosenSetup(setupId), .appSettingParams = setting};
        co_return co_await appSettingsUseCase_->invoke(params);
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(failureMapper_->map(failure));
}

Task<AppSettingWithValue> UserAccessInteractor::getAppSettingsValue(AppSettingWithValueParams setting) {
    // As above, 0 means that no setup was chosen, and the overload has already mapped whatever it
    // raises.
    co_return co_await getAppSettingsValue(0, setting);
}

Task<AppSettingWithValue> UserAccessInteractor::getAppSettingsValue(std::int32_t setupId, AppSettingWithValueParams setting) {
    std::exception_ptr failure;
    try {
        requireSignedIn();
        AppSettingsWithValueUseCase::Params params{.setupId = chosenSetup(setupId), .appSettingParams = setting};
        co_return co_await appSettingsWithValueUseCase_->invoke(params);
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(failureMapper_->map(failure));
}

Task<DashboardSettings> UserAccessInteractor::getDashboardSettings() {
    // This path does not go through chosenSetup, so the missing choice is given as an empty
    // optional and not as 0.
    co_return co_await getAllDashboardSettingsUseCase_->invoke(std::nullopt);
}

Task<DashboardSettings> UserAccessInteractor::getDashboardSettings(std::int32_t setupId) {
    // The id is wrapped unchanged: 0 arrives as a present value of 0, while the setting questions
    // would turn it into an empty optional.
    co_return co_await getAllDashboardSettingsUseCase_->invoke(setupId);
}

}  // namespace qorsdk
