/*
 * Owns the current component graph and gives out feature objects from it. The constructor stores
 * the host's providers and the database driver, then builds a first graph without a settings
 * store; setEncryptedSettings() builds another around the given store and puts it in the first
 * one's place. Both go through initRootComponent(), which reuses the same providers and driver.
 * Each accessor fetches the current graph and asks one of its components, so a caller that wants
 * its objects on the encrypted store must set that store first.
 */
#include "qorsdk/sdk/QorSdk.h"

#include "db/QorSdkDatabase.h"
#include "db/SqlDriver.h"
#include "di/components/features/AuthComponent.h"
#include "di/components/features/CategoriesComponent.h"
#include "di/components/features/LocationsComponent.h"
#include "di/components/features/NotificationsComponent.h"
#include "di/components/features/ProposalComponent.h"
#include "di/components/features/SubscriberComponent.h"
#include "di/components/features/UserComponent.h"
#include "di/components/features/WorkOrderComponent.h"
#include "di/components/root/MigrationComponent.h"
#include "di/components/root/RootComponent.h"
#include "di/components/root/ToolsComponent.h"
#include "qorsdk/api/QorAuth.h"
#include "qorsdk/api/QorAuthorizedUser.h"
#include "qorsdk/api/QorCategories.h"
#include "qorsdk/api/QorCreateWorkOrder.h"
#include "qorsdk/api/QorLocations.h"
#include "qorsdk/api/QorMigration.h"
#include "qorsdk/api/QorNotifications.h"
#include "qorsdk/api/QorNotificationsUnsubscribeFromPushes.h"
#include "qorsdk/api/QorProposal.h"
#include "qorsdk/api/QorToken.h"
#include "qorsdk/api/QorTools.h"
#include "qorsdk/api/QorUnauthorizedUser.h"
#include "qorsdk/api/QorUserAccess.h"
#include "qorsdk/api/QorWorkOrder.h"
#include "qorsdk/core/Logger.h"

namespace qorsdk {

// Only makes the driver object from the database's own configuration for this directory; the
// caller keeps it and passes it to QorSdk, which shares it between successive graphs.
std::shared_ptr<SqlDriver> createSqlDriver(std::filesystem::path dataDirectory) {
    return std::make_shared<SqlDriver>(QorSdkDatabase::driverConfig(std::move(dataDirectory)));
}

QorSdk::QorSdk(http::HttpEngineFactory httpConfig, std::shared_ptr<DeviceProvider> deviceProvider,
               std::shared_ptr<GlobalCacheProvider> globalCacheProvider,
               std::shared_ptr<ExceptionsProvider> exceptionsProvider, std::shared_ptr<LogSink> antilog,
               bool enableLogging, std::shared_ptr<SqlDriver> sqlDriver)
    : httpConfig_(std::move(httpConfig)),
      deviceProvider_(std::move(deviceProvider)),
      globalCacheProvider_(std::move(globalCacheProvider)),
      exceptionsProvider_(std::move(exceptionsProvider)),
      sqlDriver_(std::move(sqlDriver)),
      enableLogging_(enableLogging) {
    // The sink is added before the graph is built, so it is already in place for whatever is
    // logged during the build. With logging off the sink argument is ignored, and may be null.
    if (enableLogging_) Log::addSink(std::move(antilog));
    // Runs in the body because initRootComponent() reads the members, which are all set by now.
    rootComponent_.store(initRootComponent(nullptr));
}

QorSdk::~QorSdk() = default;

// Wraps the driver in a new database object (nothing is opened) and builds a new graph.
std::shared_ptr<RootComponent> QorSdk::initRootComponent(std::shared_ptr<SettingsStore> settings) const {
    RootContainer::Values values;
    // The members are copied, not moved, since a later setEncryptedSettings() needs them again.
    // Every graph thus shares one device provider, one cache and one driver; only the database
    // wrapper and the settings store differ.
    values.httpConfig = httpConfig_;
    values.deviceProvider = deviceProvider_;
    values.globalCacheProvider = globalCacheProvider_;
    values.exceptionsProvider = exceptionsProvider_;
    values.database = std::make_shared<QorSdkDatabase>(sqlDriver_);
    values.settingsStore = std::move(settings);
    values.enableLogging = enableLogging_;
    return std::make_shared<RootComponent>(std::move(values));
}

void QorSdk::setEncryptedSettings(std::shared_ptr<SettingsStore> settings) {
    // The lock makes concurrent calls build and publish one after the other; without it a slower,
    // earlier build could overwrite a newer one.
    std::lock_guard lock(settingsMutex_);
    // The graph is complete before it is stored, so a reader of the atomic pointer gets either the
    // old or the new one. Whoever still holds the old pointer keeps that graph alive.
    rootComponent_.store(initRootComponent(std::move(settings)));
}

std::shared_ptr<QorAuth> QorSdk::provideAuth() { return rootComponent()->authComponent()->provideAuth(); }

// The token object comes from the tools component, not from the one for sign-in.
std::shared_ptr<QorToken> QorSdk::provideToken() { return rootComponent()->toolsComponent()->provideToken(); }

std::shared_ptr<QorTools> QorSdk::provideTools() { return rootComponent()->toolsComponent()->provideTools(); }

std::shared_ptr<QorMigration> QorSdk::provideMigration() {
    return rootComponent()->migrationComponent()->provideMigration();
}

std::shared_ptr<QorAuthorizedUser> QorSdk::provideAuthorizedUser() {
    return rootComponent()->userComponent()->provideAuthorizedUser();
}

std::shared_ptr<QorUnauthorizedUser> QorSdk::provideUnauthorizedUser() {
    return rootComponent()->userComponent()->provideUnauthorizedUser();
}

std::shared_ptr<QorUserAccess> QorSdk::provideUserAccess() {
    return rootComponent()->userComponent()->provideUserAccess();
}

std::shared_ptr<QorWorkOrder> QorSdk::provideWorkOrder() {
    return rootComponent()->workOrderComponent()->provideWorkOrder();
}

std::shared_ptr<QorCreateWorkOrder> QorSdk::provideSubscribers() {
    return rootComponent()->subscriberComponent()->provideSubscribers();
}

std::shared_ptr<QorCategories> QorSdk::provideCategories() {
    // Categories, like locations, are reached through a provider whose get() yields the component.
    return rootComponent()->categoriesProvider()->get()->provideCategories();
}

std::shared_ptr<QorProposal> QorSdk::provideProposal() { return rootComponent()->proposalComponent()->provideProposal(); }

// Locations.
std::shared_ptr<QorLocations> QorSdk::provideLocations() {
    return rootComponent()->locationsProvider()->get()->provideLocations();
}

std::shared_ptr<QorNotifications> QorSdk::provideNotifications() {
    return rootComponent()->notificationsComponent()->provideNotifications();
}

std::shared_ptr<QorNotificationsUnsubscribeFromPushes> QorSdk::provideNotificationsUnsubscribePush() {
    return rootComponent()->notificationsComponent()->provideNotificationsUnsubscribePush();
}

}  // namespace qorsdk
