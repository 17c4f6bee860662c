#pragma once
// Switches the session of a universal account to one of its subsidiaries: fetches the
// subsidiary's token (the account's own token stays stored as the parent), loads the
// subsidiary's profile data and marks the subsidiary current.
#include <cstdint>
#include <memory>

#include "domain/repository/AuthRepository.h"
#include "domain/repository/UserRepository.h"
#include "domain/usecase/UseCase.h"
#include "domain/usecase/account/GetChildProfileUseCase.h"
#include "qorsdk/providers/DeviceProvider.h"

namespace qorsdk {

/// Only an id of the stored subsidiaries is accepted: any other fails with
/// ValidationParamsException::UnknownSubscriberIdException before anything is sent. A switch
/// that fails after the token exchange puts the previous token set and subscriber id back,
/// so the session stays on the subscriber it was on, with a parent token renewed during the
/// switch kept renewed (AuthRepository::restoreSession); a failed exchange changed nothing and
/// leaves the session as it stands. The failure is passed on unchanged.
class AuthChildSubscriberUseCase final : public UseCase<std::int32_t, void> {
public:
    AuthChildSubscriberUseCase(std::shared_ptr<GetChildProfileUseCase> getChildProfileUseCase,
                               std::shared_ptr<AuthRepository> authRepository,
                               std::shared_ptr<UserRepository> userRepository,
                               std::shared_ptr<DeviceProvider> deviceProvider);

    Task<void> execute(std::int32_t subscriberId) override;

private:
    std::shared_ptr<GetChildProfileUseCase> getChildProfileUseCase_;
    std::shared_ptr<AuthRepository> authRepository_;
    std::shared_ptr<UserRepository> userRepository_;
    std::shared_ptr<DeviceProvider> deviceProvider_;
};

}  // namespace qorsdk
