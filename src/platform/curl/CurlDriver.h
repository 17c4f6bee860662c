#pragma once
// Everything that touches curl's multi handle, on the loop's thread: starting and ending
// exchanges, watching curl's sockets with the loop's reactor, curl's timer, the request and
// socket limits, and handing each outcome to its waiting task. Shared with the loop's pending
// waits, which find the driver closed when they run after the engine is gone.
#include <curl/curl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/curl/Exchange.h"
#include "platform/curl/HandlePool.h"
#include "platform/curl/LazyTimer.h"
#include "platform/curl/SocketWatch.h"
#include "platform/curl/SpareBodies.h"
#include "qorsdk/http/HttpEngine.h"

namespace qorsdk::http::curl {

class CurlDriver final : public std::enable_shared_from_this<CurlDriver> {
public:
    explicit CurlDriver(EngineConfiguration config);
    CurlDriver(const CurlDriver&) = delete;
    CurlDriver& operator=(const CurlDriver&) = delete;
    ~CurlDriver();

    // Ends every exchange with a failure and lets go of curl. Called when the engine goes.
    void close();
    // Starts an exchange. Its task resumes once the outcome is known: from one of the engine's
    // loop handlers, or in a unit of its own when the outcome is known before `start` returns.
    void start(const std::shared_ptr<Exchange>& exchange);
    // The waiting task was cancelled: the exchange leaves curl at once.
    void abandon(Exchange* exchange);
    // A body the engine gave, back from its last reader: its room is kept for a later large
    // answer (see SpareBodies) when it comes back on the loop's thread and the driver is open.
    void recycleBody(std::string body) noexcept;
    void releaseSpareBodies() noexcept { spareBodies_.release(); }

private:
    // curl's callbacks.
    static int onSocket(CURL*, curl_socket_t s, int what, void* self, void*);
    static int onTimer(CURLM*, long timeoutMs, void* self);
    static curl_socket_t onOpenSocket(void* self, curlsocktype, curl_sockaddr* address);
    static int onCloseSocket(void* self, curl_socket_t s);

    // Sockets.
    void watch(CURL* easy, curl_socket_t s, int what);
    void opened(curl_socket_t s);
    void unwatch(curl_socket_t s);
    void arm(const std::shared_ptr<SocketWatch>& w, curl_socket_t s);
    void waitFor(const std::shared_ptr<SocketWatch>& w, curl_socket_t s, bool SocketWatch::*waiting,
                 boost::asio::posix::stream_descriptor::wait_type type, int interest, int event);
    void ready(const std::shared_ptr<SocketWatch>& w, curl_socket_t s, boost::system::error_code ec, int interest, int event);

    // curl's timer.
    void setCurlTimer(long timeoutMs);

    // Progress and outcomes.
    void act(curl_socket_t s, int events, Clock::time_point now = Clock::now());
    void failUsersOf(curl_socket_t s);
    std::shared_ptr<Exchange> takeActive(const Exchange* raw);
    void retire(std::shared_ptr<Exchange> exchange) { retired_.push_back(std::move(exchange)); }
    void sweep();
    void finish(Exchange& t, CURLcode code);
    void fail(Exchange& t, EngineFailureKind kind, int code, std::string reason);
    void complete(Exchange& t, std::exception_ptr failure);
    void resumeFinished();
    void resumeFinishedLater();

    // Time limits.
    static Clock::time_point firstCheck(const Exchange& t);
    void watchFrom(Clock::time_point when);
    void settle();
    void checkDeadlines(Clock::time_point now);
    Clock::time_point lastMoved(const Exchange& t) const;

    // Handles.
    void bind(const boost::asio::any_io_executor& executor);
    void leaveCurl(Exchange& t);

    CURLM* multi_ = nullptr;
    boost::asio::any_io_executor executor_;
    std::thread::id loopThread_;  // the thread of the loop the driver is bound to
    LazyTimer curlTimer_;
    LazyTimer watchdog_;  // the request and socket limits
    bool kickPending_ = false;
    bool starting_ = false;
    bool kickNow_ = false;
    bool closed_ = false;
    int resumptionsDue_ = 0;  // outcomes posted to their tasks, not yet delivered
    std::vector<std::shared_ptr<Exchange>> active_;  // in flight, in no particular order
    Clock::time_point actedAt_;  // see `act`
    SpareBodies spareBodies_;
    HandlePool handles_;
    std::unordered_map<curl_socket_t, std::shared_ptr<SocketWatch>> sockets_;
    std::unordered_set<curl_socket_t> connections_;
    std::uint64_t connectionEvents_ = 0;  // connections opened and closed so far
    std::vector<curl_socket_t> unwatchable_;  // sockets the reactor refused, while curl runs
    std::vector<std::shared_ptr<Exchange>> retired_;
    struct Finished {
        Resumer resumer;
        std::exception_ptr failure;
        HttpResponseData response;
    };
    std::vector<Finished> finished_;
};

}  // namespace qorsdk::http::curl
