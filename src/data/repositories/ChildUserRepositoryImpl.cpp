/*
 * Loads a child subscriber's profile piece by piece: each load awaits one remote answer and then
 * writes it to the local source, so a failed request leaves the local data untouched. The pieces
 * are independent calls, and nothing here checks that all of them have run. Once the caller has
 * loaded what it needs, finishLoadProfile moves the child data to the account, while
 * clearPendingProfile drops it.
 */
#include "data/repositories/ChildUserRepositoryImpl.h"

#include <string>
#include <utility>
#include <vector>

#include "data/repositories/NoteSettingsFetch.h"
#include "qorsdk/core/Throwable.h"

namespace qorsdk {

ChildUserRepositoryImpl::ChildUserRepositoryImpl(std::shared_ptr<UserLocalDataSource> userLocalDataSource,
                                                 std::shared_ptr<UserRemoteDataSource> userRemoteDataSource,
                                                 UserSettingsMapper userSettingsMapper)
    : userLocal_(std::move(userLocalDataSource)), userRemote_(std::move(userRemoteDataSource)),
      userSettingsMapper_(userSettingsMapper) {}

Task<void> ChildUserRepositoryImpl::finishLoadProfile() { co_await userLocal_->migrationChildDataToAccount(); }

// Reads the child user, not the account's, and maps it on each call, so the result reflects the
// loads made so far.
Task<UserSettings> ChildUserRepositoryImpl::getUserSettings() {
    const UserData child = co_await userLocal_->getChildUser();
    co_return userSettingsMapper_.map(child);
}

Task<void> ChildUserRepositoryImpl::loadAppConfirmSettings(std::int32_t setupId) {
    // The request takes a list of ids, so the single id is wrapped in one.
    std::vector<std::int32_t> ids{setupId};
    std::vector<AppConfirmSettingsData> settings = co_await userRemote_->getAppConfirmSettings(std::move(ids));
    co_await userLocal_->saveAppConfirmSettings(std::move(settings), false);
}

Task<void> ChildUserRepositoryImpl::loadAppSettings(std::int32_t setupId) {
    std::vector<std::int32_t> ids{setupId};
    std::vector<AppSettingsData> settings = co_await userRemote_->getAppSettings(std::move(ids));
    // Must come before front(), which is undefined on an empty vector. Throwing here also keeps
    // the local settings unchanged when the service returns no record.
    if (settings.empty()) throw NoSuchElementException(std::string("List is empty."));
    // Only the first record is kept, as a single id was asked for.
    co_await userLocal_->saveChildAppSettings(std::move(settings.front()));
}

Task<void> ChildUserRepositoryImpl::loadFeedbackDashboardSettings(std::int32_t setupId) {
    FeedbackDashboardSettingsData settings = co_await userRemote_->getFeedbackDashboardSettings(setupId);
    co_await userLocal_->setChildFeedbackDashboardSettings(std::move(settings));
}

Task<void> ChildUserRepositoryImpl::loadInvoicesSettings() {
    InvoicesSettingsData settings = co_await userRemote_->getInvoicesSettings();
    co_await userLocal_->updateChildInvoicesSettings(settings);
}

Task<void> ChildUserRepositoryImpl::loadNoteSettings(std::int32_t setupId) {
    std::vector<std::int32_t> ids{setupId};
    // With one id, a request cancelled on its own gives an empty list rather than an error, and
    // that empty list is still passed to the save below.
    std::vector<NoteSettingsData> settings = co_await fetchNoteSettings(userRemote_, std::move(ids));
    co_await userLocal_->saveNoteSettings(std::move(settings), false);
}

Task<void> ChildUserRepositoryImpl::loadProfile() {
    UserData profile = co_await userRemote_->getProfile();
    co_await userLocal_->saveChildUserProfile(std::move(profile));
}

Task<std::int32_t> ChildUserRepositoryImpl::loadProfileDashboardSettings(std::int32_t first, std::int32_t second) {
    const std::int32_t dashboardId = co_await userRemote_->getDashboardId(first, second);
    // Saved before it is returned, so a caller that gets the id can rely on the save having
    // completed.
    co_await userLocal_->setChildProfileDashboardId(dashboardId);
    co_return dashboardId;
}

Task<void> ChildUserRepositoryImpl::loadProfileFeatures() {
    FeaturesData features = co_await userRemote_->getFeatures();
    co_await userLocal_->saveChildUserFeatures(std::move(features));
}

Task<void> ChildUserRepositoryImpl::loadProfilePermissions() {
    UserPermissionsData permissions = co_await userRemote_->getUserPermissions();
    co_await userLocal_->saveChildUserPermissions(std::move(permissions));
}

Task<void> ChildUserRepositoryImpl::clearPendingProfile() { co_await userLocal_->clearChildData(); }

}  // namespace qorsdk
