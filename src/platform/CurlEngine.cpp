// The library's HTTP engine on libcurl's multi-socket interface, driven by the main loop:
// curl's sockets are watched by the loop's reactor and curl's timer is a loop timer, so an
// exchange costs no thread hand-off and the loop never blocks on the network. Redirects are
// not followed here (the client does it); TLS verification is always on. An engine belongs to
// the loop that runs its first exchange: it is used and destroyed on that loop's thread.
#include <curl/curl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include <boost/asio/async_result.hpp>
#include <boost/asio/associated_cancellation_slot.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "qorsdk/http/HttpEngine.h"

namespace qorsdk::http {

namespace asio = boost::asio;
using Clock = std::chrono::steady_clock;

namespace {

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The waiting task's handler, kept until the outcome is known: an exchange is always awaited
// as a task, which gets the answer or, as the exception of the wait itself, the failure.
using Resumer = asio::async_result<asio::use_awaitable_t<>, void(std::exception_ptr, HttpResponseData)>::handler_type;

struct Exchange;

// A curl easy handle, reused from exchange to exchange. curl's callbacks get a plain pointer
// to it and reach the exchange it serves from there, so the callbacks' data, the error buffer
// and the options every exchange shares are set once per handle (again after a reset).
struct EasyHandle {
    CURL* easy = nullptr;
    Exchange* exchange = nullptr;
    // When the driver last called into curl: the moment data seen in a callback moved.
    const Clock::time_point* actedAt = nullptr;
    // The header lines of the latest exchange: curl points at them until they are replaced.
    curl_slist* headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // Per-exchange options as last set, so unchanged ones are not set again (-1: unknown).
    long connectTimeoutMs = -1;
    long noProgress = -1;
    bool plainGetMode = false;  // set up for a plain GET since its last reset

    EasyHandle() = default;
    EasyHandle(const EasyHandle&) = delete;
    EasyHandle& operator=(const EasyHandle&) = delete;
    ~EasyHandle() {
        if (easy) curl_easy_cleanup(easy);
        if (headerList) curl_slist_free_all(headerList);
    }
};

// One request in flight. Lives on the loop.
struct Exchange {
    std::shared_ptr<const HttpRequest> request;
    Timeouts limits;
    std::string formText;  // a form body, encoded: curl reads it from here while it sends
    std::unique_ptr<EasyHandle> handle;
    curl_mime* mime = nullptr;
    HttpResponseData response;
    Clock::time_point started;
    Clock::time_point lastActivity;
    bool connected = false;
    bool plainGet = false;  // no body, no custom method: the handle needs no reset afterwards
    curl_off_t uploaded = 0;
    // The task waiting for the outcome, and the slot through which it may cancel.
    std::optional<Resumer> resumer;
    asio::cancellation_slot cancelSlot;
    bool finished = false;

    ~Exchange() {
        if (mime) curl_mime_free(mime);
    }
};

Exchange& exchangeOf(void* user) { return *static_cast<EasyHandle*>(user)->exchange; }

// A socket of curl's as the reactor sees it. The descriptor is only borrowed: curl closes the
// socket, so the registration is always released, never closed, here.
struct SocketWatch {
    explicit SocketWatch(const asio::any_io_executor& ex) : descriptor(ex) {}
    ~SocketWatch() { forget(); }
    void forget() {
        if (descriptor.is_open()) descriptor.release();
        gone = true;
    }
    // Once the socket was waited on for writing, the reactor watches it for writability for
    // good, and every later read wait then wakes the loop once for nothing (a connected socket
    // is writable at once). A fresh registration watches reads alone again.
    void forgetWrites() {
        boost::system::error_code ec;
        const int fd = descriptor.release();
        descriptor.assign(fd, ec);  // on failure the next wait fails and curl hears of it
        writesWatched = false;
    }
    asio::posix::stream_descriptor descriptor;
    int wanted = 0;  // CURL_POLL_IN / CURL_POLL_OUT bits curl asked for
    bool connection = false;  // opened through the engine: stays registered until curl closes it
    bool reading = false;
    bool writing = false;
    bool writesWatched = false;  // a write wait was started since the socket was registered
    bool gone = false;
};

// What goes up with a request: its body's bytes, or the parts of a multipart body.
struct Payload {
    std::string_view bytes;
    const std::vector<MultipartPart>* parts = nullptr;
};

// A form is encoded into `formText`, which must outlive the exchange's transfer.
Payload payloadOf(const RequestBody& body, std::string& formText) {
    struct Visitor {
        std::string& formText;
        Payload operator()(const std::monostate&) const { return {}; }
        Payload operator()(const JsonBody& b) const { return {b.text}; }
        Payload operator()(const FormBody& b) const {
            formText = encodeForm(b);
            return {formText};
        }
        Payload operator()(const MultipartBody& b) const { return {{}, &b.parts}; }
        Payload operator()(const BytesBody& b) const {
            return {{reinterpret_cast<const char*>(b.bytes.data()), b.bytes.size()}};
        }
    };
    return std::visit(Visitor{formText}, body);
}

std::string_view trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Room for the headers of a typical answer, so they are collected with one allocation.
constexpr std::size_t kTypicalHeaderCount = 12;

size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = &exchangeOf(user);
    const size_t n = size * count;
    std::string_view line(data, n);
    t->lastActivity = *static_cast<EasyHandle*>(user)->actedAt;
    if (line.rfind("HTTP/", 0) == 0) {
        // A new status line (after an interim 1xx answer): start over.
        t->response.headers = Headers();
        t->response.headers.reserve(kTypicalHeaderCount);
        const auto sp1 = line.find(' ');
        if (sp1 != std::string_view::npos) {
            const auto sp2 = line.find(' ', sp1 + 1);
            const auto code = line.substr(sp1 + 1, sp2 == std::string_view::npos ? std::string_view::npos : sp2 - sp1 - 1);
            int status = 0;
            std::from_chars(code.data(), code.data() + code.size(), status);
            t->response.status = status;
            t->response.reasonPhrase = sp2 == std::string_view::npos ? std::string_view() : trim(line.substr(sp2 + 1));
        }
        return n;
    }
    const auto colon = line.find(':');
    if (colon != std::string_view::npos && colon > 0)
        t->response.headers.append(std::string(line.substr(0, colon)), std::string(trim(line.substr(colon + 1))));
    return n;
}

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = &exchangeOf(user);
    const size_t n = size * count;
    t->response.body.append(data, n);
    t->lastActivity = *static_cast<EasyHandle*>(user)->actedAt;
    return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t ulnow) {
    auto* t = &exchangeOf(user);
    if (ulnow != t->uploaded) {
        t->uploaded = ulnow;
        t->lastActivity = *static_cast<EasyHandle*>(user)->actedAt;
    }
    return 0;
}

// A loop timer kept lazily: set again only for a moment earlier than the one it is set for,
// and cancelled only when nothing needs it. Each setting has its round: a wait that ran out
// just as the timer was set again or cancelled belongs to an older round and does nothing.
struct LazyTimer {
    std::optional<asio::steady_timer> timer;
    Clock::time_point at;
    bool armed = false;
    std::uint64_t round = 0;

    void cancel() {
        if (!armed) return;
        armed = false;
        ++round;
        timer->cancel();
    }
};

// Everything that touches curl, on the loop's thread. Shared with the loop's pending waits,
// which check `closed_` when they run after the engine is gone.
class CurlDriver final : public std::enable_shared_from_this<CurlDriver> {
public:
    explicit CurlDriver(EngineConfiguration config) : config_(std::move(config)) {
        initCurlOnce();
        multi_ = curl_multi_init();
        curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, onSocket);
        curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
        curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, onTimer);
        curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
    }

    CurlDriver(const CurlDriver&) = delete;
    CurlDriver& operator=(const CurlDriver&) = delete;

    ~CurlDriver() { close(); }

    // Ends every exchange with a failure and lets go of curl. Called when the engine goes.
    void close() {
        if (closed_) return;
        closed_ = true;
        for (auto& exchange : active_) {
            curl_multi_remove_handle(multi_, exchange->handle->easy);
            fail(*exchange, EngineFailureKind::Transport, static_cast<int>(CURLE_ABORTED_BY_CALLBACK), "The engine was closed");
        }
        active_.clear();
        sweep();
        resumeFinishedLater();
        curlTimer_.cancel();
        watchdog_.cancel();
        curl_multi_cleanup(multi_);  // closes the cached connections through onCloseSocket
        multi_ = nullptr;
        idle_.clear();
        sockets_.clear();
    }

    // Starts an exchange. Its task resumes once the outcome is known: from one of the engine's
    // loop handlers, or in a unit of its own when the outcome is known before `start` returns.
    void start(const std::shared_ptr<Exchange>& exchange) {
        if (closed_) {
            fail(*exchange, EngineFailureKind::Transport, static_cast<int>(CURLE_ABORTED_BY_CALLBACK), "The engine was closed");
            resumeFinishedLater();
            return;
        }
        if (!curlTimer_.timer) bind(exchange->resumer->get_executor());
        const auto now = Clock::now();
        exchange->started = now;
        exchange->lastActivity = now;
        starting_ = true;
        const bool added = prepare(exchange.get()) && curl_multi_add_handle(multi_, exchange->handle->easy) == CURLM_OK;
        starting_ = false;
        if (!added) {
            recycle(*exchange);
            fail(*exchange, EngineFailureKind::Transport, static_cast<int>(CURLE_FAILED_INIT), "The engine could not start the request");
            resumeFinishedLater();
            return;
        }
        active_.push_back(exchange);
        watchFrom(firstCheck(*exchange));
        if (std::exchange(kickNow_, false)) act(CURL_SOCKET_TIMEOUT, 0, now);
        sweep();
        // Still inside the starting task's own suspension: nobody resumes here. An answer that
        // arrived meanwhile is handed over in a unit of its own, and the engine settles after
        // it (the task may well start another exchange there, which keeps the timers).
        resumeFinishedLater();
    }

    // The waiting task was cancelled: the exchange leaves curl at once.
    void abandon(Exchange* raw) {
        auto exchange = takeActive(raw);
        if (!exchange) return;
        leaveCurl(*exchange);
        complete(*exchange, std::make_exception_ptr(CancellationException()));
        resumeFinishedLater();
        settle();
    }

private:
    // --- curl's callbacks --------------------------------------------------------------

    static int onSocket(CURL*, curl_socket_t s, int what, void* self, void*) {
        static_cast<CurlDriver*>(self)->watch(s, what);
        return 0;
    }

    static int onTimer(CURLM*, long timeoutMs, void* self) {
        static_cast<CurlDriver*>(self)->setCurlTimer(timeoutMs);
        return 0;
    }

    // curl opens and closes its sockets through these, so a socket number that comes back
    // after a close never meets a registration of the socket it used to be.
    static curl_socket_t onOpenSocket(void* self, curlsocktype, curl_sockaddr* address) {
        const curl_socket_t s = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
        if (s != CURL_SOCKET_BAD) static_cast<CurlDriver*>(self)->opened(s);
        return s;
    }

    static int onCloseSocket(void* self, curl_socket_t s) {
        auto* driver = static_cast<CurlDriver*>(self);
        driver->connections_.erase(s);
        driver->unwatch(s);
        return ::close(s);
    }

    // --- sockets -----------------------------------------------------------------------

    // A connection's socket keeps its registration while the connection waits in curl's cache,
    // so a kept-alive exchange costs no re-registration. Other sockets (the resolver's) are
    // closed by curl without telling, so they are let go as soon as curl stops watching them.
    void watch(curl_socket_t s, int what) {
        if (what == CURL_POLL_REMOVE) {
            auto it = sockets_.find(s);
            if (it == sockets_.end()) return;
            if (!it->second->connection) {
                unwatch(s);
                return;
            }
            auto& w = *it->second;
            w.wanted = 0;
            if (w.reading || w.writing) w.descriptor.cancel();
            return;
        }
        auto& slot = sockets_[s];
        if (!slot) {
            slot = std::make_shared<SocketWatch>(executor_);
            boost::system::error_code ec;
            slot->descriptor.assign(s, ec);
            if (ec) {
                sockets_.erase(s);
                return;  // curl's own time-outs end the exchange
            }
            slot->connection = connections_.contains(s);
        }
        slot->wanted = what;
        arm(slot, s);
    }

    // A new socket of curl's: a registration left under its number belongs to a closed one.
    void opened(curl_socket_t s) {
        unwatch(s);
        connections_.insert(s);
    }

    void unwatch(curl_socket_t s) {
        auto it = sockets_.find(s);
        if (it == sockets_.end()) return;
        it->second->forget();  // pending waits end as aborted and are dropped
        sockets_.erase(it);
    }

    void arm(const std::shared_ptr<SocketWatch>& w, curl_socket_t s) {
        if (w->writesWatched && !(w->wanted & CURL_POLL_OUT) && !w->reading && !w->writing) w->forgetWrites();
        waitFor(w, s, &SocketWatch::reading, asio::posix::stream_descriptor::wait_read, CURL_POLL_IN, CURL_CSELECT_IN);
        waitFor(w, s, &SocketWatch::writing, asio::posix::stream_descriptor::wait_write, CURL_POLL_OUT, CURL_CSELECT_OUT);
    }

    // Waits for one direction curl wants and nobody waits for yet.
    void waitFor(const std::shared_ptr<SocketWatch>& w, curl_socket_t s, bool SocketWatch::*waiting,
                 asio::posix::stream_descriptor::wait_type type, int interest, int event) {
        if (!(w->wanted & interest) || (*w).*waiting) return;
        (*w).*waiting = true;
        if (type == asio::posix::stream_descriptor::wait_write) w->writesWatched = true;
        w->descriptor.async_wait(type, [self = shared_from_this(), w, s, waiting, interest, event](boost::system::error_code ec) {
            (*w).*waiting = false;
            self->ready(w, s, ec, interest, event);
        });
    }

    void ready(const std::shared_ptr<SocketWatch>& w, curl_socket_t s, boost::system::error_code ec, int interest, int event) {
        if (closed_ || w->gone) return;
        if (ec && ec != asio::error::operation_aborted) {
            // The reactor cannot watch this socket: curl hears of it and ends what used it.
            act(s, CURL_CSELECT_ERR);
            resumeFinished();
            return;
        }
        if (!ec && (w->wanted & interest)) act(s, event);
        // curl reports only changes of interest: a wait that ended is renewed while wanted.
        if (!w->gone) arm(w, s);
        resumeFinished();
    }

    // --- curl's timer ------------------------------------------------------------------

    // curl's timer is kept lazily: a timer already set for an earlier moment stays (waking curl
    // early is harmless: it looks and names its next moment), and a timer curl no longer needs
    // goes when the engine falls idle. Back-to-back exchanges then set no timer at all.
    void setCurlTimer(long timeoutMs) {
        if (timeoutMs < 0 || closed_ || !curlTimer_.timer) return;
        if (timeoutMs == 0) {
            // "As soon as possible", but never from inside curl: right after the call that
            // starts an exchange, otherwise in a unit of the loop.
            if (starting_) {
                kickNow_ = true;
                return;
            }
            if (kickPending_) return;
            kickPending_ = true;
            asio::post(executor_, [self = shared_from_this()] {
                self->kickPending_ = false;
                if (self->closed_) return;
                self->act(CURL_SOCKET_TIMEOUT, 0);
                self->resumeFinished();
            });
            return;
        }
        setLazily(curlTimer_, Clock::now() + std::chrono::milliseconds(timeoutMs), &CurlDriver::onCurlTimer);
    }

    void onCurlTimer() { act(CURL_SOCKET_TIMEOUT, 0); }

    // Sets `t` for `when` unless it is set for an earlier moment; `onExpiry` runs when the
    // setting in force runs out.
    void setLazily(LazyTimer& t, Clock::time_point when, void (CurlDriver::*onExpiry)()) {
        if (t.armed && t.at <= when) return;
        t.armed = true;
        t.at = when;
        t.timer->expires_at(when);
        t.timer->async_wait([self = shared_from_this(), &t, round = ++t.round, onExpiry](boost::system::error_code ec) {
            // Replaced by an earlier moment or cancelled (even after it ran out): not ours.
            if (ec || self->closed_ || round != t.round) return;
            t.armed = false;
            (self.get()->*onExpiry)();
            self->resumeFinished();
        });
    }

    // --- progress ----------------------------------------------------------------------

    // Every call that lets curl move data comes through here; the callbacks date activity by
    // the moment of the call rather than reading the clock each.
    void act(curl_socket_t s, int events, Clock::time_point now = Clock::now()) {
        actedAt_ = now;
        int running = 0;
        curl_multi_socket_action(multi_, s, events, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            EasyHandle* handle = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &handle);
            Exchange* raw = handle ? handle->exchange : nullptr;
            const CURLcode code = msg->data.result;
            auto exchange = takeActive(raw);
            if (!exchange) {
                curl_multi_remove_handle(multi_, msg->easy_handle);
                continue;
            }
            finish(*exchange, code);
            retire(std::move(exchange));
        }
    }

    // Takes `raw` out of the exchanges in flight; null when it is not one of them. There are
    // few at a time, so a plain list serves.
    std::shared_ptr<Exchange> takeActive(const Exchange* raw) {
        auto it = std::find_if(active_.begin(), active_.end(), [raw](const auto& e) { return e.get() == raw; });
        if (it == active_.end()) return nullptr;
        auto exchange = std::move(*it);
        *it = std::move(active_.back());
        active_.pop_back();
        return exchange;
    }

    // A finished exchange leaves curl, and is let go, once the tasks it resumes had their
    // turn: a task that goes on with another request sends it first (the finished exchange's
    // connection is already back in curl's cache). See `sweep`.
    void retire(std::shared_ptr<Exchange> exchange) { retired_.push_back(std::move(exchange)); }

    // Takes the retired exchanges out of curl: after a new exchange is on its way, and at the
    // end of every handler that may have retired one.
    void sweep() {
        if (retired_.empty()) return;
        for (const auto& exchange : retired_) leaveCurl(*exchange);
        retired_.clear();
    }

    void finish(Exchange& t, CURLcode code) {
        if (code == CURLE_OK) {
            complete(t, nullptr);
            return;
        }
        // Without a total limit set on the handle, curl's time-out can only be the connect one.
        const auto kind = code == CURLE_OPERATION_TIMEDOUT ? EngineFailureKind::ConnectTimeout : EngineFailureKind::Transport;
        fail(t, kind, static_cast<int>(code), t.handle->errorBuffer);
    }

    void fail(Exchange& t, EngineFailureKind kind, int code, std::string reason) {
        const std::string description = curl_easy_strerror(static_cast<CURLcode>(code));
        std::optional<std::string> why;
        if (!reason.empty()) why = std::move(reason);
        complete(t, std::make_exception_ptr(HttpEngineException(kind, code, description, std::move(why))));
    }

    // Records the outcome; the waiting task resumes in `resumeFinished` or `resumeFinishedLater`.
    void complete(Exchange& t, std::exception_ptr failure) {
        if (t.finished) return;
        t.finished = true;
        if (t.cancelSlot.is_connected()) t.cancelSlot.clear();
        if (t.resumer) {
            finished_.push_back({std::move(*t.resumer), std::move(failure), std::move(t.response)});
            t.resumer.reset();
        }
    }

    // Resumes the waiting tasks here and now: only from a handler of the engine's own, outside
    // every curl call, where a resumed task may start its next exchange at once. The time-limit
    // timer goes only if nothing was started meanwhile, so back-to-back exchanges keep it.
    void resumeFinished() {
        if (!finished_.empty()) {
            // The list keeps its storage from one exchange to the next; a resumed task may
            // finish another exchange meanwhile, which lands in the emptied member list.
            std::vector<Finished> finished;
            finished.swap(finished_);
            for (auto& f : finished) std::move(f.resumer)(std::move(f.failure), std::move(f.response));
            finished.clear();
            if (finished_.empty()) finished_.swap(finished);
        }
        sweep();
        settle();
    }

    // Resumes the waiting tasks each in a unit of its own (when starting, cancelling, closing).
    // The engine settles only once they all had their turn.
    void resumeFinishedLater() {
        for (auto& f : std::exchange(finished_, {})) {
            ++resumptionsDue_;
            const auto executor = f.resumer.get_executor();
            asio::post(executor, [weak = weak_from_this(), f = std::move(f)]() mutable {
                const auto self = weak.lock();
                if (self) --self->resumptionsDue_;
                std::move(f.resumer)(std::move(f.failure), std::move(f.response));
                if (self && !self->closed_) self->settle();
            });
        }
    }

    // --- time limits -------------------------------------------------------------------
    // The request and socket limits are kept here, to the millisecond, by one loop timer set
    // for the earliest moment a limit could run out. It may wake early (activity moves the
    // socket limit on); it never wakes late.

    // The first moment a limit of a new exchange could run out; none without limits.
    static Clock::time_point firstCheck(const Exchange& t) {
        const auto& limits = t.limits;
        auto first = Clock::time_point::max();
        if (limits.request.count() > 0) first = t.started + limits.request;
        if (limits.socket.count() > 0) first = std::min(first, t.started + limits.socket);
        return first;
    }

    void watchFrom(Clock::time_point when) {
        if (when != Clock::time_point::max()) setLazily(watchdog_, when, &CurlDriver::onWatchdog);
    }

    void onWatchdog() { checkDeadlines(Clock::now()); }

    // Nothing in flight and no task about to hear of an outcome (it may well start another
    // exchange): the timers go, so an idle engine holds no work on the loop.
    void settle() {
        if (!active_.empty() || resumptionsDue_ > 0) return;
        watchdog_.cancel();
        curlTimer_.cancel();
    }

    void checkDeadlines(Clock::time_point now) {
        auto next = Clock::time_point::max();
        for (std::size_t i = 0; i < active_.size();) {
            auto& t = *active_[i];
            if (!t.connected) {
                // A new connection reports its connect time; a reused one has sent the request.
                curl_off_t connectTime = 0;
                long requestSize = 0;
                curl_easy_getinfo(t.handle->easy, CURLINFO_CONNECT_TIME_T, &connectTime);
                curl_easy_getinfo(t.handle->easy, CURLINFO_REQUEST_SIZE, &requestSize);
                if (connectTime > 0 || requestSize > 0 || t.response.status != 0) {
                    t.connected = true;
                    t.lastActivity = now;
                }
            }
            const auto& limits = t.limits;
            std::optional<EngineFailureKind> expired;
            auto due = Clock::time_point::max();
            if (limits.request.count() > 0) {
                due = t.started + limits.request;
                if (now >= due) expired = EngineFailureKind::RequestTimeout;
            }
            if (!expired && limits.socket.count() > 0) {
                // Before the connection stands, look again a socket limit later.
                const auto socketDue = (t.connected ? t.lastActivity : now) + limits.socket;
                if (t.connected && now >= socketDue) expired = EngineFailureKind::SocketTimeout;
                due = std::min(due, socketDue);
            }
            if (expired) {
                const char* what = *expired == EngineFailureKind::RequestTimeout ? "Request timed out" : "Socket timed out";
                auto exchange = takeActive(&t);
                leaveCurl(*exchange);
                fail(*exchange, *expired, static_cast<int>(CURLE_OPERATION_TIMEDOUT), what);
            } else {
                next = std::min(next, due);
                ++i;
            }
        }
        watchFrom(next);
    }

    // --- handles -----------------------------------------------------------------------

    // Ties the engine to the loop of its first exchange.
    void bind(const asio::any_io_executor& executor) {
        executor_ = executor;
        curlTimer_.timer.emplace(executor);
        watchdog_.timer.emplace(executor);
    }

    // The options every exchange shares, set when a handle is made or after it was reset.
    void configure(EasyHandle& h) {
        CURL* e = h.easy;
        h.connectTimeoutMs = -1;
        h.noProgress = -1;
        h.plainGetMode = false;
        h.actedAt = &actedAt_;
        curl_easy_setopt(e, CURLOPT_PRIVATE, &h);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &h);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &h);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, &h);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, h.errorBuffer);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, onProgress);
        curl_easy_setopt(e, CURLOPT_OPENSOCKETFUNCTION, onOpenSocket);
        curl_easy_setopt(e, CURLOPT_OPENSOCKETDATA, this);
        curl_easy_setopt(e, CURLOPT_CLOSESOCKETFUNCTION, onCloseSocket);
        curl_easy_setopt(e, CURLOPT_CLOSESOCKETDATA, this);

        if (config_.proxy) curl_easy_setopt(e, CURLOPT_PROXY, config_.proxy->c_str());
        if (config_.caBundlePath) curl_easy_setopt(e, CURLOPT_CAINFO, config_.caBundlePath->c_str());
        for (const auto& [option, value] : config_.numericOptions) curl_easy_setopt(e, static_cast<CURLoption>(option), value);
        for (const auto& [option, value] : config_.textOptions) curl_easy_setopt(e, static_cast<CURLoption>(option), value.c_str());
        // Whatever the host's options said: certificates and host names are always checked.
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    }

    bool prepare(Exchange* t) {
        // Handles are reused: they keep their buffers and caches, and a handle that only
        // served a plain GET keeps its shared options too (see `recycle`).
        std::unique_ptr<EasyHandle> handle;
        if (!idle_.empty()) {
            handle = std::move(idle_.back());
            idle_.pop_back();
        } else {
            handle = std::make_unique<EasyHandle>();
            handle->easy = curl_easy_init();
            if (!handle->easy) return false;
            configure(*handle);
        }
        EasyHandle& h = *handle;
        t->handle = std::move(handle);
        h.exchange = t;
        h.errorBuffer[0] = '\0';
        CURL* e = h.easy;
        const HttpRequest& r = *t->request;
        curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
        const long connectTimeoutMs = static_cast<long>(std::max<std::int64_t>(t->limits.connect.count(), 0));
        if (std::exchange(h.connectTimeoutMs, connectTimeoutMs) != connectTimeoutMs)
            curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);

        const Payload payload = payloadOf(r.body, t->formText);
        const bool multipart = payload.parts != nullptr;
        const bool bodyless = !multipart && payload.bytes.empty() && (r.method == HttpMethod::Get || r.method == HttpMethod::Head);
        // Progress reports only matter while a body goes up: downloads count as activity in the
        // header and body callbacks.
        const long noProgress = bodyless ? 1L : 0L;
        if (std::exchange(h.noProgress, noProgress) != noProgress) curl_easy_setopt(e, CURLOPT_NOPROGRESS, noProgress);
        // A handle that sent the same lines last time keeps them (a series of calls to one
        // service usually sends the same headers).
        if (!h.headerList || !sameLines(h.headerList, r.headers, bodyless, multipart)) {
            curl_slist* headerList = nullptr;
            const auto addLine = [&](std::string_view name, std::string_view separator, std::string_view value) {
                lineBuffer_.assign(name).append(separator).append(value);
                headerList = curl_slist_append(headerList, lineBuffer_.c_str());
            };
            forEachHeaderLine(r.headers, bodyless, multipart, addLine);
            curl_easy_setopt(e, CURLOPT_HTTPHEADER, headerList);
            if (h.headerList) curl_slist_free_all(h.headerList);
            h.headerList = headerList;
        }

        const auto method = methodName(r.method);
        if (multipart) {
            t->mime = curl_mime_init(e);
            for (const auto& part : *payload.parts) {
                curl_mimepart* p = curl_mime_addpart(t->mime);
                curl_mime_name(p, part.name.c_str());
                curl_mime_data(p, reinterpret_cast<const char*>(part.data.data()), part.data.size());
                if (part.fileName) curl_mime_filename(p, part.fileName->c_str());
                if (part.contentType) curl_mime_type(p, part.contentType->c_str());
                if (!part.headers.empty()) {
                    curl_slist* list = nullptr;
                    for (const auto& entry : part.headers.entries())
                        list = curl_slist_append(list, (entry.name + ": " + entry.value).c_str());
                    curl_mime_headers(p, list, 1);
                }
            }
            curl_easy_setopt(e, CURLOPT_MIMEPOST, t->mime);
            if (r.method != HttpMethod::Post) curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, std::string(method).c_str());
        } else if (r.method == HttpMethod::Head) {
            curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
        } else if (r.method == HttpMethod::Get && payload.bytes.empty()) {
            if (!h.plainGetMode) curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
            t->plainGet = true;
        } else {
            // curl reads the bytes where they are, in the shared request, while it sends.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(payload.bytes.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, payload.bytes.empty() ? "" : payload.bytes.data());
            if (r.method != HttpMethod::Post) curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, std::string(method).c_str());
        }
        return true;
    }

    // The header lines of a request, each as name, separator and value: the request's own, then
    // blanks that keep curl from adding headers of its own beyond Host and the body's length.
    template <class Line>
    static void forEachHeaderLine(const Headers& headers, bool bodyless, bool multipart, Line&& line) {
        for (const auto& entry : headers.entries()) {
            if (entry.value.empty())
                line(entry.name, ";", "");  // curl's way of sending a header with no value
            else
                line(entry.name, ": ", entry.value);
        }
        if (!headers.contains("Accept")) line("Accept", ":", "");
        if (!bodyless) {
            if (!multipart && !headers.contains("Content-Type")) line("Content-Type", ":", "");
            line("Expect", ":", "");
        }
    }

    static bool sameLines(const curl_slist* list, const Headers& headers, bool bodyless, bool multipart) {
        bool same = true;
        forEachHeaderLine(headers, bodyless, multipart, [&](std::string_view name, std::string_view separator, std::string_view value) {
            if (!same) return;
            if (!list) {
                same = false;
                return;
            }
            const std::string_view sent(list->data);
            same = sent.size() == name.size() + separator.size() + value.size() && sent.starts_with(name) &&
                   sent.substr(name.size()).starts_with(separator) && sent.ends_with(value);
            list = list->next;
        });
        return same && !list;
    }

    // Takes an exchange out of curl and its handle back.
    void leaveCurl(Exchange& t) {
        curl_multi_remove_handle(multi_, t.handle->easy);
        recycle(t);
    }

    // Takes the handle back from an exchange that left the multi handle.
    void recycle(Exchange& t) {
        if (t.handle) {
            auto handle = std::move(t.handle);
            handle->exchange = nullptr;
            if (t.plainGet) {
                // A plain GET sets nothing the next exchange does not set again.
                handle->plainGetMode = true;
            } else {
                curl_easy_reset(handle->easy);  // curl forgets the header lines too
                curl_slist_free_all(std::exchange(handle->headerList, nullptr));
                configure(*handle);
            }
            idle_.push_back(std::move(handle));
        }
        if (t.mime) curl_mime_free(std::exchange(t.mime, nullptr));
    }

    EngineConfiguration config_;
    CURLM* multi_ = nullptr;
    asio::any_io_executor executor_;
    LazyTimer curlTimer_;
    LazyTimer watchdog_;  // the request and socket limits
    bool kickPending_ = false;
    bool starting_ = false;
    bool kickNow_ = false;
    bool closed_ = false;
    int resumptionsDue_ = 0;  // outcomes posted to their tasks, not yet delivered
    std::vector<std::shared_ptr<Exchange>> active_;  // in flight, in no particular order
    Clock::time_point actedAt_;  // see `act`
    std::string lineBuffer_;  // keeps its storage from one header line to the next
    std::unordered_map<curl_socket_t, std::shared_ptr<SocketWatch>> sockets_;
    std::unordered_set<curl_socket_t> connections_;
    std::vector<std::unique_ptr<EasyHandle>> idle_;
    std::vector<std::shared_ptr<Exchange>> retired_;
    struct Finished {
        Resumer resumer;
        std::exception_ptr failure;
        HttpResponseData response;
    };
    std::vector<Finished> finished_;
};

class CurlEngine final : public HttpEngine {
public:
    explicit CurlEngine(EngineConfiguration config) : driver_(std::make_shared<CurlDriver>(std::move(config))) {}
    ~CurlEngine() override { driver_->close(); }

    bool isPlatformEngine() const noexcept override { return true; }

    // No coroutine of its own: the task is the wait for the exchange's outcome.
    Task<HttpResponseData> execute(std::shared_ptr<const HttpRequest> request, Timeouts limits) override {
        if (!request) throw std::invalid_argument("The engine was given no request");
        auto exchange = std::make_shared<Exchange>();
        exchange->request = std::move(request);
        exchange->limits = limits;
        auto initiation = [driver = driver_, exchange = std::move(exchange)](Resumer handler) {
            auto slot = asio::get_associated_cancellation_slot(handler);
            exchange->resumer.emplace(std::move(handler));
            if (slot.is_connected()) {
                exchange->cancelSlot = slot;
                slot.assign([weak = std::weak_ptr<CurlDriver>(driver), raw = exchange.get()](asio::cancellation_type) {
                    if (auto d = weak.lock()) d->abandon(raw);
                });
            }
            driver->start(exchange);
        };
        return asio::async_initiate<const asio::use_awaitable_t<>&, void(std::exception_ptr, HttpResponseData)>(std::move(initiation),
                                                                                                           asio::use_awaitable);
    }

private:
    std::shared_ptr<CurlDriver> driver_;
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
