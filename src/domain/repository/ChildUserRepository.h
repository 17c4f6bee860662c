#pragma once
// The profile of a child subscriber of a universal account, loaded piece by piece into a
// pending copy beside the account's stored data and then made the account's data in one step.
// The confirmation and note settings are the exception: they go straight into the account's
// per-setup settings. Failures reach the caller unchanged; pieces staged before a failure stay
// staged until `clearPendingProfile` or `finishLoadProfile`.
#include <cstdint>

#include "domain/model/account/UserSettings.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

class ChildUserRepository {
public:
    virtual ~ChildUserRepository() = default;

    /// Moves the pending copy into the account's storage and empties it; fails, moving nothing,
    /// when the profile, the permissions or the feature switches are not pending.
    virtual Task<void> finishLoadProfile() = 0;
    /// The user settings of the pending profile; fails when none is pending.
    virtual Task<UserSettings> getUserSettings() = 0;
    virtual Task<void> loadAppConfirmSettings(std::int32_t setupId) = 0;
    /// Fails with NoSuchElementException ("List is empty.") when the answer holds no settings.
    virtual Task<void> loadAppSettings(std::int32_t setupId) = 0;
    virtual Task<void> loadFeedbackDashboardSettings(std::int32_t setupId) = 0;
    /// Merges the invoice switches into the pending profile; fails when none is pending.
    virtual Task<void> loadInvoicesSettings() = 0;
    virtual Task<void> loadNoteSettings(std::int32_t setupId) = 0;
    virtual Task<void> loadProfile() = 0;
    /// Asks the dashboard setup of subscriber `first` under setup `second`, makes the answer
    /// the pending dashboard id and returns it (0 when the answer names none).
    virtual Task<std::int32_t> loadProfileDashboardSettings(std::int32_t first, std::int32_t second) = 0;
    virtual Task<void> loadProfileFeatures() = 0;
    virtual Task<void> loadProfilePermissions() = 0;

    /// Drops every pending piece, so that nothing an earlier, failed switch left behind can be
    /// moved into the account by a later one.
    virtual Task<void> clearPendingProfile() = 0;
};

}  // namespace qorsdk
