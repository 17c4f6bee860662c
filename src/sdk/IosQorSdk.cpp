/*
 * Builds the whole library from plain host values and hands out facades over its features. The
 * constructor makes the database driver and the device provider, then passes both with the cache,
 * the exceptions provider and the log sink to one QorSdk, which it owns. Each accessor asks that
 * object for a feature object and wraps it in a new facade, so nothing is cached here and the
 * order of accessor calls does not matter.
 */
#include "qorsdk/sdk/IosQorSdk.h"

#include "providers/DeviceProviderImpl.h"
#include "providers/ExceptionsProviderImpl.h"
#include "qorsdk/adapters/QorAuthInteractor.h"
#include "qorsdk/adapters/QorAuthorizedUserInteractor.h"
#include "qorsdk/adapters/QorCategoriesInteractor.h"
#include "qorsdk/adapters/QorCreateWorkOrderInteractor.h"
#include "qorsdk/adapters/QorLocationsInteractor.h"
#include "qorsdk/adapters/QorMigrationInteractor.h"
#include "qorsdk/adapters/QorNotificationsInteractor.h"
#include "qorsdk/adapters/QorNotificationsUnsubscribePush.h"
#include "qorsdk/adapters/QorProposalInteractor.h"
#include "qorsdk/adapters/QorTokenInteractor.h"
#include "qorsdk/adapters/QorToolsInteractor.h"
#include "qorsdk/adapters/QorUnauthorizedUserInteractor.h"
#include "qorsdk/adapters/QorUserAccessInteractor.h"
#include "qorsdk/adapters/QorWorkOrderInteractor.h"
#include "qorsdk/api/invoices/InvoicesState.h"
#include "qorsdk/api/workorder/WorkOrderLocation.h"
#include "qorsdk/core/Logger.h"
#include "qorsdk/providers/GlobalCacheProviderImpl.h"
#include "qorsdk/sdk/QorSdk.h"
#include "qorsdk/settings/FileSettingsStore.h"

namespace qorsdk {

// An empty dataDirectory selects the default directory of FileSettingsStore. The test for
// emptiness is evaluated before the move, and only the chosen branch runs, so the argument is
// never read after being moved from.
IosQorSdk::IosQorSdk(bool enableLogging, std::string appVersion, std::string authorizationToken,
                     std::string deviceDescription, std::string deviceTitle, std::string deviceModel,
                     std::string osRelease, std::string currentLanguage, std::string country,
                     std::map<std::string, std::string> localizeFormatHeaders,
                     std::function<void(http::EngineConfiguration&)> sessionConfiguration,
                     std::filesystem::path dataDirectory)
    : dataDirectory_(dataDirectory.empty() ? FileSettingsStore::defaultDirectory() : std::move(dataDirectory)) {
    // The member is copied into the call, not moved, so dataDirectory_ still holds the path
    // afterwards.
    auto sqlDriver = createSqlDriver(dataDirectory_);
    // Nearly all of these arguments are strings, so two in the wrong order would still compile:
    // they must follow the DeviceProviderImpl constructor, with the fixed "iOS" in the place of
    // osTitle. The platform values are left at their default, so deviceId() is the empty text and
    // languageCode() reads the locale settings.
    auto deviceProvider = std::make_shared<DeviceProviderImpl>(
        std::move(appVersion), std::move(deviceDescription), std::move(deviceTitle), std::move(deviceModel), "iOS",
        std::move(osRelease), std::move(currentLanguage), std::move(country), std::move(localizeFormatHeaders),
        std::move(sessionConfiguration), std::move(authorizationToken));
    // With logging off the sink is null; QorSdk adds a sink only when enableLogging is true, so
    // the two arguments must agree. The driver and the provider are moved in, as nothing here uses
    // them again.
    sdk_ = std::make_unique<QorSdk>(
        http::curlEngineFactory(), std::move(deviceProvider), std::make_shared<GlobalCacheProviderImpl>(),
        std::make_shared<ExceptionsProviderImpl>(), enableLogging ? makeConsoleLogSink() : nullptr, enableLogging,
        std::move(sqlDriver));
}

// Defined here, where QorSdk.h is included, because destroying the owned QorSdk needs its complete
// type.
IosQorSdk::~IosQorSdk() = default;

std::shared_ptr<QorAuthInteractor> IosQorSdk::provideAuthInteractor() {
    return std::make_shared<QorAuthInteractor>(sdk_->provideAuth());
}

std::shared_ptr<QorTokenInteractor> IosQorSdk::provideTokenInteractor() {
    return std::make_shared<QorTokenInteractor>(sdk_->provideToken());
}

std::shared_ptr<QorToolsInteractor> IosQorSdk::provideToolsInteractor() {
    return std::make_shared<QorToolsInteractor>(sdk_->provideTools());
}

std::shared_ptr<QorMigrationInteractor> IosQorSdk::provideMigrationInteractor() {
    return std::make_shared<QorMigrationInteractor>(sdk_->provideMigration());
}

std::shared_ptr<QorAuthorizedUserInteractor> IosQorSdk::provideAuthorizedUserInteractor() {
    return std::make_shared<QorAuthorizedUserInteractor>(sdk_->provideAuthorizedUser());
}

std::shared_ptr<QorUnauthorizedUserInteractor> IosQorSdk::provideUnauthorizedUserInteractor() {
    return std::make_shared<QorUnauthorizedUserInteractor>(sdk_->provideUnauthorizedUser());
}

std::shared_ptr<QorUserAccessInteractor> IosQorSdk::provideUserAccessInteractor() {
    return std::make_shared<QorUserAccessInteractor>(sdk_->provideUserAccess());
}

std::shared_ptr<QorWorkOrderInteractor> IosQorSdk::provideWorkOrderInteractor() {
    return std::make_shared<QorWorkOrderInteractor>(sdk_->provideWorkOrder());
}

// The feature object behind this facade comes from provideSubscribers(), the one accessor here
// whose name does not match.
std::shared_ptr<QorCreateWorkOrderInteractor> IosQorSdk::provideCreateWorkOrderInteractor() {
    return std::make_shared<QorCreateWorkOrderInteractor>(sdk_->provideSubscribers());
}

std::shared_ptr<QorCategoriesInteractor> IosQorSdk::provideCategoriesInteractor() {
    return std::make_shared<QorCategoriesInteractor>(sdk_->provideCategories());
}

std::shared_ptr<QorProposalInteractor> IosQorSdk::provideProposal() {
    return std::make_shared<QorProposalInteractor>(sdk_->provideProposal());
}

// Locations.
std::shared_ptr<QorLocationsInteractor> IosQorSdk::provideLocationsInteractor() {
    return std::make_shared<QorLocationsInteractor>(sdk_->provideLocations());
}

std::shared_ptr<QorNotificationsInteractor> IosQorSdk::provideNotifications() {
    return std::make_shared<QorNotificationsInteractor>(sdk_->provideNotifications());
}

std::shared_ptr<QorNotificationsUnsubscribePush> IosQorSdk::provideNotificationsUnsubscribePush() {
    return std::make_shared<QorNotificationsUnsubscribePush>(sdk_->provideNotificationsUnsubscribePush());
}

}  // namespace qorsdk
