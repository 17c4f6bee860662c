#pragma once
// The HTTP client: a request pipeline that plug-ins complete, the engine, redirects, a
// receive pipeline whose final phase sees every answer before response validation, and
// traffic logging.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qorsdk/core/Task.h"
#include "qorsdk/core/Throwable.h"
#include "qorsdk/http/HttpEngine.h"
#include "qorsdk/http/HttpRequest.h"
#include "qorsdk/json/Tree.h"

namespace qorsdk::http {

class HttpClient;

/// Request phases, earliest first.
enum class RequestPhase { Before, State, Transform, Render };

using RequestInterceptor = std::function<Task<void>(HttpRequestBuilder&)>;
/// Hands the answer to the rest of the receive pipeline and returns what comes back.
using ReceiveProceed = std::function<Task<HttpResponse>(HttpResponse)>;
/// An interceptor of the final receive phase: continues with `proceed` (the same or another
/// answer) or raises.
using ReceiveInterceptor =
    std::function<Task<HttpResponse>(std::shared_ptr<HttpClient> client, HttpResponse answer, ReceiveProceed proceed)>;

/// A configuration member that a plug-in needs was never set.
class UninitializedPropertyAccessException : public Throwable {
public:
    explicit UninitializedPropertyAccessException(const std::string& property)
        : Throwable("lateinit property " + property + " has not been initialized") {}
    std::string typeName() const override { return "UninitializedPropertyAccessException"; }
};

/// A request header that would not stay one header line (a line break or NUL in its value, a
/// name that is no token). The request is not sent; the value is never shown.
class InvalidHeaderException : public Throwable {
public:
    explicit InvalidHeaderException(const std::string& name) : Throwable("Invalid value of request header " + name) {}
    std::string typeName() const override { return "InvalidHeaderException"; }
};

/// Reads a required plug-in member, failing with the member's name when it is unset.
template <class P>
P requireMember(P member, const char* name) {
    if (!member) throw UninitializedPropertyAccessException(name);
    return member;
}

struct HttpClientConfig {
    std::vector<EngineConfigurationStep> engineSteps;
    Timeouts timeouts;
    /// Answers of 300 and above that are not followed fail the call.
    bool expectSuccess = false;
    /// Follow redirects for every method; never from https to http; at most `maxRedirects` hops.
    bool followRedirects = false;
    int maxRedirects = 10;
    /// Sends "Accept: application/json" on every request that names no Accept of its own.
    bool acceptJson = false;
    /// Traffic logging: off unless set. Each call receives one block of log text.
    std::function<void(const std::string&)> trafficLogger;

    /// Prepares plug-in P with `block` (raising when a required member is unset) and installs
    /// it when the client is built, in the order of these calls.
    template <class P>
    void install(std::function<void(typename P::Config&)> block) {
        auto plugin = P::prepare(std::move(block));
        installers.push_back([plugin](HttpClient& client) { P::install(plugin, client); });
    }
    std::vector<std::function<void(HttpClient&)>> installers;
};

class HttpClient : public std::enable_shared_from_this<HttpClient> {
public:
    /// Builds a client over `engine`; the client owns the engine.
    static std::shared_ptr<HttpClient> create(std::shared_ptr<HttpEngine> engine, HttpClientConfig config);

    /// Sends the request through the whole pipeline and returns the answer. Raises the
    /// response failures of validation, the time-out and transport failures, and whatever a
    /// plug-in raises.
    Task<HttpResponse> execute(HttpRequestBuilder request);

    void interceptRequest(RequestPhase phase, RequestInterceptor interceptor);
    void interceptReceive(ReceiveInterceptor interceptor);

    HttpEngine& engine() const noexcept { return *engine_; }
    const HttpClientConfig& config() const noexcept { return config_; }

    /// The room kept for the JSON tree of an answer being read (see `bodyAs`), taken for one
    /// reading and given back after it with `keepTreeStorage`: one large answer after another is
    /// read in the same memory. Empty when another reading holds it.
    json::TreeStorage takeTreeStorage() noexcept { return std::move(spareTree_); }
    /// Keeps `storage` for the next reading, when its room is within the bound this client keeps.
    void keepTreeStorage(json::TreeStorage storage) noexcept;
    /// Frees the room kept from one answer to the next: the JSON tree's and the engine's spare
    /// bodies. A sign-out calls it, so that nothing read for one account stays in them.
    void releaseAnswerBuffers() noexcept;

private:
    HttpClient(std::shared_ptr<HttpEngine> engine, HttpClientConfig config);
    Task<HttpResponse> receive(std::size_t index, HttpResponse answer);
    class Route;
    struct SentAndBody;
    Task<HttpResponse> receiveFrom(Route& route, HttpResponseData&& raw);
    // Gives an answer's body back to the engine, unless the kept buffers were freed since its
    // call began (`generation` is `answerGeneration_` then): a body of an account signed out
    // meanwhile is not kept.
    void recycleBody(std::string body, std::uint64_t generation) noexcept;
    HttpResponse validated(HttpResponse&& answer) const;

    std::shared_ptr<HttpEngine> engine_;
    HttpClientConfig config_;
    std::vector<std::pair<RequestPhase, RequestInterceptor>> requestInterceptors_;
    std::vector<ReceiveInterceptor> receiveInterceptors_;
    json::TreeStorage spareTree_;
    std::atomic<std::uint64_t> answerGeneration_{0};  // how often the kept buffers were freed
};

/// A new random identifier in the platform's upper-case 8-4-4-4-12 form.
std::string randomUUID();

}  // namespace qorsdk::http
