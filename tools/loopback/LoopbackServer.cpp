/*
 * Runs a small HTTP/1.1 server on a thread of its own and answers each request from a handler
 * chosen by exact method and path. One accept loop starts a coroutine per connection, and all of
 * them share the io_context's single thread, so waits for gates, delays and stalls suspend one
 * connection without blocking the rest. A request is read whole, recorded, matched and answered
 * before the next one on the same connection is read. Callers on other threads reach the routes,
 * the fallback and the recorded requests through one mutex, which is released before a handler
 * runs.
 */
#include "qorsdk/loopback/LoopbackServer.h"

#include <atomic>
#include <cctype>
#include <mutex>
#include <thread>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>

namespace qorsdk::loopback {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter because std::tolower is undefined for negative values, which a plain char
    // can hold for bytes above 127.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

}  // namespace

std::optional<std::string> RecordedRequest::header(std::string_view name) const {
    // When a header was sent more than once, the first in arrival order is returned.
    for (const auto& [n, v] : headers)
        if (sameNameIgnoringCase(n, name)) return v;
    return std::nullopt;
}

std::vector<std::string> RecordedRequest::headerNames() const {
    std::vector<std::string> names;
    for (const auto& h : headers) names.push_back(h.first);
    return names;
}

void AnswerGate::open() {
    // The callbacks are moved out under the lock and run after it is released, on the opening
    // thread, so one of them may use the gate again without deadlock. A second call finds the list
    // empty and wakes nobody twice.
    std::vector<std::function<void()>> waiting;
    {
        std::lock_guard lock(mutex_);
        open_ = true;
        waiting.swap(waiting_);
    }
    for (auto& wake : waiting) wake();
}

bool AnswerGate::isOpen() const {
    std::lock_guard lock(mutex_);
    return open_;
}

void AnswerGate::whenOpen(std::function<void()> wake) {
    {
        // Checking the flag and queueing happen under one lock, so open() cannot slip in between
        // and leave a callback waiting on a gate that is already open.
        std::lock_guard lock(mutex_);
        if (!open_) {
            waiting_.push_back(std::move(wake));
            return;
        }
    }
    wake();
}

ScriptedReply ScriptedReply::json(std::string body, int status) {
    ScriptedReply r;
    r.status = status;
    r.headers = {{"Content-Type", "application/json"}};
    r.body = std::move(body);
    return r;
}

ScriptedReply ScriptedReply::text(std::string body, int status) {
    ScriptedReply r;
    r.status = status;
    r.headers = {{"Content-Type", "text/plain"}};
    r.body = std::move(body);
    return r;
}

ScriptedReply ScriptedReply::redirect(int status, std::string location) {
    ScriptedReply r;
    r.status = status;
    r.headers = {{"Location", std::move(location)}};
    return r;
}

namespace {

std::string reasonFor(int status) {
    switch (status) {
        case 200: return "OK";
        case 201: return "Created";
        case 204: return "No Content";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 303: return "See Other";
        case 307: return "Temporary Redirect";
        case 308: return "Permanent Redirect";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

// Strips blanks at both ends and a trailing carriage return; a blank string gives an empty one.
// For "  abc " b is 2 and e is 4, so three characters are kept.
std::string trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

}  // namespace

// Owns the io_context, the listening socket and the server thread. The constructor leaves the
// server already accepting, and the destructor returns only after the thread has ended.
class LoopbackServer::Impl {
public:
    Impl() : acceptor_(io_, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        // Binding to port 0 lets the system pick a free port, so the real number is known only
        // once the acceptor is bound.
        port_ = acceptor_.local_endpoint().port();
        // The accept loop is queued before the thread starts, because io_.run() returns at once
        // when it has no work. The thread comes last, when every member it touches is already
        // constructed.
        asio::co_spawn(io_, acceptLoop(), asio::detached);
        thread_ = std::thread([this] { io_.run(); });
    }

    ~Impl() {
        // stop() abandons pending waits, but a handler already running is finished first, so
        // join() lasts as long as that handler does.
        io_.stop();
        thread_.join();
    }

    std::uint16_t port() const noexcept { return port_; }

    void route(std::string method, std::string path, Handler handler) {
        std::lock_guard lock(mutex_);
        // New routes go to the front and the search takes the first match, which is how a later
        // route overrides an earlier one for the same method and path.
        routes_.insert(routes_.begin(), Route{std::move(method), std::move(path), std::move(handler)});
    }
    void fallback(Handler handler) {
        std::lock_guard lock(mutex_);
        fallback_ = std::move(handler);
    }
    std::vector<RecordedRequest> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        // Only the recorded requests are dropped; routes, fallback and connection count stay.
        requests_.clear();
    }

private:
    struct Route {
        std::string method;
        std::string path;
        Handler handler;
    };

    asio::awaitable<void> acceptLoop() {
        for (;;) {
            auto [ec, socket] = co_await acceptor_.async_accept(asio::as_tuple(asio::use_awaitable));
            // Any accept error ends the loop, and no further connections are taken after it.
            if (ec) co_return;
            socket.set_option(tcp::no_delay(true), ec);
            ++connections_;
            asio::co_spawn(io_, serve(std::move(socket)), asio::detached);
        }
    }

    ScriptedReply answer(const RecordedRequest& request) {
        Handler handler;
        {
            // The request is recorded before its handler runs, so a handler that asks for
            // requests() already sees its own. The handler is copied out and called without the
            // lock, which lets it add routes or read the records; the mutex is not recursive.
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
            for (const auto& r : routes_) {
                if (r.method == request.method && r.path == request.path) {
                    handler = r.handler;
                    break;
                }
            }
            if (!handler) handler = fallback_;
        }
        if (!handler) return ScriptedReply::text("", 404);
        // This runs on the server's only thread, so a handler that blocks holds up every
        // connection.
        return handler(request);
    }

    // A request that cannot be read (a malformed head, a length that is no number) raises, which
    // ends this connection's task alone: a detached task's failure goes nowhere.
    asio::awaitable<void> serve(tcp::socket socket) {
        // Lives as long as the connection, because a read may fetch bytes beyond the delimiter;
        // those belong to the body or to the next request.
        asio::streambuf buffer;
        for (;;) {
            auto [ec, headEnd] = co_await asio::async_read_until(socket, buffer, "\r\n\r\n", asio::as_tuple(asio::use_awaitable));
            if (ec) co_return;
            std::string head(asio::buffers_begin(buffer.data()), asio::buffers_begin(buffer.data()) + static_cast<std::ptrdiff_t>(headEnd));
            buffer.consume(headEnd);

            RecordedRequest request;
            std::size_t lineEnd = head.find("\r\n");
            const std::string requestLine = head.substr(0, lineEnd);
            // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the six
            // characters "/a?b=1", split into path "/a" and query "b=1".
            const auto sp1 = requestLine.find(' ');
            const auto sp2 = requestLine.rfind(' ');
            request.method = requestLine.substr(0, sp1);
            request.target = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
            const auto q = request.target.find('?');
            request.path = request.target.substr(0, q);
            request.query = q == std::string::npos ? std::string() : request.target.substr(q + 1);
            std::size_t pos = lineEnd + 2;
            std::size_t contentLength = 0;
            bool chunked = false;
            while (pos < head.size()) {
                const auto end = head.find("\r\n", pos);
                // The head still ends with its blank line, where end equals pos, and that stops
                // the loop.
                if (end == pos || end == std::string::npos) break;
                const std::string line = head.substr(pos, end - pos);
                pos = end + 2;
                const auto colon = line.find(':');
                if (colon == std::string::npos) continue;
                std::string name = line.substr(0, colon);
                std::string value = trim(line.substr(colon + 1));
                if (sameNameIgnoringCase(name, "Content-Length")) contentLength = std::stoul(value);
                if (sameNameIgnoringCase(name, "Transfer-Encoding") && value.find("chunked") != std::string::npos) chunked = true;
                // Name and value are moved from here, so the checks on them have to come first.
                request.headers.emplace_back(std::move(name), std::move(value));
            }

            // Chunked framing takes precedence over a Content-Length sent with it.
            if (chunked) {
                for (;;) {
                    auto [e1, n1] = co_await asio::async_read_until(socket, buffer, "\r\n", asio::as_tuple(asio::use_awaitable));
                    if (e1) co_return;
                    std::string sizeLine(asio::buffers_begin(buffer.data()), asio::buffers_begin(buffer.data()) + static_cast<std::ptrdiff_t>(n1));
                    buffer.consume(n1);
                    // The size is hexadecimal and parsing stops at the first other character: "1a"
                    // gives 26, so 28 bytes must be buffered, counting the line break after the
                    // data. Only what is still lacking is read.
                    const std::size_t size = std::stoul(sizeLine, nullptr, 16);
                    if (buffer.size() < size + 2) {
                        auto [e2, n2] = co_await asio::async_read(socket, buffer, asio::transfer_exactly(size + 2 - buffer.size()),
                                                                  asio::as_tuple(asio::use_awaitable));
                        if (e2) co_return;
                    }
                    request.body.append(asio::buffers_begin(buffer.data()), asio::buffers_begin(buffer.data()) + static_cast<std::ptrdiff_t>(size));
                    buffer.consume(size + 2);
                    if (size == 0) break;
                }
            } else if (contentLength > 0) {
                if (buffer.size() < contentLength) {
                    auto [e3, n3] = co_await asio::async_read(socket, buffer, asio::transfer_exactly(contentLength - buffer.size()),
                                                              asio::as_tuple(asio::use_awaitable));
                    if (e3) co_return;
                }
                request.body.assign(asio::buffers_begin(buffer.data()), asio::buffers_begin(buffer.data()) + static_cast<std::ptrdiff_t>(contentLength));
                buffer.consume(contentLength);
            }

            ScriptedReply reply = answer(request);
            // The pauses add up in order: the gate first, then the delay counted from its opening,
            // then the stall between head and body.
            if (reply.heldBy) {
                // The wake-up is posted, so it runs only once this task waits, on this thread.
                auto held = std::make_shared<asio::steady_timer>(io_, asio::steady_timer::time_point::max());
                // The gate holds the timer weakly: once the server is gone, opening does nothing.
                reply.heldBy->whenOpen([weak = std::weak_ptr<asio::steady_timer>(held)] {
                    if (auto timer = weak.lock()) asio::post(timer->get_executor(), [weak] {
                        if (auto t = weak.lock()) t->cancel();
                    });
                });
                // The timer never expires in practice; cancelling it is what ends the wait. The
                // resulting error arrives as an ignored value instead of an exception, and the
                // answer goes ahead.
                co_await held->async_wait(asio::as_tuple(asio::use_awaitable));
            }
            asio::steady_timer timer(io_);
            if (reply.delay.count() > 0) {
                timer.expires_after(reply.delay);
                co_await timer.async_wait(asio::as_tuple(asio::use_awaitable));
            }
            std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonFor(reply.status) + "\r\n";
            for (const auto& [n, v] : reply.headers) out += n + ": " + v + "\r\n";
            // The length is always added here from the body's size, so a handler that sets its own
            // Content-Length would send the header twice.
            out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n";
            if (reply.stallBeforeBody.count() == 0) {
                out += reply.body;  // one write: no small-packet delays
                auto [e4, n4] = co_await asio::async_write(socket, asio::buffer(out), asio::as_tuple(asio::use_awaitable));
                // Returning destroys the socket held by this coroutine, which closes the
                // connection. Otherwise the loop waits for the next request on it.
                if (e4 || reply.closeAfter) co_return;
                continue;
            }
            // The head already announces the full length, so during the stall the client knows a
            // body is still due.
            auto [e4, n4] = co_await asio::async_write(socket, asio::buffer(out), asio::as_tuple(asio::use_awaitable));
            if (e4) co_return;
            timer.expires_after(reply.stallBeforeBody);
            co_await timer.async_wait(asio::as_tuple(asio::use_awaitable));
            auto [e5, n5] = co_await asio::async_write(socket, asio::buffer(reply.body), asio::as_tuple(asio::use_awaitable));
            if (e5) co_return;
        }
    }

    // Declared first and so destroyed last, since the acceptor is bound to it.
    asio::io_context io_;
    tcp::acceptor acceptor_;
    std::uint16_t port_ = 0;
    std::thread thread_;
    // Guards routes_, fallback_ and requests_, which the server thread shares with callers.
    mutable std::mutex mutex_;
    std::vector<Route> routes_;
    Handler fallback_;
    std::vector<RecordedRequest> requests_;

public:
    // Public because the outer class reads it directly, and atomic because that read takes no
    // lock.
    std::atomic<std::size_t> connections_{0};
};

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {}
// Defined here because destroying the unique_ptr needs the complete Impl.
LoopbackServer::~LoopbackServer() = default;
std::uint16_t LoopbackServer::port() const noexcept { return impl_->port(); }
std::string LoopbackServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port()); }
void LoopbackServer::route(std::string method, std::string path, Handler handler) {
    impl_->route(std::move(method), std::move(path), std::move(handler));
}
void LoopbackServer::fallback(Handler handler) { impl_->fallback(std::move(handler)); }
std::vector<RecordedRequest> LoopbackServer::requests() const { return impl_->requests(); }
std::size_t LoopbackServer::count(std::string_view path) const {
    std::size_t n = 0;
    // Works on a copy of the records and compares the path alone, so all methods and queries count
    // together.
    for (const auto& r : impl_->requests())
        if (r.path == path) ++n;
    return n;
}
void LoopbackServer::clear() { impl_->clear(); }
std::size_t LoopbackServer::connectionCount() const noexcept { return impl_->connections_.load(); }

}  // namespace qorsdk::loopback
