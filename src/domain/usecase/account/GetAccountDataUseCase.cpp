/*
 * Runs the account load as one chain: an optional token renewal, the profile load, an optional
 * move to a subsidiary, and finally the signed-in flag. The steps share data through the
 * repositories rather than through return values, so their order matters.
 */
#include "domain/usecase/account/GetAccountDataUseCase.h"

#include <optional>
#include <utility>
#include <vector>

namespace qorsdk {

const json::RecordInfo& GetAccountDataUseCaseParams::jsonRecord() {
    using T = GetAccountDataUseCaseParams;
    static const auto info = json::record<T>("com.velmora.qorsdk.domain.logic.user.usecase.GetAccountDataUseCase.Params",
                                             json::plain(&T::subscriberId, "subscriberId"),
                                             json::plain(&T::reason, "reason"));
    return info;
}

GetAccountDataUseCase::GetAccountDataUseCase(std::shared_ptr<GetProfileUseCase> getProfileUseCase,
                                             std::shared_ptr<AuthChildSubscriberUseCase> authChildSubscriberUseCase,
                                             std::shared_ptr<UserRepository> userRepository,
                                             std::shared_ptr<AuthRepository> authRepository,
                                             std::shared_ptr<TokenRepository> tokenRepository,
                                             std::shared_ptr<DeviceProvider> deviceProvider)
    : getProfileUseCase_(std::move(getProfileUseCase)), authChildSubscriberUseCase_(std::move(authChildSubscriberUseCase)),
      userRepository_(std::move(userRepository)), authRepository_(std::move(authRepository)),
      tokenRepository_(std::move(tokenRepository)), deviceProvider_(std::move(deviceProvider)) {}

Task<void> GetAccountDataUseCase::execute(Params params) {
    // Comes before the profile load so that a failed renewal stops the chain before any profile
    // data is fetched.
    if (params.reason == UpdateProfileReason::REFRESH)
        co_await tokenRepository_->refreshToken(deviceProvider_->userAgent(), deviceProvider_->authorization());

    // Has to finish before the account and subsidiaries are read back from the repository below.
    co_await getProfileUseCase_->invoke(Unit{});

    const Account account = co_await userRepository_->getAccount();
    if (account.isUniversal) {
        // Takes one value of the stream and stops listening; later changes to the list do not
        // affect this run.
        const std::vector<Subscriber> subsidiaries = co_await userRepository_->subscribeSubsidiaries().first();
        std::optional<std::int32_t> chosen;
        if (subsidiaries.size() == 1) {
            chosen = subsidiaries.front().id;
        } else {
            // With subsidiaries 12 and 15, a subscriberId of 15 picks 15, while -1 matches neither
            // and leaves the choice empty. An empty list also ends up here and picks nothing.
            for (const Subscriber& subsidiary : subsidiaries)
                if (subsidiary.id == params.subscriberId) {
                    chosen = subsidiary.id;
                    break;
                }
        }
        // The id comes from the stored list, which the called use case checks again before it
        // switches. If the switch fails, the flag below is not set.
        if (chosen) co_await authChildSubscriberUseCase_->invoke(*chosen);
    }

    authRepository_->setIsAuthorized(true);
}

}  // namespace qorsdk
