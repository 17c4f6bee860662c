/*
 * Offers the signed-in user's operations in two styles. One-shot requests go to wrapResult as a
 * lambda holding a copy of feature_, and their outcome is meant for the callback; the two
 * subscribe methods take no callback and return a QoFlow around what the feature returns. Nothing
 * is cached here, so every request reaches the feature again.
 */
#include "qorsdk/adapters/QorAuthorizedUserInteractor.h"

#include "qorsdk/core/Wrappers.h"

namespace qorsdk {

void QorAuthorizedUserInteractor::refreshUserProfile(QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_] { return feature->refreshUserProfile(); });
}

void QorAuthorizedUserInteractor::getUserId(QoCallback<std::int32_t> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_] { return feature->getUserId(); });
}

void QorAuthorizedUserInteractor::getDefaultUserSetupId(QoCallback<std::int32_t> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_] { return feature->getDefaultUserSetupId(); });
}

// The id is captured by value and passed on without a range check.
void QorAuthorizedUserInteractor::setCurrentSubscriber(std::int32_t subscriberId, QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, subscriberId] { return feature->setCurrentSubscriber(subscriberId); });
}

void QorAuthorizedUserInteractor::logout(QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_] { return feature->logout(); });
}

void QorAuthorizedUserInteractor::getUrlForSamlLogout(QoCallback<std::string> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_] { return feature->getUrlForSamlLogout(); });
}

void QorAuthorizedUserInteractor::isQuestionOptional(QoCallback<bool> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_] { return feature->isQuestionOptional(); });
}

void QorAuthorizedUserInteractor::getFeedbackDashboardSettings(QoCallback<FeedbackDashboardSettings> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_] { return feature->getFeedbackDashboardSettings(); });
}

void QorAuthorizedUserInteractor::isExcludedFromFeedbackRating(std::string category, std::string trade,
                                                               std::string priority, QoCallback<bool> callback) {
    // All three texts have the same type, so the compiler would not notice a swapped pair; keep
    // the order category, trade, priority in the call.
    wrapResult(
        scope_, std::move(callback),
        [feature = feature_, category = std::move(category), trade = std::move(trade), priority = std::move(priority)] {
            return feature->isExcludedFromFeedbackRating(category, trade, priority);
        });
}

// Calls the feature directly on the caller's thread, without scope_ or wrapResult, so an exception
// raised while subscribing reaches the caller.
QoFlow<User> QorAuthorizedUserInteractor::subscribeUser() { return QoFlow<User>(feature_->subscribeUser()); }

QoFlow<std::vector<Subscriber>> QorAuthorizedUserInteractor::subscribeSubsidiaries() {
    return QoFlow<std::vector<Subscriber>>(feature_->subscribeSubsidiaries());
}

}  // namespace qorsdk
