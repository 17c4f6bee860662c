#pragma once
// The signed-in user's state that every feature reads, kept in the local stores: loads move
// the profile endpoints' answers into the stores, reads answer from the stores at the moment
// of the call, and three streams watch them. Failures of a request or of a store reach the
// caller unchanged.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/model/account/Account.h"
#include "domain/model/account/Features.h"
#include "domain/model/account/UserPermissions.h"
#include "domain/model/account/UserSettings.h"
#include "qorsdk/api/account/AppConfirmSettings.h"
#include "qorsdk/api/account/AppSettings.h"
#include "qorsdk/api/account/FeedbackDashboardSettings.h"
#include "qorsdk/api/account/NoteSettings.h"
#include "qorsdk/api/account/Subscriber.h"
#include "qorsdk/api/account/User.h"
#include "qorsdk/core/Flow.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class UserRepository {
public:
    virtual ~UserRepository() = default;

    /// The stored signed-in flag; never suspends.
    virtual bool isAuthorized() const = 0;

    /// Fetch the settings of the setups (one request for the list, sent for an empty list
    /// too) and add them, replacing stored ones of the same setup id.
    virtual Task<void> addAppConfirmSettings(std::vector<std::int32_t> setupIds) = 0;
    virtual Task<void> addAppSettings(std::vector<std::int32_t> setupIds) = 0;
    /// One request per id, all in flight together (none for an empty list); the records that
    /// arrived are added once every request has ended. A request refused or failed for any
    /// reason but a cancellation fails the whole operation and nothing is added.
    virtual Task<void> addNoteSettings(std::vector<std::int32_t> setupIds) = 0;

    /// Wipes every store bound to the signed-in user: the session tokens and signed-in flag,
    /// the profile settings, profile, permissions, feature switches, dashboard settings,
    /// account, subsidiaries and the cached reference data. Ends at the first failing step.
    virtual Task<void> clearProfileData() = 0;
    /// Wipes what `clearProfileData` wipes apart from the settings store's keys: a sign-in
    /// calls it once its new session is stored, so nothing of the previous account stays.
    virtual Task<void> clearAccountData() = 0;
    /// Wipes the current subscriber's reference data (priorities, trades, weather types,
    /// providers, categories, store locations, invoice filters) and the in-memory location
    /// and invoice caches: a subscriber switch calls it once the new subscriber is current.
    virtual Task<void> clearSubscriberData() = 0;

    virtual Task<void> deleteAllAppConfirmSettings() = 0;
    virtual Task<void> deleteAllAppSettings() = 0;
    virtual Task<void> deleteAllNoteSettings() = 0;

    /// The stored settings of one setup, or none.
    virtual Task<std::optional<AppConfirmSettings>> getAppConfirmSettingsById(std::int32_t setupId) = 0;
    virtual Task<std::optional<AppSettings>> getAppSettingsById(std::int32_t setupId) = 0;
    /// 0 when none is stored.
    virtual Task<std::int32_t> getDashboardId() = 0;
    virtual Task<std::optional<Features>> getFeatures() = 0;
    /// The default record (nothing enabled, nothing excluded) when none is stored.
    virtual Task<FeedbackDashboardSettings> getFeedbackDashboardSettings() = 0;
    virtual Task<std::optional<NoteSettings>> getNoteSettingsById(std::int32_t setupId) = 0;
    virtual Task<std::optional<UserPermissions>> getPermissions() = 0;
    /// Fails with UserFeatureException::AuthorizedUserOnlyException when no profile is stored.
    virtual Task<std::int32_t> getSubscriberId() = 0;
    /// A request; nothing is stored. The empty text when the service names no address.
    virtual Task<std::string> getUrlForSamlLogout() = 0;
    /// Fails with UserFeatureException::AuthorizedUserOnlyException when no profile is stored.
    virtual Task<std::int32_t> getUserId() = 0;
    /// The stored profile's roles; empty when none is stored.
    virtual Task<std::vector<std::int32_t>> getUserRoles() = 0;
    virtual Task<std::optional<UserSettings>> getUserSettings() = 0;
    /// Whether the stored feedback settings exclude the category, else the trade, else the
    /// priority, by name, ignoring letter case.
    virtual Task<bool> isExcludedFromFeedbackRating(std::string category, std::string trade, std::string priority) = 0;
    /// False when nothing is stored.
    virtual Task<bool> isQuestionOptional() = 0;

    /// Each load fetches, then stores; a failed request stores nothing.
    virtual Task<void> loadFeatures() = 0;
    virtual Task<void> loadFeedbackDashboardSettings(std::int32_t setupId) = 0;
    /// Stores the two invoice switches in the stored profile.
    virtual Task<void> loadInvoicesSettings() = 0;
    virtual Task<void> loadPermissions() = 0;
    /// Stores the profile and the account derived from it (its id, its universal flag) in one
    /// transaction.
    virtual Task<void> loadProfile() = 0;

    /// Marks `subscriberId` as the only current subsidiary (none when it is not stored).
    virtual Task<void> setCurrentSubscriber(std::int32_t subscriberId) = 0;

    /// Cold streams over the stores: each collection reads at once and again after every
    /// write to the table. The account stream fails with
    /// UserFeatureException::AuthorizedUserOnlyException when no account is stored; the user
    /// stream skips the moments when no profile is stored.
    virtual Flow<Account> subscribeAccount() = 0;
    virtual Flow<std::vector<Subscriber>> subscribeSubsidiaries() = 0;
    virtual Flow<User> subscribeUser() = 0;

    /// The stored profile as the host's user; fails at once with
    /// UserFeatureException::AuthorizedUserOnlyException when none is stored. Readers that need
    /// the current user take it here instead of waiting on `subscribeUser`.
    virtual Task<User> getUser() = 0;
    /// The stored account, read once: the first value of `subscribeAccount`, and its failure
    /// when none is stored. A store that reads its account directly says so here; the stream
    /// is the way for every other.
    virtual Task<Account> getAccount() { co_return co_await subscribeAccount().first(); }
    /// Fetches the application, confirmation and note settings of the setups first (in this
    /// order, as the add operations do), then replaces all stored settings with them in one
    /// transaction. A failed request leaves every stored setting as it was.
    virtual Task<void> reloadDashboardSettings(std::vector<std::int32_t> setupIds) = 0;
    /// An ordinary account's load after its profile: the requests of `loadPermissions`,
    /// `loadFeatures`, `reloadDashboardSettings(setupIds)`, `loadFeedbackDashboardSettings
    /// (feedbackSetupId)` when that id is above 0, and `loadInvoicesSettings`, in this order,
    /// and what they store. A store that can keeps the answers until the last has come and
    /// stores them together; a failed request then stores nothing.
    virtual Task<void> loadAccountSettings(std::vector<std::int32_t> setupIds, std::int32_t feedbackSetupId) {
        co_await loadPermissions();
        co_await loadFeatures();
        co_await reloadDashboardSettings(std::move(setupIds));
        if (feedbackSetupId > 0) co_await loadFeedbackDashboardSettings(feedbackSetupId);
        co_await loadInvoicesSettings();
        co_return;
    }
};

}  // namespace qorsdk
