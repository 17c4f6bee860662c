#pragma once
// A bare TCP server on 127.0.0.1 for answers that no well-behaved HTTP server gives: broken
// lengths, endless bodies, bytes trickling in, silence. Each connection runs the test's script
// on a thread of its own with blocking reads and writes, optionally over TLS. Stopping the
// server (its destructor) ends every script's waits, reads and writes.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qorsdk::test {

class TlsIdentity;

class RawConnection {
public:
    virtual ~RawConnection() = default;
    /// The request's head up to and including its blank line; empty once the peer closed.
    virtual std::string readHead() = 0;
    /// Writes all of `bytes`; false once the peer is gone or the server stops.
    virtual bool write(std::string_view bytes) = 0;
    /// Waits `duration`, less when the server stops; false when it stops.
    virtual bool pause(std::chrono::milliseconds duration) = 0;
    /// Keeps the connection open, saying nothing, until the peer closes or the server stops.
    virtual void holdOpen() = 0;
};

class RawTcpServer {
public:
    using Script = std::function<void(RawConnection&)>;

    /// Runs `script` for every connection; over TLS with `tls`'s certificate when given.
    explicit RawTcpServer(Script script, const TlsIdentity* tls = nullptr);
    ~RawTcpServer();
    RawTcpServer(const RawTcpServer&) = delete;
    RawTcpServer& operator=(const RawTcpServer&) = delete;

    std::uint16_t port() const noexcept;
    /// "http://127.0.0.1:<port><path>", or "https://..." over TLS.
    std::string url(std::string_view path) const;
    /// Connections accepted so far.
    std::size_t connectionCount() const noexcept;

    class Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace qorsdk::test
