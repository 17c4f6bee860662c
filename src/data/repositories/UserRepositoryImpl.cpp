/*
 * Carries the signed-in account's data between the remote source, the local stores and the domain
 * types. Loads await the remote answer first and then hand it to the local source, so a request
 * that throws leaves the stored data as it was; reads of stored data go to the local source and
 * mostly pass through a mapper. Clearing comes in three scopes (session and account, account,
 * subscriber) that share clearSubscriberCaches. A missing profile raises the not-signed-in
 * exception in some reads and gives an empty answer in others.
 */
#include "data/repositories/UserRepositoryImpl.h"

#include <utility>

#include "data/core/local/account/AccountTables.h"
#include "data/repositories/NoteSettingsFetch.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"
#include "qorsdk/api/invoices/InvoicesState.h"
#include "qorsdk/api/workorder/WorkOrderLocation.h"
#include "qorsdk/core/Throwable.h"
#include "tools/TextCase.h"

namespace qorsdk {

namespace {

using NotSignedIn = UserFeatureException::AuthorizedUserOnlyException;

// Scans the list in order and compares names without regard to case; an empty list excludes
// nothing.
bool excludes(const std::vector<FeedbackDashboardSettingsData::FeedbackValueData>& list, const std::string& name) {
    for (const auto& entry : list)
        if (equalsIgnoringCase(std::string_view(entry.name), std::string_view(name))) return true;
    return false;
}

}  // namespace

// Shared pointers are moved in and mappers copied. Nothing is tested for null here, and the
// methods dereference the sources directly, so those in use must be real objects;
// releaseAnswerBuffers may be empty.
UserRepositoryImpl::UserRepositoryImpl(
    std::shared_ptr<AuthSettings> authSettings, std::shared_ptr<ProfileSettings> profileSettings,
    std::shared_ptr<UserLocalDataSource> userLocalDataSource,
    std::shared_ptr<SubscribersLocalDataSource> subscribersLocalDataSource,
    std::shared_ptr<UserRemoteDataSource> userRemoteDataSource, UserMapper userMapper,
    UserPermissionsMapper userPermissionsMapper, FeaturesMapper featuresMapper, UserSettingsMapper userSettingsMapper,
    SubscriberMapper subscriberMapper, AccountMapper accountMapper, AppSettingsMapper appSettingsMapper,
    AppConfirmSettingsMapper appConfirmSettingsMapper, NoteSettingsMapper noteSettingsMapper,
    std::shared_ptr<InvoiceFiltersLocalDataSource> invoiceFiltersLocalDataSource,
    std::shared_ptr<CategoriesLocalDataSource> categoriesLocalDataSource,
    std::shared_ptr<ProvidersLocalDataSource> providersLocalDataSource,
    std::shared_ptr<StoreLocationsLocalDataSource> storeLocationsLocalDataSource,
    FeedbackDashboardSettingsMapper feedbackDashboardSettingsMapper,
    std::shared_ptr<WorkOrderLocalDataSource> workOrderLocalDataSource,
    std::shared_ptr<GlobalCacheProvider> globalCacheProvider, std::shared_ptr<QorSdkDatabase> database,
    std::function<void()> releaseAnswerBuffers)
    : authSettings_(std::move(authSettings)), profileSettings_(std::move(profileSettings)),
      userLocal_(std::move(userLocalDataSource)), subscribersLocal_(std::move(subscribersLocalDataSource)),
      userRemote_(std::move(userRemoteDataSource)), userMapper_(userMapper),
      userPermissionsMapper_(userPermissionsMapper), featuresMapper_(featuresMapper),
      userSettingsMapper_(userSettingsMapper), subscriberMapper_(subscriberMapper), accountMapper_(accountMapper),
      appSettingsMapper_(appSettingsMapper), appConfirmSettingsMapper_(appConfirmSettingsMapper),
      noteSettingsMapper_(noteSettingsMapper), invoiceFiltersLocal_(std::move(invoiceFiltersLocalDataSource)),
      categoriesLocal_(std::move(categoriesLocalDataSource)), providersLocal_(std::move(providersLocalDataSource)),
      storeLocationsLocal_(std::move(storeLocationsLocalDataSource)),
      feedbackDashboardSettingsMapper_(feedbackDashboardSettingsMapper),
      workOrderLocal_(std::move(workOrderLocalDataSource)), globalCacheProvider_(std::move(globalCacheProvider)),
      database_(std::move(database)), releaseAnswerBuffers_(std::move(releaseAnswerBuffers)) {}

bool UserRepositoryImpl::isAuthorized() const { return authSettings_->isAuthorized(); }

// Loads ------------------------------------------------------------------------------------

Task<void> UserRepositoryImpl::addAppConfirmSettings(std::vector<std::int32_t> setupIds) {
    std::vector<AppConfirmSettingsData> settings = co_await userRemote_->getAppConfirmSettings(std::move(setupIds));
    co_await userLocal_->saveAppConfirmSettings(std::move(settings), false);
}

Task<void> UserRepositoryImpl::addAppSettings(std::vector<std::int32_t> setupIds) {
    std::vector<AppSettingsData> settings = co_await userRemote_->getAppSettings(std::move(setupIds));
    co_await userLocal_->saveAppSettings(std::move(settings), false);
}

Task<void> UserRepositoryImpl::addNoteSettings(std::vector<std::int32_t> setupIds) {
    std::vector<NoteSettingsData> settings = co_await fetchNoteSettings(userRemote_, std::move(setupIds));
    co_await userLocal_->saveNoteSettings(std::move(settings), false);
}

Task<void> UserRepositoryImpl::reloadDashboardSettings(std::vector<std::int32_t> setupIds) {
    // All three answers are gathered before the one write, so a failure in the second or third
    // request cannot leave new app settings next to old note settings. The list is needed three
    // times and is therefore not moved.
    std::vector<AppSettingsData> appSettings = co_await userRemote_->getAppSettings(setupIds);
    std::vector<AppConfirmSettingsData> appConfirmSettings = co_await userRemote_->getAppConfirmSettings(setupIds);
    std::vector<NoteSettingsData> noteSettings = co_await fetchNoteSettings(userRemote_, setupIds);
    co_await userLocal_->replaceDashboardSettings(std::move(appSettings), std::move(appConfirmSettings),
                                                  std::move(noteSettings));
}

Task<void> UserRepositoryImpl::loadFeatures() {
    FeaturesData features = co_await userRemote_->getFeatures();
    co_await userLocal_->saveFeatures(std::move(features));
}

Task<void> UserRepositoryImpl::loadFeedbackDashboardSettings(std::int32_t setupId) {
    FeedbackDashboardSettingsData settings = co_await userRemote_->getFeedbackDashboardSettings(setupId);
    co_await userLocal_->setUserFeedbackDashboardSettings(std::move(settings));
}

Task<void> UserRepositoryImpl::loadInvoicesSettings() {
    InvoicesSettingsData settings = co_await userRemote_->getInvoicesSettings();
    co_await userLocal_->updateInvoicesSettings(settings);
}

Task<void> UserRepositoryImpl::loadPermissions() {
    UserPermissionsData permissions = co_await userRemote_->getUserPermissions();
    co_await userLocal_->savePermissions(std::move(permissions));
}

Task<void> UserRepositoryImpl::loadProfile() {
    UserData user = co_await userRemote_->getProfile();
    // Built before the save because the next line moves user away. The account takes its id and
    // universal flag from the profile, so a profile with id 42 gives accountId 42.
    AccountData account{.accountId = user.id, .isUniversal = user.isUniversalUser};
    co_await userLocal_->saveUserAndAccount(std::move(user), account);
}

// Fetches one part after another and writes nothing until the last has arrived: an exception from
// any fetch drops the parts already loaded. The profile is not among them; loadProfile stores it
// separately.
Task<void> UserRepositoryImpl::loadAccountSettings(std::vector<std::int32_t> setupIds, std::int32_t feedbackSetupId) {
    // Every answer is checked against the account it was sent for, and the store follows the
    // last answer with no wait in between: what is stored is the one account's.
    LoadedAccountSettings loaded;
    loaded.permissions = co_await userRemote_->getUserPermissions();
    loaded.features = co_await userRemote_->getFeatures();
    loaded.appSettings = co_await userRemote_->getAppSettings(setupIds);
    loaded.appConfirmSettings = co_await userRemote_->getAppConfirmSettings(setupIds);
    loaded.noteSettings = co_await fetchNoteSettings(userRemote_, setupIds);
    // Zero or a negative id skips this request: with feedbackSetupId 0 the field keeps its initial
    // value, with 15 the settings of setup 15 are fetched.
    if (feedbackSetupId > 0) loaded.feedbackSettings = co_await userRemote_->getFeedbackDashboardSettings(feedbackSetupId);
    loaded.invoicesSettings = co_await userRemote_->getInvoicesSettings();
    co_await userLocal_->saveAccountSettings(std::move(loaded));
}

// Clearing ---------------------------------------------------------------------------------

// A sign-out: the settings of the account go in one write, its tables in one transaction.
// The settings go first: once the session and its flag are gone, an interrupted wipe is
// finished at the next start.
Task<void> UserRepositoryImpl::clearProfileData() {
    authSettings_->clearAccount();
    co_await clearAccountData();
}

// Leaves authSettings_ alone, which sets it apart from clearProfileData. The buffer release and
// the table wipe come before the first co_await, so this coroutine does not suspend between them.
Task<void> UserRepositoryImpl::clearAccountData() {
    // Calling an empty std::function throws std::bad_function_call, and the constructor argument
    // may be left out, so it is tested first.
    if (releaseAnswerBuffers_) releaseAnswerBuffers_();
    wipeAccountTables(*database_);
    co_await userLocal_->clearChildData();
    co_await clearSubscriberCaches();
}

// The narrower clear: it calls neither clearChildData nor the buffer release.
Task<void> UserRepositoryImpl::clearSubscriberData() {
    wipeSubscriberTables(*database_);
    co_await clearSubscriberCaches();
}

Task<void> UserRepositoryImpl::clearSubscriberCaches() {
    // Trades are emptied by saving a map without entries. SubscribersRepositoryImpl reads them
    // without fetching, so it needs a reloadTrades before it can offer trades again.
    LinkedMap<std::int32_t, std::string> noTrades;
    co_await subscribersLocal_->saveTrades(std::move(noTrades));
    // A CategoriesRepositoryImpl on the same local source then finds none held, and its
    // getCategories(subscriberId) asks the service again instead of answering with the former
    // subscriber's categories.
    co_await categoriesLocal_->clear();
    globalCacheProvider_->clearWorkOrderLocationsState();
    // The state before any invoice page was loaded: a next page, no invoices, no totals.
    globalCacheProvider_->setInvoicesState(InvoicesState{true, {}, 0, {}});
}

Task<void> UserRepositoryImpl::deleteAllAppConfirmSettings() { co_await userLocal_->deleteAllAppConfirmSettings(); }

Task<void> UserRepositoryImpl::deleteAllAppSettings() { co_await userLocal_->deleteAllAppSettings(); }

Task<void> UserRepositoryImpl::deleteAllNoteSettings() { co_await userLocal_->deleteAllNoteSettings(); }

// Reads ------------------------------------------------------------------------------------

Task<std::optional<AppConfirmSettings>> UserRepositoryImpl::getAppConfirmSettingsById(std::int32_t setupId) {
    // A setup without stored settings is an ordinary result, passed on as nullopt. The test must
    // precede the mapping, since dereferencing an empty optional is undefined behaviour; the other
    // optional getters follow the same pattern.
    const auto stored = co_await userLocal_->getAppConfirmSettingsById(setupId);
    if (!stored) co_return std::nullopt;
    co_return appConfirmSettingsMapper_.map(*stored);
}

Task<std::optional<AppSettings>> UserRepositoryImpl::getAppSettingsById(std::int32_t setupId) {
    const auto stored = co_await userLocal_->getAppSettingsById(setupId);
    if (!stored) co_return std::nullopt;
    co_return appSettingsMapper_.map(*stored);
}

Task<std::int32_t> UserRepositoryImpl::getDashboardId() { co_return co_await userLocal_->getDashboardId(); }

Task<std::optional<Features>> UserRepositoryImpl::getFeatures() {
    const auto stored = co_await userLocal_->getFeatures();
    if (!stored) co_return std::nullopt;
    co_return featuresMapper_.map(*stored);
}

Task<FeedbackDashboardSettings> UserRepositoryImpl::getFeedbackDashboardSettings() {
    const FeedbackDashboardSettingsData stored = co_await userLocal_->getFeedbackDashboardSettings();
    co_return feedbackDashboardSettingsMapper_.map(stored);
}

Task<std::optional<NoteSettings>> UserRepositoryImpl::getNoteSettingsById(std::int32_t setupId) {
    const auto stored = co_await userLocal_->getNoteSettingsById(setupId);
    if (!stored) co_return std::nullopt;
    co_return noteSettingsMapper_.map(*stored);
}

Task<std::optional<UserPermissions>> UserRepositoryImpl::getPermissions() {
    const auto stored = co_await userLocal_->getPermissions();
    if (!stored) co_return std::nullopt;
    co_return userPermissionsMapper_.map(*stored);
}

// The local source reads exactly one profile row; without one nobody is signed in.
Task<std::int32_t> UserRepositoryImpl::getSubscriberId() {
    try {
        // The await sits inside the try so that an exception raised by the read reaches the
        // handler. Only NoSuchElementException is caught and turned into the not-signed-in
        // exception below; other failures go on to the caller. getUserId works the same way.
        co_return co_await userLocal_->getSubscriberId();
    } catch (const NoSuchElementException&) {
    }
    std::rethrow_exception(NotSignedIn::shared());
}

Task<std::int32_t> UserRepositoryImpl::getUserId() {
    try {
        co_return co_await userLocal_->getUserId();
    } catch (const NoSuchElementException&) {
    }
    std::rethrow_exception(NotSignedIn::shared());
}

Task<std::string> UserRepositoryImpl::getUrlForSamlLogout() { co_return co_await userRemote_->getUrlForSamlLogout(); }

// Without a stored profile this gives an empty list where getUser throws, so an empty answer can
// mean either no profile or a profile without roles.
Task<std::vector<std::int32_t>> UserRepositoryImpl::getUserRoles() {
    const auto stored = co_await userLocal_->getUser();
    if (!stored) co_return std::vector<std::int32_t>{};
    co_return stored->roles;
}

Task<std::optional<UserSettings>> UserRepositoryImpl::getUserSettings() {
    const auto stored = co_await userLocal_->getUser();
    if (!stored) co_return std::nullopt;
    co_return userSettingsMapper_.map(*stored);
}

Task<User> UserRepositoryImpl::getUser() {
    const auto stored = co_await userLocal_->getUser();
    if (!stored) std::rethrow_exception(NotSignedIn::shared());
    co_return userMapper_.map(*stored);
}

Task<bool> UserRepositoryImpl::isExcludedFromFeedbackRating(std::string category, std::string trade,
                                                           std::string priority) {
    // One match in any of the three lists is enough. With "Plumbing" among the excluded
    // categories, category "PLUMBING" gives true at once and || skips the other two lists. Each
    // name is compared with its own list only, so a trade named like an excluded category does not
    // count.
    const FeedbackDashboardSettingsData settings = co_await userLocal_->getFeedbackDashboardSettings();
    co_return excludes(settings.categoriesToExclude, category) || excludes(settings.tradesToExclude, trade) ||
        excludes(settings.prioritiesToExclude, priority);
}

Task<bool> UserRepositoryImpl::isQuestionOptional() { co_return co_await userLocal_->isQuestionOptional(); }

// Passes the choice on and clears nothing itself; emptying the former subscriber's data takes a
// separate call to clearSubscriberData.
Task<void> UserRepositoryImpl::setCurrentSubscriber(std::int32_t subscriberId) {
    co_await subscribersLocal_->setCurrentSubscriber(subscriberId);
}

Task<Account> UserRepositoryImpl::getAccount() {
    const auto stored = co_await userLocal_->getAccount();
    if (!stored) std::rethrow_exception(NotSignedIn::shared());
    co_return accountMapper_.map(*stored);
}

// Streams ----------------------------------------------------------------------------------

Flow<Account> UserRepositoryImpl::subscribeAccount() {
    // The mapper is copied into the lambda, so the mapping step holds no reference to this
    // repository. A missing account raises inside that step, unlike subscribeUser, which skips
    // such moments.
    return userLocal_->subscribeAccount().map([mapper = accountMapper_](const std::optional<AccountData>& account) {
        if (!account) std::rethrow_exception(NotSignedIn::shared());
        return mapper.map(*account);
    });
}

// Each emitted list becomes a new one of the same length and order, and an empty list stays empty.
Flow<std::vector<Subscriber>> UserRepositoryImpl::subscribeSubsidiaries() {
    return subscribersLocal_->subscribeSubsidiaries().map(
        [mapper = subscriberMapper_](const std::vector<SubscriberData>& subsidiaries) {
            std::vector<Subscriber> out;
            out.reserve(subsidiaries.size());
            for (const SubscriberData& subsidiary : subsidiaries) out.push_back(mapper.map(subsidiary));
            return out;
        });
}

// The filter must stay ahead of the map, which dereferences the optional without a test.
Flow<User> UserRepositoryImpl::subscribeUser() {
    // While no profile is stored (before the first load, after a sign-out) there is no user to
    // show: such moments are skipped, and the stream goes on with the next stored profile.
    return userLocal_->subscribeUser()
        .filter([](const std::optional<UserData>& user) { return user.has_value(); })
        .map([mapper = userMapper_](const std::optional<UserData>& user) { return mapper.map(*user); });
}

}  // namespace qorsdk
