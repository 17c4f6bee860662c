// The library's HTTP engine on libcurl's multi-socket interface, driven by the main loop: curl's
// sockets are watched by the loop's reactor and curl's timer is a loop timer, so an exchange
// costs no thread hand-off and the loop never blocks on the network. Redirects are not followed
// here (the client does it); TLS verification is always on. An engine belongs to the loop that
// runs its first exchange: it is used and destroyed on that loop's thread.
//
// This file holds the engine itself: it turns a request into an exchange and waits for it.
// CurlDriver runs the exchanges; HandlePool keeps curl's easy handles; SocketWatch and
// LazyTimer are the driver's reactor registrations and timers; AnswerReader collects answers.
#include <stdexcept>

#include <boost/asio/associated_cancellation_slot.hpp>

#include "platform/curl/CurlDriver.h"

namespace qorsdk::http {

namespace {

namespace asio = boost::asio;

class CurlEngine final : public HttpEngine {
public:
    explicit CurlEngine(EngineConfiguration config) : driver_(std::make_shared<curl::CurlDriver>(std::move(config))) {}
    ~CurlEngine() override { driver_->close(); }

    bool isPlatformEngine() const noexcept override { return true; }
    void recycleBody(std::string body) noexcept override { driver_->recycleBody(std::move(body)); }
    void releaseSpareBodies() noexcept override { driver_->releaseSpareBodies(); }

    // No coroutine of its own: the task is the wait for the exchange's outcome.
    Task<HttpResponseData> execute(std::shared_ptr<const HttpRequest> request, Timeouts limits) override {
        if (!request) throw std::invalid_argument("The engine was given no request");
        auto exchange = std::make_shared<curl::Exchange>();
        exchange->request = std::move(request);
        exchange->limits = limits;
        auto initiation = [driver = driver_, exchange = std::move(exchange)](curl::Resumer handler) {
            auto slot = asio::get_associated_cancellation_slot(handler);
            exchange->resumer.emplace(std::move(handler));
            if (slot.is_connected()) {
                exchange->cancelSlot = slot;
                slot.assign([weak = std::weak_ptr<curl::CurlDriver>(driver), raw = exchange.get()](asio::cancellation_type) {
                    if (auto d = weak.lock()) d->abandon(raw);
                });
            }
            driver->start(exchange);
        };
        return asio::async_initiate<const asio::use_awaitable_t<>&, void(std::exception_ptr, HttpResponseData)>(std::move(initiation),
                                                                                                           asio::use_awaitable);
    }

private:
    std::shared_ptr<curl::CurlDriver> driver_;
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
