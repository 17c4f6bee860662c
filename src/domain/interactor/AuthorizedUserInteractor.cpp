/*
 * Serves the signed-in user's data and actions by delegating to the user repository and a few use
 * cases. The methods differ in two ways a caller can notice: whether they first demand an
 * authorized session, and whether their failures go through a mapper. The plain id getters demand
 * a session but map nothing, the feedback queries map but do not check, and the subscriptions do
 * neither. Switching the subscriber also demands the universal feature and uses a mapper of its
 * own.
 */
#include "domain/interactor/AuthorizedUserInteractor.h"

#include <utility>

#include "qorsdk/api/exceptions/UserFeatureException.h"

namespace qorsdk {

AuthorizedUserInteractor::AuthorizedUserInteractor(std::shared_ptr<UserRepository> userRepository,
                                                   std::shared_ptr<UserFeaturesUseCase> userFeaturesUseCase,
                                                   std::shared_ptr<const FailureMapper> failureMapper,
                                                   std::shared_ptr<const FailureMapper> universalUserExceptionMapper,
                                                   std::shared_ptr<UseCase<Unit, void>> clearUserDataUseCase,
                                                   std::shared_ptr<AuthChildSubscriberUseCase> authChildSubscriberUseCase,
                                                   std::shared_ptr<RefreshAccountDataUseCase> refreshAccountDataUseCase)
    : userRepository_(std::move(userRepository)), userFeaturesUseCase_(std::move(userFeaturesUseCase)),
      failureMapper_(std::move(failureMapper)), universalUserExceptionMapper_(std::move(universalUserExceptionMapper)),
      clearUserDataUseCase_(std::move(clearUserDataUseCase)),
      authChildSubscriberUseCase_(std::move(authChildSubscriberUseCase)),
      refreshAccountDataUseCase_(std::move(refreshAccountDataUseCase)) {}

// Throws instead of returning a flag, so the place of the call decides what the caller sees:
// inside a try block the failure is mapped, outside it arrives as AuthorizedUserOnlyException.
void AuthorizedUserInteractor::requireSignedIn() const {
    if (!userRepository_->isAuthorized())
        std::rethrow_exception(UserFeatureException::AuthorizedUserOnlyException::shared());
}

// Hands on the repository's flow without a session check, so it can be requested before sign-in.
Flow<User> AuthorizedUserInteractor::subscribeUser() { return userRepository_->subscribeUser(); }

Flow<std::vector<Subscriber>> AuthorizedUserInteractor::subscribeSubsidiaries() {
    return userRepository_->subscribeSubsidiaries();
}

Task<void> AuthorizedUserInteractor::refreshUserProfile() {
    std::exception_ptr failure;
    try {
        // Stands inside the try block, so a missing session is reported through failureMapper_,
        // unlike in getUserId.
        requireSignedIn();
        co_await refreshAccountDataUseCase_->invoke(Unit{});
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(failureMapper_->map(failure));
}

Task<std::int32_t> AuthorizedUserInteractor::getUserId() {
    // No try block surrounds this, so both the missing-session failure and any repository failure
    // reach the caller unmapped. The next two getters work the same way.
    requireSignedIn();
    co_return co_await userRepository_->getUserId();
}

Task<std::int32_t> AuthorizedUserInteractor::getDefaultUserSetupId() {
    requireSignedIn();
    // The value returned as the default user setup id is the repository's dashboard id.
    co_return co_await userRepository_->getDashboardId();
}

Task<std::int32_t> AuthorizedUserInteractor::getSubscriberId() {
    requireSignedIn();
    co_return co_await userRepository_->getSubscriberId();
}

Task<void> AuthorizedUserInteractor::setCurrentSubscriber(std::int32_t subscriberId) {
    std::exception_ptr failure;
    try {
        requireSignedIn();
        // The session is checked before the feature is asked, so a signed-out caller gets the
        // authorized-user failure rather than the universal-user one. The switch itself starts
        // only when both checks pass.
        if (!co_await userFeaturesUseCase_->invoke(FeatureParams::UNIVERSAL))
            std::rethrow_exception(UserFeatureException::UniversalUserOnlyException::shared());
        co_await authChildSubscriberUseCase_->invoke(subscriberId);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    // All failures of the block take this mapper, including the two refusals above and those of
    // the switch.
    std::rethrow_exception(universalUserExceptionMapper_->map(failure));
}

Task<void> AuthorizedUserInteractor::logout() {
    std::exception_ptr failure;
    try {
        // There is no session check, so logging out without a session still runs the clearing use
        // case.
        co_await clearUserDataUseCase_->invoke(Unit{});
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(failureMapper_->map(failure));
}

Task<std::string> AuthorizedUserInteractor::getUrlForSamlLogout() {
    std::exception_ptr failure;
    try {
        requireSignedIn();
        // With co_return co_await the repository's failure is raised inside this try block and
        // gets mapped. Returning the task without awaiting it would let the failure bypass the
        // handler.
        co_return co_await userRepository_->getUrlForSamlLogout();
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(failureMapper_->map(failure));
}

Task<bool> AuthorizedUserInteractor::isQuestionOptional() {
    std::exception_ptr failure;
    try {
        // Asked without requireSignedIn, as are the two feedback methods below; what happens
        // without a session is left to the repository.
        co_return co_await userRepository_->isQuestionOptional();
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(failureMapper_->map(failure));
}

Task<FeedbackDashboardSettings> AuthorizedUserInteractor::getFeedbackDashboardSettings() {
    std::exception_ptr failure;
    try {
        co_return co_await userRepository_->getFeedbackDashboardSettings();
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(failureMapper_->map(failure));
}

Task<bool> AuthorizedUserInteractor::isExcludedFromFeedbackRating(std::string category, std::string trade,
                                                                  std::string priority) {
    std::exception_ptr failure;
    try {
        // All three switches are asked, whatever the earlier answers.
        const bool dashboardSettings = co_await userFeaturesUseCase_->invoke(FeatureParams::DASHBOARD_SETTINGS_2_MOBILE);
        // Each answer is stored in its own variable because awaiting them within one && expression
        // would stop at the first false.
        const bool feedback = co_await userFeaturesUseCase_->invoke(FeatureParams::FEEDBACK);
        const bool feedbackFilters = co_await userFeaturesUseCase_->invoke(FeatureParams::DASHBOARD_FEEDBACK_FILTERS);
        // One switch that is off settles the answer: true, true, false returns false, and the
        // repository is not asked about the category, trade and priority.
        if (!(dashboardSettings && feedback && feedbackFilters)) co_return false;
        co_return co_await userRepository_->isExcludedFromFeedbackRating(std::move(category), std::move(trade),
                                                                         std::move(priority));
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(failureMapper_->map(failure));
}

}  // namespace qorsdk
