#pragma once
// A scripted HTTP/1.1 server on 127.0.0.1, at a free port, for the tests, the benchmarks and
// the demo service. It runs on a thread of its own, keeps every request exactly as it arrived
// (header names, values and order, body), and answers from handlers registered per method and
// path. Answers may be delayed or stalled to exercise time-outs. It needs Asio alone (through
// the library's compiled Asio) and never reaches anything but the loopback interface.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qorsdk::loopback {

struct RecordedRequest {
    std::string method;
    std::string target;  // path and query as sent
    std::string path;
    std::string query;   // without '?'
    std::vector<std::pair<std::string, std::string>> headers;  // in arrival order
    std::string body;

    std::optional<std::string> header(std::string_view name) const;
    /// Header names in arrival order, as sent.
    std::vector<std::string> headerNames() const;
};

/// Holds the answers that wait on it until it is opened, so that a test can keep requests in
/// flight without sleeping. Open it from any thread, a handler included; an answer that comes
/// to an open gate passes at once. Open or drop it before the server goes away.
class AnswerGate {
public:
    void open();
    bool isOpen() const;
    /// Runs `wake` once the gate is open: at once when it already is.
    void whenOpen(std::function<void()> wake);

private:
    mutable std::mutex mutex_;
    bool open_ = false;
    std::vector<std::function<void()>> waiting_;
};

struct ScriptedReply {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Pause before the status line is written. It only makes an order of answers likely: an
    /// answer that must not come before something else is held by a gate (`heldBy`).
    std::chrono::milliseconds delay{0};
    /// Write the status line and headers, then pause this long before the body.
    std::chrono::milliseconds stallBeforeBody{0};
    /// Drop the connection once the answer is written, without announcing it.
    bool closeAfter = false;
    /// Hold the whole answer until this gate is open.
    std::shared_ptr<AnswerGate> heldBy;

    static ScriptedReply json(std::string body, int status = 200);
    static ScriptedReply text(std::string body, int status = 200);
    static ScriptedReply redirect(int status, std::string location);
};

class LoopbackServer {
public:
    using Handler = std::function<ScriptedReply(const RecordedRequest&)>;

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::uint16_t port() const noexcept;
    /// "http://127.0.0.1:<port>"
    std::string baseUrl() const;
    std::string url(std::string_view pathAndQuery) const { return baseUrl() + std::string(pathAndQuery); }

    /// Answers `method` requests to `path` (query ignored). Later routes win over earlier ones.
    void route(std::string method, std::string path, Handler handler);
    /// Answers every request no route takes (default: 404 with an empty body).
    void fallback(Handler handler);

    std::vector<RecordedRequest> requests() const;
    std::size_t count(std::string_view path) const;
    void clear();
    /// Connections accepted so far.
    std::size_t connectionCount() const noexcept;

    class Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace qorsdk::loopback
