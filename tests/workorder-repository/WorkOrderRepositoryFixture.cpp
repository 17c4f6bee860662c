/*
 * Builds the work-order repository on its real data sources and mappers and lets it talk to a
 * scripted server. A request passes through an engine that notes how the transfer ended, then over
 * curl to the server, whose handler looks the path up in a route table. Tests fill that table with
 * answer() and may watch arrivals through a hook. The table and the transfer log are shared
 * between the test and the code serving requests, so each is used under its own mutex. Gates still
 * held are opened on teardown.
 */
#include "WorkOrderRepositoryFixture.h"

#include "data/core/local/storelocations/StoreLocationsLocalDataSourceImpl.h"
#include "data/core/providers/AssetProviderDelegate.h"
#include "data/core/providers/CategoriesUrlProviderDelegate.h"
#include "data/core/providers/LocationUrlProviderDelegate.h"
#include "data/core/providers/ProvidersUrlProviderDelegate.h"
#include "data/core/remote/asset/AssetRemoteDataSourceImpl.h"
#include "data/core/remote/categories/CategoriesRemoteDataSourceImpl.h"
#include "data/core/remote/locations/LocationsRemoteDataSourceImpl.h"
#include "data/core/remote/providers/ProvidersRemoteDataSourceImpl.h"
#include "data/repositories/categories/CategoriesRepositoryImpl.h"
#include "data/repositories/locations/LocationsRepositoryImpl.h"
#include "data/repositories/providers/ProvidersRepositoryImpl.h"
#include "providers/ExceptionsProviderImpl.h"
#include "qorsdk/api/provider/ProviderRemoteMapper.h"
#include "qorsdk/core/Throwable.h"

namespace qorsdk::test {

namespace {

// The path of an absolute address, without its query.
std::string pathOf(const std::string& url) {
    // The search for the path begins behind "://"; otherwise the scheme's own slashes would be
    // taken for its start. Text without a scheme is searched from the beginning.
    const auto scheme = url.find("://");
    const auto start = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    // An address that ends with its host stands for the root.
    if (start == std::string::npos) return "/";
    // With no "?" the find gives npos, and the length becomes larger than what is left, which
    // substr cuts to the end of the text. For "/a?x=1" the start is 0 and the "?" is at 2, so "/a"
    // remains.
    return url.substr(start, url.find('?', start) - start);
}

// Wraps another engine and adds one log entry per finished transfer, passing result and failure on
// unchanged. The log and its mutex are shared, so an engine can keep writing to them regardless of
// who else holds them.
class TransferRecordingEngine final : public http::HttpEngine {
public:
    TransferRecordingEngine(std::shared_ptr<http::HttpEngine> inner, std::shared_ptr<std::mutex> mutex,
                            std::shared_ptr<std::vector<Transfer>> log)
        : inner_(std::move(inner)), mutex_(std::move(mutex)), log_(std::move(log)) {}

    Task<http::HttpResponseData> execute(std::shared_ptr<const http::HttpRequest> request, http::Timeouts limits) override {
        // Taken before the request is moved into the inner call, after which the pointer is empty.
        const std::string path = pathOf(request->url);
        // "answered" covers every response, whatever its status, so a 500 counts as answered too.
        std::string outcome = "answered";
        std::exception_ptr failure;
        std::optional<http::HttpResponseData> response;
        try {
            response = co_await inner_->execute(std::move(request), limits);
        } catch (...) {
            // The exception is only kept here, so that success and failure both pass through the
            // one place that writes the log.
            failure = std::current_exception();
            outcome = isCancellation(failure) ? "cancelled" : "failed";
        }
        {
            // The lock lives in a block without a co_await, so it is never held while the
            // coroutine is suspended.
            std::lock_guard lock(*mutex_);
            log_->push_back({path, outcome});
        }
        // Rethrown only after the entry is written: when the caller learns of the failure,
        // outcomeOf can already see it.
        if (failure) std::rethrow_exception(failure);
        co_return std::move(*response);
    }
    bool isPlatformEngine() const noexcept override { return inner_->isPlatformEngine(); }

private:
    std::shared_ptr<http::HttpEngine> inner_;
    std::shared_ptr<std::mutex> mutex_;
    std::shared_ptr<std::vector<Transfer>> log_;
};

http::HttpEngineFactory recordingFactory(std::shared_ptr<std::mutex> mutex, std::shared_ptr<std::vector<Transfer>> log) {
    // The returned function owns shares of the mutex and the log, so every engine it makes writes
    // to the same list.
    return [mutex, log](std::vector<http::EngineConfigurationStep> steps) -> std::shared_ptr<http::HttpEngine> {
        // The details tests hold ten answers until all ten requests have arrived: no cap.
        steps.push_back([](http::EngineConfiguration& c) { c.maxConnectionsPerHost = 0; });
        return std::make_shared<TransferRecordingEngine>(http::curlEngineFactory()(std::move(steps)), mutex, log);
    };
}

}  // namespace

// transferMutex and transferLog are handed over while stack is being initialised, so they must
// hold their objects by then. Members are initialised in the order they are declared, not in the
// order written here.
WorkOrderRepositoryTest::WorkOrderRepositoryTest() : stack(false, DeviceValues{}, recordingFactory(transferMutex, transferLog)) {
    stack.useServerAsBase();
    stack.signIn();
    // Captures the shared route table and not the fixture, so the handler stays valid on its own.
    stack.server.fallback([routes = routes_](const RecordedRequest& request) {
        // A path without a route is answered with an empty 404, so an unexpected request fails
        // visibly and does not hang.
        Route route{.body = "", .status = 404, .gate = nullptr};
        std::function<void(const std::string&)> arrival;
        {
            // The route and the hook are copied out under the lock, which is released before the
            // hook runs. A hook that calls answer() or onArrival() would otherwise ask for the
            // mutex its own thread holds.
            std::lock_guard lock(routes->mutex);
            if (const auto it = routes->byPath.find(request.path); it != routes->byPath.end()) route = it->second;
            arrival = routes->arrival;
        }
        // Called before the reply is handed over, so a hook can open the very gate that would hold
        // this answer.
        if (arrival) arrival(request.path);
        ScriptedReply reply = ScriptedReply::json(route.body, route.status);
        reply.heldBy = route.gate;
        return reply;
    });

    // One mapper serves all the remote sources, so an HTTP error turns into the same exception
    // types whichever request failed.
    auto exceptionMapper =
        std::make_shared<const HttpExceptionMapper>(stack.errorCodeMapper, std::make_shared<const ExceptionsProviderImpl>());
    local = std::make_shared<WorkOrderLocalDataSourceImpl>(db->queries<WeatherTypeLocalQueries>(), db->queries<PriorityLocalQueries>(),
                                                           db->queries<TradeLocalQueries>(), TradeLocalMapper{},
                                                           PriorityLocalMapper{});
    remote = std::make_shared<WorkOrderRemoteDataSourceImpl>(
        stack.client, exceptionMapper, std::make_shared<WorkOrderProviderDelegateImpl>(stack.urlSettings),
        std::make_shared<WorkOrderAttachmentRemoteMapper>(), std::make_shared<ServiceRequestInfoDataMapper>(),
        std::make_shared<WorkOrderRemoteMapper>(), std::make_shared<TradeRemoteMapper>(), std::make_shared<PriorityRemoteMapper>(),
        std::make_shared<WorkOrderNotesRemoteMapper>(), std::make_shared<ValidationStatusRemoteMapper>(),
        std::make_shared<WorkOrderActivityRemoteMapper>(), std::make_shared<WorkOrderStatusRemoteMapper>(),
        std::make_shared<FeedbackRemoteMapper>(), std::make_shared<WorkOrderLocationRemoteMapper>());
    auto categories = std::make_shared<CategoriesRepositoryImpl>(
        categoriesLocal, std::make_shared<CategoriesRemoteDataSourceImpl>(
                             stack.client, std::make_shared<CategoriesUrlProviderDelegateImpl>(stack.urlSettings), exceptionMapper));
    // Provider names are stored through the database, which is why a second list call in the same
    // test asks for no providers.
    providersLocal = std::make_shared<ProvidersLocalDataSourceImpl>(db->queries<ProviderLocalQueries>());
    auto providers = std::make_shared<ProvidersRepositoryImpl>(
        std::make_shared<ProvidersRemoteDataSourceImpl>(stack.client,
                                                        std::make_shared<ProvidersUrlProviderDelegateImpl>(stack.urlSettings),
                                                        exceptionMapper, std::make_shared<ProviderRemoteMapper>(),
                                                        std::make_shared<ProviderDataMapper>()),
        providersLocal, std::make_shared<mapper::ProviderMapper>());
    auto locations = std::make_shared<LocationsRepositoryImpl>(
        std::make_shared<LocationsRemoteDataSourceImpl>(
            stack.client, std::make_shared<LocationUrlProviderDelegateImpl>(stack.urlSettings), exceptionMapper,
            std::make_shared<const LocationsRemoteMapper>(), std::make_shared<const DistrictsRemoteMapper>(),
            std::make_shared<const NotesRemoteMapper>()),
        std::make_shared<const LocationsMapper>(), std::make_shared<const locations::NotesMapper>(),
        std::make_shared<StoreLocationsLocalDataSourceImpl>(db->queries<StoreLocationLocalQueries>()));
    auto assets = std::make_shared<AssetRemoteDataSourceImpl>(std::make_shared<AssetProviderDelegateImpl>(stack.urlSettings),
                                                              stack.client, exceptionMapper, AssetsRemoteMapper{});

    // The cache passed last is the fixture's own object, so tests can look at what the repository
    // has stored.
    repository = std::make_shared<WorkOrderRepositoryImpl>(
        local, remote, categories, providers, locations, assets, std::make_shared<TradeMapper>(),
        std::make_shared<PriorityMapper>(), std::make_shared<WorkOrderMapper>(), std::make_shared<NotesMapper>(),
        std::make_shared<ValidationStatusMapper>(), std::make_shared<WorkOrderActivityMapper>(),
        std::make_shared<WorkOrdersParamsMapper>(), std::make_shared<FeedbackMapper>(),
        std::make_shared<WorkOrderLocationMapper>(), std::make_shared<WorkOrderAssetMapper>(),
        std::make_shared<WorkOrderStatusMapper>(), cache);
}

// The body of a destructor runs before the members are destroyed, so the gates open while the
// server inside stack is still up.
WorkOrderRepositoryTest::~WorkOrderRepositoryTest() {
    // Let every held answer go, so that no connection waits while the server stops.
    std::lock_guard lock(routes_->mutex);
    // Only gates still in the table are reached; one whose routes have all been replaced is not.
    // Several routes may share a gate, so open() can be called on it repeatedly.
    for (auto& [path, route] : routes_->byPath)
        if (route.gate) route.gate->open();
}

// Replaces the whole route of the path, its status and gate included. It applies to requests that
// arrive afterwards; one already being handled works on its own copy.
void WorkOrderRepositoryTest::answer(const std::string& path, std::string body, int status,
                                     std::shared_ptr<AnswerGate> gate) {
    std::lock_guard lock(routes_->mutex);
    routes_->byPath[path] = Route{.body = std::move(body), .status = status, .gate = std::move(gate)};
}

// There is one hook at a time: a new one takes the place of the old, and nullptr removes it.
void WorkOrderRepositoryTest::onArrival(std::function<void(const std::string& path)> hook) {
    std::lock_guard lock(routes_->mutex);
    routes_->arrival = std::move(hook);
}

std::vector<std::string> WorkOrderRepositoryTest::paths() const {
    std::vector<std::string> out;
    for (const RecordedRequest& r : requests()) out.push_back(r.path);
    return out;
}

// Gives one entry per request to the path, so the length of the result also tells how often it was
// asked.
std::vector<std::string> WorkOrderRepositoryTest::bodiesOf(std::string_view path) const {
    std::vector<std::string> out;
    for (const RecordedRequest& r : requests())
        if (r.path == path) out.push_back(r.body);
    return out;
}

// Reports the first finished transfer of the path, or an empty string while there is none.
// Clearing the server does not clear this log, so after a second call in the same test the result
// is still that of the first.
std::string WorkOrderRepositoryTest::outcomeOf(const std::string& path) const {
    std::lock_guard lock(*transferMutex);
    for (const Transfer& t : *transferLog)
        if (t.path == path) return t.outcome;
    return "";
}

}  // namespace qorsdk::test
