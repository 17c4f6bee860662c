// Small GETs to a loopback server, 1,000 per round.
// Sequential: with one reused raw libcurl easy handle, through the library's engine alone,
// through a bare HttpClient, and through the session's client with all its plug-ins (account
// generation, token renewal, update check, authorization header) over a settings file.
// Concurrent, all 1,000 started at once: with raw curl multi-socket driven by epoll and the
// a cap of 6 connections per host, through the engine with the same cap, and through the
// session's client over that engine.
// The counter "new_connections" is the connections the server saw opened during the timed
// rounds (after the warm-up round).
// Run with repetitions and interleaving on a noisy machine (scripts/bench-ratios.py does).
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <sys/epoll.h>

#include <algorithm>
#include <filesystem>

#include "../support/BenchLoop.h"
#include "HttpStack.h"
#include "LoopbackServer.h"
#include "di/CommonHttpClient.h"
#include "platform/DefaultSettingsStore.h"
#include "qorsdk/core/MainLoop.h"
#include "qorsdk/core/Spawn.h"
#include "qorsdk/http/HttpClient.h"

namespace {

constexpr int kRequests = 1000;
// The limits the SDK's client sets, for the engine alone as for the client.
constexpr qorsdk::http::Timeouts kLimits{std::chrono::seconds(60), std::chrono::seconds(60), std::chrono::seconds(60)};
// The connections per host of the concurrent rounds, on every side: the platform URL
// session's six.
constexpr int kPerHost = 6;

// The library's engine with the per-host cap of the concurrent rounds.
qorsdk::http::HttpEngineFactory cappedEngines() {
    return [](std::vector<qorsdk::http::EngineConfigurationStep> steps) {
        steps.push_back([](qorsdk::http::EngineConfiguration& c) { c.maxConnectionsPerHost = kPerHost; });
        return qorsdk::http::curlEngineFactory()(std::move(steps));
    };
}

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
        server().clear();  // the server's log of requests keeps its room: no growth in the rounds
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

// The session's client as the root container builds it, signed in, over the library's own
// settings file (in a directory of its own, on tmpfs when /dev/shm exists).
struct SessionClient {
    SessionClient() {
        const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        directory = base / ("qorsdk-http-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
        store = std::make_shared<qorsdk::DefaultSettingsStore>(directory);
        authSettings = std::make_shared<qorsdk::AuthSettingsImpl>(store);
        urlSettings = std::make_shared<qorsdk::UrlSettingsImpl>(store);
        urlSettings->setQoAuthorizedUrl(server().baseUrl());
        urlSettings->setQoAuthorizationUrl(server().baseUrl() + "/auth");
        urlSettings->setQoUnAuthorizedUrl(server().baseUrl() + "/public");
        urlSettings->setJwtAuthorizationUrl(server().baseUrl() + "/jwt");
        qorsdk::AccessTokenLocal token;
        token.currentUserToken = "AT1";
        token.currentUserTokenType = "Bearer";
        token.currentUserRefreshToken = "RT1";
        token.localTokenType = qorsdk::AccessTokenType::BEARER;
        authSettings->startSession(token);
        authSettings->setIsAuthorized(true);
        client = qorsdk::createHttpClient(cappedEngines(), false, authSettings,
                                          qorsdk::test::makeUrlProvider(urlSettings), qorsdk::test::makeDeviceProvider(),
                                          std::make_shared<qorsdk::ErrorCodeMapper>());
    }
    ~SessionClient() {
        client.reset();
        std::filesystem::remove_all(directory);
    }

    std::filesystem::path directory;
    std::shared_ptr<qorsdk::SettingsStore> store;
    std::shared_ptr<qorsdk::AuthSettingsImpl> authSettings;
    std::shared_ptr<qorsdk::UrlSettingsImpl> urlSettings;
    std::shared_ptr<qorsdk::http::HttpClient> client;
};

void ThroughSessionClient(benchmark::State& state) {
    SessionClient session;
    const std::string url = server().url("/small");
    runBatches(state, [&] { return getMany(session.client, url); });
}

// ---- 1,000 at once ----

// Counts the connections the server sees opened during the timed rounds, after one warm-up
// round outside them.
template <class Round>
void runConcurrentRounds(benchmark::State& state, Round round) {
    round();
    const std::size_t before = server().connectionCount();
    for (auto _ : state) {
        server().clear();
        round();
    }
    state.SetItemsProcessed(state.iterations() * kRequests);
    state.counters["new_connections"] = static_cast<double>(server().connectionCount() - before);
}

// Launches every request of a round as its own task and runs the loop until all ended.
template <class Start>
void allAtOnce(Start start) {
    int ended = 0;
    for (int i = 0; i < kRequests; ++i)
        qorsdk::launch(qorsdk::MainLoop::instance().executor(), start(), [&](std::exception_ptr e) {
            if (e) std::rethrow_exception(e);
            ++ended;
        });
    qorsdk::bench::runLoopUntil([&] { return ended == kRequests; });
}

qorsdk::Task<void> engineOnce(std::shared_ptr<qorsdk::http::HttpEngine> engine, std::string url) {
    auto r = std::make_shared<qorsdk::http::HttpRequest>();
    r->url = url;
    r->headers.append("Accept", "application/json");
    auto answer = co_await engine->execute(std::move(r), kLimits);
    benchmark::DoNotOptimize(answer.status);
}

qorsdk::Task<void> clientOnce(std::shared_ptr<qorsdk::http::HttpClient> client, std::string url) {
    auto answer = co_await client->execute({qorsdk::http::HttpMethod::Get, url});
    benchmark::DoNotOptimize(answer.status());
}

void ConcurrentThroughEngine(benchmark::State& state) {
    auto engine = cappedEngines()({});
    const std::string url = server().url("/small");
    runConcurrentRounds(state, [&] { allAtOnce([&] { return engineOnce(engine, url); }); });
}

void ConcurrentThroughSessionClient(benchmark::State& state) {
    SessionClient session;
    const std::string url = server().url("/small");
    runConcurrentRounds(state, [&] { allAtOnce([&] { return clientOnce(session.client, url); }); });
}

// Raw curl multi-socket: one multi handle with the engine's cap of connections per host, its
// sockets watched by one epoll set, 1,000 reused easy handles collecting their answers.
class RawMultiSocket {
public:
    explicit RawMultiSocket(const std::string& url) : epoll_(epoll_create1(EPOLL_CLOEXEC)), multi_(curl_multi_init()) {
        curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, static_cast<long>(kPerHost));
        curl_multi_setopt(multi_, CURLMOPT_MAXCONNECTS, 64L);
        curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, onSocket);
        curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
        curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, onTimer);
        curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
        headers_ = curl_slist_append(nullptr, "Accept: application/json");
        bodies_.resize(kRequests);
        for (int i = 0; i < kRequests; ++i) {
            CURL* easy = curl_easy_init();
            curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_);
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, &bodies_[i]);
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            easies_.push_back(easy);
        }
    }
    ~RawMultiSocket() {
        for (CURL* easy : easies_) curl_easy_cleanup(easy);
        curl_multi_cleanup(multi_);
        curl_slist_free_all(headers_);
        ::close(epoll_);
    }

    void round() {
        for (std::size_t i = 0; i < easies_.size(); ++i) {
            bodies_[i].clear();
            curl_multi_add_handle(multi_, easies_[i]);
        }
        int running = 0;
        curl_multi_socket_action(multi_, CURL_SOCKET_TIMEOUT, 0, &running);
        int done = collectDone();
        epoll_event events[64];
        while (done < kRequests) {
            const int n = epoll_wait(epoll_, events, 64, timeoutMs_ < 0 ? 1000 : static_cast<int>(timeoutMs_));
            if (n <= 0) {
                curl_multi_socket_action(multi_, CURL_SOCKET_TIMEOUT, 0, &running);
            } else {
                for (int e = 0; e < n; ++e) {
                    int flags = 0;
                    if (events[e].events & EPOLLIN) flags |= CURL_CSELECT_IN;
                    if (events[e].events & EPOLLOUT) flags |= CURL_CSELECT_OUT;
                    if (events[e].events & (EPOLLERR | EPOLLHUP)) flags |= CURL_CSELECT_ERR;
                    curl_multi_socket_action(multi_, events[e].data.fd, flags, &running);
                }
            }
            done += collectDone();
        }
    }

private:
    static size_t collect(char* data, size_t size, size_t count, void* body) {
        static_cast<std::string*>(body)->append(data, size * count);
        return size * count;
    }
    static int onSocket(CURL*, curl_socket_t socket, int what, void* self, void*) {
        const int epoll = static_cast<RawMultiSocket*>(self)->epoll_;
        if (what == CURL_POLL_REMOVE) {
            epoll_ctl(epoll, EPOLL_CTL_DEL, socket, nullptr);
            return 0;
        }
        epoll_event event{};
        event.data.fd = socket;
        if (what & CURL_POLL_IN) event.events |= EPOLLIN;
        if (what & CURL_POLL_OUT) event.events |= EPOLLOUT;
        if (epoll_ctl(epoll, EPOLL_CTL_MOD, socket, &event) != 0) epoll_ctl(epoll, EPOLL_CTL_ADD, socket, &event);
        return 0;
    }
    static int onTimer(CURLM*, long timeoutMs, void* self) {
        static_cast<RawMultiSocket*>(self)->timeoutMs_ = timeoutMs;
        return 0;
    }
    int collectDone() {
        int done = 0;
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            long status = 0;
            curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            if (message->data.result != CURLE_OK || status != 200) throw std::runtime_error("a raw transfer failed");
            curl_multi_remove_handle(multi_, message->easy_handle);
            ++done;
        }
        return done;
    }

    int epoll_;
    CURLM* multi_;
    curl_slist* headers_ = nullptr;
    long timeoutMs_ = -1;
    std::vector<CURL*> easies_;
    std::vector<std::string> bodies_;
};

void ConcurrentRawCurlMultiSocket(benchmark::State& state) {
    RawMultiSocket raw(server().url("/small"));
    runConcurrentRounds(state, [&] { raw.round(); });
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
        server().clear();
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

BENCHMARK(RawCurlEasyHandle)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(ThroughEngine)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(ThroughHttpClient)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(ThroughSessionClient)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(ConcurrentRawCurlMultiSocket)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(ConcurrentThroughEngine)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK(ConcurrentThroughSessionClient)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
BENCHMARK_MAIN();
