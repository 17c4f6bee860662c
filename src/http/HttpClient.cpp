#include "qorsdk/http/HttpClient.h"

#include <algorithm>

#include <boost/url/parse.hpp>
#include <boost/url/url.hpp>

#include "data/core/remote/errors/HttpFailures.h"
#include "http/Address.h"
#include "http/TrafficLog.h"

namespace qorsdk::http {

namespace {

constexpr int kTooManyRedirects = 47;  // the engine's code for a redirect chain that is too long

// The largest tree room kept from one answer to the next: that of a JSON body of some 20 MB.
constexpr std::size_t kMaxKeptTreeBytes = 32 * 1024 * 1024;

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// A header line must stay one line: names are tokens, values hold no line break or NUL.
void requireWellFormed(const Headers& headers) {
    for (const auto& h : headers.entries()) {
        const bool nameOk = !h.name.empty() && std::all_of(h.name.begin(), h.name.end(), [](unsigned char c) {
            return c > 32 && c < 127 && c != ':';
        });
        const bool valueOk = h.value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
        if (!nameOk || !valueOk) throw InvalidHeaderException(nameOk ? h.name : std::string("(unreadable name)"));
    }
}

// Fills `sent` with the request as it goes to the engine: content headers follow the ones the
// pipeline added.
void render(HttpRequestBuilder& builder, const HttpClientConfig& config, HttpRequest& sent) {
    requireWellFormed(builder.headers);
    sent.method = builder.method;
    sent.url = std::move(builder.url);
    sent.headers = std::move(builder.headers);
    sent.attributes = builder.attributes ? std::move(builder.attributes) : std::make_shared<Attributes>();
    sent.timeouts = builder.timeouts;
    if (config.acceptJson && !sent.headers.contains("Accept")) sent.headers.append("Accept", "application/json");
    struct ContentType {
        Headers& headers;
        void set(const char* type) const {
            if (!headers.contains("Content-Type")) headers.append("Content-Type", type);
        }
        void operator()(const std::monostate&) const {}
        void operator()(const JsonBody&) const { set("application/json"); }
        void operator()(const FormBody&) const { set("application/x-www-form-urlencoded; charset=UTF-8"); }
        void operator()(const MultipartBody&) const {}  // the engine writes it with its boundary
        void operator()(const BytesBody& b) const {
            if (!b.contentType.empty()) set(b.contentType.c_str());
        }
    };
    std::visit(ContentType{sent.headers}, builder.body);
    sent.body = std::move(builder.body);
}

// "GET https://host/path": the address without its query, which may carry tokens.
std::string callText(const HttpRequest& request) {
    std::string address = request.url;
    if (auto parsed = boost::urls::parse_uri_reference(request.url)) {
        boost::urls::url u(*parsed);
        u.remove_query();
        u.remove_fragment();
        address = std::string(u.buffer());
    }
    return std::string(methodName(request.method)) + " " + address;
}

[[noreturn]] void raiseValidationFailure(const HttpResponse& answer) {
    const int status = answer.status();
    HttpResponseSnapshot snapshot(status, answer.headers(), answer.bodyText());
    const std::string statusText = std::to_string(status) + (answer.reasonPhrase().empty() ? "" : " " + answer.reasonPhrase());
    const std::string call = callText(answer.request());
    if (status < 400)
        throw RedirectResponseException(std::move(snapshot), "Unhandled redirect: " + call + ". Status: " + statusText);
    if (status < 500)
        throw ClientRequestException(std::move(snapshot), "Client request(" + call + ") invalid: " + statusText + ". Text: \"" +
                                                              answer.bodyText() + "\"");
    throw ServerResponseException(std::move(snapshot), "Server error(" + call + ": " + statusText + ". Text: \"" +
                                                           answer.bodyText() + "\"");
}

// Response validation: with `expectSuccess`, a 3xx, 4xx or 5xx answer is a failure.
void validate(const HttpResponse& answer, const HttpClientConfig& config) {
    if (config.expectSuccess && answer.status() >= 300) raiseValidationFailure(answer);
}

[[noreturn]] void raiseEngineFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const HttpEngineException& e) {
        switch (e.kind()) {
            case EngineFailureKind::RequestTimeout: throw HttpRequestTimeoutException(e.message(), failure);
            case EngineFailureKind::ConnectTimeout: throw ConnectTimeoutException(e.message(), failure);
            case EngineFailureKind::SocketTimeout: throw SocketTimeoutException(e.message(), failure);
            case EngineFailureKind::Transport: break;
        }
        throw HttpTransportException(TransportError{kCurlErrorDomain, e.code(), std::nullopt, e.description(), e.reason()}, failure);
    }
}

}  // namespace

// What a call shares with its answer, in one block: the request as sent and, once it arrived,
// the answer's body, whose room goes back to the engine when the last reader lets go.
struct HttpClient::SentAndBody {
    HttpRequest request;
    std::string body;
    std::weak_ptr<HttpClient> client;
    std::uint64_t generation;

    explicit SentAndBody(HttpClient& c)
        : client(c.weak_from_this()), generation(c.answerGeneration_.load(std::memory_order_relaxed)) {}
    SentAndBody(const SentAndBody&) = delete;
    SentAndBody& operator=(const SentAndBody&) = delete;
    ~SentAndBody() {
        if (body.capacity() == 0) return;
        if (const auto c = client.lock()) c->recycleBody(std::move(body), generation);
    }
};

namespace {

struct Hop {
    std::string url;
    bool sameOrigin = false;
};

// Where a redirect answer to `url` leads; none when the answer is final. A redirect that
// cannot be followed (no usable Location, https to http, another scheme) is final too:
// validation reports the redirect answer itself.
std::optional<Hop> nextHop(const HttpResponseData& answer, const std::string& url, int hop, int maxRedirects) {
    if (!isRedirect(answer.status)) return std::nullopt;
    const auto location = answer.headers.get("Location");
    if (!location) return std::nullopt;
    if (hop >= maxRedirects) {
        throw HttpTransportException(TransportError{kCurlErrorDomain, kTooManyRedirects, std::nullopt,
                                                    "Number of redirects hit maximum amount",
                                                    "Maximum (" + std::to_string(maxRedirects) + ") redirects followed"});
    }
    auto current = boost::urls::parse_uri(url);
    auto target = boost::urls::parse_uri_reference(*location);
    boost::urls::url next;
    const bool resolved = current && target && !boost::urls::resolve(*current, *target, next).has_error();
    const bool downgrade = resolved && current->scheme() == "https" && next.scheme() != "https";
    const bool supported = resolved && (next.scheme() == "https" || next.scheme() == "http");
    if (!resolved || downgrade || !supported) return std::nullopt;
    const auto from = parseAddress(url);
    const auto to = parseAddress(next.buffer());
    return Hop{std::string(next.buffer()), from && to && from->sameOrigin(*to)};
}

}  // namespace

// One call's way through its redirects: the request sent, where the redirects so far led, and
// whether the authorization still goes along. The first hop hands the engine the request as
// sent; each later one a copy with the address it leads to.
class HttpClient::Route {
public:
    Route(HttpRequestBuilder& built, HttpClient& client)
        : shared_(std::make_shared<SentAndBody>(client)), config_(client.config_) {
        render(built, config_, shared_->request);
        if (config_.trafficLogger) config_.trafficLogger(describeRequest(shared_->request));
    }

    Task<HttpResponseData> send(HttpEngine& engine) const {
        const HttpRequest& sent = shared_->request;
        const Timeouts limits = sent.timeouts.value_or(config_.timeouts);
        if (!redirected_) return engine.execute(std::shared_ptr<const HttpRequest>(shared_, &sent), limits);
        // A later hop goes to another address, and perhaps without the authorization.
        auto hop = std::make_shared<HttpRequest>(sent);
        hop->url = *redirected_;
        if (!keepAuthorization_) hop->headers.remove("Authorization");
        return engine.execute(std::move(hop), limits);
    }

    // Moves on to where `answer` leads; false when it is the final answer.
    bool follow(const HttpResponseData& answer) {
        if (!config_.followRedirects) return false;
        auto next = nextHop(answer, url(), hops_, config_.maxRedirects);
        if (!next) return false;
        ++hops_;
        // Once the chain has left the origin, the authorization stays behind for good.
        if (!next->sameOrigin) keepAuthorization_ = false;
        redirected_ = std::move(next->url);
        return true;
    }

    // The final answer, with the request that was sent.
    HttpResponse answer(HttpResponseData&& raw) {
        shared_->body = std::move(raw.body);
        std::shared_ptr<const std::string> body(shared_, &shared_->body);
        const HttpRequest* sent = &shared_->request;
        HttpResponse response(raw.status, std::move(raw.reasonPhrase), std::move(raw.headers), std::move(body),
                              std::shared_ptr<const HttpRequest>(std::move(shared_), sent), !keepAuthorization_);
        if (config_.trafficLogger) config_.trafficLogger(describeResponse(response));
        return response;
    }

    // The final answer, validated: no plug-in sees it first.
    HttpResponse validatedAnswer(HttpResponseData&& raw) {
        HttpResponse response = answer(std::move(raw));
        validate(response, config_);
        return response;
    }

private:
    const std::string& url() const { return redirected_ ? *redirected_ : shared_->request.url; }

    std::shared_ptr<SentAndBody> shared_;
    const HttpClientConfig& config_;
    std::optional<std::string> redirected_;
    int hops_ = 0;
    bool keepAuthorization_ = true;
};

std::shared_ptr<HttpClient> HttpClient::create(std::shared_ptr<HttpEngine> engine, HttpClientConfig config) {
    std::shared_ptr<HttpClient> client(new HttpClient(std::move(engine), std::move(config)));
    for (const auto& install : client->config_.installers) install(*client);
    return client;
}

HttpClient::HttpClient(std::shared_ptr<HttpEngine> engine, HttpClientConfig config)
    : engine_(std::move(engine)), config_(std::move(config)) {}

void HttpClient::interceptRequest(RequestPhase phase, RequestInterceptor interceptor) {
    // Stable within a phase: interceptors of one phase run in the order they were added.
    auto at = std::upper_bound(requestInterceptors_.begin(), requestInterceptors_.end(), phase,
                               [](RequestPhase p, const auto& entry) { return p < entry.first; });
    requestInterceptors_.insert(at, {phase, std::move(interceptor)});
}

void HttpClient::interceptReceive(ReceiveInterceptor interceptor) { receiveInterceptors_.push_back(std::move(interceptor)); }

void HttpClient::keepTreeStorage(json::TreeStorage storage) noexcept {
    if (storage.roomBytes() > kMaxKeptTreeBytes || storage.roomBytes() <= spareTree_.roomBytes()) return;
    storage.clear();
    spareTree_ = std::move(storage);
}

void HttpClient::releaseAnswerBuffers() noexcept {
    answerGeneration_.fetch_add(1, std::memory_order_relaxed);
    spareTree_ = json::TreeStorage();
    engine_->releaseSpareBodies();
}

void HttpClient::recycleBody(std::string body, std::uint64_t generation) noexcept {
    if (generation == answerGeneration_.load(std::memory_order_relaxed)) engine_->recycleBody(std::move(body));
}

Task<HttpResponse> HttpClient::execute(HttpRequestBuilder request) {
    // The frame of this coroutine is kept small: the work between its waits is done by `Route`
    // and plain functions, so few objects live in the frame. Asio recycles coroutine frames of
    // up to about 1 KB from call to call; a larger one costs an allocation on every call.
    auto self = shared_from_this();  // the client outlives every call it runs
    for (const auto& [phase, interceptor] : requestInterceptors_) co_await interceptor(request);
    Route route(request, *this);

    HttpResponseData raw;
    do {
        std::exception_ptr engineFailure;
        try {
            raw = co_await route.send(*engine_);
        } catch (const HttpEngineException&) {
            engineFailure = std::current_exception();
        }
        if (engineFailure) raiseEngineFailure(engineFailure);
    } while (route.follow(raw));

    if (receiveInterceptors_.empty()) co_return route.validatedAnswer(std::move(raw));
    co_return validated(co_await receiveFrom(route, std::move(raw)));
}

Task<HttpResponse> HttpClient::receiveFrom(Route& route, HttpResponseData&& raw) {
    return receive(0, route.answer(std::move(raw)));
}

HttpResponse HttpClient::validated(HttpResponse&& answer) const {
    validate(answer, config_);
    return std::move(answer);
}

Task<HttpResponse> HttpClient::receive(std::size_t index, HttpResponse answer) {
    if (index >= receiveInterceptors_.size()) co_return answer;
    auto self = shared_from_this();
    ReceiveProceed proceed = [self, index](HttpResponse next) { return self->receive(index + 1, std::move(next)); };
    co_return co_await receiveInterceptors_[index](self, std::move(answer), std::move(proceed));
}

}  // namespace qorsdk::http
