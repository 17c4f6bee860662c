#pragma once
// The HTTP engine: sends one request and hands back the answer, on the main loop. The
// library's engine is libcurl's; a host may supply its own through an engine factory.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "qorsdk/core/Task.h"
#include "qorsdk/core/Throwable.h"
#include "qorsdk/http/HttpRequest.h"
#include "qorsdk/http/HttpTypes.h"

namespace qorsdk::http {

/// Why an exchange produced no answer.
enum class EngineFailureKind {
    RequestTimeout,  // the whole exchange took longer than the request time-out
    ConnectTimeout,  // no connection within the connect time-out
    SocketTimeout,   // connected, but no byte moved for longer than the socket time-out
    Transport,       // any other transport failure: resolution, refused connection, TLS, ...
};

/// The engine's failure: its kind, the engine's own code, the engine's text for that code and,
/// where the engine said more, the reason. Never carries request headers or bodies.
class HttpEngineException : public Throwable {
public:
    HttpEngineException(EngineFailureKind kind, int code, std::string description, std::optional<std::string> reason)
        : Throwable(reason ? *reason : description), kind_(kind), code_(code), description_(std::move(description)),
          reason_(std::move(reason)) {}

    EngineFailureKind kind() const noexcept { return kind_; }
    int code() const noexcept { return code_; }
    const std::string& description() const noexcept { return description_; }
    const std::optional<std::string>& reason() const noexcept { return reason_; }
    std::string typeName() const override { return "HttpEngineException"; }

private:
    EngineFailureKind kind_;
    int code_;
    std::string description_;
    std::optional<std::string> reason_;
};

/// The engine's session configuration, handed once to the host's hook before the first
/// request. TLS verification stays on whatever the hook does.
struct EngineConfiguration {
    /// Set by the library's own libcurl engine; a host's engine leaves it false.
    bool platformEngine = false;
    std::optional<std::string> proxy;
    /// A file of trusted certificates in PEM form, used instead of the system's.
    std::optional<std::string> caBundlePath;
    /// The largest answer body the engine takes, in bytes; a larger one, announced or
    /// arriving, fails the exchange with a transport failure. 0: no limit.
    std::int64_t maxResponseBodyBytes = 256 * 1024 * 1024;
    /// The largest JSON answer body the engine takes, in bytes: an answer whose Content-Type
    /// is "application/json" or another "+json" type. A larger one, announced or arriving,
    /// fails the exchange with the same transport failure as the general limit, before
    /// anything is decoded; reading a JSON answer takes memory of about three times its size.
    /// Other answers (byte downloads) keep `maxResponseBodyBytes`. 0: the general limit only.
    std::int64_t maxJsonResponseBodyBytes = 32 * 1024 * 1024;
    /// Extra numeric engine options as (option, value) pairs, applied to every request. The
    /// options the engine's rules rest on (no redirects of curl's own, no credentials sent on
    /// to other hosts, TLS verification, the http and https protocols only) cannot be changed.
    std::vector<std::pair<int, long>> numericOptions;
    /// Extra text engine options as (option, value) pairs, applied to every request, with the
    /// same exceptions.
    std::vector<std::pair<int, std::string>> textOptions;
    /// The most connections open at once to one host (host and port); further exchanges to it
    /// wait in order for one of them. Six by default, as the platform's URL session keeps;
    /// 0: no limit.
    int maxConnectionsPerHost = 6;
};

/// A step that adjusts the engine's configuration when the engine sets up its session.
using EngineConfigurationStep = std::function<void(EngineConfiguration&)>;

class HttpEngine {
public:
    virtual ~HttpEngine() = default;
    /// Sends one request within `limits`; redirects are not followed. The method, address,
    /// headers and body go out as they stand: the headers already name the body's type (a
    /// multipart body's type and boundary are the engine's). Raises HttpEngineException when
    /// no answer arrives, and CancellationException when the calling task is cancelled. The
    /// request is shared, not copied: the engine only reads it.
    virtual Task<HttpResponseData> execute(std::shared_ptr<const HttpRequest> request, Timeouts limits) = 0;
    /// True for the library's own libcurl engine.
    virtual bool isPlatformEngine() const noexcept { return false; }
    /// Takes back the body of an answer this engine gave, once nothing reads it any more: the
    /// engine may keep its room for a later answer's body, so that one large answer after another
    /// does not get fresh memory each time. The client calls it on the loop; by default the body
    /// is freed.
    virtual void recycleBody(std::string body) noexcept { (void)body; }
    /// Frees every body's room kept for later answers (a sign-out: nothing of one account's
    /// answers stays in them).
    virtual void releaseSpareBodies() noexcept {}
};

/// Creates an engine; the steps run once, in order, before the engine's first request.
using HttpEngineFactory = std::function<std::shared_ptr<HttpEngine>(std::vector<EngineConfigurationStep> steps)>;

/// The library's engine factory: libcurl, driven by the main loop that runs the exchanges.
HttpEngineFactory curlEngineFactory();

}  // namespace qorsdk::http
