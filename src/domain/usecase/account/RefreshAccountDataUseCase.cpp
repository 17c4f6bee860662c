/*
 * Finds out which subsidiary the session is on, puts a universal account back on its own token,
 * and hands the rest to the account load with that id and the REFRESH reason.
 */
#include "domain/usecase/account/RefreshAccountDataUseCase.h"

#include <utility>
#include <vector>

namespace qorsdk {

RefreshAccountDataUseCase::RefreshAccountDataUseCase(std::shared_ptr<GetAccountDataUseCase> getAccountDataUseCase,
                                                     std::shared_ptr<UserFeaturesUseCase> userFeaturesUseCase,
                                                     std::shared_ptr<UserRepository> userRepository,
                                                     std::shared_ptr<AuthRepository> authRepository)
    : getAccountDataUseCase_(std::move(getAccountDataUseCase)), userFeaturesUseCase_(std::move(userFeaturesUseCase)),
      userRepository_(std::move(userRepository)), authRepository_(std::move(authRepository)) {}

Task<void> RefreshAccountDataUseCase::execute(Unit) {
    // Stays -1 for an ordinary account, and for a universal one when no subsidiary in the list is
    // marked current.
    std::int32_t subscriberId = -1;
    if (co_await userFeaturesUseCase_->invoke(FeatureParams::UNIVERSAL)) {
        // The current subsidiary is noted before the token is replaced; first() takes a single
        // list from the subscription instead of following it.
        const std::vector<Subscriber> subsidiaries = co_await userRepository_->subscribeSubsidiaries().first();
        for (const Subscriber& subsidiary : subsidiaries)
            if (subsidiary.isCurrent) {
                subscriberId = subsidiary.id;
                break;
            }
        co_await authRepository_->replaceTokenForUniversalUser();
    }
    GetAccountDataUseCase::Params params{.subscriberId = subscriberId, .reason = UpdateProfileReason::REFRESH};
    co_await getAccountDataUseCase_->invoke(params);
}

}  // namespace qorsdk
