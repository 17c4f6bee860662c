/*
 * Keeps a user's data in database tables and a settings store, and holds a child's records in a
 * map until they replace the user's own. Saves pass data through the mappers to private steps that
 * write rows in transactions; reads map rows back. These transactions join an open one, so an
 * operation can combine several steps into one commit. The settings store stands outside them, so
 * the migration puts its old values back by hand. A child's profile, features and permissions must
 * be staged before the migration runs.
 */
#pragma once
// The user local data source over the user's tables, the settings store and the in-memory
// map of a child subscriber's staged records.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/core/local/mapper/AccountLocalMapper.h"
#include "data/core/local/mapper/FeaturesLocalMapper.h"
#include "data/core/local/mapper/SettingsLocalMappers.h"
#include "data/core/local/mapper/UserLocalMapper.h"
#include "data/core/local/mapper/UserPermissionsLocalMapper.h"
#include "data/datasources/local/user/SubsidiariesStore.h"
#include "data/datasources/local/user/UserLocalDataSource.h"
#include "qorsdk/settings/ProfileSettings.h"
#include "data/core/settings/SettingsKeys.h"
#include "qorsdk/settings/SettingsStore.h"

namespace qorsdk {

// Declarations are enough here, since the class holds these types through references and a shared
// pointer. A source file that calls their methods needs the full headers.
class QorSdkDatabase;
class ProfileQueries;
class AccountQueries;
class ProfilePermissionsQueries;
class ProfileFeaturesQueries;
class AppSettingsQueries;
class AppConfirmSettingsQueries;
class NoteSettingsQueries;

/// The in-memory map where a child subscriber's records wait to be moved into the account.
/// One per root container; only the user local data source reads or writes it.
using ProfileDiskCache = std::unordered_map<std::string, std::any>;

// The definitions are spread over two source files that share the private steps below. The
// reference members bind an object to one database for life, so it can't be assigned to.
class UserLocalDataSourceImpl final : public UserLocalDataSource {
public:
    // Settings-store keys.
    static constexpr std::string_view kDashboardIdKey = settings_keys::kDashboardId;
    // Holds a copy of one member of the feedback settings. It is written and removed together with
    // kFeedbackSettingsKey.
    static constexpr std::string_view kQuestionOptionalKey = settings_keys::kQuestionOptional;
    static constexpr std::string_view kFeedbackSettingsKey = settings_keys::kFeedbackSettings;
    // Kept apart from the user's own key so that a staged child does not change the user's
    // settings before the migration.
    static constexpr std::string_view kChildFeedbackSettingsKey = settings_keys::kChildFeedbackSettings;

    // Keys of the staged child records.
    static constexpr std::string_view kChildUserProfile = "childUserProfile";
    // Each staged key goes with one exact type, and a read with another type finds nothing. A new
    // key must also join the list the migration erases at its end, while clearChildData() empties
    // the whole map and needs no change.
    static constexpr std::string_view kChildUserFeatures = "childUserFeatures";
    static constexpr std::string_view kChildUserPermissions = "childUserPermissions";
    // Optional for the migration, as are the two settings records below; the profile, features and
    // permissions are required.
    static constexpr std::string_view kChildUserDashboardId = "childUserDashboardId";
    static constexpr std::string_view kChildAppSettings = "childAppSettings";
    static constexpr std::string_view kChildAppConfirmSettings = "childAppConfirmSettings";

    /// Takes its query objects from `database`.
    UserLocalDataSourceImpl(std::shared_ptr<SettingsStore> settings, std::shared_ptr<ProfileSettings> profileSettings,
                            std::shared_ptr<QorSdkDatabase> database, std::shared_ptr<SubsidiariesStore> subsidiaries,
                            std::shared_ptr<ProfileDiskCache> childData);
    ~UserLocalDataSourceImpl() override;

    Task<std::optional<UserData>> getUser() override;
    // Replaces the stored profile and then updates the names kept in ProfileSettings.
    Task<void> saveUser(UserData user) override;
    Task<void> deleteUser() override;
    Task<std::int32_t> getUserId() override;
    Task<std::int32_t> getSubscriberId() override;
    Task<void> updateInvoicesSettings(InvoicesSettingsData settings) override;
    Task<void> saveAccount(AccountData account) override;
    Task<void> saveUserAndAccount(UserData user, AccountData account) override;
    // Also drops everything staged for a child, so it must not be called between staging and
    // migration.
    Task<void> clearAccount() override;
    Flow<std::optional<UserData>> subscribeUser() override;
    Flow<std::optional<AccountData>> subscribeAccount() override;
    Task<std::optional<AccountData>> getAccount() override;
    // Writes the tables of one load in a single commit, then the feedback settings if the load has
    // any.
    Task<void> saveAccountSettings(LoadedAccountSettings settings) override;

    Task<void> saveSubsidiaries(std::vector<SubscriberData> subsidiaries) override;
    Task<void> deleteSubsidiaries() override;
    Task<void> clearSubsidiaries() override;
    Task<void> setCurrentSubscriber(std::int32_t subscriberId) override;
    Flow<std::vector<SubscriberData>> subscribeSubsidiaries() override;

    Task<void> savePermissions(UserPermissionsData permissions) override;
    Task<std::optional<UserPermissionsData>> getPermissions() override;
    Task<void> deleteApplicationAccess() override;
    Task<void> saveFeatures(FeaturesData features) override;
    Task<std::optional<FeaturesData>> getFeatures() override;
    Task<void> deleteFeatures() override;

    // With clearFirst the list replaces all stored rows; otherwise it is added to them.
    Task<void> saveAppSettings(std::vector<AppSettingsData> settings, bool clearFirst) override;
    Task<std::optional<AppSettingsData>> getAppSettingsById(std::int32_t setupId) override;
    Task<void> deleteAllAppSettings() override;
    Task<void> saveAppConfirmSettings(std::vector<AppConfirmSettingsData> settings, bool clearFirst) override;
    Task<std::optional<AppConfirmSettingsData>> getAppConfirmSettingsById(std::int32_t setupId) override;
    Task<void> deleteAllAppConfirmSettings() override;
    Task<void> saveNoteSettings(std::vector<NoteSettingsData> settings, bool clearFirst) override;
    Task<std::optional<NoteSettingsData>> getNoteSettingsById(std::int32_t setupId) override;
    Task<void> deleteAllNoteSettings() override;
    // Replaces the three lists together or, on failure, none of them.
    Task<void> replaceDashboardSettings(std::vector<AppSettingsData> appSettings,
                                        std::vector<AppConfirmSettingsData> appConfirmSettings,
                                        std::vector<NoteSettingsData> noteSettings) override;

    // Gives 0 when no id is stored or the stored text is not a whole 32-bit number.
    Task<std::int32_t> getDashboardId() override;
    Task<void> deleteDashboardId() override;
    Task<bool> isQuestionOptional() override;
    // Falls back to default settings when nothing is stored.
    Task<FeedbackDashboardSettingsData> getFeedbackDashboardSettings() override;
    Task<void> setUserFeedbackDashboardSettings(FeedbackDashboardSettingsData settings) override;
    Task<void> deleteFeedbackDashboardSettings() override;
    Task<void> setChildFeedbackDashboardSettings(FeedbackDashboardSettingsData settings) override;

    Task<void> clearChildData() override;
    Task<void> saveChildUserProfile(UserData user) override;
    Task<void> saveChildUserFeatures(FeaturesData features) override;
    Task<void> saveChildUserPermissions(UserPermissionsData permissions) override;
    Task<void> setChildProfileDashboardId(std::int32_t dashboardId) override;
    Task<void> saveChildAppSettings(AppSettingsData settings) override;
    Task<void> saveChildAppConfirmSettings(AppConfirmSettingsData settings) override;
    Task<UserData> getChildUser() override;
    // Changes the staged profile, not the stored one, and throws when no profile has been staged.
    Task<void> updateChildInvoicesSettings(InvoicesSettingsData settings) override;
    // Throws before changing anything if a required record is missing. After a success the staged
    // records are gone, so a second call needs new ones.
    Task<void> migrationChildDataToAccount() override;

private:
    // Plain steps the operations share; each runs at once on the caller's thread. The
    // replacing writes delete before they insert, in a transaction that joins an open one.
    void replaceUser(const ProfileLocal& row);
    void replaceFeatures(const ProfileFeaturesLocal& row);
    void replacePermissions(const ProfilePermissionsLocal& row);
    // Callers state clearFirst each time: the migration passes false to keep other setups, and the
    // account load passes true.
    void writeAppSettings(const std::vector<AppSettingsData>& settings, bool clearFirst);
    void writeAppConfirmSettings(const std::vector<AppConfirmSettingsData>& settings, bool clearFirst);
    void writeNoteSettings(const std::vector<NoteSettingsData>& settings, bool clearFirst);
    void writeAccount(const AccountLocal& row);
    // Writes to the settings store, so a database rollback does not undo it.
    void writeUserFeedbackSettings(const FeedbackDashboardSettingsData& settings);
    std::int32_t readDashboardId() const;

    // The template body is in the source file of the child operations, so it can be used there and
    // not from other files.
    template <class T>
    const T* staged(std::string_view key) const;

    std::shared_ptr<SettingsStore> settings_;
    std::shared_ptr<ProfileSettings> profileSettings_;
    // Must stay declared above the query references, which the constructor takes from it. Holding
    // the pointer also keeps the database alive as long as this object.
    std::shared_ptr<QorSdkDatabase> database_;
    std::shared_ptr<SubsidiariesStore> subsidiaries_;
    // Shared with whoever created it, so staged records can outlive this object.
    std::shared_ptr<ProfileDiskCache> childData_;

    // References to objects obtained from database_; this class neither creates nor deletes them.
    ProfileQueries& profileQueries_;
    AccountQueries& accountQueries_;
    ProfilePermissionsQueries& permissionsQueries_;
    ProfileFeaturesQueries& featuresQueries_;
    AppSettingsQueries& appSettingsQueries_;
    AppConfirmSettingsQueries& appConfirmSettingsQueries_;
    NoteSettingsQueries& noteSettingsQueries_;

    // Built from profileSettings_, so it must stay declared after that member. The other mappers
    // need no arguments.
    UserLocalMapper userMapper_;
    UserPermissionsLocalMapper permissionsMapper_;
    FeaturesLocalMapper featuresMapper_;
    AccountLocalMapper accountMapper_;
    AppSettingsLocalMapper appSettingsMapper_;
    AppConfirmSettingsLocalMapper appConfirmSettingsMapper_;
    NoteSettingsLocalMapper noteSettingsMapper_;
};

}  // namespace qorsdk
