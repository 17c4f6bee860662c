// The user local data source: profile, account, subsidiaries, permissions, feature switches
// and the settings of the dashboard setups.
#include "data/core/local/user/UserLocalDataSourceImpl.h"

#include "db/QorSdkDatabase.h"
#include "db/user/AccountQueries.h"
#include "db/user/AppConfirmSettingsQueries.h"
#include "db/user/AppSettingsQueries.h"
#include "db/user/NoteSettingsQueries.h"
#include "db/user/ProfileFeaturesQueries.h"
#include "db/user/ProfilePermissionsQueries.h"
#include "db/user/ProfileQueries.h"

namespace qorsdk {

// Members are set in the order the header declares them, so database_ is ready before the query
// references are taken from it. The database must not be null, as it is used at once. The user
// mapper gets the member profileSettings_, because the parameter of similar name has already been
// moved from and is empty.
UserLocalDataSourceImpl::UserLocalDataSourceImpl(std::shared_ptr<SettingsStore> settings,
                                                 std::shared_ptr<ProfileSettings> profileSettings,
                                                 std::shared_ptr<QorSdkDatabase> database,
                                                 std::shared_ptr<SubsidiariesStore> subsidiaries,
                                                 std::shared_ptr<ProfileDiskCache> childData)
    : settings_(std::move(settings)),
      profileSettings_(std::move(profileSettings)),
      database_(std::move(database)),
      subsidiaries_(std::move(subsidiaries)),
      childData_(std::move(childData)),
      profileQueries_(database_->queries<ProfileQueries>()),
      accountQueries_(database_->queries<AccountQueries>()),
      permissionsQueries_(database_->queries<ProfilePermissionsQueries>()),
      featuresQueries_(database_->queries<ProfileFeaturesQueries>()),
      appSettingsQueries_(database_->queries<AppSettingsQueries>()),
      appConfirmSettingsQueries_(database_->queries<AppConfirmSettingsQueries>()),
      noteSettingsQueries_(database_->queries<NoteSettingsQueries>()),
      userMapper_(profileSettings_) {}

UserLocalDataSourceImpl::~UserLocalDataSourceImpl() = default;

// Shared steps ----------------------------------------------------------------------------

void UserLocalDataSourceImpl::replaceUser(const ProfileLocal& row) {
    // Deleting first keeps the new row from joining an older one, which matters to reads that
    // expect at most one row. The transaction ties the two statements together: if the insert
    // fails, the old profile is still there. Called inside a wider transaction, it becomes part of
    // that one.
    profileQueries_.transaction([&] {
        profileQueries_.deleteUser();
        profileQueries_.insertUser(row);
    });
}

// The old switches are replaced as a whole and nothing is merged, so the row passed in must be
// complete.
void UserLocalDataSourceImpl::replaceFeatures(const ProfileFeaturesLocal& row) {
    featuresQueries_.transaction([&] {
        featuresQueries_.deleteFeatures();
        featuresQueries_.insertFeatures(row);
    });
}

// Shared by savePermissions(), the account load and the child migration, so a change here reaches
// all three.
void UserLocalDataSourceImpl::replacePermissions(const ProfilePermissionsLocal& row) {
    permissionsQueries_.transaction([&] {
        permissionsQueries_.deletePermissions();
        permissionsQueries_.insertPermissions(row);
    });
}

namespace {
// Row is named by the caller, and the other two types are deduced. The result keeps the order of
// the records, and an empty list gives an empty one. Callers convert before they open their own
// transaction, so a record that can't be mapped fails before that step deletes anything.
template <class Row, class Data, class Mapper>
std::vector<Row> toRows(const std::vector<Data>& records, const Mapper& mapper) {
    std::vector<Row> rows;
    rows.reserve(records.size());
    for (const Data& record : records) rows.push_back(mapper.mapDataToLocal(record));
    return rows;
}
}  // namespace

// With clearFirst the list becomes the table's whole content, so an empty list leaves the table
// empty. Without it the rows are added to those stored, and an empty list changes nothing.
void UserLocalDataSourceImpl::writeAppSettings(const std::vector<AppSettingsData>& settings, bool clearFirst) {
    const auto rows = toRows<AppSettingsLocal>(settings, appSettingsMapper_);
    // One transaction covers the delete and the whole batch. If the third of five inserts fails,
    // the first two and the delete are taken back too.
    appSettingsQueries_.transaction([&] {
        if (clearFirst) appSettingsQueries_.deleteAll();
        for (const auto& row : rows) appSettingsQueries_.insertAppSettings(row);
    });
}

// Follows the same steps as writeAppSettings() on its own table, with the same meaning of
// clearFirst.
void UserLocalDataSourceImpl::writeAppConfirmSettings(const std::vector<AppConfirmSettingsData>& settings,
                                                      bool clearFirst) {
    const auto rows = toRows<AppConfirmSettingsLocal>(settings, appConfirmSettingsMapper_);
    appConfirmSettingsQueries_.transaction([&] {
        if (clearFirst) appConfirmSettingsQueries_.deleteAll();
        for (const auto& row : rows) appConfirmSettingsQueries_.insertAppConfirmSettings(row);
    });
}

void UserLocalDataSourceImpl::writeNoteSettings(const std::vector<NoteSettingsData>& settings, bool clearFirst) {
    const auto rows = toRows<NoteSettingsLocal>(settings, noteSettingsMapper_);
    // Joins the open transaction when called from saveAccountSettings() or
    // replaceDashboardSettings(), and commits by itself when called from saveNoteSettings().
    noteSettingsQueries_.transaction([&] {
        if (clearFirst) noteSettingsQueries_.deleteAll();
        for (const auto& row : rows) noteSettingsQueries_.insertNoteSettings(row);
    });
}

// Clears the table before inserting, so saving another account replaces the earlier one and
// getAccount() finds a single row.
void UserLocalDataSourceImpl::writeAccount(const AccountLocal& row) {
    accountQueries_.transaction([&] {
        accountQueries_.deleteAll();
        accountQueries_.insertAccount(row);
    });
}

// Profile and account ---------------------------------------------------------------------

Task<std::optional<UserData>> UserLocalDataSourceImpl::getUser() {
    const auto row = profileQueries_.getUser().executeAsOneOrNull();
    // Having no stored user is a normal answer here, passed on as an empty optional.
    if (!row) co_return std::nullopt;
    co_return userMapper_.mapLocalToData(*row);
}

Task<void> UserLocalDataSourceImpl::saveUser(UserData user) {
    replaceUser(userMapper_.mapDataToLocal(user));
    // The names follow the committed row, so a failed save leaves the stored ones as they were.
    ProfileSettingsLocal names{user.name, user.fullName, user.email};
    // Hands the names to the same ProfileSettings object the user mapper was built with. It is
    // awaited, so the save does not finish before the names are updated.
    co_await profileSettings_->updateProfileSettings(std::move(names));
}

Task<void> UserLocalDataSourceImpl::deleteUser() {
    // Works on the profile table alone; the names that saveUser() handed to ProfileSettings are
    // not touched here.
    profileQueries_.deleteUser();
    co_return;
}

// The plain integer result has no value for "no user", so a profile must be stored before this is
// called. getUser() is the call for finding out whether one is.
Task<std::int32_t> UserLocalDataSourceImpl::getUserId() { co_return profileQueries_.getUserId().executeAsOne(); }

Task<std::int32_t> UserLocalDataSourceImpl::getSubscriberId() {
    co_return profileQueries_.getSubscriberId().executeAsOne();
}

Task<void> UserLocalDataSourceImpl::updateInvoicesSettings(InvoicesSettingsData settings) {
    // Changes two values of the stored profile in place. A later saveUser() replaces the whole
    // row, these values included.
    profileQueries_.updateInvoicesSettings(settings.isMliUser, settings.isTaxValidation);
    co_return;
}

Task<void> UserLocalDataSourceImpl::saveAccount(AccountData account) {
    writeAccount(accountMapper_.mapDataToLocal(account));
    co_return;
}

Task<void> UserLocalDataSourceImpl::saveUserAndAccount(UserData user, AccountData account) {
    // Both rows are mapped before the transaction opens, so a mapping failure leaves the old user
    // and account in place.
    const ProfileLocal userRow = userMapper_.mapDataToLocal(user);
    const AccountLocal accountRow = accountMapper_.mapDataToLocal(account);
    // The transactions inside the two steps join this one. If the account can't be written, the
    // new user row is rolled back with it, so a user is not stored beside another user's account.
    profileQueries_.transaction([&] {
        replaceUser(userRow);
        writeAccount(accountRow);
    });
    // The mapping above took the user without moving from it, so its strings are still intact. The
    // names are passed on after the commit, in the same order as in saveUser().
    ProfileSettingsLocal names{user.name, user.fullName, user.email};
    co_await profileSettings_->updateProfileSettings(std::move(names));
}

Task<void> UserLocalDataSourceImpl::clearAccount() {
    // Every staged child record goes, the child's feedback settings included, so that none of
    // them can be applied to the next user.
    childData_->clear();
    settings_->remove(kChildFeedbackSettingsKey);
    // Removes the account rows alone. The profile, permissions and feature switches have delete
    // calls of their own.
    accountQueries_.deleteAll();
    co_return;
}

Flow<std::optional<UserData>> UserLocalDataSourceImpl::subscribeUser() {
    // The flow is given the tables this query reads, so the statement and the watched tables come
    // from one object and can't drift apart.
    const Query<ProfileLocal> select = profileQueries_.getUser();
    return observe<std::optional<UserData>>(database_->sharedDriver(), select.statement().tables(),
                                            [select, mapper = userMapper_]() -> std::optional<UserData> {
                                                const auto row = select.executeAsOneOrNull();
                                                // A missing row becomes an empty value in the
                                                // stream, so a watcher can tell that the profile was
                                                // deleted.
                                                if (!row) return std::nullopt;
                                                return mapper.mapLocalToData(*row);
                                            });
}

Flow<std::optional<AccountData>> UserLocalDataSourceImpl::subscribeAccount() {
    // An empty table (nobody signed in yet, or signed out while watched) gives no value
    // rather than ending the stream.
    const Query<AccountLocal> select = accountQueries_.getAccount();
    // As in subscribeUser(), the lambda captures copies of the query and the mapper instead of
    // this, so it does not reach back into the data source when it runs.
    return observe<std::optional<AccountData>>(database_->sharedDriver(), select.statement().tables(),
                                               [select, mapper = accountMapper_]() -> std::optional<AccountData> {
                                                   const auto row = select.executeAsOneOrNull();
                                                   if (!row) return std::nullopt;
                                                   return mapper.mapLocalToData(*row);
                                               });
}

Task<std::optional<AccountData>> UserLocalDataSourceImpl::getAccount() {
    const auto row = accountQueries_.getAccount().executeAsOneOrNull();
    // Gives the same empty answer as subscribeAccount() when no account is stored, but for a
    // single read.
    if (!row) co_return std::nullopt;
    co_return accountMapper_.mapLocalToData(*row);
}

// Subsidiaries ----------------------------------------------------------------------------

Task<void> UserLocalDataSourceImpl::saveSubsidiaries(std::vector<SubscriberData> subsidiaries) {
    // The list is moved on to the store, which owns the subsidiaries; no table of this class is
    // involved.
    co_await subsidiaries_->saveSubsidiaries(std::move(subsidiaries));
}

Task<void> UserLocalDataSourceImpl::deleteSubsidiaries() { co_await subsidiaries_->deleteSubsidiaries(); }

// Makes the same store call as deleteSubsidiaries(), so the two operations have the same effect.
Task<void> UserLocalDataSourceImpl::clearSubsidiaries() { co_await subsidiaries_->deleteSubsidiaries(); }

Task<void> UserLocalDataSourceImpl::setCurrentSubscriber(std::int32_t subscriberId) {
    co_await subsidiaries_->setCurrentSubscriber(subscriberId);
}

Flow<std::vector<SubscriberData>> UserLocalDataSourceImpl::subscribeSubsidiaries() {
    // Hands out the store's own flow, with no mapping or filtering added here.
    return subsidiaries_->subscribeSubsidiaries();
}

// Permissions and feature switches --------------------------------------------------------

Task<void> UserLocalDataSourceImpl::savePermissions(UserPermissionsData permissions) {
    // Mapping happens before replacePermissions() opens its transaction, so a failure there leaves
    // the stored permissions as they were.
    replacePermissions(permissionsMapper_.mapDataToLocal(permissions));
    co_return;
}

Task<std::optional<UserPermissionsData>> UserLocalDataSourceImpl::getPermissions() {
    const auto row = permissionsQueries_.getPermissions().executeAsOneOrNull();
    if (!row) co_return std::nullopt;
    co_return permissionsMapper_.mapLocalToData(*row);
}

Task<void> UserLocalDataSourceImpl::deleteApplicationAccess() {
    // Uses the same delete as replacePermissions(), so all the permissions go and not just a part
    // that concerns application access.
    permissionsQueries_.deletePermissions();
    co_return;
}

Task<void> UserLocalDataSourceImpl::saveFeatures(FeaturesData features) {
    // Replaces the whole set of switches; a caller that wants to change one must read the set,
    // edit it and save it again.
    replaceFeatures(featuresMapper_.mapDataToLocal(features));
    co_return;
}

Task<std::optional<FeaturesData>> UserLocalDataSourceImpl::getFeatures() {
    const auto row = featuresQueries_.getFeatures().executeAsOneOrNull();
    if (!row) co_return std::nullopt;
    co_return featuresMapper_.mapLocalToData(*row);
}

Task<void> UserLocalDataSourceImpl::deleteFeatures() {
    featuresQueries_.deleteFeatures();
    co_return;
}

// Settings of the dashboard setups --------------------------------------------------------

Task<void> UserLocalDataSourceImpl::saveAppSettings(std::vector<AppSettingsData> settings, bool clearFirst) {
    // The step takes the list by reference. That is sound because the coroutine keeps its by-value
    // parameter alive until it ends, even if the task starts after the caller's own list is gone.
    writeAppSettings(settings, clearFirst);
    co_return;
}

Task<std::optional<AppSettingsData>> UserLocalDataSourceImpl::getAppSettingsById(std::int32_t setupId) {
    const auto row = appSettingsQueries_.getAppSettingsById(setupId).executeAsOneOrNull();
    // An empty result means that no row is stored for this setup id; no default settings are made
    // up in its place.
    if (!row) co_return std::nullopt;
    co_return appSettingsMapper_.mapLocalToData(*row);
}

Task<void> UserLocalDataSourceImpl::deleteAllAppSettings() {
    // Empties the table as writeAppSettings() does with clearFirst, but inserts nothing
    // afterwards.
    appSettingsQueries_.transaction([this] { appSettingsQueries_.deleteAll(); });
    co_return;
}

Task<void> UserLocalDataSourceImpl::saveAppConfirmSettings(std::vector<AppConfirmSettingsData> settings,
                                                           bool clearFirst) {
    // The caller decides through clearFirst whether this list replaces the stored confirm settings
    // or adds to them.
    writeAppConfirmSettings(settings, clearFirst);
    co_return;
}

Task<std::optional<AppConfirmSettingsData>> UserLocalDataSourceImpl::getAppConfirmSettingsById(std::int32_t setupId) {
    const auto row = appConfirmSettingsQueries_.getAppConfirmSettingsById(setupId).executeAsOneOrNull();
    if (!row) co_return std::nullopt;
    co_return appConfirmSettingsMapper_.mapLocalToData(*row);
}

Task<void> UserLocalDataSourceImpl::deleteAllAppConfirmSettings() {
    appConfirmSettingsQueries_.transaction([this] { appConfirmSettingsQueries_.deleteAll(); });
    co_return;
}

Task<void> UserLocalDataSourceImpl::saveNoteSettings(std::vector<NoteSettingsData> settings, bool clearFirst) {
    // Note settings are written on their own here; replaceDashboardSettings() is the call that
    // replaces them together with the other two lists.
    writeNoteSettings(settings, clearFirst);
    co_return;
}

Task<std::optional<NoteSettingsData>> UserLocalDataSourceImpl::getNoteSettingsById(std::int32_t setupId) {
    const auto row = noteSettingsQueries_.getNoteSettingsById(setupId).executeAsOneOrNull();
    if (!row) co_return std::nullopt;
    co_return noteSettingsMapper_.mapLocalToData(*row);
}

Task<void> UserLocalDataSourceImpl::deleteAllNoteSettings() {
    noteSettingsQueries_.transaction([this] { noteSettingsQueries_.deleteAll(); });
    co_return;
}

Task<void> UserLocalDataSourceImpl::saveAccountSettings(LoadedAccountSettings settings) {
    // Permissions and features are mapped before the transaction. The three lists are mapped
    // inside it by their write steps, where a mapping failure rolls the whole load back.
    const ProfilePermissionsLocal permissions = permissionsMapper_.mapDataToLocal(settings.permissions);
    const ProfileFeaturesLocal features = featuresMapper_.mapDataToLocal(settings.features);
    // One commit for the load instead of one per table: a crash in between is repaired as an
    // unfinished sign-in either way, and readers see the whole load at once.
    profileQueries_.transaction([&] {
        replacePermissions(permissions);
        replaceFeatures(features);
        // Passing true makes the load the full truth for these tables. With setups 1, 2 and 3
        // stored and 2 and 3 loaded, the row of setup 1 is gone afterwards.
        writeAppSettings(settings.appSettings, true);
        writeAppConfirmSettings(settings.appConfirmSettings, true);
        writeNoteSettings(settings.noteSettings, true);
        // Changes the profile row that is already stored. This load writes no profile itself, so
        // the user has to be saved first.
        profileQueries_.updateInvoicesSettings(settings.invoicesSettings.isMliUser,
                                               settings.invoicesSettings.isTaxValidation);
    });
    // The settings store is not part of the database transaction, so this write waits until the
    // tables are committed. When the load brings no feedback settings, the stored ones stay.
    if (settings.feedbackSettings) co_await setUserFeedbackDashboardSettings(std::move(*settings.feedbackSettings));
    co_return;
}

Task<void> UserLocalDataSourceImpl::replaceDashboardSettings(std::vector<AppSettingsData> appSettings,
                                                             std::vector<AppConfirmSettingsData> appConfirmSettings,
                                                             std::vector<NoteSettingsData> noteSettings) {
    // Opened on one query object but covering all three tables, since the transactions of the
    // write steps join it. A failure in any list keeps all the old ones, and an empty list empties
    // its table.
    appSettingsQueries_.transaction([&] {
        writeAppSettings(appSettings, true);
        writeAppConfirmSettings(appConfirmSettings, true);
        writeNoteSettings(noteSettings, true);
    });
    co_return;
}

}  // namespace qorsdk
