/*
 * Declares the repository that puts the session settings, the local stores and the remote user
 * service behind one domain interface. Task methods deliver one answer per call, while the Flow
 * methods pass on what the local stores emit. The load, add and reload methods write what the
 * getters later read, so a getter shows a change on the service only after the matching load has
 * run.
 */
#pragma once
#include <functional>
#include <memory>

#include "data/datasources/local/StoreLocationsLocalDataSource.h"
#include "data/datasources/local/categories/CategoriesLocalDataSource.h"
#include "data/datasources/local/createworkorder/SubscribersLocalDataSource.h"
#include "data/datasources/local/invoices/InvoiceFiltersLocalDataSource.h"
#include "data/datasources/local/providers/ProvidersLocalDataSource.h"
#include "data/datasources/local/user/UserLocalDataSource.h"
#include "data/datasources/local/workorder/WorkOrderLocalDataSource.h"
#include "data/datasources/remote/user/UserRemoteDataSource.h"
#include "data/datasources/settings/AuthSettings.h"
#include "data/mapper/account/AccountMapper.h"
#include "data/mapper/account/AppConfirmSettingsMapper.h"
#include "data/mapper/account/AppSettingsMapper.h"
#include "data/mapper/account/FeaturesMapper.h"
#include "data/mapper/account/FeedbackDashboardSettingsMapper.h"
#include "data/mapper/account/NoteSettingsMapper.h"
#include "data/mapper/account/SubscriberMapper.h"
#include "data/mapper/account/UserMapper.h"
#include "data/mapper/account/UserPermissionsMapper.h"
#include "data/mapper/account/UserSettingsMapper.h"
#include "domain/repository/UserRepository.h"
#include "db/QorSdkDatabase.h"
#include "qorsdk/providers/GlobalCacheProvider.h"
#include "qorsdk/settings/ProfileSettings.h"

namespace qorsdk {

/// Keeps no state of its own: every answer is read from the stores at the moment of the call,
/// so whatever the sign-in or the child-subscriber switch wrote is seen at once. Takes no lock.
class UserRepositoryImpl final : public UserRepository {
public:
    // releaseAnswerBuffers is the one argument with a default; when it is left out,
    // clearAccountData skips that step.
    UserRepositoryImpl(std::shared_ptr<AuthSettings> authSettings, std::shared_ptr<ProfileSettings> profileSettings,
                       std::shared_ptr<UserLocalDataSource> userLocalDataSource,
                       std::shared_ptr<SubscribersLocalDataSource> subscribersLocalDataSource,
                       std::shared_ptr<UserRemoteDataSource> userRemoteDataSource, UserMapper userMapper,
                       UserPermissionsMapper userPermissionsMapper, FeaturesMapper featuresMapper,
                       UserSettingsMapper userSettingsMapper, SubscriberMapper subscriberMapper,
                       AccountMapper accountMapper, AppSettingsMapper appSettingsMapper,
                       AppConfirmSettingsMapper appConfirmSettingsMapper, NoteSettingsMapper noteSettingsMapper,
                       std::shared_ptr<InvoiceFiltersLocalDataSource> invoiceFiltersLocalDataSource,
                       std::shared_ptr<CategoriesLocalDataSource> categoriesLocalDataSource,
                       std::shared_ptr<ProvidersLocalDataSource> providersLocalDataSource,
                       std::shared_ptr<StoreLocationsLocalDataSource> storeLocationsLocalDataSource,
                       FeedbackDashboardSettingsMapper feedbackDashboardSettingsMapper,
                       std::shared_ptr<WorkOrderLocalDataSource> workOrderLocalDataSource,
                       std::shared_ptr<GlobalCacheProvider> globalCacheProvider,
                       std::shared_ptr<QorSdkDatabase> database, std::function<void()> releaseAnswerBuffers = {});

    // Asks authSettings_ alone and does not look for a stored profile, so a true answer does not
    // promise that getUser will succeed.
    bool isAuthorized() const override;
    // The add methods fetch the settings of the given setups and save them. This class does not
    // test the list for being empty before it goes to the remote source.
    Task<void> addAppConfirmSettings(std::vector<std::int32_t> setupIds) override;
    Task<void> addAppSettings(std::vector<std::int32_t> setupIds) override;
    Task<void> addNoteSettings(std::vector<std::int32_t> setupIds) override;
    // The widest of the clears: it drops the session settings first, then does all that
    // clearAccountData does.
    Task<void> clearProfileData() override;
    Task<void> clearAccountData() override;
    Task<void> clearSubscriberData() override;
    Task<void> deleteAllAppConfirmSettings() override;
    Task<void> deleteAllAppSettings() override;
    Task<void> deleteAllNoteSettings() override;
    // The getters by setup id look only in the local store and do not turn to the service when
    // nothing is found.
    Task<std::optional<AppConfirmSettings>> getAppConfirmSettingsById(std::int32_t setupId) override;
    Task<std::optional<AppSettings>> getAppSettingsById(std::int32_t setupId) override;
    Task<std::int32_t> getDashboardId() override;
    Task<std::optional<Features>> getFeatures() override;
    Task<FeedbackDashboardSettings> getFeedbackDashboardSettings() override;
    Task<std::optional<NoteSettings>> getNoteSettingsById(std::int32_t setupId) override;
    Task<std::optional<UserPermissions>> getPermissions() override;
    Task<std::int32_t> getSubscriberId() override;
    // The one getter here that is answered by the remote source, so it depends on a request
    // succeeding.
    Task<std::string> getUrlForSamlLogout() override;
    Task<std::int32_t> getUserId() override;
    Task<std::vector<std::int32_t>> getUserRoles() override;
    Task<std::optional<UserSettings>> getUserSettings() override;
    Task<bool> isExcludedFromFeedbackRating(std::string category, std::string trade, std::string priority) override;
    Task<bool> isQuestionOptional() override;
    Task<void> loadFeatures() override;
    Task<void> loadFeedbackDashboardSettings(std::int32_t setupId) override;
    Task<void> loadInvoicesSettings() override;
    Task<void> loadPermissions() override;
    Task<void> loadAccountSettings(std::vector<std::int32_t> setupIds, std::int32_t feedbackSetupId) override;
    // Saves the user and the account in one call, the pair that getUser and getAccount read back.
    Task<void> loadProfile() override;
    Task<void> setCurrentSubscriber(std::int32_t subscriberId) override;
    Flow<Account> subscribeAccount() override;
    Flow<std::vector<Subscriber>> subscribeSubsidiaries() override;
    Flow<User> subscribeUser() override;
    Task<User> getUser() override;
    Task<Account> getAccount() override;
    // Replaces the three kinds of setup settings in one call, where the add methods save one kind
    // at a time.
    Task<void> reloadDashboardSettings(std::vector<std::int32_t> setupIds) override;

private:
    /// Empties the in-memory trades, categories, work-order locations and invoice state.
    Task<void> clearSubscriberCaches();

    // Read by isAuthorized and emptied by clearProfileData; no other method of this class touches
    // it.
    std::shared_ptr<AuthSettings> authSettings_;
    std::shared_ptr<ProfileSettings> profileSettings_;
    // Each load method writes its answer here, and the getters for the user, the account and the
    // settings read it back.
    std::shared_ptr<UserLocalDataSource> userLocal_;
    // Serves the subsidiaries stream, the current subscriber and the emptying of trades; this
    // class does not load trades itself.
    std::shared_ptr<SubscribersLocalDataSource> subscribersLocal_;
    std::shared_ptr<UserRemoteDataSource> userRemote_;
    // The mappers are held by value, which lets the Flow methods copy one into a lambda instead of
    // capturing this.
    UserMapper userMapper_;
    UserPermissionsMapper userPermissionsMapper_;
    FeaturesMapper featuresMapper_;
    UserSettingsMapper userSettingsMapper_;
    SubscriberMapper subscriberMapper_;
    AccountMapper accountMapper_;
    AppSettingsMapper appSettingsMapper_;
    AppConfirmSettingsMapper appConfirmSettingsMapper_;
    NoteSettingsMapper noteSettingsMapper_;
    std::shared_ptr<InvoiceFiltersLocalDataSource> invoiceFiltersLocal_;
    // Only cleared here; CategoriesRepositoryImpl does the reading and loading of categories.
    std::shared_ptr<CategoriesLocalDataSource> categoriesLocal_;
    std::shared_ptr<ProvidersLocalDataSource> providersLocal_;
    std::shared_ptr<StoreLocationsLocalDataSource> storeLocationsLocal_;
    FeedbackDashboardSettingsMapper feedbackDashboardSettingsMapper_;
    std::shared_ptr<WorkOrderLocalDataSource> workOrderLocal_;
    // Used only by clearSubscriberCaches, to reset the work-order locations and the invoice state.
    std::shared_ptr<GlobalCacheProvider> globalCacheProvider_;
    // Dereferenced without a test and passed to the table wipes, so it must not be null when
    // account or subscriber data is cleared.
    std::shared_ptr<QorSdkDatabase> database_;
    // Frees the memory the readers of answers keep from one answer to the next.
    std::function<void()> releaseAnswerBuffers_;
};

}  // namespace qorsdk
