#pragma once
// Loads the signed-in user's account data into the local stores (profile, permissions,
// feature switches, settings, subsidiaries; for a universal account the session moves to one
// of its subsidiaries) and, as its last step, marks the session as signed in. With reason
// REFRESH the session token is renewed first.
#include <cstdint>
#include <memory>

#include "domain/repository/AuthRepository.h"
#include "domain/repository/TokenRepository.h"
#include "domain/repository/UserRepository.h"
#include "domain/usecase/UseCase.h"
#include "domain/usecase/account/AuthChildSubscriberUseCase.h"
#include "domain/usecase/account/GetProfileUseCase.h"
#include "qorsdk/api/account/UpdateProfileReason.h"
#include "qorsdk/json/Record.h"
#include "qorsdk/providers/DeviceProvider.h"

namespace qorsdk {

struct GetAccountDataUseCaseParams {
    /// The subsidiary to move a universal account's session to; -1 for none in particular.
    std::int32_t subscriberId = -1;
    UpdateProfileReason reason = UpdateProfileReason::LOGIN;
    /// Text form "Params(subscriberId=..., reason=...)"; hash 31 * subscriberId + the reason's
    /// ordinal.
    QORSDK_RECORD(GetAccountDataUseCaseParams)
};

/// The steps run strictly one after another; a failing step ends the load with its failure and
/// leaves the signed-in flag as it was. A universal account with exactly one subsidiary moves
/// to it whatever `subscriberId` says; with several, to the one of `subscriberId`, or to none
/// (staying on its own token, signed in all the same) when no subsidiary has that id.
class GetAccountDataUseCase : public UseCase<GetAccountDataUseCaseParams, void> {
public:
    using Params = GetAccountDataUseCaseParams;

    GetAccountDataUseCase(std::shared_ptr<GetProfileUseCase> getProfileUseCase,
                          std::shared_ptr<AuthChildSubscriberUseCase> authChildSubscriberUseCase,
                          std::shared_ptr<UserRepository> userRepository, std::shared_ptr<AuthRepository> authRepository,
                          std::shared_ptr<TokenRepository> tokenRepository,
                          std::shared_ptr<DeviceProvider> deviceProvider);

    Task<void> execute(Params params) override;

private:
    std::shared_ptr<GetProfileUseCase> getProfileUseCase_;
    std::shared_ptr<AuthChildSubscriberUseCase> authChildSubscriberUseCase_;
    std::shared_ptr<UserRepository> userRepository_;
    std::shared_ptr<AuthRepository> authRepository_;
    std::shared_ptr<TokenRepository> tokenRepository_;
    std::shared_ptr<DeviceProvider> deviceProvider_;
};

}  // namespace qorsdk
