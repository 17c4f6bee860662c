// The library's HTTP engine on libcurl's multi interface. One transfer thread per engine
// drives every exchange; completions are posted back to the loop that asked, so the main
// loop never blocks on the network. Redirects are not followed here (the client does it),
// TLS verification is always on.
#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>

#include "qorsdk/http/HttpEngine.h"

namespace qorsdk::http {

namespace asio = boost::asio;
using Clock = std::chrono::steady_clock;

namespace {

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The loop-side half of one exchange: the task waits on the timer, the transfer thread
// fills the outcome through a posted unit and wakes it.
struct Completion {
    explicit Completion(const asio::any_io_executor& ex) : executor(ex), timer(ex, asio::steady_timer::time_point::max()) {}
    asio::any_io_executor executor;
    asio::steady_timer timer;
    std::optional<HttpResponseData> response;
    std::exception_ptr failure;
    bool done = false;
};

struct Transfer {
    HttpRequestData request;
    std::shared_ptr<Completion> completion;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    curl_mime* mime = nullptr;
    HttpResponseData response;
    Clock::time_point started;
    Clock::time_point lastActivity;
    bool connected = false;
    curl_off_t uploaded = 0;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headerList) curl_slist_free_all(headerList);
        if (mime) curl_mime_free(mime);
    }
};

std::string trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    std::string_view line(data, n);
    t->lastActivity = Clock::now();
    if (line.rfind("HTTP/", 0) == 0) {
        // A new status line (after an interim 1xx answer): start over.
        t->response.headers = Headers();
        const auto sp1 = line.find(' ');
        if (sp1 != std::string_view::npos) {
            const auto sp2 = line.find(' ', sp1 + 1);
            const auto code = line.substr(sp1 + 1, sp2 == std::string_view::npos ? std::string_view::npos : sp2 - sp1 - 1);
            t->response.status = std::atoi(std::string(code).c_str());
            t->response.reasonPhrase = sp2 == std::string_view::npos ? std::string() : trim(line.substr(sp2 + 1));
        }
        return n;
    }
    const auto colon = line.find(':');
    if (colon != std::string_view::npos && colon > 0)
        t->response.headers.append(std::string(line.substr(0, colon)), trim(line.substr(colon + 1)));
    return n;
}

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    t->response.body.insert(t->response.body.end(), reinterpret_cast<std::uint8_t*>(data),
                            reinterpret_cast<std::uint8_t*>(data) + n);
    t->lastActivity = Clock::now();
    return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t ulnow) {
    auto* t = static_cast<Transfer*>(user);
    if (ulnow != t->uploaded) {
        t->uploaded = ulnow;
        t->lastActivity = Clock::now();
    }
    return 0;
}

class CurlEngine final : public HttpEngine {
public:
    explicit CurlEngine(EngineConfiguration config) : config_(std::move(config)) {
        initCurlOnce();
        multi_ = curl_multi_init();
        thread_ = std::thread([this] { runTransfers(); });
    }

    ~CurlEngine() override {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        curl_multi_wakeup(multi_);
        thread_.join();
        for (CURL* easy : idle_) curl_easy_cleanup(easy);
        curl_multi_cleanup(multi_);
    }

    bool isPlatformEngine() const noexcept override { return true; }

    Task<HttpResponseData> execute(HttpRequestData request) override {
        auto completion = std::make_shared<Completion>(co_await asio::this_coro::executor);
        auto transfer = std::make_shared<Transfer>();
        transfer->request = std::move(request);
        transfer->completion = completion;
        const auto id = submit(transfer);
        try {
            co_await completion->timer.async_wait(asio::as_tuple(asio::use_awaitable));
        } catch (...) {
            if (!completion->done) abandon(id);
            throw;
        }
        if (!completion->done) {
            abandon(id);
            throw CancellationException();
        }
        if (completion->failure) std::rethrow_exception(completion->failure);
        co_return std::move(*completion->response);
    }

private:
    std::uint64_t submit(std::shared_ptr<Transfer> transfer) {
        std::uint64_t id;
        {
            std::lock_guard lock(mutex_);
            id = ++nextId_;
            incoming_.emplace_back(id, std::move(transfer));
        }
        curl_multi_wakeup(multi_);
        return id;
    }

    void abandon(std::uint64_t id) {
        {
            std::lock_guard lock(mutex_);
            abandoned_.push_back(id);
        }
        curl_multi_wakeup(multi_);
    }

    // --- transfer thread ---------------------------------------------------------------

    static void deliver(const std::shared_ptr<Transfer>& t, std::optional<HttpResponseData> response,
                        std::exception_ptr failure) {
        auto completion = t->completion;
        asio::post(completion->executor, [completion, response = std::move(response), failure]() mutable {
            if (completion->done) return;
            completion->done = true;
            completion->response = std::move(response);
            completion->failure = failure;
            completion->timer.cancel();
        });
    }

    static void fail(const std::shared_ptr<Transfer>& t, EngineFailureKind kind, int code, std::string reason) {
        const std::string description = curl_easy_strerror(static_cast<CURLcode>(code));
        std::optional<std::string> why;
        if (!reason.empty()) why = std::move(reason);
        deliver(t, std::nullopt, std::make_exception_ptr(HttpEngineException(kind, code, description, std::move(why))));
    }

    bool prepare(const std::shared_ptr<Transfer>& t) {
        // Handles are reused: a reset handle keeps its buffers and caches.
        CURL* e = nullptr;
        if (!idle_.empty()) {
            e = idle_.back();
            idle_.pop_back();
        } else {
            e = curl_easy_init();
        }
        if (!e) return false;
        t->easy = e;
        const auto& r = t->request;
        curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, onProgress);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        if (r.timeouts.connect.count() > 0) curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.timeouts.connect.count()));

        if (config_.proxy) curl_easy_setopt(e, CURLOPT_PROXY, config_.proxy->c_str());
        if (config_.caBundlePath) curl_easy_setopt(e, CURLOPT_CAINFO, config_.caBundlePath->c_str());
        for (const auto& [option, value] : config_.numericOptions) curl_easy_setopt(e, static_cast<CURLoption>(option), value);
        for (const auto& [option, value] : config_.textOptions) curl_easy_setopt(e, static_cast<CURLoption>(option), value.c_str());
        // Whatever the host's options said: certificates and host names are always checked.
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);

        for (const auto& h : r.headers.entries()) {
            const std::string line = h.value.empty() ? h.name + ";" : h.name + ": " + h.value;
            t->headerList = curl_slist_append(t->headerList, line.c_str());
        }
        // No headers of the engine's own beyond Host and the body's length.
        if (!r.headers.contains("Accept")) t->headerList = curl_slist_append(t->headerList, "Accept:");
        if (!r.multipart && !r.headers.contains("Content-Type"))
            t->headerList = curl_slist_append(t->headerList, "Content-Type:");
        t->headerList = curl_slist_append(t->headerList, "Expect:");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headerList);

        const auto method = methodName(r.method);
        if (r.multipart) {
            t->mime = curl_mime_init(e);
            for (const auto& part : *r.multipart) {
                curl_mimepart* p = curl_mime_addpart(t->mime);
                curl_mime_name(p, part.name.c_str());
                curl_mime_data(p, reinterpret_cast<const char*>(part.data.data()), part.data.size());
                if (part.fileName) curl_mime_filename(p, part.fileName->c_str());
                if (part.contentType) curl_mime_type(p, part.contentType->c_str());
                if (!part.headers.empty()) {
                    curl_slist* list = nullptr;
                    for (const auto& h : part.headers.entries()) list = curl_slist_append(list, (h.name + ": " + h.value).c_str());
                    curl_mime_headers(p, list, 1);
                }
            }
            curl_easy_setopt(e, CURLOPT_MIMEPOST, t->mime);
            if (r.method != HttpMethod::Post) curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, std::string(method).c_str());
        } else if (r.method == HttpMethod::Head) {
            curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
        } else if (r.method == HttpMethod::Get && r.body.empty()) {
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        } else {
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.empty() ? "" : reinterpret_cast<const char*>(r.body.data()));
            if (r.method != HttpMethod::Post) curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, std::string(method).c_str());
        }
        return true;
    }

    // Takes the handle back from a transfer that left the multi handle (transfer thread only).
    void recycle(const std::shared_ptr<Transfer>& t) {
        if (!t->easy) return;
        curl_easy_reset(t->easy);
        idle_.push_back(std::exchange(t->easy, nullptr));
        if (t->headerList) curl_slist_free_all(std::exchange(t->headerList, nullptr));
        if (t->mime) curl_mime_free(std::exchange(t->mime, nullptr));
    }

    void finish(const std::shared_ptr<Transfer>& t, CURLcode code) {
        if (code == CURLE_OK) {
            deliver(t, std::move(t->response), nullptr);
            return;
        }
        // Without a total limit set on the handle, curl's time-out can only be the connect one.
        const auto kind = code == CURLE_OPERATION_TIMEDOUT ? EngineFailureKind::ConnectTimeout : EngineFailureKind::Transport;
        fail(t, kind, static_cast<int>(code), std::string(t->errorBuffer));
    }

    // The request and socket limits are kept here, to the millisecond.
    void checkDeadlines(Clock::time_point now) {
        for (auto it = active_.begin(); it != active_.end();) {
            auto& t = it->second;
            if (!t->connected) {
                // A new connection reports its connect time; a reused one has sent the request.
                curl_off_t connectTime = 0;
                long requestSize = 0;
                curl_easy_getinfo(t->easy, CURLINFO_CONNECT_TIME_T, &connectTime);
                curl_easy_getinfo(t->easy, CURLINFO_REQUEST_SIZE, &requestSize);
                if (connectTime > 0 || requestSize > 0 || t->response.status != 0) {
                    t->connected = true;
                    t->lastActivity = now;
                }
            }
            const auto& limits = t->request.timeouts;
            std::optional<EngineFailureKind> expired;
            if (limits.request.count() > 0 && now - t->started >= limits.request) {
                expired = EngineFailureKind::RequestTimeout;
            } else if (t->connected && limits.socket.count() > 0 && now - t->lastActivity >= limits.socket) {
                expired = EngineFailureKind::SocketTimeout;
            }
            if (expired) {
                const char* what = *expired == EngineFailureKind::RequestTimeout ? "Request timed out" : "Socket timed out";
                curl_multi_remove_handle(multi_, t->easy);
                recycle(t);
                fail(t, *expired, static_cast<int>(CURLE_OPERATION_TIMEDOUT), what);
                it = active_.erase(it);
            } else {
                ++it;
            }
        }
    }

    void runTransfers() {
        for (;;) {
            std::deque<std::pair<std::uint64_t, std::shared_ptr<Transfer>>> incoming;
            std::vector<std::uint64_t> abandoned;
            bool stopping;
            {
                std::lock_guard lock(mutex_);
                incoming.swap(incoming_);
                abandoned.swap(abandoned_);
                stopping = stopping_;
            }
            const auto now = Clock::now();
            for (auto& [id, t] : incoming) {
                t->started = now;
                t->lastActivity = now;
                if (!prepare(t)) {
                    fail(t, EngineFailureKind::Transport, static_cast<int>(CURLE_FAILED_INIT), "The engine could not start the request");
                    continue;
                }
                curl_multi_add_handle(multi_, t->easy);
                active_.emplace(id, std::move(t));
            }
            for (auto id : abandoned) {
                auto it = active_.find(id);
                if (it == active_.end()) continue;
                curl_multi_remove_handle(multi_, it->second->easy);
                recycle(it->second);
                active_.erase(it);
            }
            if (stopping) {
                for (auto& [id, t] : active_) {
                    curl_multi_remove_handle(multi_, t->easy);
                    fail(t, EngineFailureKind::Transport, static_cast<int>(CURLE_ABORTED_BY_CALLBACK), "The engine was closed");
                }
                active_.clear();
                return;
            }

            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                Transfer* raw = nullptr;
                curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
                const CURLcode code = msg->data.result;
                curl_multi_remove_handle(multi_, msg->easy_handle);
                for (auto it = active_.begin(); it != active_.end(); ++it) {
                    if (it->second.get() != raw) continue;
                    auto t = std::move(it->second);
                    active_.erase(it);
                    finish(t, code);
                    recycle(t);
                    break;
                }
            }
            checkDeadlines(Clock::now());
            curl_multi_poll(multi_, nullptr, 0, active_.empty() ? 1000 : 10, nullptr);
        }
    }

    EngineConfiguration config_;
    CURLM* multi_ = nullptr;
    std::thread thread_;
    std::mutex mutex_;
    std::deque<std::pair<std::uint64_t, std::shared_ptr<Transfer>>> incoming_;
    std::vector<std::uint64_t> abandoned_;
    bool stopping_ = false;
    std::uint64_t nextId_ = 0;
    // Transfer thread only.
    std::unordered_map<std::uint64_t, std::shared_ptr<Transfer>> active_;
    std::vector<CURL*> idle_;
};

}  // namespace

HttpEngineFactory curlEngineFactory() {
    return [](std::vector<EngineConfigurationStep> steps) -> std::shared_ptr<HttpEngine> {
        // The session is set up once, when the engine is created: the steps run here, in order.
        EngineConfiguration config;
        config.platformEngine = true;
        for (auto& step : steps)
            if (step) step(config);
        return std::make_shared<CurlEngine>(std::move(config));
    };
}

}  // namespace qorsdk::http
