// The host's road through the public entry object (QorSdk over a loopback service, data
// directory on tmpfs when /dev/shm exists), each beside the floor a host could write by hand:
// - a sign-in with the account load (the token, then the profile endpoints, every store
//   written) against the same requests made in sequence with one raw libcurl easy handle;
// - `getFilteredWorkOrders` of a 1,000-row page with 50, 1,000 or 10,000 locations already
//   cached against a raw GET of the same page text and a RapidJSON DOM parse of it.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <gtest/gtest.h>  // the test support's headers use it
#include <rapidjson/document.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../support/BenchLoop.h"
#include "../support/PageFaults.h"
#include "../support/WorkOrderPage.h"
#include "AccountStack.h"
#include "UnrestrictedFilters.h"
#include "data/core/remote/models/workorder/WorkOrdersRemote.h"
#include "providers/ExceptionsProviderImpl.h"
#include "qorsdk/adapters/QorAuthInteractor.h"
#include "qorsdk/adapters/QorAuthorizedUserInteractor.h"
#include "qorsdk/adapters/QorToolsInteractor.h"
#include "qorsdk/adapters/QorWorkOrderInteractor.h"
#include "qorsdk/api/account/ConfigurationBaseUrlsParams.h"
#include "qorsdk/api/invoices/InvoicesState.h"
#include "qorsdk/api/workorder/WorkOrderLocation.h"
#include "qorsdk/json/Record.h"
#include "qorsdk/providers/GlobalCacheProviderImpl.h"
#include "qorsdk/sdk/QorSdk.h"

namespace {

using namespace qorsdk;

// This is the row count of the served page and also what both list benchmarks demand of their
// result, so a short or failed answer cannot pass as a fast one.
constexpr int kRows = 1000;

// The stack's constructor serves these paths. `kSearch` is also the target of the floor's request,
// and `kLocations` is counted to prove that the cached locations were used.
constexpr const char* kSearch = "/v5/WorkOrders/filterBy";
constexpr const char* kFeedback = "/v3/workorders/feedback/list";
constexpr const char* kValidation = "/v3/assets/GetValidationStatusesForMultipleWorkOrders";
constexpr const char* kProviders = "/odata/providerassignment/Service.GetAssigned()";
constexpr const char* kLocations = "/v5/Locations/filter";

// A page as the service sends it; the rows use 50 locations (9000 to 9049).
std::string hostBenchPage() {
    remote::WorkOrdersRemote page;
    page.items = bench::workOrderRows(kRows);
    page.itemsCount = kRows;
    return json::httpClientJson().encode(page);
}

// Each stack gets a subdirectory of a folder named after the process, emptied first because a
// benchmark function can be called more than once in one run.
std::filesystem::path hostBenchDirectory(const std::string& name) {
    const std::filesystem::path base =
        std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    auto dir = base / ("qorsdk-host-bench-" + std::to_string(::getpid())) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The service (the account's endpoints of the account-load tests and the work-order list)
// and one entry object over a fresh data directory.
struct HostBenchStack {
    // The replies are registered before the entry object exists, and the addresses are set last,
    // through the entry object itself. After that the stack is ready for `signIn`.
    explicit HostBenchStack(const std::string& name) : directory(hostBenchDirectory(name)) {
        service.serveOrdinaryAccount();
        // The page answers a GET too: the floor's request.
        const auto page = test::ScriptedReply::json(hostBenchPage());
        // The location reply is an empty list, so a location request would not fail by itself;
        // `BM_FilteredWorkOrders` has to look for it in the server's log.
        const std::pair<const char*, const char*> answers[] = {
            {kFeedback, R"({"feedbacks":[{"Id":9,"WorkOrderId":500002,"UserId":12,"StarScore":4}]})"},
            {kValidation, R"([{"WorkOrderId":500001,"CommonWOValidationStatus":"First"}])"},
            {kProviders, R"({"value":[{"Id":3400,"Name":"Fixers"}]})"},
            {kLocations, R"({"Items":[]})"}};
        for (const char* method : {"GET", "POST"}) {
            service.serve(method, kSearch, page);
            for (const auto& [path, body] : answers) service.serve(method, path, test::ScriptedReply::json(body));
        }
        // The cache is shared with the stack, which lets a benchmark fill it directly instead of
        // through requests.
        sdk = std::make_unique<QorSdk>(http::curlEngineFactory(), test::makeDeviceProvider(), cache,
                                       std::make_shared<ExceptionsProviderImpl>(), nullptr, false, createSqlDriver(directory));
        // All four service addresses lead to the one loopback server and differ just in their path
        // prefix.
        const std::string base = service.server.baseUrl();
        expectSuccess(call<Unit>([&](auto cb) {
            QorToolsInteractor(sdk->provideTools())
                .setupUrls(ConfigurationBaseUrlsParams{base + "/public", base + "/auth", base, base + "/jwt"}, cb);
        }));
    }
    // The entry object is destroyed by hand because members are destroyed after this body, which
    // would be after its data directory had been deleted.
    ~HostBenchStack() {
        sdk.reset();
        std::filesystem::remove_all(directory);
        std::error_code ignored;
        std::filesystem::remove(directory.parent_path(), ignored);  // the process's folder, once empty
    }

    // Turns a callback operation into a blocking call: the callback stores its result in a local,
    // and the loop runs until that local is filled. The callback refers to this stack frame, so it
    // must not be called again after the return. A callback that fires at once works too.
    template <class T, class Operation>
    QoResult<T> call(Operation operation) {
        std::optional<QoResult<T>> result;
        operation([&](QoResult<T> r) { result = std::move(r); });
        bench::runLoopUntil([&] { return result.has_value(); });
        return std::move(*result);
    }
    template <class T>
    static void expectSuccess(const QoResult<T>& result) {
        // Failing loudly keeps a failed call from being measured as a quick success.
        if (!result.isSuccess()) throw std::runtime_error("a call of the entry object failed");
    }

    void signIn() {
        expectSuccess(call<Unit>([&](auto cb) { QorAuthInteractor(sdk->provideAuth()).authWithUserId("jdoe", "secret", cb); }));
    }
    void signOut() {
        expectSuccess(call<Unit>([&](auto cb) { QorAuthorizedUserInteractor(sdk->provideAuthorizedUser()).logout(cb); }));
    }

    // Members are destroyed in reverse order, so the service outlives everything declared below
    // it. The cache is also ready before the constructor body hands it to the entry object.
    test::AccountStack service;
    std::filesystem::path directory;
    std::shared_ptr<GlobalCacheProviderImpl> cache = std::make_shared<GlobalCacheProviderImpl>();
    std::unique_ptr<QorSdk> sdk;
};

// libcurl may deliver one answer in several pieces, hence the append. Returning a number other
// than the bytes offered would make it abort the transfer.
size_t hostBenchCollect(char* data, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

// One reused raw easy handle making recorded requests in sequence, each answer collected.
class RawReplay {
public:
    // Header lists are built here so that `replay` does not spend timed work on them. libcurl
    // keeps the address of `body_`, so the object must stay where it was constructed.
    RawReplay(std::string base, std::vector<test::RecordedRequest> requests)
        : base_(std::move(base)), requests_(std::move(requests)), easy_(curl_easy_init()) {
        for (const test::RecordedRequest& r : requests_) {
            curl_slist* list = nullptr;
            for (const auto& [name, value] : r.headers) {
                const std::string lower = [&] {
                    std::string l = name;
                    for (char& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                    return l;
                }();
                // libcurl makes these two itself from the URL and the body size; a recorded host
                // could name another address. Header names ignore case, so "Content-Length" is
                // compared as "content-length".
                if (lower == "host" || lower == "content-length") continue;
                // The append copies the text, so the temporary string may go.
                list = curl_slist_append(list, (name + ": " + value).c_str());
            }
            // A request without kept headers adds a null list, which keeps `headers_[i]` in step
            // with `requests_[i]`.
            headers_.push_back(list);
        }
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, hostBenchCollect);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &body_);
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    }
    // libcurl only borrows the header lists, so they are freed here.
    ~RawReplay() {
        for (curl_slist* list : headers_) curl_slist_free_all(list);
        curl_easy_cleanup(easy_);
    }
    /// Makes every request once; the length of all answers together.
    std::size_t replay() {
        std::size_t bytes = 0;
        for (std::size_t i = 0; i < requests_.size(); ++i) {
            const test::RecordedRequest& r = requests_[i];
            const std::string url = base_ + r.target;
            // Answers are appended to this buffer, so it is emptied before each request and ends
            // up holding the last answer alone.
            body_.clear();
            curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
            // This sets just the method word. Whether a body is sent is decided by the options
            // below.
            curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, r.method.c_str());
            if (r.method == "GET") {
                // Options stay on the reused handle; without this a GET after a POST would carry
                // the earlier body.
                curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
            } else {
                // libcurl does not copy these bytes; they live in `requests_` until the transfer
                // is over. The explicit size also carries empty bodies and bodies with zero bytes.
                curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, r.body.data());
                curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(r.body.size()));
            }
            curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_[i]);
            // Transport failures throw. An HTTP error status still counts as an answer, and its
            // body is added to the total.
            if (curl_easy_perform(easy_) != CURLE_OK) throw std::runtime_error("a raw request failed");
            bytes += body_.size();
        }
        return bytes;
    }
    // The reference shows the last request's answer and is overwritten by the next `replay`.
    const std::string& lastBody() const { return body_; }

private:
    std::string base_;
    std::vector<test::RecordedRequest> requests_;
    CURL* easy_;
    std::vector<curl_slist*> headers_;
    std::string body_;
};

void BM_SignIn(benchmark::State& state) {
    HostBenchStack stack("sign-in");
    const bench::PageFaults faults;
    for (auto _ : state) {
        stack.service.server.clear();  // the server's log of requests keeps its room
        stack.signIn();
        // Signing out is needed so that the next iteration signs in from the same state, but its
        // time is left out.
        state.PauseTiming();
        stack.signOut();
        state.ResumeTiming();
    }
    faults.report(state);
}

void BM_SignInRequestsWithRawCurl(benchmark::State& state) {
    HostBenchStack stack("sign-in-raw");
    // The log may already hold requests from the setup. If it held 2 here and 14 after the
    // sign-in, the first 2 are erased and 12 are replayed.
    const std::size_t before = stack.service.server.requests().size();
    stack.signIn();
    auto requests = stack.service.server.requests();
    requests.erase(requests.begin(), requests.begin() + static_cast<std::ptrdiff_t>(before));
    // Read before the list is moved into `raw`; it shows how many requests one iteration makes.
    state.counters["requests"] = static_cast<double>(requests.size());
    RawReplay raw(stack.service.server.baseUrl(), std::move(requests));
    const bench::PageFaults faults;
    for (auto _ : state) {
        stack.service.server.clear();
        benchmark::DoNotOptimize(raw.replay());
    }
    faults.report(state);
}

void BM_FilteredWorkOrders(benchmark::State& state) {
    const int cachedLocations = static_cast<int>(state.range(0));
    HostBenchStack stack("list-" + std::to_string(cachedLocations));
    stack.signIn();
    std::vector<WorkOrderLocation> locations;
    // Ids start at 9000, so 50 locations are exactly the 9000 to 9049 that the page uses. With
    // 10,000 they run to 18999, and the added ones match no row, which shows what a larger cache
    // costs.
    for (int i = 0; i < cachedLocations; ++i)
        locations.push_back({.id = 9000 + i, .storeId = std::to_string(4000 + i), .name = "Store " + std::to_string(i),
                             .city = "Springfield", .state = "IL", .zip = "62701", .address1 = std::to_string(i) + " Main Street",
                             .address2 = "Suite 5", .countryCode = "US", .isOpened = true});
    stack.cache->setWorkOrderLocationsState(std::move(locations));
    auto workOrders = std::make_shared<QorWorkOrderInteractor>(stack.sdk->provideWorkOrder());
    const auto list = [&] {
        auto page = stack.call<std::vector<SdkWorkOrderShort>>(
            [&](auto cb) { workOrders->getFilteredWorkOrders(test::unrestrictedFilters(), std::nullopt, cb); });
        // Looked at in place: getOrNull() would copy the whole page inside the timed loop.
        std::size_t rows = 0;
        // On failure this callback does not run, `rows` stays 0 and the check below throws.
        page.onSuccess([&](const std::optional<std::vector<SdkWorkOrderShort>>& value) { rows = value ? value->size() : 0; });
        if (rows != kRows) throw std::runtime_error("the list failed");
        return page;
    };
    list();  // the providers are stored by the first call
    bool fetchedLocations = false;
    const bench::PageFaults faults;
    for (auto _ : state) {
        stack.service.server.clear();
        benchmark::DoNotOptimize(list());
        // The log is cleared in every iteration, so a location request has to be remembered here
        // to be reported after the loop.
        fetchedLocations = fetchedLocations || stack.service.server.count(kLocations) > 0;
    }
    faults.report(state);
    state.SetItemsProcessed(state.iterations() * kRows);
    if (fetchedLocations) state.SkipWithError("locations were fetched");
}

// No sign-in is made: the scripted service answers the search path as soon as the stack is built.
void BM_FilteredWorkOrdersFloor(benchmark::State& state) {
    HostBenchStack stack("list-floor");
    test::RecordedRequest get;
    get.method = "GET";
    get.target = kSearch;
    get.headers = {{"Accept", "application/json"}};
    RawReplay raw(stack.service.server.baseUrl(), {get});
    const bench::PageFaults faults;
    for (auto _ : state) {
        stack.service.server.clear();
        raw.replay();
        // The document is created and destroyed inside the loop, so its memory work belongs to the
        // measured floor.
        rapidjson::Document doc;
        doc.Parse(raw.lastBody().data(), raw.lastBody().size());
        // The parse error is tested first, because a failed document has no "Items" to look up.
        if (doc.HasParseError() || doc["Items"].Size() != kRows) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(doc);
    }
    faults.report(state);
    state.SetItemsProcessed(state.iterations() * kRows);
}

}  // namespace

BENCHMARK(BM_SignInRequestsWithRawCurl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SignIn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilteredWorkOrdersFloor)->Unit(benchmark::kMillisecond);
// Each argument is a separate run with its own stack; the page stays the same and just the number
// of cached locations grows.
BENCHMARK(BM_FilteredWorkOrders)->Arg(50)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
