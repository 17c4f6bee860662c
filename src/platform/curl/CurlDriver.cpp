#include "platform/curl/CurlDriver.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>

#include <boost/asio/post.hpp>

#include "platform/curl/SocketFaults.h"

namespace qorsdk::http::curl {

namespace asio = boost::asio;

namespace {

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// Connections curl keeps open once their exchanges are over, to all hosts together. curl's own
// default follows the number of handles in the multi handle, which here rises and falls with
// every exchange, so connections would close under a burst and be opened anew.
constexpr long kCachedConnections = 64;

CurlDriver::CurlDriver(EngineConfiguration config)
    : handles_(config, SocketHooks{onOpenSocket, onCloseSocket, this}, &actedAt_, &spareBodies_) {
    initCurlOnce();
    multi_ = curl_multi_init();
    const long perHost = std::max(config.maxConnectionsPerHost, 0);
    curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, perHost);
    curl_multi_setopt(multi_, CURLMOPT_MAXCONNECTS, std::max(kCachedConnections, perHost));
    curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, onSocket);
    curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, onTimer);
    curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
}

CurlDriver::~CurlDriver() { close(); }

void CurlDriver::close() {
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
    handles_.clear();
    sockets_.clear();
    spareBodies_.release();
}

void CurlDriver::start(const std::shared_ptr<Exchange>& exchange) {
    if (closed_) {
        fail(*exchange, EngineFailureKind::Transport, static_cast<int>(CURLE_ABORTED_BY_CALLBACK), "The engine was closed");
        resumeFinishedLater();
        return;
    }
    if (!curlTimer_.bound()) bind(exchange->resumer->get_executor());
    const auto now = Clock::now();
    exchange->started = now;
    exchange->lastActivity = now;
    exchange->connectionEventsAtStart = connectionEvents_;
    starting_ = true;
    const bool added = handles_.prepare(*exchange) && curl_multi_add_handle(multi_, exchange->handle->easy) == CURLM_OK;
    starting_ = false;
    if (!added) {
        handles_.recycle(*exchange, true);
        fail(*exchange, EngineFailureKind::Transport, static_cast<int>(CURLE_FAILED_INIT), "The engine could not start the request");
        resumeFinishedLater();
        return;
    }
    exchange->activeSlot = active_.size();
    active_.push_back(exchange);
    watchFrom(firstCheck(*exchange));
    if (std::exchange(kickNow_, false)) act(CURL_SOCKET_TIMEOUT, 0, now);
    sweep();
    // Still inside the starting task's own suspension: nobody resumes here. An answer that
    // arrived meanwhile is handed over in a unit of its own, and the engine settles after it
    // (the task may well start another exchange there, which keeps the timers).
    resumeFinishedLater();
}

void CurlDriver::abandon(Exchange* raw) {
    auto exchange = takeActive(raw);
    if (!exchange) return;
    leaveCurl(*exchange);
    complete(*exchange, std::make_exception_ptr(CancellationException()));
    resumeFinishedLater();
    settle();
}

// --- curl's callbacks ----------------------------------------------------------------------

int CurlDriver::onSocket(CURL* easy, curl_socket_t s, int what, void* self, void*) {
    static_cast<CurlDriver*>(self)->watch(easy, s, what);
    return 0;
}

int CurlDriver::onTimer(CURLM*, long timeoutMs, void* self) {
    static_cast<CurlDriver*>(self)->setCurlTimer(timeoutMs);
    return 0;
}

// curl opens and closes its sockets through these, so a socket number that comes back after a
// close never meets a registration of the socket it used to be.
curl_socket_t CurlDriver::onOpenSocket(void* self, curlsocktype, curl_sockaddr* address) {
    const curl_socket_t s = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    if (s != CURL_SOCKET_BAD) static_cast<CurlDriver*>(self)->opened(s);
    return s;
}

int CurlDriver::onCloseSocket(void* self, curl_socket_t s) {
    auto* driver = static_cast<CurlDriver*>(self);
    ++driver->connectionEvents_;
    driver->connections_.erase(s);
    driver->unwatch(s);
    return ::close(s);
}

// --- sockets -------------------------------------------------------------------------------

// A connection's socket keeps its registration while the connection waits in curl's cache, so
// a kept-alive exchange costs no re-registration. Other sockets (the resolver's) are closed by
// curl without telling, so they are let go as soon as curl stops watching them.
void CurlDriver::watch(CURL* easy, curl_socket_t s, int what) {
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
    EasyHandle* handle = nullptr;
    if (easy) curl_easy_getinfo(easy, CURLINFO_PRIVATE, &handle);
    if (handle && handle->exchange) handle->exchange->socket = s;
    auto& slot = sockets_[s];
    if (!slot) {
        slot = std::make_shared<SocketWatch>(executor_);
        boost::system::error_code ec;
        slot->descriptor.assign(s, ec);
        if (SocketFaults::take(SocketFaults::injected().failRegistrations)) ec = asio::error::bad_descriptor;
        if (ec) {
            // Nothing would ever tell curl of this socket again: what uses it fails, once curl
            // has returned.
            sockets_.erase(s);
            unwatchable_.push_back(s);
            return;
        }
        slot->connection = connections_.contains(s);
    }
    slot->wanted = what;
    arm(slot, s);
}

// A new socket of curl's: a registration left under its number belongs to a closed one.
void CurlDriver::opened(curl_socket_t s) {
    ++connectionEvents_;
    unwatch(s);
    connections_.insert(s);
}

void CurlDriver::unwatch(curl_socket_t s) {
    auto it = sockets_.find(s);
    if (it == sockets_.end()) return;
    it->second->forget();
    sockets_.erase(it);
}

void CurlDriver::arm(const std::shared_ptr<SocketWatch>& w, curl_socket_t s) {
    if (w->writesWatched && !(w->wanted & CURL_POLL_OUT) && !w->reading && !w->writing) w->forgetWrites();
    waitFor(w, s, &SocketWatch::reading, asio::posix::stream_descriptor::wait_read, CURL_POLL_IN, CURL_CSELECT_IN);
    waitFor(w, s, &SocketWatch::writing, asio::posix::stream_descriptor::wait_write, CURL_POLL_OUT, CURL_CSELECT_OUT);
}

// Waits for one direction curl wants and nobody waits for yet.
void CurlDriver::waitFor(const std::shared_ptr<SocketWatch>& w, curl_socket_t s, bool SocketWatch::*waiting,
                         asio::posix::stream_descriptor::wait_type type, int interest, int event) {
    if (!(w->wanted & interest) || (*w).*waiting) return;
    (*w).*waiting = true;
    if (type == asio::posix::stream_descriptor::wait_write) w->writesWatched = true;
    w->descriptor.async_wait(type, [self = shared_from_this(), w, s, waiting, interest, event](boost::system::error_code ec) {
        (*w).*waiting = false;
        self->ready(w, s, ec, interest, event);
    });
}

void CurlDriver::ready(const std::shared_ptr<SocketWatch>& w, curl_socket_t s, boost::system::error_code ec, int interest,
                       int event) {
    if (closed_ || w->gone) return;
    if (!ec && SocketFaults::take(SocketFaults::injected().failWaits)) ec = asio::error::bad_descriptor;
    if (ec && ec != asio::error::operation_aborted) {
        // The reactor cannot watch this socket: what uses it fails at once.
        unwatch(s);
        failUsersOf(s);
        resumeFinished();
        return;
    }
    if (!ec && (w->wanted & interest)) {
        const auto now = Clock::now();
        w->movedAt = now;
        act(s, event, now);
    }
    // curl reports only changes of interest: a wait that ended is renewed while wanted.
    if (!w->gone) arm(w, s);
    resumeFinished();
}

// --- curl's timer --------------------------------------------------------------------------

// curl's timer is kept lazily: a timer already set for an earlier moment stays (waking curl
// early is harmless: it looks and names its next moment), and a timer curl no longer needs
// goes when the engine falls idle. Back-to-back exchanges then set no timer at all.
void CurlDriver::setCurlTimer(long timeoutMs) {
    if (timeoutMs < 0 || closed_ || !curlTimer_.bound()) return;
    if (timeoutMs == 0) {
        // "As soon as possible", but never from inside curl: right after the call that starts
        // an exchange, otherwise in a unit of the loop.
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
    curlTimer_.setFor(Clock::now() + std::chrono::milliseconds(timeoutMs), [self = shared_from_this()] {
        if (self->closed_) return;
        self->act(CURL_SOCKET_TIMEOUT, 0);
        self->resumeFinished();
    });
}

// --- progress ------------------------------------------------------------------------------

// Every call that lets curl move data comes through here; the callbacks date activity by the
// moment of the call rather than reading the clock each.
void CurlDriver::act(curl_socket_t s, int events, Clock::time_point now) {
    actedAt_ = now;
    int running = 0;
    curl_multi_socket_action(multi_, s, events, &running);
    while (!unwatchable_.empty()) {
        const curl_socket_t broken = unwatchable_.back();
        unwatchable_.pop_back();
        failUsersOf(broken);
    }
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

// Fails every exchange in flight on socket `s`, which the loop cannot watch. When none uses it,
// curl hears of the failure itself.
void CurlDriver::failUsersOf(curl_socket_t s) {
    bool used = false;
    for (std::size_t i = 0; i < active_.size();) {
        if (active_[i]->socket != s) {
            ++i;
            continue;
        }
        used = true;
        auto exchange = takeActive(active_[i].get());
        leaveCurl(*exchange);
        fail(*exchange, EngineFailureKind::Transport, static_cast<int>(CURLE_ABORTED_BY_CALLBACK),
             "The loop could not watch the connection's socket");
    }
    if (!used) act(s, CURL_CSELECT_ERR);
}

// Takes `raw` out of the exchanges in flight; null when it is not one of them. Each exchange
// knows its place in the list, and the last one moves into the gap it leaves.
std::shared_ptr<Exchange> CurlDriver::takeActive(const Exchange* raw) {
    if (!raw || raw->activeSlot >= active_.size() || active_[raw->activeSlot].get() != raw) return nullptr;
    auto exchange = std::move(active_[raw->activeSlot]);
    if (exchange->activeSlot + 1 != active_.size()) {
        active_[exchange->activeSlot] = std::move(active_.back());
        active_[exchange->activeSlot]->activeSlot = exchange->activeSlot;
    }
    active_.pop_back();
    return exchange;
}

// A finished exchange leaves curl, and is let go, once the tasks it resumes had their turn: a
// task that goes on with another request sends it first (the finished exchange's connection is
// already back in curl's cache). Called after a new exchange is on its way, and at the end of
// every handler that may have retired one.
void CurlDriver::sweep() {
    if (retired_.empty()) return;
    for (const auto& exchange : retired_) leaveCurl(*exchange);
    retired_.clear();
}

void CurlDriver::finish(Exchange& t, CURLcode code) {
    if (code == CURLE_OK) {
        complete(t, nullptr);
        return;
    }
    if (t.refusedWith != CURLE_OK) {
        fail(t, EngineFailureKind::Transport, static_cast<int>(t.refusedWith), t.refusal);
        return;
    }
    // Without a total limit set on the handle, curl's time-out can only be the connect one.
    const auto kind = code == CURLE_OPERATION_TIMEDOUT ? EngineFailureKind::ConnectTimeout : EngineFailureKind::Transport;
    fail(t, kind, static_cast<int>(code), t.handle->errorBuffer);
}

void CurlDriver::fail(Exchange& t, EngineFailureKind kind, int code, std::string reason) {
    const std::string description = curl_easy_strerror(static_cast<CURLcode>(code));
    std::optional<std::string> why;
    if (!reason.empty()) why = std::move(reason);
    complete(t, std::make_exception_ptr(HttpEngineException(kind, code, description, std::move(why))));
}

// Records the outcome; the waiting task resumes in `resumeFinished` or `resumeFinishedLater`.
void CurlDriver::complete(Exchange& t, std::exception_ptr failure) {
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
void CurlDriver::resumeFinished() {
    if (!finished_.empty()) {
        // The list keeps its storage from one exchange to the next; a resumed task may finish
        // another exchange meanwhile, which lands in the emptied member list.
        std::vector<Finished> finished;
        finished.swap(finished_);
        for (auto& f : finished) std::move(f.resumer)(std::move(f.failure), std::move(f.response));
        finished.clear();
        if (finished_.empty()) finished_.swap(finished);
    }
    sweep();
    settle();
}

// Resumes the waiting tasks each in a unit of its own (when starting, cancelling, closing). The
// engine settles only once they all had their turn.
void CurlDriver::resumeFinishedLater() {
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

// --- time limits ---------------------------------------------------------------------------
// The request and socket limits are kept here, to the millisecond, by one loop timer set for
// the earliest moment a limit could run out. It may wake early (activity moves the socket limit
// on); it never wakes late.

// The first moment a limit of a new exchange could run out; none without limits.
Clock::time_point CurlDriver::firstCheck(const Exchange& t) {
    const auto& limits = t.limits;
    auto first = Clock::time_point::max();
    if (limits.request.count() > 0) first = t.started + limits.request;
    if (limits.socket.count() > 0) first = std::min(first, t.started + limits.socket);
    return first;
}

void CurlDriver::watchFrom(Clock::time_point when) {
    if (when == Clock::time_point::max()) return;
    watchdog_.setFor(when, [self = shared_from_this()] {
        if (self->closed_) return;
        self->checkDeadlines(Clock::now());
        self->resumeFinished();
    });
}

// Nothing in flight and no task about to hear of an outcome (it may well start another
// exchange): the timers go, so an idle engine holds no work on the loop.
void CurlDriver::settle() {
    if (!active_.empty() || resumptionsDue_ > 0) return;
    watchdog_.cancel();
    curlTimer_.cancel();
}

void CurlDriver::checkDeadlines(Clock::time_point now) {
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
                // The silence is counted from the moment the connection stood, not from now.
                t.connected = true;
                t.lastActivity = std::max(t.lastActivity, t.started + std::chrono::microseconds(connectTime));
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
            const auto socketDue = (t.connected ? lastMoved(t) : now) + limits.socket;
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

// The latest moment data moved for `t`: in its callbacks, or on its socket.
Clock::time_point CurlDriver::lastMoved(const Exchange& t) const {
    auto moved = t.lastActivity;
    if (auto it = sockets_.find(t.socket); it != sockets_.end()) moved = std::max(moved, it->second->movedAt);
    return moved;
}

// --- handles -------------------------------------------------------------------------------

// Ties the engine to the loop of its first exchange.
void CurlDriver::bind(const asio::any_io_executor& executor) {
    executor_ = executor;
    loopThread_ = std::this_thread::get_id();
    curlTimer_.bind(executor);
    watchdog_.bind(executor);
}

void CurlDriver::recycleBody(std::string body) noexcept {
    if (closed_ || std::this_thread::get_id() != loopThread_) return;
    spareBodies_.give(std::move(body));
}

// Takes an exchange out of curl and its handle back.
void CurlDriver::leaveCurl(Exchange& t) {
    curl_multi_remove_handle(multi_, t.handle->easy);
    handles_.recycle(t, connectionEvents_ != t.connectionEventsAtStart);
}

}  // namespace qorsdk::http::curl
