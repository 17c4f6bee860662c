/*
 * Control runs through awaited stages: clearing the pending profile, a first group of concurrent
 * loads, a second group chosen from the user settings, and the final step that completes the load.
 * Each stage starts only when the one before it has finished without throwing.
 */
#include "domain/usecase/account/GetChildProfileUseCase.h"

#include <utility>
#include <vector>

#include "domain/usecase/TaskGroup.h"

namespace qorsdk {

GetChildProfileUseCase::GetChildProfileUseCase(std::shared_ptr<ChildUserRepository> childUserRepository)
    : childUserRepository_(std::move(childUserRepository)) {}

// Runs as one job of the second group, its loads strictly in sequence, so a throw in one leaves
// the later ones unstarted.
Task<void> GetChildProfileUseCase::loadSetupSettings(std::int32_t setupId) {
    co_await childUserRepository_->loadAppSettings(setupId);
    co_await childUserRepository_->loadAppConfirmSettings(setupId);
    co_await childUserRepository_->loadNoteSettings(setupId);
}

Task<void> GetChildProfileUseCase::execute(std::int32_t subscriberId) {
    const std::shared_ptr<ChildUserRepository> repository = childUserRepository_;
    co_await repository->clearPendingProfile();

    std::vector<GroupJob> profile{
        [repository] { return repository->loadProfile(); },
        [repository] { return repository->loadProfilePermissions(); },
        [repository] { return repository->loadProfileFeatures(); },
    };
    co_await awaitAll(std::move(profile));

    // Read between the groups because the dashboard flag and the default setup id decide what the
    // second group loads.
    const UserSettings settings = co_await repository->getUserSettings();
    std::int32_t setupId = settings.defaultQoUserSetupId;
    if (settings.isDashboard)
        setupId = co_await repository->loadProfileDashboardSettings(subscriberId, settings.defaultQoUserSetupId);

    // A setup id of 0 or below names no setup: only the invoice settings are loaded then.
    std::vector<GroupJob> rest{[repository] { return repository->loadInvoicesSettings(); }};
    if (setupId > 0) {
        rest.push_back([repository, setupId] { return repository->loadFeedbackDashboardSettings(setupId); });
        // This job captures this, so the use case object must stay alive until the group has
        // ended.
        rest.push_back([this, setupId] { return loadSetupSettings(setupId); });
    }
    co_await awaitAll(std::move(rest));

    co_await repository->finishLoadProfile();
}

}  // namespace qorsdk
