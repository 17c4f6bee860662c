#pragma once
#include <memory>

#include "domain/repository/AuthRepository.h"
#include "domain/repository/TokenRepository.h"
#include "domain/repository/UserRepository.h"
#include "domain/usecase/account/GetAccountDataUseCase.h"
#include "domain/validator/Validator.h"
#include "exceptions/FailureMapper.h"
#include "qorsdk/api/QorMigration.h"

namespace qorsdk {

/// Takes over a session the host already holds: checks the handed-over texts, stores them as
/// the session's token set and loads the account as after a sign-in. A failed load removes the
/// stored session and everything the load already stored of the user. Needs no signed-in user.
class MigrationInteractor final : public QorMigration {
public:
    /// `failureMapper` is the general mapper, `validator` an EmptyValueValidator.
    MigrationInteractor(std::shared_ptr<const FailureMapper> failureMapper, std::shared_ptr<const Validator> validator,
                        std::shared_ptr<TokenRepository> tokenRepository,
                        std::shared_ptr<GetAccountDataUseCase> getAccountDataUseCase,
                        std::shared_ptr<AuthRepository> authRepository, std::shared_ptr<UserRepository> userRepository);

    Task<void> migration(ConfigurationMigrationParams params) override;

private:
    Task<void> takeOver(ConfigurationMigrationParams params);

    std::shared_ptr<const FailureMapper> failureMapper_;
    std::shared_ptr<const Validator> validator_;
    std::shared_ptr<TokenRepository> tokenRepository_;
    std::shared_ptr<GetAccountDataUseCase> getAccountDataUseCase_;
    std::shared_ptr<AuthRepository> authRepository_;
    std::shared_ptr<UserRepository> userRepository_;
};

}  // namespace qorsdk
