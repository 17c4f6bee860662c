#pragma once
// A socket of curl's as the loop's reactor sees it: its registration with the reactor and which
// directions curl wants watched and the engine waits for.
//
// The engine drives curl from readiness reports and relies on one property of Asio's reactor:
// a readiness that arrives while no wait is queued for the socket is reported to the next wait
// (Asio registers sockets edge-triggered, and queuing a wait re-arms the registration, so a
// socket that is ready at that moment is reported at once). Between curl's call and the next
// wait, data may arrive at any time; without this property such data would go unnoticed until
// more came. tests/http/ReactorTest.cpp holds the regression test.
#include <curl/curl.h>

#include <boost/asio/posix/stream_descriptor.hpp>

#include "platform/curl/EasyHandle.h"

namespace qorsdk::http::curl {

struct SocketWatch {
    explicit SocketWatch(const boost::asio::any_io_executor& ex) : descriptor(ex) {}
    ~SocketWatch() { forget(); }
    SocketWatch(const SocketWatch&) = delete;
    SocketWatch& operator=(const SocketWatch&) = delete;

    // The descriptor is only borrowed: curl closes the socket, so the registration is always
    // released, never closed, here. Pending waits end as aborted and are dropped.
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

    boost::asio::posix::stream_descriptor descriptor;
    int wanted = 0;  // CURL_POLL_IN / CURL_POLL_OUT bits curl asked for
    bool connection = false;  // opened through the engine: stays registered until curl closes it
    bool reading = false;
    bool writing = false;
    bool writesWatched = false;  // a write wait was started since the socket was registered
    bool gone = false;
    // When the socket last became ready: bytes arrived, or the peer took what was sent. This is
    // what keeps the socket limit at bay, byte by byte, header bytes included.
    Clock::time_point movedAt;
};

}  // namespace qorsdk::http::curl
