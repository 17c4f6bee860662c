// Creators of the root common module: the settings store and its views, the reader of error
// bodies and the HTTP failure mappers, the URL providers, and the work-order mappers and
// sources that several features share.
#include <memory>
#include <mutex>
#include <vector>

#include "data/core/local/mapper/workorder/PriorityLocalMapper.h"
#include "data/core/local/mapper/workorder/TradeLocalMapper.h"
#include "data/core/local/workorder/WorkOrderLocalDataSourceImpl.h"
#include "data/core/providers/UrlProviderImpl.h"
#include "data/core/remote/errors/ErrorCodeMapper.h"
#include "data/core/remote/errors/HttpExceptionMapper.h"
#include "data/core/remote/mapper/notes/WorkOrderNotesRemoteMapper.h"
#include "data/core/remote/mapper/servicerequestinfo/ServiceRequestInfoDataMapper.h"
#include "data/core/remote/mapper/siteaudit/WorkOrderAttachmentRemoteMapper.h"
#include "data/core/remote/mapper/workorder/FeedbackRemoteMapper.h"
#include "data/core/remote/mapper/workorder/PriorityRemoteMapper.h"
#include "data/core/remote/mapper/workorder/TradeRemoteMapper.h"
#include "data/core/remote/mapper/workorder/ValidationStatusRemoteMapper.h"
#include "data/core/remote/mapper/workorder/WorkOrderActivityRemoteMapper.h"
#include "data/core/remote/mapper/workorder/WorkOrderLocationRemoteMapper.h"
#include "data/core/remote/mapper/workorder/WorkOrderRemoteMapper.h"
#include "data/core/remote/mapper/workorder/WorkOrderStatusRemoteMapper.h"
#include "data/core/remote/workorder/WorkOrderRemoteDataSourceImpl.h"
#include "data/core/local/account/AccountTables.h"
#include "data/core/settings/AuthSettingsImpl.h"
#include "data/core/settings/SessionSettingsStore.h"
#include "data/core/settings/UrlSettingsImpl.h"
#include "data/mapper/notes/NotesMapper.h"
#include "data/mapper/workorder/PriorityMapper.h"
#include "data/mapper/workorder/TradeMapper.h"
#include "data/mapper/workorder/ValidationStatusMapper.h"
#include "data/mapper/workorder/WorkOrderActivityMapper.h"
#include "data/mapper/workorder/WorkOrderMapper.h"
#include "data/mapper/workorder/WorkOrderStatusMapper.h"
#include "db/QorSdkDatabase.h"
#include "di/components/root/RootContainer.h"
#include "platform/DefaultSettingsStore.h"
#include "qorsdk/json/Record.h"
#include "qorsdk/settings/ProfileSettings.h"

namespace qorsdk {

namespace {

// Whether this graph is the first over `driver` to reach the start-up repair. The graphs a
// root object builds later (a host's store handed in) share its driver and its tables, and a
// store of theirs that holds no session must not empty the tables another graph's session
// has filled since the start; each still repairs its own store's keys.
bool firstSessionRepairOver(const std::shared_ptr<SqlDriver>& driver) {
    // Static, and so shared by every container in the process: the graphs to be told apart live in
    // different containers, and a lock held by one of them would not protect the common list.
    static std::mutex mutex;
    // Weak pointers remember which drivers were seen without keeping a driver alive after its last
    // graph is gone.
    static std::vector<std::weak_ptr<SqlDriver>> repaired;
    std::lock_guard lock(mutex);
    // Drops the drivers that no longer exist, so the list does not grow with each root object made
    // and destroyed. An expired entry could not be mistaken for a new driver, since the comparison
    // below goes by control block and the weak pointer keeps that block allocated.
    std::erase_if(repaired, [](const std::weak_ptr<SqlDriver>& seen) { return seen.expired(); });
    // When neither pointer orders before the other, both share one control block and so mean the
    // same driver; this needs no lock() on the weak pointer. For example, after a first graph over
    // driver A, a second graph over A gets false here, while a graph over another driver B passes
    // the loop and gets true.
    for (const std::weak_ptr<SqlDriver>& seen : repaired)
        if (!seen.owner_before(driver) && !driver.owner_before(seen)) return false;
    // The driver is recorded at the question itself, under the same lock as the search. Two graphs
    // starting at once over one driver therefore cannot both get true.
    repaired.push_back(driver);
    return true;
}

}  // namespace

// The host's store when it gave one, otherwise the settings file beside the database file;
// seen through the session rules, whose start-up repair also empties the account's tables
// (when the database file exists: a start that never signed in creates no file; and only in
// the first graph over the root object's driver).
std::shared_ptr<SettingsStore> RootContainer::settingsStore() {
    return singletons_.get<SettingsStore>([this]() -> std::shared_ptr<SettingsStore> {
        // A copy of the shared pointer: values_ keeps the host's store, or stays empty when there
        // is none, and only the local pointer is replaced and later moved.
        std::shared_ptr<SettingsStore> store = values_.settingsStore;
        if (!store) store = std::make_shared<DefaultSettingsStore>(values_.database->driver().config().directory);
        // Captures the database by shared pointer and not the container, so the repair stays valid
        // for as long as the session store holds it, whatever happens to this container.
        auto repair = [database = values_.database](SettingsStore& stored) {
            // Asked before the repair and outside its callback, so the first graph claims the
            // driver even when the callback does not run. If it were asked inside, a first graph
            // with a sound session would leave the driver unclaimed, and a later graph with an
            // empty store could then wipe the tables that session has filled.
            const bool wipeTables = firstSessionRepairOver(database->sharedDriver());
            // The callback refers to the captured database and copies the flag. The reference
            // holds only while the repair lambda exists, so the callback must not be kept beyond
            // it.
            repairInterruptedSession(stored, [&database, wipeTables] {
                // A later graph over the same driver leaves here: the repair of its own store's
                // keys goes on, but the shared tables stay as they are.
                if (!wipeTables) return;
                const SqlDriver& driver = database->driver();
                // An open driver is accepted at once, and the file system is asked only when it is
                // closed. This form of exists returns false for a missing file but throws
                // std::filesystem::filesystem_error when the check itself fails, for instance when
                // access to the directory is denied.
                if (driver.isOpen() || std::filesystem::exists(driver.filePath())) wipeAccountTables(*database);
            });
        };
        // The singleton is the wrapper, not the store inside it, so the settings views below read
        // and write through the session rules. Handing a view the raw store would bypass them.
        return std::make_shared<SessionSettingsStore>(std::move(store), std::move(repair));
    });
}

// Skips keys the read record does not declare and reads leniently.
json::Json RootContainer::json() { return json::Json(json::JsonConfig::rootContainer()); }

std::shared_ptr<ErrorCodeMapper> RootContainer::errorCodeMapper() {
    // json() returns a new object at each call, so the mapper receives one of its own with the
    // container's reading rules.
    return singletons_.get<ErrorCodeMapper>([this] { return std::make_shared<ErrorCodeMapper>(json()); });
}

std::shared_ptr<HttpExceptionMapper> RootContainer::httpExceptionMapper() {
    // The error-code mapper is the shared one; the exceptions provider is the host's, read
    // straight from the given values because it has no accessor here.
    return singletons_.get<HttpExceptionMapper>(
        [this] { return std::make_shared<HttpExceptionMapper>(errorCodeMapper(), values_.exceptionsProvider); });
}

// The authentication, URL and profile views are separate objects over the one settingsStore
// singleton. Whichever is requested first causes the store to be made, and they all work on the
// same stored values.
std::shared_ptr<AuthSettings> RootContainer::authSettings() {
    return singletons_.get<AuthSettings>([this] { return std::make_shared<AuthSettingsImpl>(settingsStore()); });
}

std::shared_ptr<UrlSettings> RootContainer::urlSettings() {
    return singletons_.get<UrlSettings>([this] { return std::make_shared<UrlSettingsImpl>(settingsStore()); });
}

std::shared_ptr<ProfileSettings> RootContainer::profileSettings() {
    return singletons_.get<ProfileSettings>([this] { return std::make_shared<ProfileSettingsImpl>(settingsStore()); });
}

// This delegate and the ones after it, down to assetProviderDelegate, follow one pattern: a
// singleton over the shared urlSettings. A remote source that asks for a delegate therefore gets
// the same object that urlProvider receives.
std::shared_ptr<InvoicesUrlProviderDelegate> RootContainer::invoicesUrlProviderDelegate() {
    return singletons_.get<InvoicesUrlProviderDelegate>(
        [this] { return std::make_shared<InvoicesUrlProviderDelegateImpl>(urlSettings()); });
}

std::shared_ptr<SubscribersUrlProviderDelegate> RootContainer::subscribersUrlProviderDelegate() {
    return singletons_.get<SubscribersUrlProviderDelegate>(
        [this] { return std::make_shared<SubscribersUrlProviderDelegateImpl>(urlSettings()); });
}

std::shared_ptr<CategoriesUrlProviderDelegate> RootContainer::categoriesUrlProviderDelegate() {
    return singletons_.get<CategoriesUrlProviderDelegate>(
        [this] { return std::make_shared<CategoriesUrlProviderDelegateImpl>(urlSettings()); });
}

std::shared_ptr<LocationUrlProviderDelegate> RootContainer::locationUrlProviderDelegate() {
    return singletons_.get<LocationUrlProviderDelegate>(
        [this] { return std::make_shared<LocationUrlProviderDelegateImpl>(urlSettings()); });
}

// Despite its name this is built over the URL settings like its neighbours, and it is one of the
// delegates passed to the URL provider.
std::shared_ptr<NotificationSettingsDelegate> RootContainer::notificationSettingsDelegate() {
    return singletons_.get<NotificationSettingsDelegate>(
        [this] { return std::make_shared<NotificationSettingsDelegateImpl>(urlSettings()); });
}

std::shared_ptr<ProvidersUrlProviderDelegate> RootContainer::providersUrlProviderDelegate() {
    return singletons_.get<ProvidersUrlProviderDelegate>(
        [this] { return std::make_shared<ProvidersUrlProviderDelegateImpl>(urlSettings()); });
}

std::shared_ptr<SiteAuditProviderDelegate> RootContainer::siteAuditProviderDelegate() {
    return singletons_.get<SiteAuditProviderDelegate>(
        [this] { return std::make_shared<SiteAuditProviderDelegateImpl>(urlSettings()); });
}

std::shared_ptr<ProposalProviderDelegate> RootContainer::proposalProviderDelegate() {
    return singletons_.get<ProposalProviderDelegate>(
        [this] { return std::make_shared<ProposalProviderDelegateImpl>(urlSettings()); });
}

// The implementation class is called WorkOrderProviderDelegateImpl, without the Url that the
// interface has in its name.
std::shared_ptr<WorkOrderUrlProviderDelegate> RootContainer::workOrderUrlProviderDelegate() {
    return singletons_.get<WorkOrderUrlProviderDelegate>(
        [this] { return std::make_shared<WorkOrderProviderDelegateImpl>(urlSettings()); });
}

std::shared_ptr<AssetProviderDelegate> RootContainer::assetProviderDelegate() {
    return singletons_.get<AssetProviderDelegate>(
        [this] { return std::make_shared<AssetProviderDelegateImpl>(urlSettings()); });
}

std::shared_ptr<UrlProvider> RootContainer::urlProvider() {
    return singletons_.get<UrlProvider>([this] {
        // The first request makes the URL settings and all ten delegates that do not exist yet.
        // The work-order delegate comes before the proposal one here, the reverse of the order in
        // which the accessors are declared. C++ does not fix the order in which the arguments are
        // evaluated, so no accessor may rely on another having run before it.
        return std::make_shared<UrlProviderImpl>(
            urlSettings(), invoicesUrlProviderDelegate(), subscribersUrlProviderDelegate(),
            categoriesUrlProviderDelegate(), locationUrlProviderDelegate(), notificationSettingsDelegate(),
            providersUrlProviderDelegate(), siteAuditProviderDelegate(), workOrderUrlProviderDelegate(),
            proposalProviderDelegate(), assetProviderDelegate());
    });
}

// From here to workOrderLocationRemoteMapper the accessors bypass singletons_ and make a new
// object at each call, so two results of tradeMapper() never compare equal. The pointers are to
// const: a consumer can share its mapper but not change it through them. State that must be common
// to several features therefore has no place in these classes.
std::shared_ptr<const TradeMapper> RootContainer::tradeMapper() { return std::make_shared<TradeMapper>(); }

std::shared_ptr<const ValidationStatusMapper> RootContainer::validationStatusMapper() {
    return std::make_shared<ValidationStatusMapper>();
}

std::shared_ptr<const PriorityMapper> RootContainer::priorityMapper() { return std::make_shared<PriorityMapper>(); }

std::shared_ptr<const WorkOrderMapper> RootContainer::workOrderMapper() { return std::make_shared<WorkOrderMapper>(); }

std::shared_ptr<const NotesMapper> RootContainer::notesMapper() { return std::make_shared<NotesMapper>(); }

std::shared_ptr<const WorkOrderActivityMapper> RootContainer::workOrderActivityMapper() {
    return std::make_shared<WorkOrderActivityMapper>();
}

std::shared_ptr<const WorkOrderStatusMapper> RootContainer::workOrderStatusMapper() {
    return std::make_shared<WorkOrderStatusMapper>();
}

std::shared_ptr<const WorkOrderAttachmentRemoteMapper> RootContainer::workOrderAttachmentRemoteMapper() {
    return std::make_shared<WorkOrderAttachmentRemoteMapper>();
}

std::shared_ptr<const WorkOrderRemoteMapper> RootContainer::workOrderRemoteMapper() {
    return std::make_shared<WorkOrderRemoteMapper>();
}

std::shared_ptr<const TradeRemoteMapper> RootContainer::tradeRemoteMapper() {
    return std::make_shared<TradeRemoteMapper>();
}

std::shared_ptr<const ValidationStatusRemoteMapper> RootContainer::validationStatusRemoteMapper() {
    return std::make_shared<ValidationStatusRemoteMapper>();
}

std::shared_ptr<const PriorityRemoteMapper> RootContainer::priorityRemoteMapper() {
    return std::make_shared<PriorityRemoteMapper>();
}

std::shared_ptr<const WorkOrderNotesRemoteMapper> RootContainer::workOrderNotesRemoteMapper() {
    return std::make_shared<WorkOrderNotesRemoteMapper>();
}

std::shared_ptr<const WorkOrderActivityRemoteMapper> RootContainer::workOrderActivityRemoteMapper() {
    return std::make_shared<WorkOrderActivityRemoteMapper>();
}

std::shared_ptr<const FeedbackRemoteMapper> RootContainer::feedbackRemoteMapper() {
    return std::make_shared<FeedbackRemoteMapper>();
}

std::shared_ptr<const WorkOrderLocationRemoteMapper> RootContainer::workOrderLocationRemoteMapper() {
    return std::make_shared<WorkOrderLocationRemoteMapper>();
}

// Keeps the mappers made for it; the status mapper is the root's one.
std::shared_ptr<WorkOrderRemoteDataSource> RootContainer::workOrderRemoteDataSource() {
    return singletons_.get<WorkOrderRemoteDataSource>([this] {
        // The mapper accessors run only inside this creator, so the source is given one set, made
        // once, however often it is requested. A mapper that another caller gets from, say,
        // tradeRemoteMapper() is a different object. Not all collaborators come from this module:
        // the HTTP client, the service-request mapper and the status mapper belong to other groups
        // of the container.
        return std::make_shared<WorkOrderRemoteDataSourceImpl>(
            httpClient(), httpExceptionMapper(), workOrderUrlProviderDelegate(), workOrderAttachmentRemoteMapper(),
            serviceRequestInfoDataMapper(), workOrderRemoteMapper(), tradeRemoteMapper(), priorityRemoteMapper(),
            workOrderNotesRemoteMapper(), validationStatusRemoteMapper(), workOrderActivityRemoteMapper(),
            workOrderStatusRemoteMapper(), feedbackRemoteMapper(), workOrderLocationRemoteMapper());
    });
}

TradeLocalMapper RootContainer::tradeLocalMapper() { return {}; }

PriorityLocalMapper RootContainer::priorityLocalMapper() { return {}; }

std::shared_ptr<WorkOrderLocalDataSource> RootContainer::workOrderLocalDataSource() {
    return singletons_.get<WorkOrderLocalDataSource>([this] {
        // A reference is enough because it is used only while the creator runs, and values_ holds
        // the database during that time. It must not be null, as it is dereferenced unchecked.
        QorSdkDatabase& db = *values_.database;
        // The three query objects come from the database, so overDatabase gives the source a
        // deleter that holds it. A caller that keeps the source after the container is gone still
        // has a live database under it.
        return overDatabase<WorkOrderLocalDataSourceImpl>(
            db.queries<WeatherTypeLocalQueries>(), db.queries<PriorityLocalQueries>(), db.queries<TradeLocalQueries>(),
            tradeLocalMapper(), priorityLocalMapper());
    });
}

}  // namespace qorsdk
