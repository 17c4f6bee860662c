#pragma once
// One request in flight: the request, its limits, the handle that carries it, the answer as it
// arrives, and the task waiting for the outcome. Lives on the loop.
#include <curl/curl.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include <boost/asio/async_result.hpp>
#include <boost/asio/cancellation_signal.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "platform/curl/EasyHandle.h"
#include "qorsdk/http/HttpRequest.h"
#include "qorsdk/http/HttpTypes.h"

namespace qorsdk::http::curl {

// The waiting task's handler, kept until the outcome is known: an exchange is always awaited
// as a task, which gets the answer or, as the exception of the wait itself, the failure.
using Resumer = boost::asio::async_result<boost::asio::use_awaitable_t<>,
                                          void(std::exception_ptr, HttpResponseData)>::handler_type;

struct Exchange {
    std::shared_ptr<const HttpRequest> request;
    Timeouts limits;
    std::string formText;  // a form body, encoded: curl reads it from here while it sends
    std::unique_ptr<EasyHandle> handle;
    curl_mime* mime = nullptr;
    HttpResponseData response;
    // The answer's Content-Length as declared so far (-1: none).
    curl_off_t declaredLength = -1;
    // Whether the answer's Content-Type names JSON, which has a limit of its own.
    bool jsonAnswer = false;
    // Why the engine refused the answer while it arrived, and curl's code for the refusal.
    CURLcode refusedWith = CURLE_OK;
    std::string refusal;
    Clock::time_point started;
    // The latest moment data moved for the exchange as curl's callbacks saw it; bytes that
    // reach a socket are dated on the socket (SocketWatch::movedAt).
    Clock::time_point lastActivity;
    bool connected = false;
    // The socket curl last named for this exchange.
    curl_socket_t socket = CURL_SOCKET_BAD;
    bool plainGet = false;  // no body, no custom method: the handle needs no reset afterwards
    // The driver's count of opened and closed connections when the exchange started.
    std::uint64_t connectionEventsAtStart = 0;
    curl_off_t uploaded = 0;
    // The task waiting for the outcome, and the slot through which it may cancel.
    std::optional<Resumer> resumer;
    boost::asio::cancellation_slot cancelSlot;
    bool finished = false;
    // The exchange's place in the driver's list of exchanges in flight, while it is there.
    std::size_t activeSlot = 0;

    Exchange() = default;
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    ~Exchange() {
        if (mime) curl_mime_free(mime);
    }
};

inline Exchange& exchangeOf(void* handle) { return *static_cast<EasyHandle*>(handle)->exchange; }

}  // namespace qorsdk::http::curl
