#pragma once
#include <memory>

#include "domain/repository/UserRepository.h"
#include "domain/usecase/UseCase.h"
#include "domain/usecase/account/AuthChildSubscriberUseCase.h"
#include "domain/usecase/account/RefreshAccountDataUseCase.h"
#include "domain/usecase/account/UserFeaturesUseCase.h"
#include "exceptions/FailureMapper.h"
#include "qorsdk/api/QorAuthorizedUser.h"
#include "qorsdk/core/Unit.h"

namespace qorsdk {

/// The signed-in user's operations. Which ones need a signed-in user is decided per operation
/// (see QorAuthorizedUser). The mapped operations run their sign-in check and their body in
/// one block whose failures go through a failure mapper: the universal-user mapper for
/// `setCurrentSubscriber`, the general one for the rest; `getUserId`, `getDefaultUserSetupId`
/// and `getSubscriberId` raise the store's failures as they are, and the streams are the
/// repository's own.
class AuthorizedUserInteractor final : public QorAuthorizedUser {
public:
    /// `failureMapper` is the general mapper, `universalUserExceptionMapper` a
    /// UniversalUserExceptionMapper, `clearUserDataUseCase` a ClearUserDataUseCase.
    AuthorizedUserInteractor(std::shared_ptr<UserRepository> userRepository,
                             std::shared_ptr<UserFeaturesUseCase> userFeaturesUseCase,
                             std::shared_ptr<const FailureMapper> failureMapper,
                             std::shared_ptr<const FailureMapper> universalUserExceptionMapper,
                             std::shared_ptr<UseCase<Unit, void>> clearUserDataUseCase,
                             std::shared_ptr<AuthChildSubscriberUseCase> authChildSubscriberUseCase,
                             std::shared_ptr<RefreshAccountDataUseCase> refreshAccountDataUseCase);

    Task<std::int32_t> getDefaultUserSetupId() override;
    Task<FeedbackDashboardSettings> getFeedbackDashboardSettings() override;
    Task<std::int32_t> getSubscriberId() override;
    Task<std::string> getUrlForSamlLogout() override;
    Task<std::int32_t> getUserId() override;
    Task<bool> isExcludedFromFeedbackRating(std::string category, std::string trade, std::string priority) override;
    Task<bool> isQuestionOptional() override;
    Task<void> logout() override;
    Task<void> refreshUserProfile() override;
    Task<void> setCurrentSubscriber(std::int32_t subscriberId) override;
    Flow<std::vector<Subscriber>> subscribeSubsidiaries() override;
    Flow<User> subscribeUser() override;

private:
    /// Fails with UserFeatureException::AuthorizedUserOnlyException when nobody is signed in.
    void requireSignedIn() const;

    std::shared_ptr<UserRepository> userRepository_;
    std::shared_ptr<UserFeaturesUseCase> userFeaturesUseCase_;
    std::shared_ptr<const FailureMapper> failureMapper_;
    std::shared_ptr<const FailureMapper> universalUserExceptionMapper_;
    std::shared_ptr<UseCase<Unit, void>> clearUserDataUseCase_;
    std::shared_ptr<AuthChildSubscriberUseCase> authChildSubscriberUseCase_;
    std::shared_ptr<RefreshAccountDataUseCase> refreshAccountDataUseCase_;
};

}  // namespace qorsdk
