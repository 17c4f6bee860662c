/*
 * Accepts loopback connections on one thread and runs the test's script for each on another, using
 * blocking calls on a plain or TLS socket. A connection passes from the accept loop to serve,
 * which does the handshake, runs the script and closes the descriptor. The stop flag and the list
 * of open descriptors share one mutex. Through them the destructor wakes blocked threads, then
 * joins them all before the members go.
 */
#include "RawTcpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "TlsIdentity.h"

namespace qorsdk::test {

class RawTcpServer::Impl {
public:
    Impl(Script script, const TlsIdentity* tls) : script_(std::move(script)), tls_(tls) {
        // Holds for the whole process. TLS writes need it, since SSL_write takes no MSG_NOSIGNAL
        // flag as send does.
        std::signal(SIGPIPE, SIG_IGN);  // a peer that went away is a failed write, not a signal
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 16) != 0)
            throw std::runtime_error("raw server: cannot listen");
        // The socket was bound to port 0, which lets the system pick a free port; this reads back
        // its choice.
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        acceptor_ = std::thread([this] { acceptLoop(); });
    }

    // The order matters: set the flag and shut the open sockets down, wake pauses and the accept
    // call, join the acceptor, then the connections. Once the acceptor has ended, the vector of
    // threads can no longer grow while it is walked.
    ~Impl() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            // Shutdown ends blocked reads and writes but leaves the descriptor valid; its own
            // thread still closes it.
            for (int fd : open_) ::shutdown(fd, SHUT_RDWR);
        }
        stopped_.notify_all();
        ::shutdown(listener_, SHUT_RDWR);
        acceptor_.join();
        for (auto& t : connections_) t.join();
        ::close(listener_);
    }

    std::uint16_t port() const noexcept { return port_; }
    bool tls() const noexcept { return tls_ != nullptr; }
    std::size_t connectionCount() const noexcept { return accepted_.load(); }

    bool stopping() {
        std::lock_guard lock(mutex_);
        return stopping_;
    }

    bool pause(std::chrono::milliseconds duration) {
        std::unique_lock lock(mutex_);
        // The wait gives true when stopping, even if that began before the call, so the negation
        // reports a full, undisturbed pause.
        return !stopped_.wait_for(lock, duration, [this] { return stopping_; });
    }

private:
    class Connection;

    void acceptLoop() {
        for (;;) {
            const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) return;
            {
                std::lock_guard lock(mutex_);
                // Checked under the lock that guards the list: a new descriptor is either listed
                // in time for the destructor to shut it down, or closed here.
                if (stopping_) {
                    ::close(fd);
                    return;
                }
                open_.push_back(fd);
            }
            const int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            ++accepted_;
            connections_.emplace_back([this, fd] { serve(fd); });
        }
    }

    void serve(int fd);

    void closed(int fd) {
        std::lock_guard lock(mutex_);
        // Unlisted and closed under one lock. Otherwise the system could reuse the number and the
        // destructor would shut down an unrelated socket.
        std::erase(open_, fd);
        ::close(fd);
    }

    // Called from several connection threads, possibly at once, so state a script shares between
    // connections needs its own synchronization.
    Script script_;
    const TlsIdentity* tls_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::thread acceptor_;
    std::vector<std::thread> connections_;  // only the acceptor adds, only the destructor joins
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::vector<int> open_;
    std::atomic<std::size_t> accepted_{0};
};

class RawTcpServer::Impl::Connection final : public RawConnection {
public:
    Connection(Impl& server, int fd, SSL* ssl) : server_(server), fd_(fd), ssl_(ssl) {}

    std::string readHead() override {
        while (buffer_.find("\r\n\r\n") == std::string::npos) {
            char chunk[4096];
            const long n = receive(chunk, sizeof chunk);
            // A peer that closes halfway through a head also gives an empty result.
            if (n <= 0) return {};
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
        const auto end = buffer_.find("\r\n\r\n") + 4;
        std::string head = buffer_.substr(0, end);
        // Bytes past the blank line stay buffered for the next call, so two heads that arrive in
        // one read are returned one by one.
        buffer_.erase(0, end);
        return head;
    }

    bool write(std::string_view bytes) override {
        while (!bytes.empty()) {
            if (server_.stopping()) return false;
            const long n = ssl_ ? SSL_write(ssl_, bytes.data(), static_cast<int>(bytes.size()))
                                : ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) return false;
            // One call may take only part: if 4 of 10 bytes go out, the next round sends the
            // remaining 6.
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

    bool pause(std::chrono::milliseconds duration) override { return server_.pause(duration); }

    void holdOpen() override {
        char chunk[4096];
        // Incoming bytes are read and dropped; zero or a negative count, on close, error or stop,
        // ends the wait.
        while (receive(chunk, sizeof chunk) > 0) {
        }
    }

private:
    long receive(char* into, std::size_t size) {
        return ssl_ ? SSL_read(ssl_, into, static_cast<int>(size)) : ::recv(fd_, into, size, 0);
    }

    Impl& server_;
    int fd_;
    SSL* ssl_;
    std::string buffer_;
};

void RawTcpServer::Impl::serve(int fd) {
    SSL* ssl = nullptr;
    if (tls_) {
        ssl = SSL_new(tls_->serverContext());
        SSL_set_fd(ssl, fd);
        // A failed handshake ends the connection before the script runs, though it has already
        // been counted as accepted.
        if (SSL_accept(ssl) != 1) {
            SSL_free(ssl);
            closed(fd);
            return;
        }
    }
    {
        // The scope ends the connection object before the TLS session it points to is freed.
        Connection connection(*this, fd, ssl);
        script_(connection);
    }
    if (ssl) {
        SSL_shutdown(ssl);
        SSL_free(ssl);
    }
    closed(fd);
}

RawTcpServer::RawTcpServer(Script script, const TlsIdentity* tls) : impl_(std::make_unique<Impl>(std::move(script), tls)) {}
// Defined here because destroying the unique_ptr needs the complete Impl, which the header only
// declares.
RawTcpServer::~RawTcpServer() = default;
std::uint16_t RawTcpServer::port() const noexcept { return impl_->port(); }
std::string RawTcpServer::url(std::string_view path) const {
    return std::string(impl_->tls() ? "https" : "http") + "://127.0.0.1:" + std::to_string(port()) + std::string(path);
}
std::size_t RawTcpServer::connectionCount() const noexcept { return impl_->connectionCount(); }

}  // namespace qorsdk::test
