#pragma once
// The loading step of the account load: the profile, then for an ordinary account its
// permissions, feature switches and dashboard settings, then the subsidiaries (universal
// account) or the invoice settings (ordinary account).
#include <memory>

#include "domain/repository/SubscribersRepository.h"
#include "domain/repository/UserRepository.h"
#include "domain/usecase/UseCase.h"
#include "qorsdk/core/Unit.h"

namespace qorsdk {

/// The steps run one after another; a failing step ends the use case with its failure and
/// what earlier steps stored stays stored. The settings of the user's dashboard setups are
/// fetched whole before they replace the stored ones in one transaction. A universal account's
/// permissions, switches and settings are its subsidiary's and come with the child switch.
class GetProfileUseCase final : public UseCase<Unit, void> {
public:
    GetProfileUseCase(std::shared_ptr<UserRepository> userRepository,
                      std::shared_ptr<SubscribersRepository> subscribersRepository);

    Task<void> execute(Unit) override;

private:
    std::shared_ptr<UserRepository> userRepository_;
    std::shared_ptr<SubscribersRepository> subscribersRepository_;
};

}  // namespace qorsdk
