// 1,000 sequential small GETs to a loopback server: with one reused raw libcurl easy handle,
// through the library's engine alone, and through the whole HTTP client (these two on the
// main loop).
// Run with repetitions and interleaving on a noisy machine, e.g.
//   http_bench --benchmark_repetitions=12 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>

#include "LoopbackServer.h"
#include "qorsdk/core/MainLoop.h"
#include "qorsdk/core/Spawn.h"
#include "qorsdk/http/HttpClient.h"

namespace {

constexpr int kRequests = 1000;
// The limits the SDK's client sets, for the engine alone as for the client.
constexpr qorsdk::http::Timeouts kLimits{std::chrono::seconds(60), std::chrono::seconds(60), std::chrono::seconds(60)};

qorsdk::test::LoopbackServer& server() {
    static auto* s = [] {
        auto* srv = new qorsdk::test::LoopbackServer();
        srv->fallback([](auto&) { return qorsdk::test::ScriptedReply::json(R"({"ok":true})"); });
        return srv;
    }();
    return *s;
}

qorsdk::Task<void> getMany(std::shared_ptr<qorsdk::http::HttpClient> client, std::string url) {
    for (int i = 0; i < kRequests; ++i) {
        auto answer = co_await client->execute({qorsdk::http::HttpMethod::Get, url});
        benchmark::DoNotOptimize(answer.status());
    }
}

// Runs one batch per benchmark iteration on the main loop; the loop returns once the batch is
// done, as an idle engine holds no work.
template <class MakeBatch>
void runBatches(benchmark::State& state, MakeBatch makeBatch) {
    auto& loop = qorsdk::MainLoop::instance();
    for (auto _ : state) {
        bool done = false;
        qorsdk::launch(loop.executor(), makeBatch(), [&](std::exception_ptr) { done = true; });
        loop.run();
        if (!done) state.SkipWithError("the loop stopped early");
    }
    state.SetItemsProcessed(state.iterations() * kRequests);
}

void ThroughHttpClient(benchmark::State& state) {
    qorsdk::http::HttpClientConfig config;
    config.expectSuccess = true;
    config.acceptJson = true;
    config.followRedirects = true;
    config.timeouts = kLimits;
    auto client = qorsdk::http::HttpClient::create(qorsdk::http::curlEngineFactory()({}), config);
    const std::string url = server().url("/small");
    runBatches(state, [&] { return getMany(client, url); });
    state.counters["connections"] = static_cast<double>(server().connectionCount());
}

// The engine alone, with the one header the client would add.
qorsdk::Task<void> engineMany(std::shared_ptr<qorsdk::http::HttpEngine> engine, std::string url) {
    for (int i = 0; i < kRequests; ++i) {
        auto r = std::make_shared<qorsdk::http::HttpRequest>();
        r->url = url;
        r->headers.append("Accept", "application/json");
        auto answer = co_await engine->execute(std::move(r), kLimits);
        benchmark::DoNotOptimize(answer.status);
    }
}

void ThroughEngine(benchmark::State& state) {
    auto engine = qorsdk::http::curlEngineFactory()({});
    const std::string url = server().url("/small");
    runBatches(state, [&] { return engineMany(engine, url); });
}

size_t discard(char*, size_t size, size_t count, void*) { return size * count; }

void RawCurlEasyHandle(benchmark::State& state) {
    CURL* easy = curl_easy_init();
    const std::string url = server().url("/small");
    curl_slist* headers = curl_slist_append(nullptr, "Accept: application/json");
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, discard);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    for (auto _ : state) {
        for (int i = 0; i < kRequests; ++i) {
            curl_easy_perform(easy);
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            benchmark::DoNotOptimize(status);
        }
    }
    state.SetItemsProcessed(state.iterations() * kRequests);
    curl_slist_free_all(headers);
    curl_easy_cleanup(easy);
}

}  // namespace

double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

BENCHMARK(RawCurlEasyHandle)->Unit(benchmark::kMillisecond)->MinTime(2.0)->ComputeStatistics("min", fastest);
BENCHMARK(ThroughEngine)->Unit(benchmark::kMillisecond)->MinTime(2.0)->ComputeStatistics("min", fastest);
BENCHMARK(ThroughHttpClient)->Unit(benchmark::kMillisecond)->MinTime(2.0)->ComputeStatistics("min", fastest);
BENCHMARK_MAIN();
