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

    // A universal account loads its subsidiaries; an ordinary one its permissions, feature
    // switches, dashboard and feedback settings, then its invoice settings.
    if (account.isUniversal) {
        co_await subscribersRepository_->loadSubsidiaries();
        co_return;
    }
    std::vector<std::int32_t> setupIds;
    setupIds.reserve(user.dashboards.size());
    for (const Dashboard& dashboard : user.dashboards) setupIds.push_back(dashboard.id);
    co_await userRepository_->loadAccountSettings(std::move(setupIds), user.defaultQoUserSetupId);
    co_return;
}

}  // namespace qorsdk
