#pragma once
// The object an application creates to start the library. From the host's descriptors it
// builds the device, cache and exceptions providers, the driver of the database file and the
// console log sink, takes the library's HTTP engine (libcurl), and builds the one root object
// over them. Afterwards it hands out the callback facades: every accessor call builds a new
// facade over a new feature object.
//
// Construction opens no file and sends nothing. The database file "qorsdkdatabase.db" and
// the settings file "settings.json" live in the data directory; the database file is created
// at schema version 49, or an older one upgraded, at its first use.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "qorsdk/http/HttpEngine.h"

namespace qorsdk {

class QorSdk;
class QorAuthInteractor;
class QorAuthorizedUserInteractor;
class QorLocationsInteractor;
class QorNotificationsInteractor;
class QorNotificationsUnsubscribePush;
class QorMigrationInteractor;
class QorTokenInteractor;
class QorToolsInteractor;
class QorUnauthorizedUserInteractor;
class QorUserAccessInteractor;
class QorWorkOrderInteractor;
class QorCreateWorkOrderInteractor;
class QorCategoriesInteractor;
class QorProposalInteractor;
class QorInvoicesInteractor;
class QorInvoicesInfoIntercator;
class QorInvoiceFiltersInteractor;
class QorInvoicesUpdateIntercator;
class QorInvoicesSearchIntercator;
class QorSiteAuditInteractor;

class IosQorSdk {
public:
    /// `enableLogging` installs a console log sink and turns on the HTTP traffic log; only then
    /// is `sessionConfiguration` given the HTTP engine's configuration, once, before the
    /// engine's first request. `authorizationToken` is the initial client credential of the
    /// token requests. `dataDirectory` holds the database and settings files; when empty it is
    /// "$XDG_DATA_HOME/qorsdk", or "~/.local/share/qorsdk" without an absolute XDG_DATA_HOME.
    /// Raises SettingsStoreException only when no data directory is given and no home
    /// directory is known.
    IosQorSdk(bool enableLogging, std::string appVersion, std::string authorizationToken, std::string deviceDescription,
              std::string deviceTitle, std::string deviceModel, std::string osRelease, std::string currentLanguage,
              std::string country, std::map<std::string, std::string> localizeFormatHeaders,
              std::function<void(http::EngineConfiguration&)> sessionConfiguration,
              std::filesystem::path dataDirectory = {});
    ~IosQorSdk();
    IosQorSdk(const IosQorSdk&) = delete;
    IosQorSdk& operator=(const IosQorSdk&) = delete;

    /// The directory of the database and settings files.
    const std::filesystem::path& dataDirectory() const noexcept { return dataDirectory_; }

    // Signing in, the session's token pair, base addresses, session take-over.
    std::shared_ptr<QorAuthInteractor> provideAuthInteractor();
    std::shared_ptr<QorTokenInteractor> provideTokenInteractor();
    std::shared_ptr<QorToolsInteractor> provideToolsInteractor();
    std::shared_ptr<QorMigrationInteractor> provideMigrationInteractor();

    // The signed-in user, the signed-out user's question, the user's access checks.
    std::shared_ptr<QorAuthorizedUserInteractor> provideAuthorizedUserInteractor();
    std::shared_ptr<QorUnauthorizedUserInteractor> provideUnauthorizedUserInteractor();
    std::shared_ptr<QorUserAccessInteractor> provideUserAccessInteractor();

    // Work orders, the lookups of work-order creation, the categories and the proposals.
    std::shared_ptr<QorWorkOrderInteractor> provideWorkOrderInteractor();
    std::shared_ptr<QorCreateWorkOrderInteractor> provideCreateWorkOrderInteractor();
    std::shared_ptr<QorCategoriesInteractor> provideCategoriesInteractor();
    std::shared_ptr<QorProposalInteractor> provideProposal();

    // Locations.
    std::shared_ptr<QorLocationsInteractor> provideLocationsInteractor();

    // Notifications per location and the push unsubscription.
    std::shared_ptr<QorNotificationsInteractor> provideNotifications();
    std::shared_ptr<QorNotificationsUnsubscribePush> provideNotificationsUnsubscribePush();

    // Invoices: the list, the look-ups, the saved filters, the status actions and the search.
    std::shared_ptr<QorInvoicesInteractor> provideInvoicesInteractor();
    std::shared_ptr<QorInvoicesInfoIntercator> provideInvoiceInfoInteractor();
    std::shared_ptr<QorInvoiceFiltersInteractor> provideInvoicesFiltersInteractor();
    std::shared_ptr<QorInvoicesUpdateIntercator> provideInvoicesUpdateInteractor();
    std::shared_ptr<QorInvoicesSearchIntercator> provideInvoicesSearchInteractor();

    // Site audits: a new facade over a new feature object and two new attachment mappers.
    std::shared_ptr<QorSiteAuditInteractor> provideQorSiteAuditInteractor();

private:
    std::filesystem::path dataDirectory_;
    std::unique_ptr<QorSdk> sdk_;
};

}  // namespace qorsdk
