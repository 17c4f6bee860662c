#include "domain/usecase/account/GetProfileUseCase.h"

#include <utility>
#include <vector>

namespace qorsdk {

GetProfileUseCase::GetProfileUseCase(std::shared_ptr<UserRepository> userRepository,
                                     std::shared_ptr<SubscribersRepository> subscribersRepository)
    : userRepository_(std::move(userRepository)), subscribersRepository_(std::move(subscribersRepository)) {}

Task<void> GetProfileUseCase::execute(Unit) {
    co_await userRepository_->loadProfile();
    const User user = co_await userRepository_->getUser();
    const Account account = co_await userRepository_->getAccount();

    if (!account.isUniversal) {
        co_await userRepository_->loadPermissions();
        co_await userRepository_->loadFeatures();
        std::vector<std::int32_t> setupIds;
        setupIds.reserve(user.dashboards.size());
        for (const Dashboard& dashboard : user.dashboards) setupIds.push_back(dashboard.id);
        co_await userRepository_->reloadDashboardSettings(std::move(setupIds));
        if (user.defaultQoUserSetupId > 0) co_await userRepository_->loadFeedbackDashboardSettings(user.defaultQoUserSetupId);
    }

    // A universal account loads its subsidiaries, an ordinary one its invoice settings; one of
    // the two, so the group of the two is the one load.
    if (account.isUniversal)
        co_await subscribersRepository_->loadSubsidiaries();
    else
        co_await userRepository_->loadInvoicesSettings();
}

}  // namespace qorsdk
