#pragma once
// Reloads the account of a signed-in user: a universal account returns to its own token first,
// and the load then renews the token and moves the session back to the subsidiary that was
// current (or to the only one).
#include <memory>

#include "domain/repository/AuthRepository.h"
#include "domain/repository/UserRepository.h"
#include "domain/usecase/UseCase.h"
#include "domain/usecase/account/GetAccountDataUseCase.h"
#include "domain/usecase/account/UserFeaturesUseCase.h"
#include "qorsdk/core/Unit.h"

namespace qorsdk {

class RefreshAccountDataUseCase final : public UseCase<Unit, void> {
public:
    /// Of the feature switches only UNIVERSAL is asked.
    RefreshAccountDataUseCase(std::shared_ptr<GetAccountDataUseCase> getAccountDataUseCase,
                              std::shared_ptr<UserFeaturesUseCase> userFeaturesUseCase,
                              std::shared_ptr<UserRepository> userRepository,
                              std::shared_ptr<AuthRepository> authRepository);

    Task<void> execute(Unit) override;

private:
    std::shared_ptr<GetAccountDataUseCase> getAccountDataUseCase_;
    std::shared_ptr<UserFeaturesUseCase> userFeaturesUseCase_;
    std::shared_ptr<UserRepository> userRepository_;
    std::shared_ptr<AuthRepository> authRepository_;
};

}  // namespace qorsdk
