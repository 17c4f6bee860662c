#pragma once
// The local store of everything the library keeps about the signed-in user: the profile,
// account, permission, feature-switch and settings tables, the subsidiaries, a few values
// in the settings store, and a child subscriber's records staged in memory until they are
// moved into the account.
#include <cstdint>
#include <optional>
#include <vector>

#include "data/model/account/AccountData.h"
#include "data/model/account/AppConfirmSettingsData.h"
#include "data/model/account/AppSettingsData.h"
#include "data/model/account/FeaturesData.h"
#include "data/model/account/FeedbackDashboardSettingsData.h"
#include "data/model/account/InvoicesSettingsData.h"
#include "data/model/account/SubscriberData.h"
#include "data/model/account/UserData.h"
#include "data/model/account/UserPermissionsData.h"
#include "qorsdk/api/account/NoteSettingsData.h"
#include "qorsdk/core/Flow.h"
#include "qorsdk/core/Task.h"

namespace qorsdk {

/// What an account load brings after the profile: stored together by `saveAccountSettings`.
struct LoadedAccountSettings {
    UserPermissionsData permissions;
    FeaturesData features;
    std::vector<AppSettingsData> appSettings;
    std::vector<AppConfirmSettingsData> appConfirmSettings;
    std::vector<NoteSettingsData> noteSettings;
    /// None when the profile names no default setup.
    std::optional<FeedbackDashboardSettingsData> feedbackSettings;
    InvoicesSettingsData invoicesSettings;
};

class UserLocalDataSource {
public:
    virtual ~UserLocalDataSource() = default;

    // Profile and account.
    virtual Task<std::optional<UserData>> getUser() = 0;
    /// The names go to the settings store after the profile row is stored.
    virtual Task<void> saveUser(UserData user) = 0;
    virtual Task<void> deleteUser() = 0;
    /// Fails with NoSuchElementException when no profile is stored.
    virtual Task<std::int32_t> getUserId() = 0;
    /// Fails with NoSuchElementException when no profile is stored.
    virtual Task<std::int32_t> getSubscriberId() = 0;
    virtual Task<void> updateInvoicesSettings(InvoicesSettingsData settings) = 0;
    virtual Task<void> saveAccount(AccountData account) = 0;
    /// The profile row and the account row replaced together, in one transaction; the names
    /// go to the settings store after it has committed.
    virtual Task<void> saveUserAndAccount(UserData user, AccountData account) = 0;
    /// Drops every staged child record, then the account row.
    virtual Task<void> clearAccount() = 0;
    /// The profile at start and after every change of its table; no value while none is stored.
    virtual Flow<std::optional<UserData>> subscribeUser() = 0;
    /// The account at start and after every change of its table; no value while none is stored.
    virtual Flow<std::optional<AccountData>> subscribeAccount() = 0;
    /// The account as stored now; none while none is stored.
    virtual Task<std::optional<AccountData>> getAccount() = 0;

    // Subsidiaries.
    virtual Task<void> saveSubsidiaries(std::vector<SubscriberData> subsidiaries) = 0;
    virtual Task<void> deleteSubsidiaries() = 0;
    virtual Task<void> clearSubsidiaries() = 0;
    virtual Task<void> setCurrentSubscriber(std::int32_t subscriberId) = 0;
    virtual Flow<std::vector<SubscriberData>> subscribeSubsidiaries() = 0;

    // Permissions and feature switches: one record each, or none.
    virtual Task<void> savePermissions(UserPermissionsData permissions) = 0;
    virtual Task<std::optional<UserPermissionsData>> getPermissions() = 0;
    virtual Task<void> deleteApplicationAccess() = 0;
    virtual Task<void> saveFeatures(FeaturesData features) = 0;
    virtual Task<std::optional<FeaturesData>> getFeatures() = 0;
    virtual Task<void> deleteFeatures() = 0;

    // Settings of the dashboard setups, one record per setup id. A save adds the records or
    // replaces those of the same setup id; with `clearFirst` it empties the table first.
    virtual Task<void> saveAppSettings(std::vector<AppSettingsData> settings, bool clearFirst) = 0;
    virtual Task<std::optional<AppSettingsData>> getAppSettingsById(std::int32_t setupId) = 0;
    virtual Task<void> deleteAllAppSettings() = 0;
    virtual Task<void> saveAppConfirmSettings(std::vector<AppConfirmSettingsData> settings, bool clearFirst) = 0;
    virtual Task<std::optional<AppConfirmSettingsData>> getAppConfirmSettingsById(std::int32_t setupId) = 0;
    virtual Task<void> deleteAllAppConfirmSettings() = 0;
    virtual Task<void> saveNoteSettings(std::vector<NoteSettingsData> settings, bool clearFirst) = 0;
    virtual Task<std::optional<NoteSettingsData>> getNoteSettingsById(std::int32_t setupId) = 0;
    virtual Task<void> deleteAllNoteSettings() = 0;
    /// Empties the three settings tables and stores the given records, all in one
    /// transaction: on failure every table keeps what it held.
    virtual Task<void> replaceDashboardSettings(std::vector<AppSettingsData> appSettings,
                                                std::vector<AppConfirmSettingsData> appConfirmSettings,
                                                std::vector<NoteSettingsData> noteSettings) = 0;
    /// Stores what `savePermissions`, `saveFeatures`, `replaceDashboardSettings` and
    /// `updateInvoicesSettings` store, in one transaction (on failure every table keeps what it
    /// held); then the feedback settings, when given, as `setUserFeedbackDashboardSettings`.
    virtual Task<void> saveAccountSettings(LoadedAccountSettings settings) = 0;

    // Dashboard id and feedback dashboard settings (settings store).
    /// 0 when none is stored.
    virtual Task<std::int32_t> getDashboardId() = 0;
    virtual Task<void> deleteDashboardId() = 0;
    /// False when nothing is stored.
    virtual Task<bool> isQuestionOptional() = 0;
    /// The all-default record when nothing is stored.
    virtual Task<FeedbackDashboardSettingsData> getFeedbackDashboardSettings() = 0;
    virtual Task<void> setUserFeedbackDashboardSettings(FeedbackDashboardSettingsData settings) = 0;
    virtual Task<void> deleteFeedbackDashboardSettings() = 0;
    /// Stages a child subscriber's feedback settings; the user's stay as they are.
    virtual Task<void> setChildFeedbackDashboardSettings(FeedbackDashboardSettingsData settings) = 0;

    // A child subscriber's records, staged until `migrationChildDataToAccount`.
    /// Drops every staged child record and the staged child feedback settings.
    virtual Task<void> clearChildData() = 0;
    virtual Task<void> saveChildUserProfile(UserData user) = 0;
    virtual Task<void> saveChildUserFeatures(FeaturesData features) = 0;
    virtual Task<void> saveChildUserPermissions(UserPermissionsData permissions) = 0;
    virtual Task<void> setChildProfileDashboardId(std::int32_t dashboardId) = 0;
    virtual Task<void> saveChildAppSettings(AppSettingsData settings) = 0;
    virtual Task<void> saveChildAppConfirmSettings(AppConfirmSettingsData settings) = 0;
    /// Fails with NullPointerException when no child profile is staged.
    virtual Task<UserData> getChildUser() = 0;
    /// Fails with NullPointerException when no child profile is staged.
    virtual Task<void> updateChildInvoicesSettings(InvoicesSettingsData settings) = 0;
    /// Makes the staged records the signed-in user's, all or nothing: fails with
    /// NullPointerException, changing nothing, when the profile, the feature switches or the
    /// permissions are not staged.
    virtual Task<void> migrationChildDataToAccount() = 0;
};

}  // namespace qorsdk
