#pragma once
// The root object of the library: it owns what lives as long as the library is in use (the
// HTTP engine factory, the host's providers, the SQL driver, the host's settings store) and the
// current object graph, and hands out the public feature objects. A host normally starts
// through IosQorSdk, which builds one QorSdk from the host's descriptors; a host may build
// QorSdk itself with its own engine factory, providers, log sink and SQL driver.
//
// Construction opens no file and sends nothing: the database file is created or upgraded at
// its first use, and the shared objects (settings views, HTTP client, repositories) are made
// when a feature object first needs them. Every accessor returns a new feature object; the
// feature objects of one graph share its settings store, HTTP client, database and
// repositories. Accessors may be called from any thread.
#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>

#include "qorsdk/http/HttpEngine.h"
#include "qorsdk/providers/DeviceProvider.h"
#include "qorsdk/providers/ExceptionsProvider.h"
#include "qorsdk/providers/GlobalCacheProvider.h"

namespace qorsdk {

class LogSink;
class SettingsStore;
class SqlDriver;
class RootComponent;

class QorAuth;
class QorAuthorizedUser;
class QorLocations;
class QorNotifications;
class QorNotificationsUnsubscribeFromPushes;
class QorMigration;
class QorToken;
class QorTools;
class QorUnauthorizedUser;
class QorUserAccess;
class QorWorkOrder;
class QorCreateWorkOrder;
class QorCategories;
class QorProposal;
class QorInvoices;
class QorInvoicesInfo;
class QorInvoiceFilters;
class QorInvoiceUpdate;
class QorInvoicesSearch;
class QorSiteAudit;

/// The SQL driver of the library's database file "qorsdkdatabase.db" in `dataDirectory`
/// (created when missing): schema version 49, write-ahead log, foreign keys on, busy timeout
/// 5000 ms. It opens nothing until it is first used; the first use creates the file at
/// version 49 or upgrades an older one step by step, and a file of a newer version is refused.
std::shared_ptr<SqlDriver> createSqlDriver(std::filesystem::path dataDirectory);

class QorSdk {
public:
    /// `antilog` is installed as a log sink when `enableLogging` is true and ignored otherwise;
    /// once installed it stays for the life of the process. `enableLogging` also turns on the
    /// HTTP client's traffic log. Without a settings store from `setEncryptedSettings`, the
    /// settings file "settings.json" lives in the directory of `sqlDriver`'s database file.
    QorSdk(http::HttpEngineFactory httpConfig, std::shared_ptr<DeviceProvider> deviceProvider,
           std::shared_ptr<GlobalCacheProvider> globalCacheProvider,
           std::shared_ptr<ExceptionsProvider> exceptionsProvider, std::shared_ptr<LogSink> antilog, bool enableLogging,
           std::shared_ptr<SqlDriver> sqlDriver);
    ~QorSdk();
    QorSdk(const QorSdk&) = delete;
    QorSdk& operator=(const QorSdk&) = delete;

    /// Makes `settings` the settings store and builds a new object graph over it (a new
    /// database object over the same driver, new shared objects). Feature objects obtained
    /// before keep the previous graph and store; only those obtained afterwards use `settings`.
    /// The library encrypts nothing itself.
    void setEncryptedSettings(std::shared_ptr<SettingsStore> settings);

    // Signing in, the session's token pair, base addresses, session take-over.
    std::shared_ptr<QorAuth> provideAuth();
    std::shared_ptr<QorToken> provideToken();
    std::shared_ptr<QorTools> provideTools();
    std::shared_ptr<QorMigration> provideMigration();

    // The signed-in user, the signed-out user's question, the user's access checks.
    std::shared_ptr<QorAuthorizedUser> provideAuthorizedUser();
    std::shared_ptr<QorUnauthorizedUser> provideUnauthorizedUser();
    std::shared_ptr<QorUserAccess> provideUserAccess();

    // Work orders, the lookups of work-order creation, the categories and the proposals.
    std::shared_ptr<QorWorkOrder> provideWorkOrder();
    std::shared_ptr<QorCreateWorkOrder> provideSubscribers();
    std::shared_ptr<QorCategories> provideCategories();
    std::shared_ptr<QorProposal> provideProposal();

    // Locations: a new feature object over a new component at every call.
    std::shared_ptr<QorLocations> provideLocations();

    // Notifications per location and the push unsubscription: a new feature object at every call.
    std::shared_ptr<QorNotifications> provideNotifications();
    std::shared_ptr<QorNotificationsUnsubscribeFromPushes> provideNotificationsUnsubscribePush();

    // Invoices: the list, the look-ups, the saved filters, the status actions and the search; a
    // new feature object at every call (the list's and the filters' state is the graph's).
    std::shared_ptr<QorInvoices> provideInvoices();
    std::shared_ptr<QorInvoicesInfo> provideInvoiceInfo();
    std::shared_ptr<QorInvoiceFilters> provideInvoiceFilters();
    std::shared_ptr<QorInvoiceUpdate> provideInvoiceUpdate();
    std::shared_ptr<QorInvoicesSearch> provideInvoiceSearch();

    // Site audits: a new feature object at every call; the offline audits are the database's
    // and the per-audit send locks the graph's.
    std::shared_ptr<QorSiteAudit> provideSiteAudit();

private:
    std::shared_ptr<RootComponent> initRootComponent(std::shared_ptr<SettingsStore> settings) const;
    std::shared_ptr<RootComponent> rootComponent() const { return rootComponent_.load(); }

    http::HttpEngineFactory httpConfig_;
    std::shared_ptr<DeviceProvider> deviceProvider_;
    std::shared_ptr<GlobalCacheProvider> globalCacheProvider_;
    std::shared_ptr<ExceptionsProvider> exceptionsProvider_;
    std::shared_ptr<SqlDriver> sqlDriver_;
    bool enableLogging_;
    std::mutex settingsMutex_;  // serialises setEncryptedSettings; accessors never wait on it
    std::atomic<std::shared_ptr<RootComponent>> rootComponent_;
};

}  // namespace qorsdk
