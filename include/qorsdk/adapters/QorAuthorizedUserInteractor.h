#pragma once
// The host's facade of the signed-in user: the session and the profile, the subsidiaries of a
// universal account, signing out and the feedback settings.
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/adapters/QorFacade.h"
#include "qorsdk/api/QorAuthorizedUser.h"
#include "qorsdk/core/QoFlow.h"

namespace qorsdk {

class QorAuthorizedUserInteractor final : public QorFacade<QorAuthorizedUser> {
public:
    using QorFacade::QorFacade;

    /// Reloads the user's account from the service and stores it.
    void refreshUserProfile(QoCallback<Unit> callback);
    void getUserId(QoCallback<std::int32_t> callback);
    /// The id of the user's default dashboard setup.
    void getDefaultUserSetupId(QoCallback<std::int32_t> callback);
    /// Moves a universal account's session to its subsidiary `subscriberId`.
    void setCurrentSubscriber(std::int32_t subscriberId, QoCallback<Unit> callback);
    /// Wipes the signed-in user's stored data and session.
    void logout(QoCallback<Unit> callback);
    /// The address to which the host sends the user to end a SAML sign-on.
    void getUrlForSamlLogout(QoCallback<std::string> callback);
    /// Whether answering the custom feedback questions is optional.
    void isQuestionOptional(QoCallback<bool> callback);
    void getFeedbackDashboardSettings(QoCallback<FeedbackDashboardSettings> callback);
    /// Whether the category, trade or priority is excluded from feedback rating.
    void isExcludedFromFeedbackRating(std::string category, std::string trade, std::string priority,
                                      QoCallback<bool> callback);
    /// The stored user, again after every change. Returned at once; nothing is read until the
    /// stream is watched or collected.
    QoFlow<User> subscribeUser();
    /// The stored subsidiaries, again after every change. Returned at once, like subscribeUser.
    QoFlow<std::vector<Subscriber>> subscribeSubsidiaries();
};

}  // namespace qorsdk
