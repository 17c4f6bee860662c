/*
 * Takes over an existing session in two layers: migration maps whatever fails, and takeOver does
 * the work. The work checks the texts, saves the tokens, clears the old account data and loads the
 * new account. A failure up to and including the token save goes straight to the mapper; one in
 * the clearing or loading first undoes the stored session.
 */
#include "domain/interactor/MigrationInteractor.h"

#include <utility>

#include "qorsdk/api/exceptions/ValidationParamsException.h"

namespace qorsdk {

MigrationInteractor::MigrationInteractor(std::shared_ptr<const FailureMapper> failureMapper,
                                         std::shared_ptr<const Validator> validator,
                                         std::shared_ptr<TokenRepository> tokenRepository,
                                         std::shared_ptr<GetAccountDataUseCase> getAccountDataUseCase,
                                         std::shared_ptr<AuthRepository> authRepository,
                                         std::shared_ptr<UserRepository> userRepository)
    : failureMapper_(std::move(failureMapper)), validator_(std::move(validator)),
      tokenRepository_(std::move(tokenRepository)), getAccountDataUseCase_(std::move(getAccountDataUseCase)),
      authRepository_(std::move(authRepository)), userRepository_(std::move(userRepository)) {}

Task<void> MigrationInteractor::migration(ConfigurationMigrationParams params) {
    std::exception_ptr failure;
    try {
        co_await takeOver(std::move(params));
        // Without this return a successful takeover would run on into the rethrow below with no
        // failure set.
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(failureMapper_->map(failure));
}

Task<void> MigrationInteractor::takeOver(ConfigurationMigrationParams params) {
    // All three texts are checked before the first write, so one invalid text, such as a rejected
    // refresh token, leaves the stored session and account untouched.
    if (!validator_->isValid(params.token) || !validator_->isValid(params.refreshToken) ||
        !validator_->isValid(params.tokenType))
        std::rethrow_exception(ValidationParamsException::EmptyParamsException::shared());

    switch (params.migrationType) {
        case MigrationTokenTypeParams::ACCESS_TOKEN:
            co_await tokenRepository_->saveAccessToken(params.token, params.tokenType, params.refreshToken);
            break;
        case MigrationTokenTypeParams::JWT_TOKEN:
            // The handed-over session is its own parent.
            co_await tokenRepository_->saveParentJwtToken(params.token, params.tokenType, params.refreshToken,
                                                          params.token, params.refreshToken, params.tokenType);
            break;
    }

    // The failure is carried out of the handler because C++ does not allow co_await inside a catch
    // block, and the clean-up below has to await two calls.
    std::exception_ptr failure;
    try {
        co_await userRepository_->clearAccountData();  // nothing of a previous account stays
        GetAccountDataUseCase::Params load{.subscriberId = params.defaultSubscribeId, .reason = UpdateProfileReason::LOGIN};
        co_await getAccountDataUseCase_->invoke(load);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    // No half-taken-over session stays; a failure here takes the place of the first one.
    co_await authRepository_->clear();
    co_await userRepository_->clearProfileData();
    // Raises the original cause after the clean-up; migration then maps it.
    std::rethrow_exception(failure);
}

}  // namespace qorsdk
