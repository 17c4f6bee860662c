#pragma once
// The signed-in user as a whole: the stored profile and subsidiaries as streams, the stored
// ids, reloading the account, moving a universal account to one of its subsidiaries, signing
// out, the SAML sign-out address and the user's feedback settings.
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/api/account/FeedbackDashboardSettings.h"
#include "qorsdk/api/account/Subscriber.h"
#include "qorsdk/api/account/User.h"
#include "qorsdk/core/Flow.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// Operations marked "signed in only" fail with UserFeatureException::AuthorizedUserOnlyException
/// when nobody is signed in, before anything else is done. Failures are raised as
/// `SdkException`, except where an operation says otherwise.
class QorAuthorizedUser {
public:
    virtual ~QorAuthorizedUser() = default;

    /// Signed in only. The stored dashboard id, 0 when none is stored; a failure of the store
    /// is raised as it is.
    virtual Task<std::int32_t> getDefaultUserSetupId() = 0;
    /// The stored feedback settings, or their defaults; also signed out.
    virtual Task<FeedbackDashboardSettings> getFeedbackDashboardSettings() = 0;
    /// Signed in only. The stored profile's subscriber id; a failure of the store is raised as
    /// it is.
    virtual Task<std::int32_t> getSubscriberId() = 0;
    /// Signed in only. Asks the service for the SAML sign-out address; the empty text when
    /// it names none.
    virtual Task<std::string> getUrlForSamlLogout() = 0;
    /// Signed in only. The stored profile's user id; a failure of the store is raised as it is.
    virtual Task<std::int32_t> getUserId() = 0;
    /// Whether the user's feedback settings exclude the category, trade or priority from
    /// rating; false unless the dashboard-settings, feedback and feedback-filter switches are
    /// all on. Also signed out.
    virtual Task<bool> isExcludedFromFeedbackRating(std::string category, std::string trade, std::string priority) = 0;
    /// Also signed out; false when nothing is stored.
    virtual Task<bool> isQuestionOptional() = 0;
    /// Wipes the stored session and everything stored for the user. Allowed at any time,
    /// also when nobody is signed in; nothing is sent to the service.
    virtual Task<void> logout() = 0;
    /// Signed in only. Reloads the account from the service; a universal account stays on
    /// the subsidiary marked current.
    virtual Task<void> refreshUserProfile() = 0;
    /// Signed in only, and only for a universal account (else
    /// UserFeatureException::UniversalUserOnlyException, nothing changed): moves the session
    /// to the subsidiary `subscriberId`.
    virtual Task<void> setCurrentSubscriber(std::int32_t subscriberId) = 0;
    /// The stored subsidiaries, again after every change; returned at once, no sign-in check.
    virtual Flow<std::vector<Subscriber>> subscribeSubsidiaries() = 0;
    /// The stored profile, again after every change; emits nothing while none is stored.
    /// Returned at once, no sign-in check.
    virtual Flow<User> subscribeUser() = 0;
};

}  // namespace qorsdk
